// The chart of the worst loss per round.
#include "core/views/alignment_view.h"

#include "base/number_text.h"
#include "base/text_catalogue.h"
#include "core/engines/alignment.h"
#include "core/sessions/error_session.h"

#include <algorithm>
#include <cmath>

namespace {

// The lowest decade the chart shows, 0.01 dB: a hundredth of a decibel is
// far below what any installer can tell apart.
constexpr int LowestDecade = -2;

// Places a loss on a logarithmic axis between two whole decades, as a share of the chart's height
// from 0 to 1. The top must lie above the bottom, since HeightOf divides by their difference;
// ScaleFor keeps them at least one decade apart.
struct Scale {
    int bottomDecade = 0;
    int topDecade = 1;

    double HeightOf(double lossDb) const {
        // Comes before the comparison below because NaN would pass that one and reach the
        // logarithm; every non-finite loss fills the whole height.
        if (!std::isfinite(lossDb))
            return 1.0;
        if (lossDb <= 0.0)
            return 0.0;
        const double decades = std::log10(lossDb);
        // With decades -1 to 0, a loss of 0.5 dB gives (-0.301 + 1) / 1, about 0.7; losses outside
        // the decades stop at the edges.
        return std::clamp((decades - bottomDecade) / (topDecade - bottomDecade), 0.0, 1.0);
    }
};

// From the decade below the smallest loss (or the tolerance) to the decade
// above the largest, so that the tolerance's line never lies on the frame.
Scale ScaleFor(const std::vector<std::optional<double>>& lossesDb, double targetDb) {
    // A tolerance is always above 0; a chart without one spans 0,1..1 dB.
    if (!std::isfinite(targetDb) || targetDb <= 0.0)
        targetDb = 0.5;
    // Starting both ends at the tolerance gives a valid range even without rounds: 0.5 alone spans
    // decades -1 to 0.
    double smallest = targetDb;
    double largest = targetDb;
    for (const std::optional<double>& known : lossesDb) {
        // An unknown loss becomes 0 and is skipped below with the zero and non-finite ones, which
        // have no usable logarithm.
        const double loss = known.value_or(0.0);
        if (!std::isfinite(loss) || loss <= 0.0)
            continue;
        smallest = std::min(smallest, loss);
        largest = std::max(largest, loss);
    }
    Scale scale;
    scale.bottomDecade = std::max(LowestDecade, static_cast<int>(std::floor(std::log10(smallest))));
    // Floor plus one lies strictly above the tolerance, where a ceiling would not: 1 dB gives 1
    // here, not 0.
    const int aboveTarget = static_cast<int>(std::floor(std::log10(targetDb))) + 1;
    // Losses beyond 10^6 dB mean no signal at all; the chart stops there.
    const int top = static_cast<int>(std::ceil(std::log10(std::min(largest, 1e6))));
    scale.topDecade = std::max({top, aboveTarget, scale.bottomDecade + 1});
    return scale;
}

} // namespace

LossChart LossChartOf(const std::string& title, const std::vector<std::optional<double>>& worstLossDb,
                      double targetLossDb) {
    LossChart chart;
    chart.title = title;
    const Scale scale = ScaleFor(worstLossDb, targetLossDb);
    for (int decade = scale.bottomDecade; decade <= scale.topDecade; ++decade) {
        const double value = std::pow(10.0, decade);
        chart.ticks.push_back({scale.HeightOf(value), FloatToStr(value)});
    }
    chart.targetHeight = scale.HeightOf(targetLossDb);
    chart.targetText = FillText(TrText("AlignmentWindow", "допуск %1 дБ"), {FloatToStr(targetLossDb)});
    for (std::size_t i = 0; i < worstLossDb.size(); ++i) {
        const std::optional<double>& loss = worstLossDb[i];
        // A round without a known loss still gets its bar, at height 0 and not within, so that the
        // numbering from 1 follows the rounds. The tolerance is compared with the loss itself, as
        // heights are clamped.
        chart.bars.push_back({IntToStr(static_cast<long long>(i) + 1), loss.has_value(),
                              loss ? scale.HeightOf(*loss) : 0.0, loss && *loss <= targetLossDb});
    }
    return chart;
}

LossChart LossChartOf(const Json& sessionChart) {
    std::vector<std::optional<double>> losses;
    for (const Json& point : sessionChart["points"].AsArray()) {
        // The second element of a point is its loss; a shorter point or a non-number makes the
        // round unknown. The reference keeps the conditional's temporary alive for this pass.
        const Json& loss = point.AsArray().size() > 1 ? point.AsArray()[1] : Json();
        losses.push_back(loss.IsNumber() ? std::optional<double>(loss.AsNumber()) : std::nullopt);
    }
    return LossChartOf(sessionChart["caption"].AsString(), losses, sessionChart["target"].AsNumber());
}

Json LossChartJson(const LossChart& chart) {
    Json::Array ticks;
    for (const LossChartTick& tick : chart.ticks)
        ticks.push_back(Json::Object{{"Height", tick.height}, {"Text", tick.text}});
    Json::Array bars;
    for (const LossChartBar& bar : chart.bars)
        bars.push_back(Json::Object{
            {"Round", bar.round}, {"Known", bar.known}, {"Height", bar.height}, {"Within", bar.within}});
    return Json::Object{{"Title", chart.title},
                        {"Ticks", std::move(ticks)},
                        {"TargetHeight", chart.targetHeight},
                        {"TargetText", chart.targetText},
                        {"Bars", std::move(bars)}};
}

// Builds the options without applying them, as the session is const; unreadable text sets
// `refusal` and gives nothing.
std::optional<ErrorWindowOptions> MastTiltOptions(const ErrorSession& errors, const std::string& tiltText,
                                                  std::string& refusal) {
    const std::optional<double> tilt = ReadTypedNumber(tiltText);
    if (!tilt) {
        refusal = ErrorSession::NotANumberMessage();
        return std::nullopt;
    }
    ErrorWindowOptions options;
    options.mastTilt = *tilt;
    // When the plot came from deviations, they go along with the new tilt, turned from the
    // session's radians into degrees.
    if (!errors.PlotFromErrors)
        options.reference =
            std::array<double, 3>{errors.ReferenceDeviation[0] * DegreesPerRadian,
                                  errors.ReferenceDeviation[1] * DegreesPerRadian,
                                  errors.ReferenceDeviation[2] * DegreesPerRadian};
    refusal.clear();
    return options;
}

std::optional<std::array<double, 4>> RoundErrorsForPlot(const AlignmentRound& round) {
    if (!round.fitted)
        return std::nullopt;
    // Hundredths, as the table shows them (and as the error window's edits
    // then read).
    const auto shown = [](double degrees) { return std::round(degrees * 100.0) / 100.0; };
    // The mast's tilt goes first, then the three fitted errors in their own order; 1.237 becomes
    // 1.24.
    return std::array<double, 4>{shown(round.mastTiltDeg), shown(round.fittedDeg[0]),
                                 shown(round.fittedDeg[1]), shown(round.fittedDeg[2])};
}
