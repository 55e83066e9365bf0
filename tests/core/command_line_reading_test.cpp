// The command line's and the link's values as every face reads them: the
// presets' designed readings and which of them are read otherwise than
// written, the repeats, the reach of the error window's up-downs, the
// smallest step and the dates an option may give.
#include "core/startup/command_line.h"
#include "core/sessions/error_inputs.h"
#include "core/sessions/error_session.h"
#include "core/startup/presets.h"
#include "core/program.h"
#include "core/startup/program_options.h"
#include "core/ground/recorded_drawing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// --- the presets ------------------------------------------------------------------

struct SatelliteCase {
    // The argument as typed, key and value together. The key's letter case does not matter, since
    // "S2=-0,8" reads like a lower-case one.
    const char* parameter;
    // The position in tenths of a degree, cut and not rounded: "s1=13.99" gives 139, not 140. A
    // minus sign before the number makes the whole value negative, so "-0,8" is -8.
    long long tenths;
    // False when the reading dropped or reinterpreted a part of the text. 13.9 is 139 exactly and
    // stays true, while 13.99 loses its last digit and 0x10 is taken as hexadecimal 16.
    bool asWritten;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be shown as raw bytes and not as its parameter.
void PrintTo(const SatelliteCase& c, std::ostream* os) {
    *os << '"' << c.parameter << '"';
}

class SatelliteReading : public ::testing::TestWithParam<SatelliteCase> {};

TEST_P(SatelliteReading, KeepsTheDesignedReadingAndMarksWhatItLeftOut) {
    const Preset preset = ParsePreset(GetParam().parameter);
    // get_if gives null when the preset holds another alternative, for instance a site. The
    // assertion has to come before the first dereference.
    const auto* satellite = std::get_if<SatellitePreset>(&preset);
    ASSERT_NE(satellite, nullptr);
    EXPECT_EQ(satellite->tenths, GetParam().tenths);
    EXPECT_EQ(satellite->asWritten, GetParam().asWritten);
}

// A comma serves as the decimal point, so "28,25" is 28.25 and is cut to 282. Both 0x10 and $10
// are hexadecimal, 16 degrees or 160 tenths. In the last case the first eight characters are
// zeros, so the 13 behind them is lost and the reading is 0, marked as not written.
INSTANTIATE_TEST_SUITE_P(
    Presets, SatelliteReading,
    ::testing::Values(SatelliteCase{"s1=13", 130, true}, SatelliteCase{"s1=13.9", 139, true},
                      SatelliteCase{"S2=-0,8", -8, true}, SatelliteCase{"s3=+19.2", 192, true},
                      SatelliteCase{"s1=13.99", 139, false}, SatelliteCase{"s1=28,25", 282, false},
                      SatelliteCase{"s1=0x10", 160, false}, SatelliteCase{"s1=$10", 160, false},
                      // Blanks around the value are no part of it, either side.
                      SatelliteCase{"s1= 13", 130, true}, SatelliteCase{"s1=13 ", 130, true},
                      SatelliteCase{"s1=\t13.5\t ", 135, true}, SatelliteCase{"s3= -0,8", -8, true},
                      // Eight characters of a whole number are read.
                      SatelliteCase{"s1=00000000013", 0, false}));

struct SiteCase {
    const char* parameter;
    int degrees;
    // Carries the sign itself when the degrees are 0, because an integer 0 cannot hold a minus:
    // "l=-0,30" becomes 0 and -30. With other degrees the sign stays on them, as in -33 and 55.
    int minutes;
    bool asWritten;
};

void PrintTo(const SiteCase& c, std::ostream* os) {
    *os << '"' << c.parameter << '"';
}

class SiteReading : public ::testing::TestWithParam<SiteCase> {};

TEST_P(SiteReading, KeepsTheDesignedReadingAndMarksWhatItLeftOut) {
    const Preset preset = ParsePreset(GetParam().parameter);
    const auto* site = std::get_if<SitePreset>(&preset);
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(site->degrees, GetParam().degrees);
    EXPECT_EQ(site->minutes, GetParam().minutes);
    EXPECT_EQ(site->asWritten, GetParam().asWritten);
}

// The minutes are the digits behind the separator, read as a whole number and not as a fraction.
// At most two digits count: 123 becomes 12 and -305 becomes -30, both marked as changed. A single
// digit is marked as well, since "52,6" could be meant as 52.6 degrees but is taken as 6 minutes.
// Minutes of 65 pass through unchanged here and still count as written.
INSTANTIATE_TEST_SUITE_P(
    Presets, SiteReading,
    ::testing::Values(SiteCase{"b=52,12", 52, 12, true}, SiteCase{"b=52,6", 52, 6, false}, // one digit: 52°06', named
                      SiteCase{"B=-33.55", -33, 55, true}, SiteCase{"l=0,-30", 0, -30, true},
                      SiteCase{"b=52", 52, 0, true},
                      SiteCase{"b=52,65", 52, 65, true}, // the up-down names it
                      SiteCase{"b=52,123", 52, 12, false}, SiteCase{"l=29,21,5", 29, 21, false},
                      SiteCase{"b=0x20,5", 32, 5, false}, SiteCase{"b=52,$1", 52, 1, false},
                      SiteCase{"l=0,-305", 0, -30, false},
                      // The minus of 0 degrees is the west: 30' west, on the minutes.
                      SiteCase{"l=-0,30", 0, -30, true}, SiteCase{"l= 29,21 ", 29, 21, true},
                      SiteCase{"b=-0", 0, 0, true}));

// --- the repeats ------------------------------------------------------------------

struct RepeatCase {
    // In the order of the command line, which decides the outcome: the last accepted value of an
    // option is the one in force.
    std::vector<std::string> parameters;
    // The expected notes in full and in order. An empty list states that no note may appear.
    std::vector<std::string> notes;
};

void PrintTo(const RepeatCase& c, std::ostream* os) {
    for (const std::string& parameter : c.parameters)
        *os << parameter << ' ';
}

class Repeats : public ::testing::TestWithParam<RepeatCase> {};

// The comparison is of whole vectors, so a missing note, an extra one or a changed order fails the
// case.
TEST_P(Repeats, NameEachOneOutOfForceWithTheOneInForce) {
    EXPECT_EQ(RepeatNotes(GetParam().parameters), GetParam().notes);
}

// Builds the expected sentence from both arguments exactly as they were typed, so "S1=20" keeps
// its capital letter. A change of the program's wording has to be repeated here.
std::string Note(const char* earlier, const char* inForce) {
    return std::string("'") + earlier + "' повторен: действует '" + inForce + "', данный последним";
}

// Keys are compared without regard to letter case, so s1 and S1 repeat each other. With three
// values of s1 both earlier ones name s1=20, the final one, and not their direct successor. An
// option in between, such as b=1, does not hide a repeat. --help and the unknown x=1 give no note
// when doubled.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, Repeats,
    ::testing::Values(
        RepeatCase{{"s1=10", "s2=10", "b=5", "l=6", "--step=1", "--lang=ru", "--report"}, {}},
        RepeatCase{{"s1=10", "S1=20"}, {Note("s1=10", "S1=20")}},
        RepeatCase{{"s1=10", "b=1", "s1=15", "s1=20"}, {Note("s1=10", "s1=20"), Note("s1=15", "s1=20")}},
        // One that is not taken puts nothing out of force, nor is put out.
        RepeatCase{{"s1=10", "s1=abc"}, {}}, RepeatCase{{"s1=x", "s1=10"}, {}},
        RepeatCase{{"--lang=ru", "--lang=EN"}, {Note("--lang=ru", "--lang=EN")}},
        RepeatCase{{"--lang=ru", "--lang=de"}, {}},
        RepeatCase{{"--report", "--report=json"}, {Note("--report", "--report=json")}},
        RepeatCase{{"--step=0.1", "--errors=0,0,0,1", "--step=1"}, {Note("--step=0.1", "--step=1")}},
        RepeatCase{{"--step=0.1", "--step=x"}, {}},
        RepeatCase{{"--date=2026-01-01", "--date=2026-01-02", "--sheet=a.pdf", "--sheet=b.pdf"},
                   {Note("--date=2026-01-01", "--date=2026-01-02"), Note("--sheet=a.pdf", "--sheet=b.pdf")}},
        RepeatCase{{"--help", "--help", "x=1", "x=1"}, {}}));

