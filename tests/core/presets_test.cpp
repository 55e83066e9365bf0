// The presets of the command line: the controls each sets on the main
// window's session, the silently ignored malformed ones, and a preset read
// beyond what the controls can hold.
#include "base/number_text.h"
#include "core/startup/presets.h"
#include "started_session.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace {

// Runs each row of a table through a fresh session made by Started with that row's parameters,
// then compares the stored positions of the listed up-downs and, where one is named, the selected
// row of a combo box. Controls a row doesn't list go unchecked. A separate test calls ParsePreset
// directly, since the controls' ranges would hide the value read there. Satellite positions are
// tenths of a degree, so 13 is expected as 130; site degrees and minutes have a control each.
struct Expect {
    const char* upDown;
    int position;
};

struct PresetCase {
    std::vector<std::string> parameters;
    std::vector<Expect> positions;
    // Null skips the combo check, and row is then not looked at.
    const char* combo = nullptr; // and its selected row
    int row = -1;
};

// GoogleTest finds this overload by the argument's type and shows a failing case as its command
// line, such as "helvarin s1=13".
void PrintTo(const PresetCase& c, std::ostream* os) {
    *os << "helvarin";
    for (const std::string& parameter : c.parameters)
        *os << ' ' << parameter;
}

class CommandLineTest : public ::testing::TestWithParam<PresetCase> {
protected:
    // The separator outlives a single test, so it is set before the session is made.
    void SetUp() override { SetDecimalSeparator(','); }
};

TEST_P(CommandLineTest, SetsTheControlsAsDesigned) {
    const PresetCase& c = GetParam();
    const auto session = Started(c.parameters);
    for (const Expect& e : c.positions)
        EXPECT_EQ(session->UpDowns().at(e.upDown)->StoredPosition(), e.position) << e.upDown;
    if (c.combo) {
        EXPECT_EQ(session->Combos().at(c.combo)->current, c.row);
    }
}

