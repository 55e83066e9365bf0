// Numbers typed into a face's fields (the errors, the reference deviations,
// the site in decimal degrees) read by the core with the options' own reader:
// the texts taken and refused, and what the program does with them.
#include "core/sessions/error_session.h"
#include "core/program.h"
#include "core/startup/program_options.h"
#include "program_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

namespace {

// Typed text is checked at two levels. A table of texts goes straight through ReadTypedNumber,
// which yields a value or nothing. A fixture then types into a whole Program and reads the outcome
// back from its report and link: errors and deviations answer with a message, empty when taken,
// and the site with true or false. A refusal is checked by comparing the dumped model with a dump
// made before the typing. The model holds angles in radians, hence this factor.
constexpr double Degree = 3.14159265358979323846 / 180;

struct TypedCase {
    const char* text;
    std::optional<double> value; // nullopt: refused
};

// GoogleTest finds this by its name and argument types, and shows the quoted text for a case
// instead of the struct's raw bytes.
void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class TypedNumber : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedNumber, IsTakenAsWrittenOrRefused) {
    const TypedCase& c = GetParam();
    const std::optional<double> value = ReadTypedNumber(c.text);
    // Has to be fatal: going on with an empty result would dereference it below.
    ASSERT_EQ(value.has_value(), c.value.has_value());
    if (c.value) {
        EXPECT_EQ(*value, *c.value);
        // -0.0 == 0.0 holds, so the comparison above would let "-0,0" lose its sign.
        EXPECT_EQ(std::signbit(*value), std::signbit(*c.value));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TypedNumber,
    ::testing::Values(
        // Either separator; the blanks a browser's field trims around the number.
        TypedCase{"1,5", 1.5}, TypedCase{"1.5", 1.5}, TypedCase{" 2 ", 2.0}, TypedCase{"\t2\n", 2.0},
        TypedCase{"\u00A02\u3000", 2.0}, TypedCase{"\uFEFF3", 3.0}, TypedCase{"007", 7.0},
        TypedCase{"-0,0", -0.0}, TypedCase{"-0", -0.0}, TypedCase{"+5", 5.0}, TypedCase{"+.5", 0.5},
        TypedCase{"-,5", -0.5}, TypedCase{".5", 0.5}, TypedCase{",5", 0.5}, TypedCase{"5.", 5.0},
        TypedCase{"5,", 5.0}, TypedCase{"1.e5", 1e5}, TypedCase{"1,5e1", 15.0}, TypedCase{"1E+2", 100.0},
        TypedCase{"1e308", 1e308}, TypedCase{"4.9e-324", 4.9e-324},
        TypedCase{"0.30000000000000004", 0.30000000000000004},
        // No number: letters, a second separator or sign, nothing, no finite value,
        // another base's form, a value too small to hold (as for the options).
        TypedCase{"", std::nullopt}, TypedCase{"   ", std::nullopt}, TypedCase{"0x10", std::nullopt},
        TypedCase{"0b11", std::nullopt}, TypedCase{"0o7", std::nullopt}, TypedCase{"Infinity", std::nullopt},
        TypedCase{"-Infinity", std::nullopt}, TypedCase{"inf", std::nullopt}, TypedCase{"nan", std::nullopt},
        TypedCase{"NaN", std::nullopt}, TypedCase{"1e309", std::nullopt}, TypedCase{"-1e309", std::nullopt},
        TypedCase{"1e-400", std::nullopt}, TypedCase{"1e", std::nullopt}, TypedCase{"e5", std::nullopt},
        TypedCase{"1e+", std::nullopt}, TypedCase{"1,2,3", std::nullopt}, TypedCase{"1.5.3", std::nullopt},
        TypedCase{"1.5,3", std::nullopt}, TypedCase{"--5", std::nullopt}, TypedCase{"+-5", std::nullopt},
        TypedCase{"-+5", std::nullopt}, TypedCase{"++5", std::nullopt}, TypedCase{"+", std::nullopt},
        TypedCase{"-", std::nullopt}, TypedCase{".", std::nullopt}, TypedCase{",", std::nullopt},
        TypedCase{"1 2", std::nullopt}, TypedCase{"1_000", std::nullopt}, TypedCase{"\u0661", std::nullopt},
        TypedCase{"12abc", std::nullopt}));

// The program as the page makes it, at its designed start.
class TypedIntoTheProgram : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test's body from running on a program that is not at
        // its designed start.
        ASSERT_TRUE(program.Main().Edit1.Text() == "80,0");
        program.Start({});
    }

    Json Model(const char* form) const { return program.Report()[form]["model"]; }

    // Built anew for each test, with a fixed date so that the results do not depend on the day of
    // the run.
    Program program{DesignedForms(), HELVARIN_MAGNETIC_DATA_DIR, CalendarDate{2026, 12, 16}};
};