// A link arrives as pairs of key and value. The language comes out in lower case, while the note
// quotes the pair as it was given, "Lang=En".
TEST(Link, TakesTheLanguageInAnyLetterCaseAndNamesARepeatedOne) {
    const LinkArguments upper = ArgumentsOfLink({{"lang", "EN"}});
    EXPECT_EQ(upper.language, "en");
    EXPECT_TRUE(upper.notes.empty());
    const LinkArguments twice = ArgumentsOfLink({{"lang", "ru"}, {"Lang", "En"}});
    EXPECT_EQ(twice.language, "en");
    EXPECT_EQ(twice.notes, std::vector<std::string>{Note("lang=ru", "Lang=En")});
    // A refused value leaves the earlier language in force and is answered with its own refusal,
    // not with a note about a repeat.
    const LinkArguments wrong = ArgumentsOfLink({{"lang", "ru"}, {"lang", "de"}});
    EXPECT_EQ(wrong.language, "ru");
    EXPECT_EQ(wrong.notes, std::vector<std::string>{"'lang=de': язык — ru или en"});
    for (const char* code : {"ru", "RU", "en", "eN"})
        EXPECT_TRUE(IsLanguageCode(code)) << code;
    // The whole text must be a code: a prefix, a longer word or a trailing blank is enough to fail
    // it.
    for (const char* code : {"", "r", "de", "rus", "en "})
        EXPECT_FALSE(IsLanguageCode(code)) << code;
}