const PresetCase presetCases[] = {
    {{},
     {{"UpDown1", 800},
      {"UpDown2", 282},
      {"UpDown3", -300},
      {"UpDownBreadthPlaceGradus", 52},
      {"UpDownBreadthPlaceMinut", 6},
      {"UpDownLongitudePlaceGradus", 29},
      {"UpDownLongitudePlaceMinut", 21}},
     "ComboBox2",
     80},
    {{"s1=13"}, {{"UpDown1", 130}}, "ComboBox1", 90},
    {{"S2=19.2"}, {{"UpDown2", 192}}, "ComboBox2", 86},
    {{"s3=-0,8"}, {{"UpDown3", -8}}, "ComboBox3", 99},
    {{"s3=-5"}, {{"UpDown3", -50}}, "ComboBox3", 103},
    {{"s1=28,25"}, {{"UpDown1", 282}}, "ComboBox1", 80},
    {{"s1=1.000,5"}, {{"UpDown1", 800}}, "ComboBox1", 45},
    {{"b=-33,55", "l=151,12"},
     {{"UpDownBreadthPlaceGradus", -33},
      {"UpDownBreadthPlaceMinut", 55},
      {"UpDownLongitudePlaceGradus", 151},
      {"UpDownLongitudePlaceMinut", 12}}},
    {{"b=52"}, {{"UpDownBreadthPlaceGradus", 52}, {"UpDownBreadthPlaceMinut", 0}}},
    {{"B=52.5"}, {{"UpDownBreadthPlaceGradus", 52}, {"UpDownBreadthPlaceMinut", 5}}},
    {{"b=90,30"}, {{"UpDownBreadthPlaceGradus", 90}, {"UpDownBreadthPlaceMinut", 0}}},
    // A minus before zero degrees is the west or the south: on the minutes.
    {{"l=-0,30", "b=-0,13"},
     {{"UpDownLongitudePlaceGradus", 0},
      {"UpDownLongitudePlaceMinut", -30},
      {"UpDownBreadthPlaceGradus", 0},
      {"UpDownBreadthPlaceMinut", -13}}},
    {{"l=-0,7"}, {{"UpDownLongitudePlaceGradus", 0}, {"UpDownLongitudePlaceMinut", -7}}},
    // A longitude with its hemisphere's letter, after or before the number,
    // Latin or Cyrillic, either case, with or without a blank.
    {{"s1=0.8W", "s2=5 w", "s3=0,8 з"}, {{"UpDown1", -8}, {"UpDown2", -50}, {"UpDown3", -8}}},
    {{"s1=19.2E", "s2=13 В", "s3=W30"}, {{"UpDown1", 192}, {"UpDown2", 130}, {"UpDown3", -300}}},
    {{"s1=e 19.2", "s2=в13", "s3=19.2°E"}, {{"UpDown1", 192}, {"UpDown2", 130}, {"UpDown3", 192}}},
    {{"l=0,7W", "b=10"}, {{"UpDownLongitudePlaceGradus", 0}, {"UpDownLongitudePlaceMinut", -7}}},
    {{"l=30,15 З"}, {{"UpDownLongitudePlaceGradus", -30}, {"UpDownLongitudePlaceMinut", 15}}},
    {{"lon=0.8w"}, {{"UpDownLongitudePlaceGradus", 0}, {"UpDownLongitudePlaceMinut", -48}}},
    {{"lon=E 151.2"}, {{"UpDownLongitudePlaceGradus", 151}, {"UpDownLongitudePlaceMinut", 12}}},
    // A letter that is no hemisphere, or a sign beside one: no preset.
    {{"s1=5X", "s2=-5W", "s3=W", "l=0,7x", "lon=-0.8W"},
     {{"UpDown1", 800},
      {"UpDown2", 282},
      {"UpDown3", -300},
      {"UpDownLongitudePlaceGradus", 29},
      {"UpDownLongitudePlaceMinut", 21}}},
    // Hexadecimal stays hexadecimal (its E is a digit).
    {{"s1=0x1E"}, {{"UpDown1", 300}}},
    // Below one degree the minutes carry the sign, two digits of them.
    {{"l=0,-30", "b=0,-5"},
     {{"UpDownLongitudePlaceGradus", 0},
      {"UpDownLongitudePlaceMinut", -30},
      {"UpDownBreadthPlaceGradus", 0},
      {"UpDownBreadthPlaceMinut", -5}}},
    {{"s1=abc", "x=5", "s2=10"}, {{"UpDown1", 800}, {"UpDown2", 100}}},
    {{"s1=10", "s1=20"}, {{"UpDown1", 200}}, "ComboBox1", 85},
    {{"s1=,5", "s2=5,", "s3=-"}, {{"UpDown1", 800}, {"UpDown2", 282}, {"UpDown3", -300}}},
    // Values beyond a control's range stop at its end.
    {{"s1=5000", "s2=-99999999", "s3=2147483647,5"},
     {{"UpDown1", 1800}, {"UpDown2", -1800}, {"UpDown3", 1800}}},
    {{"b=500,99", "l=-999"},
     {{"UpDownBreadthPlaceGradus", 90},
      {"UpDownBreadthPlaceMinut", 0},
      {"UpDownLongitudePlaceGradus", -180},
      {"UpDownLongitudePlaceMinut", 0}}},
    {{"b=45,99"}, {{"UpDownBreadthPlaceGradus", 45}, {"UpDownBreadthPlaceMinut", 59}}},
    // Decimal degrees as a map gives them, to the nearest minute, either
    // separator; south and west negative, below one degree on the minutes.
    {{"lat=48.1374", "lon=11.5755"},
     {{"UpDownBreadthPlaceGradus", 48},
      {"UpDownBreadthPlaceMinut", 8},
      {"UpDownLongitudePlaceGradus", 11},
      {"UpDownLongitudePlaceMinut", 35}}},
    {{"LAT=-33,8688", "Lon= -0.5 "},
     {{"UpDownBreadthPlaceGradus", -33},
      {"UpDownBreadthPlaceMinut", 52},
      {"UpDownLongitudePlaceGradus", 0},
      {"UpDownLongitudePlaceMinut", -30}}},
    {{"lat=89.9999", "lon=-180"},
     {{"UpDownBreadthPlaceGradus", 90},
      {"UpDownBreadthPlaceMinut", 0},
      {"UpDownLongitudePlaceGradus", -180},
      {"UpDownLongitudePlaceMinut", 0}}},
    // Beyond the angle's range, or no number: no preset.
    {{"lat=90.5", "lon=181", "lat=4x"},
     {{"UpDownBreadthPlaceGradus", 52},
      {"UpDownBreadthPlaceMinut", 6},
      {"UpDownLongitudePlaceGradus", 29},
      {"UpDownLongitudePlaceMinut", 21}}},
    // The last given of b= and lat= is in force, whichever form it has.
    {{"lat=10.5", "b=20,15"}, {{"UpDownBreadthPlaceGradus", 20}, {"UpDownBreadthPlaceMinut", 15}}},
    {{"b=20,15", "lat=10.5"}, {{"UpDownBreadthPlaceGradus", 10}, {"UpDownBreadthPlaceMinut", 30}}},
};

