// The chart of the worst loss per round as both faces draw it: its decades,
// the tolerance's line, one bar per round, and what it makes of a loss of
// nothing or of no fit at all.
#include "core/views/alignment_view.h"

#include "core/engines/alignment.h"

#include "base/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

struct ChartCase {
    const char* name;
    std::vector<std::optional<double>> lossesDb;
    double targetDb;
    std::vector<std::string> tickTexts;
    std::vector<double> tickHeights;
    double targetHeight;
    std::vector<double> barHeights;
    std::vector<bool> within;
};

constexpr double Inf = std::numeric_limits<double>::infinity();

class LossChartTest : public ::testing::TestWithParam<ChartCase> {
protected:
    void SetUp() override { SetDecimalSeparator(','); }
};

TEST_P(LossChartTest, PlacesTheRoundsOnDecades) {
    const ChartCase& c = GetParam();
    const LossChart chart = LossChartOf("Худшие потери по кругам, дБ", c.lossesDb, c.targetDb);
    EXPECT_EQ(chart.title, "Худшие потери по кругам, дБ");
    ASSERT_EQ(chart.ticks.size(), c.tickTexts.size());
    for (std::size_t i = 0; i < chart.ticks.size(); ++i) {
        EXPECT_EQ(chart.ticks[i].text, c.tickTexts[i]) << i;
        EXPECT_NEAR(chart.ticks[i].height, c.tickHeights[i], 1e-12) << i;
    }
    EXPECT_NEAR(chart.targetHeight, c.targetHeight, 1e-4);
    ASSERT_EQ(chart.bars.size(), c.barHeights.size());
    for (std::size_t i = 0; i < chart.bars.size(); ++i) {
        EXPECT_EQ(chart.bars[i].round, std::to_string(i + 1));
        EXPECT_EQ(chart.bars[i].known, c.lossesDb[i].has_value()) << i;
        EXPECT_NEAR(chart.bars[i].height, c.barHeights[i], 1e-4) << i;
        EXPECT_EQ(chart.bars[i].within, c.within[i]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, LossChartTest,
    ::testing::Values(
        // Three rounds: from 12 dB down to within half a decibel.
        ChartCase{"ThreeRounds",
                  {12.0, 0.8, 0.3},
                  0.5,
                  {"0,1", "1", "10", "100"},
                  {0.0, 1.0 / 3, 2.0 / 3, 1.0},
                  0.2330,
                  {0.6931, 0.3010, 0.1590},
                  {false, false, true}},
        // No round yet: the tolerance alone, a decade below and above it.
        ChartCase{"NoRound", {}, 0.5, {"0,1", "1"}, {0.0, 1.0}, 0.6990, {}, {}},
        // A round without a fit has no bar; an infinite loss stands at the
        // top, a perfect dish at the bottom.
        ChartCase{"NoFitAndNoLoss",
                  {std::nullopt, Inf, 0.0},
                  1.0,
                  {"1", "10"},
                  {0.0, 1.0},
                  0.0,
                  {0.0, 1.0, 0.0},
                  {false, false, true}},
        // Hundredths of a decibel are the chart's floor.
        ChartCase{"TinyLoss", {1e-5}, 0.1, {"0,01", "0,1", "1"}, {0.0, 0.5, 1.0}, 0.5, {0.0}, {true}}),
    [](const ::testing::TestParamInfo<ChartCase>& info) { return std::string(info.param.name); });

// The faces read the session's chart: its caption, tolerance and points.
TEST(LossChartJson, FromTheSessionsChartForTheFaces) {
    SetDecimalSeparator(',');
    const std::optional<Json> session = Json::Parse(
        R"({"caption": "Худшие потери по кругам, дБ", "target": 1, "points": [[1, 10], [2, null], [3, 1]]})");
    ASSERT_TRUE(session);
    const Json json = LossChartJson(LossChartOf(*session));
    EXPECT_EQ(json.Dump(false), "{\"Bars\":[{\"Height\":1,\"Known\":true,\"Round\":\"1\",\"Within\":false},"
                                "{\"Height\":0,\"Known\":false,\"Round\":\"2\",\"Within\":false},"
                                "{\"Height\":0,\"Known\":true,\"Round\":\"3\",\"Within\":true}],"
                                "\"TargetHeight\":0,\"TargetText\":\"допуск 1 дБ\","
                                "\"Ticks\":[{\"Height\":0,\"Text\":\"1\"},{\"Height\":1,\"Text\":\"10\"}],"
                                "\"Title\":\"Худшие потери по кругам, дБ\"}");
}

// A round's errors go to the error window as the rounds' table shows them.
TEST(RoundErrorsForPlot, TheMastAndTheFittedErrorsToHundredths) {
    AlignmentRound round;
    EXPECT_FALSE(RoundErrorsForPlot(round)) << "no fit, nothing to show";
    round.fitted = true;
    round.mastTiltDeg = 0.3;
    round.fittedDeg = {0.499999993966584, -9.954, -16.5861};
    const auto errors = RoundErrorsForPlot(round);
    ASSERT_TRUE(errors);
    EXPECT_EQ(*errors, (std::array<double, 4>{0.3, 0.5, -9.95, -16.59}));
}

} // namespace