// --- the error window's values ------------------------------------------------------

class ErrorWindowValues : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture for each test, so a step set in one case cannot reach the
    // next. Start() runs before the test body touches the session.
    ErrorWindowValues() : canvas_(10, 10), session_(nullptr, canvas_) { session_.Start(); }

    // The refusal of these options, empty when they are taken.
    std::string Refusal(const ErrorWindowOptions& options) {
        // The call returns an optional failure. Reducing it to its message lets a test compare
        // with "" for acceptance and search the text for a refusal.
        const auto failure = ApplyErrorWindowOptions(session_, options, true, {}, nullptr);
        return failure ? failure->message : std::string();
    }

    // Declared before the session because members are constructed in this order and the session is
    // built with the canvas. The reverse order would hand over an object not yet constructed.
    RecordedDrawing canvas_;
    ErrorSession session_;
};

struct ReachCase {
    double step;
    double value;
    bool within;
};

void PrintTo(const ReachCase& c, std::ostream* os) {
    *os << c.value << " at a step of " << c.step;
}

// WithParamInterface adds the parameter to an existing fixture. TestWithParam would bring in a
// second ::testing::Test base beside the one of ErrorWindowValues.
class UpDownReach : public ErrorWindowValues, public ::testing::WithParamInterface<ReachCase> {};

// Both ends, however far beyond them a value lies.
TEST_P(UpDownReach, TakesValuesWithinBothEndsOnly) {
    // The step must be set first, since the reach depends on it: 0.7 is within reach at 0.1, but
    // 0.5 is not at 1e-310.
    session_.SetSliderStep(GetParam().step);
    EXPECT_EQ(WithinUpDownReach(session_, GetParam().value), GetParam().within);
}

// At a step of 0.1 the ends are 30 and -30, which is 300 notches, far from the 16-bit limit. At
// 1e-7 that limit decides: 32767 notches are 0.0032767 and -32768 are -0.0032768. The huge values
// matter because 1e308 / 0.1 exceeds the range of a double and must still count as outside.
INSTANTIATE_TEST_SUITE_P(
    ErrorWindow, UpDownReach,
    ::testing::Values(ReachCase{0.1, 30, true}, ReachCase{0.1, -30, true}, ReachCase{0.1, 0.7, true},
                      ReachCase{0.1, 30.0001, false}, ReachCase{0.1, -30.0001, false},
                      ReachCase{0.1, 31, false}, ReachCase{0.1, -31, false}, ReachCase{0.1, 1e307, false},
                      ReachCase{0.1, -1e307, false}, ReachCase{0.1, 1e308, false},
                      ReachCase{0.1, -1e308, false}, ReachCase{0.1, 1.7976931348623157e308, false},
                      ReachCase{1e-7, 0.0032767, true},
                      // Signed 16-bit notches: one more below zero than above.
                      ReachCase{1e-7, -0.0032768, true}, ReachCase{1e-7, 0.0032768, false},
                      ReachCase{1e-7, -0.0032769, false},
                      // A step whose quotient overflows: only 0 is within reach.
                      ReachCase{1e-310, 0.5, false}, ReachCase{1e-310, -0.5, false},
                      ReachCase{1e-310, 0, true}));