TEST_F(TypedIntoTheProgram, ErrorsAndDeviationsAreTakenAsTheOptionsTakeThem) {
    EXPECT_EQ(program.TypeErrors({" 0,5", "-1.25 ", "+2", "0"}), "");
    const Json errors = Model("Form2");
    EXPECT_NEAR(errors["MastTilt"].AsNumber(), 0.5 * Degree, 1e-15);
    EXPECT_NEAR(errors["AxisElevationError"].AsNumber(), -1.25 * Degree, 1e-15);
    EXPECT_NEAR(errors["AxisAzimuthError"].AsNumber(), 2 * Degree, 1e-15);
    // Nothing here opened the window explicitly; typing the errors did.
    EXPECT_TRUE(program.ErrorWindowOpen());
    EXPECT_EQ(program.TypeReferenceDeviations({"0,25", "0", "-0.5"}), "");
    EXPECT_NEAR(Model("Form2")["ReferenceDeviation"].AsArray()[2].AsNumber(), -0.5 * Degree, 1e-15);
}

TEST_F(TypedIntoTheProgram, AnErrorOrDeviationThatIsNoNumberIsTheWindowsMessageAndChangesNothing) {
    const std::string before = Model("Form2").Dump();
    for (const char* text : {"0x10", "Infinity", "1,2,3", "", "1e-400"}) {
        EXPECT_EQ(program.TypeErrors({"0", text, "0", "0"}), ErrorSession::NotANumberMessage()) << text;
        EXPECT_EQ(program.TypeReferenceDeviations({text, "0", "0"}), ErrorSession::NotANumberMessage()) << text;
        EXPECT_EQ(Model("Form2").Dump(), before) << text;
    }
}

TEST_F(TypedIntoTheProgram, TheSiteInDecimalDegreesIsTakenToTheNearestMinuteOrRefused) {
    ASSERT_TRUE(program.TypeSiteDegrees(" -33,9999", "151.1999 "));
    const LinkQuery site{{"lat", "-34"}, {"lon", "151.2"}};
    // 0.9999 of a degree is 59.994 minutes, which rounds to 60 and carries to 34 degrees; 0.1999
    // is 11.994 minutes, so 12, or 0.2 of a degree.
    EXPECT_EQ(program.Link(), site);
    EXPECT_NEAR(Model("Form1")["SiteLatitude"].AsNumber(), -34.0 * Degree, 1e-12);
    // The longitude with its hemisphere's letter.
    ASSERT_TRUE(program.TypeSiteDegrees("51.5", "0.12W"));
    // West becomes a minus sign. 0.12 of a degree is 7.2 minutes, taken as 7, and 7/60 = 0.1167
    // still reads 0.12 in the link.
    EXPECT_EQ(program.Link(), (LinkQuery{{"lat", "51.5"}, {"lon", "-0.12"}}));
    // The letter may also be Russian and stand before the number. This site is away from zero on
    // purpose of the pairs below: a "0" stored from a refused pair would change the model.
    ASSERT_TRUE(program.TypeSiteDegrees("-33,9999", "В 151,1999"));
    const std::string before = Model("Form1").Dump();
    // Each pair has one good coordinate, "0", beside a bad one: out of range, no number, an
    // unknown letter, a sign together with a letter, or a letter alone.
    const std::pair<const char*, const char*> refused[] = {
        {"91", "0"}, {"0", "180.5"}, {"", "0"}, {"0", " "}, {"0x10", "0"}, {"Infinity", "0"}, {"1,2,3", "0"},
        {"0", "0.8X"}, {"0", "-0.8W"}, {"0", "W"}};
    for (const auto& [latitude, longitude] : refused) {
        EXPECT_FALSE(program.TypeSiteDegrees(latitude, longitude)) << latitude << " " << longitude;
        EXPECT_EQ(Model("Form1").Dump(), before) << latitude << " " << longitude;
    }
}

} // namespace
