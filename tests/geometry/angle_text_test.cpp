// The angle texts: degrees, minutes (and seconds), rounded up from a little
// above the half of the last unit, the sign split off after the offset.
#include "geometry/vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct AngleTextCase {
    double degrees; // converted to radians with the program's pi
    const char* degMinSec;
    const char* degMin;
};

class AngleTextTest : public ::testing::TestWithParam<AngleTextCase> {};

TEST_P(AngleTextTest, MatchesTheTable) {
    const AngleTextCase& c = GetParam();
    const double radians = DegToRad(c.degrees);
    EXPECT_EQ(AngleToDegMinSec(radians), c.degMinSec) << c.degrees;
    EXPECT_EQ(AngleToDegMin(radians), c.degMin) << c.degrees;
}

INSTANTIATE_TEST_SUITE_P(
    Table, AngleTextTest,
    ::testing::Values(AngleTextCase{0.0, "0°0'0\"", "0°0'"}, AngleTextCase{10.0, "10°0'0\"", "10°0'"},
                      AngleTextCase{-10.0, "-9°59'59\"", "-9°59'"},
                      AngleTextCase{-0.5, "-0°29'59\"", "-0°29'"}, AngleTextCase{-0.0001, "0°0'0\"", "0°0'"},
                      AngleTextCase{45.5, "45°30'0\"", "45°30'"}, AngleTextCase{90.0, "90°0'0\"", "90°0'"},
                      AngleTextCase{180.0, "180°0'0\"", "180°0'"},
                      AngleTextCase{29.9995 / 3600.0, "0°0'30\"", "0°1'"},
                      AngleTextCase{359.99, "359°59'24\"", "359°59'"},
                      AngleTextCase{83.0 + 10.0 / 60 + 52.4 / 3600, "83°10'52\"", "83°11'"},
                      AngleTextCase{-720.25, "-720°14'59\"", "-720°14'"}));

TEST(AngleText, ProgramsRightAndStraightAngles) {
    EXPECT_EQ(AngleToDegMinSec(HalfPiApprox), "90°0'0\"");
    EXPECT_EQ(AngleToDegMin(HalfPiApprox), "90°0'");
    EXPECT_EQ(AngleToDegMinSec(PiApprox), "180°0'0\"");
    EXPECT_EQ(AngleToDegMin(PiApprox), "180°0'");
}

TEST(AngleText, DegreeSignIsUtf8) {
    const std::string text = AngleToDegMin(DegToRad(1.0));
    EXPECT_EQ(text, "1\xC2\xB0"
                    "0'");
}

// Non-finite angles read as 0; angles whose degrees overflow 32 bits are held
// at the largest whole degree count. No text ever shows nan or inf.
TEST(AngleText, NonFiniteAndHugeAnglesGiveSaneTexts) {
    const double inf = std::numeric_limits<double>::infinity();
    for (double x : {std::nan(""), inf, -inf}) {
        EXPECT_EQ(AngleToDegMinSec(x), "0°0'0\"") << x;
        EXPECT_EQ(AngleToDegMin(x), "0°0'") << x;
    }
    EXPECT_EQ(AngleToDegMinSec(1e300), "2147483647°0'0\"");
    EXPECT_EQ(AngleToDegMin(-1e300), "-2147483647°0'");
    EXPECT_EQ(AngleToDegMinSec(1e9), "2147483647°0'0\"");
}

} // namespace