TEST_F(ErrorWindowValues, ErrorsAndDeviationsBeyondTheReachAreRefusedAtEitherEnd) {
    for (const double value : {30.0001, -30.0001, 1e308, -1e308, 1.7e308}) {
        ErrorWindowOptions errors;
        // Errors and reference are set in separate options, so each refusal is proved on its own
        // and one cannot mask the other.
        errors.errors = {0, 0, value, 0};
        EXPECT_NE(Refusal(errors).find("за пределами хода движков"), std::string::npos) << value;
        ErrorWindowOptions reference;
        reference.reference = {0, value, 0};
        EXPECT_NE(Refusal(reference).find("за пределами хода движков"), std::string::npos) << value;
    }
}

TEST_F(ErrorWindowValues, AStepBelowTheSmallestIsRefusedAndZeroGivesTheSmallest) {
    // 9.9e-8 lies just under the limit of 1e-7. After a refusal the session must still hold its
    // starting step of 0.1.
    for (const double step : {1e-8, 9.9e-8, 1e-310}) {
        ErrorWindowOptions options;
        options.step = step;
        const std::string refusal = Refusal(options);
        EXPECT_NE(refusal.find("наименьший шаг - 1e-07"), std::string::npos) << step << ": " << refusal;
        EXPECT_EQ(session_.SliderStep, 0.1) << step;
    }
    ErrorWindowOptions smallest;
    // The limit itself is accepted, and without a refusal text.
    smallest.step = 1e-7;
    EXPECT_EQ(Refusal(smallest), "");
    EXPECT_EQ(session_.SliderStep, 1e-7);
    ErrorWindowOptions zero;
    zero.step = 0;
    std::vector<std::string> notes;
    EXPECT_FALSE(ApplyErrorWindowOptions(session_, zero, true, {}, &notes).has_value());
    EXPECT_EQ(session_.SliderStep, 1e-7);
    EXPECT_EQ(notes, std::vector<std::string>{"--step=0: принят как 1e-07, наименьший шаг"});
    // A step the box writes shorter is taken as written, not as the smallest.
    ErrorWindowOptions longer;
    // As a double this differs from 0.1, yet the session ends up with exactly 0.1. The note keeps
    // the number as given, so the user sees what was changed.
    longer.step = 0.1000000000000001;
    notes.clear();
    EXPECT_FALSE(ApplyErrorWindowOptions(session_, longer, true, {}, &notes).has_value());
    EXPECT_EQ(session_.SliderStep, 0.1);
    EXPECT_EQ(notes, std::vector<std::string>{"--step=0.1000000000000001: принят как 0.1"});
}

// --- the field sheet's date ------------------------------------------------------------

TEST(DateOption, TakesTheYearsOfTheMagneticModelAndTheSunOnly) {
    // Both end dates belong to the range. The later list holds the days directly outside it,
    // 1899-12-31 and 2101-01-01.
    for (const char* date : {"1900-01-01", "2026-12-16", "2100-12-31"}) {
        SheetOptions options;
        // An out parameter that tells whether the argument was recognised as a sheet option. It
        // turns true even when the date is refused, which separates a bad value from a foreign
        // option.
        bool known = false;
        EXPECT_EQ(ReadSheetOption(std::string("--date=") + date, options, known), "") << date;
        EXPECT_TRUE(options.date.has_value()) << date;
    }
    for (const char* date : {"0000-01-01", "1899-12-31", "2101-01-01", "9999-12-31"}) {
        SheetOptions options;
        bool known = false;
        const std::string argument = std::string("--date=") + date;
        EXPECT_EQ(ReadSheetOption(argument, options, known),
                  "'" + argument + "': ожидается дата от 1900-01-01 до 2100-12-31");
        EXPECT_TRUE(known);
        EXPECT_FALSE(options.date.has_value()) << date;
    }
}

} // namespace