// Cases are named by their index, so a row inserted midway renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Presets, CommandLineTest, ::testing::ValuesIn(presetCases));

TEST(PresetReading, TenthsOverflowingAnIntStayExact) {
    const Preset preset = ParsePreset("s2=2147483647,5");
    const auto* satellite = std::get_if<SatellitePreset>(&preset);
    // Stops here on another preset kind, before the null pointer is read.
    ASSERT_NE(satellite, nullptr);
    EXPECT_EQ(satellite->group, 1);
    // 2147483647 * 10 + 5, beyond a 32-bit int.
    EXPECT_EQ(satellite->tenths, 21474836475LL);
}

struct SuggestionCase {
    const char* parameter;
    const char* suggestion;
};

TEST(PresetReading, MinutesThatLookLikeDecimalDegreesSuggestTheDecimalPreset) {
    const SuggestionCase cases[] = {
        {"b=48.1374", "lat=48.1374"}, {"b=52.60", "lat=52.60"},   {"L=-0,8512", "lon=-0.8512"},
        {"b=52.59", ""},              {"b=52,6", ""},             {"b=52", ""},
        {"l=29,21,5", ""},            {"s1=13.25", ""},           {"lat=48.1374", ""},
    };
    for (const SuggestionCase& c : cases)
        EXPECT_EQ(DecimalDegreesSuggestion(c.parameter), c.suggestion) << c.parameter;
}

// What the notes say of a site's reading, of a letter refused and of an
// angle beyond its range: the reason, never "no number of the key's form"
// for a number.
TEST(PresetReading, TheNotesNameTheReadingAndTheReason) {
    SetDecimalSeparator(',');
    const struct {
        const char* parameter;
        const char* note;
    } cases[] = {
        {"b=52.5", "'b=52.5' принят как 52°05'"},
        {"l=29,2", "'l=29,2' принят как 29°02'"},
        {"b=0,-3", "'b=0,-3' принят как -0°03'"},
        {"b=52,123", "'b=52,123' принят как 52°12'"},
        {"l=-0,75", "'l=-0,75' принят как -0°59'"},
        {"b=52.50", ""},
        {"b=52.0", ""},
        {"l=-0,30", ""},
        {"s1=0.8W", ""},
        {"s1=0.85W", "'s1=0.85W' принят как -0.8"},
        {"s1=5X", "'s1=5X' пропущен: полушарие долготы - буква В или З (E или W), а не X"},
        {"l=30 Ж", "'l=30 Ж' пропущен: полушарие долготы - буква В или З (E или W), а не Ж"},
        {"s2=-5W", "'s2=-5W' пропущен: у долготы и знак, и буква полушария W: нужно что-то одно"},
        {"lat=91", "'lat=91' пропущен: широта от -90 до 90 градусов, северная положительная"},
        {"lon=-180.5", "'lon=-180.5' пропущен: долгота от -180 до 180 градусов, восточная положительная"},
        {"lon=181 W", "'lon=181 W' пропущен: долгота от -180 до 180 градусов, восточная положительная"},
        {"lat=4x", "'lat=4x' пропущен: его значение - не число в форме ключа (s1=28.2, b=52,6)"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> notes;
        Started({c.parameter}, &notes);
        const std::vector<std::string> expected =
            *c.note ? std::vector<std::string>{c.note} : std::vector<std::string>{};
        EXPECT_EQ(notes, expected) << c.parameter;
    }
}

TEST(PresetReading, ASitesAngleInEitherFormIsOnePresetForItsRepeats) {
    EXPECT_EQ(RepeatNotes({"b=52,30", "lat=48.5", "l=10", "LON=11"}),
              (std::vector<std::string>{"'b=52,30' повторен: действует 'lat=48.5', данный последним",
                                        "'l=10' повторен: действует 'LON=11', данный последним"}));
}

} // namespace
