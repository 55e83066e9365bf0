// The vector and plane primitives: model points, angles, planes, projections,
// side tests and rounding, with their fixed results for degenerate input.
#include "geometry/vector.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::nan("");

void ExpectVectorNear(const Vector3& actual, const Vector3& expected, double tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The program's own pi and pi/2, digit for digit: every angle it shows
// depends on them, so the tests below write them out rather than use them.
constexpr double ProgramPi = 3.14159265358979;
constexpr double ProgramHalfPi = 1.570796326794895;

TEST(ModelPoints, ThePiOfTheProgramHasFifteenDigits) {
    EXPECT_EQ(PiApprox, ProgramPi);
    EXPECT_EQ(HalfPiApprox, ProgramHalfPi);
    EXPECT_NE(PiApprox, 3.141592653589793);
    EXPECT_NE(HalfPiApprox, 1.5707963267948966);
}

TEST(ModelPoints, DegreesUseTheProgramsPi) {
    EXPECT_EQ(DegToRad(180.0), 180.0 * ProgramPi * (1.0 / 180.0));
    EXPECT_NEAR(DegToRad(180.0), PiApprox, 1e-15);
    EXPECT_NE(DegToRad(180.0), 3.141592653589793);
}

TEST(ModelPoints, SitesLieOnTheEarthAndSatellitesOnTheOrbit) {
    ExpectVectorNear(SitePoint(0.0, 0.0), {EarthRadius, 0.0, 0.0}, 0.0);
    ExpectVectorNear(SitePoint(DegToRad(90.0), 0.0), {0.0, 0.0, EarthRadius}, 1e-9);
    ExpectVectorNear(SitePoint(0.0, DegToRad(90.0)), {0.0, EarthRadius, 0.0}, 1e-9);
    const Vector3 site = SitePoint(DegToRad(52.1), DegToRad(29.35));
    EXPECT_NEAR(std::sqrt(site.x * site.x + site.y * site.y + site.z * site.z), EarthRadius, 1e-9);
    EXPECT_GT(site.x, 0.0);
    EXPECT_GT(site.y, 0.0);
    EXPECT_GT(site.z, 0.0);

    ExpectVectorNear(SatellitePoint(0.0), {OrbitRadius, 0.0, 0.0}, 0.0);
    ExpectVectorNear(SatellitePoint(90.0), {0.0, OrbitRadius, 0.0}, 1e-9);
    ExpectVectorNear(SatellitePoint(-30.0), {OrbitRadius * std::sqrt(3.0) / 2, -OrbitRadius / 2, 0.0}, 1e-9);
}

TEST(CornerVectorVector, FixedResultsAtTheEnds) {
    const Vector3 x{1, 0, 0};
    EXPECT_EQ(CornerVectorVector(x, x), 0.0);
    EXPECT_EQ(CornerVectorVector(x, {-1, 0, 0}), 3.141592653589793);
    EXPECT_EQ(CornerVectorVector(x, {}), 0.0);
    EXPECT_EQ(CornerVectorVector({}, x), 0.0);
    EXPECT_NEAR(CornerVectorVector(x, {0, 5, 0}), 1.5707963267948966, 1e-15);
    EXPECT_NEAR(CornerVectorVector({1, 1, 0}, {3, 0, 0}), 0.7853981633974483, 1e-15);
}

TEST(CornerVectorVector, CosinePastOneIsClampedNotNaN) {
    // This vector's normalised dot product with itself rounds to just above 1,
    // and with its opposite to just below -1.
    const Vector3 v{0.1, 0.1, 1.2000000000000002};
    EXPECT_EQ(CornerVectorVector(v, v), 0.0);
    EXPECT_EQ(CornerVectorVector(v, {-v.x, -v.y, -v.z}), 3.141592653589793);
}

TEST(AcuteCorner, FoldsIntoZeroToHalfPi) {
    EXPECT_EQ(AcuteCorner(2.0), ProgramPi - 2.0);
    EXPECT_DOUBLE_EQ(AcuteCorner(-0.5), 0.5);
    EXPECT_EQ(AcuteCorner(4.0), 4.0 - ProgramPi);
    EXPECT_EQ(AcuteCorner(1.0), 1.0);
    EXPECT_EQ(AcuteCorner(0.0), 0.0);
    EXPECT_EQ(AcuteCorner(ProgramHalfPi), ProgramHalfPi);
    // Beyond 200 rad the angle is folded through the arc cosine first.
    EXPECT_NEAR(AcuteCorner(1000.0), std::fmod(1000.0, 3.141592653589793), 1e-9);
    EXPECT_NEAR(AcuteCorner(-1000.0), std::fmod(1000.0, 3.141592653589793), 1e-9);
    EXPECT_NEAR(AcuteCorner(1e15), AcuteCorner(std::acos(std::cos(1e15))), 1e-12);
}

// Beyond 200 rad the arc cosine brings the angle into 0..pi in one step, as
// exactly as the cosine is known; subtracting the program's pi again and
// again would carry its shortfall and each subtraction's rounding along, and
// for the largest angles would never end. The expected values are the
// arccos(cos x) of the exact x, folded once more with the program's pi where
// that lies past pi/2.
TEST(AcuteCorner, BeyondTwoHundredTheArcCosineFoldsFirst) {
    const struct {
        double angle;
        double expected;
    } cases[] = {{1e4, ProgramPi - 2.8310090299016712},
                 {-1e4, ProgramPi - 2.8310090299016712},
                 {1e6, 0.357564167085735},
                 {-1e6, 0.357564167085735},
                 {1e15, ProgramPi - 2.1096981170701126}};
    for (const auto& c : cases)
        EXPECT_NEAR(AcuteCorner(c.angle), c.expected, 1e-14) << c.angle;
}

TEST(AcuteCorner, NonFiniteInputReturnsNaN) {
    EXPECT_TRUE(std::isnan(AcuteCorner(NaN)));
    EXPECT_TRUE(std::isnan(AcuteCorner(Inf)));
    EXPECT_TRUE(std::isnan(AcuteCorner(-Inf)));
}

TEST(Ploskost, HorizonPlaneOfASite) {
    const Vector3 site{3, 4, 12};
    Ploskost horizon;
    PloskostByNormalPoint(site, site, horizon);
    EXPECT_EQ(horizon.A, 3.0);
    EXPECT_EQ(horizon.B, 4.0);
    EXPECT_EQ(horizon.C, 12.0);
    EXPECT_EQ(horizon.D, -169.0);

    EXPECT_FALSE(PloskostSameSide(horizon, {7, 1, 12}));    // on the plane: site + (4, -3, 0)
    EXPECT_FALSE(PloskostSameSide(horizon, {-3, -4, -12})); // antipode
    EXPECT_TRUE(PloskostSameSide(horizon, {6, 8, 24}));     // twice the site
    EXPECT_TRUE(PloskostSameSide(horizon, {3, 4, 12.001}));
    EXPECT_FALSE(PloskostSameSide(horizon, {3, 4, 11.999}));
}

TEST(ProjectOnPloskost, DropsTheNormalPart) {
    const Ploskost plane{0, 0, 2, 55}; // D plays no part
    Vector3 p{9, 9, 9};
    EXPECT_TRUE(ProjectOnPloskost(plane, {1, 2, 3}, p));
    ExpectVectorNear(p, {1, 2, 0}, 0.0);

    const Ploskost slanted{1, 1, 0, 0};
    EXPECT_TRUE(ProjectOnPloskost(slanted, {2, 0, 5}, p));
    ExpectVectorNear(p, {1, -1, 5}, 1e-15);
}

TEST(ProjectOnPloskost, VectorAlreadyInThePlaneGivesZeroAndFalse) {
    Vector3 p{9, 9, 9};
    EXPECT_FALSE(ProjectOnPloskost({0, 0, 1, 0}, {1, 0, 0}, p));
    ExpectVectorNear(p, {0, 0, 0}, 0.0);
}

TEST(VectorProduct, RightHandedAndSafeWhenOutputAliasesInput) {
    Vector3 c;
    EXPECT_TRUE(VectorProduct({1, 0, 0}, {0, 1, 0}, c));
    ExpectVectorNear(c, {0, 0, 1}, 0.0);
    EXPECT_TRUE(VectorProduct({1, 2, 3}, {4, 5, 6}, c));
    ExpectVectorNear(c, {-3, 6, -3}, 0.0);
    Vector3 a{1, 2, 3};
    VectorProduct(a, {4, 5, 6}, a);
    ExpectVectorNear(a, {-3, 6, -3}, 0.0);
}

TEST(VectorNormalize, UnitLengthAndZeroLeftAlone) {
    Vector3 v{3, 0, 4};
    VectorNormalize(v);
    ExpectVectorNear(v, {0.6, 0, 0.8}, 1e-16);
    Vector3 zero;
    VectorNormalize(zero);
    ExpectVectorNear(zero, {0, 0, 0}, 0.0);
}

TEST(SafeTan, FiniteAtTheProgramsHalfPi) {
    // cos(HalfPiApprox) is small but not 0, so the tangent is large and finite.
    EXPECT_NEAR(SafeTan(HalfPiApprox), 6.19e14, 0.01e14);
    EXPECT_EQ(SafeTan(0.0), 0.0);
    EXPECT_NEAR(SafeTan(0.7853981633974483), 1.0, 1e-15);
    EXPECT_NEAR(SafeTan(-1.0), std::tan(-1.0), 1e-15);
}

struct RoundCase {
    double x;
    int expected;
};

class RoundToIntTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToIntTest, HalvesTowardsZeroAndSaturates) {
    EXPECT_EQ(RoundToInt(GetParam().x), GetParam().expected) << GetParam().x;
}

INSTANTIATE_TEST_SUITE_P(Examples, RoundToIntTest,
                         ::testing::Values(RoundCase{2.7, 3}, RoundCase{-2.7, -3}, RoundCase{2.5, 2},
                                           RoundCase{-2.5, -2}, RoundCase{0.5, 0}, RoundCase{1.5, 1},
                                           RoundCase{2.4999, 2}, RoundCase{-0.2, 0},
                                           RoundCase{32767.4, 32767}, RoundCase{-32768.0, -32768}));

// Beyond 32 bits and for non-finite values: saturated, never undefined.
INSTANTIATE_TEST_SUITE_P(OutOfRange, RoundToIntTest,
                         ::testing::Values(RoundCase{3e9, INT_MAX}, RoundCase{-3e9, INT_MIN},
                                           RoundCase{2147483646.7, INT_MAX}, RoundCase{2147483647.4, INT_MAX},
                                           RoundCase{-2147483648.4, INT_MIN}, RoundCase{1e300, INT_MAX},
                                           RoundCase{Inf, INT_MAX}, RoundCase{-Inf, INT_MIN},
                                           RoundCase{NaN, 0}));

class TruncToIntTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(TruncToIntTest, TowardsZeroAndSaturates) {
    EXPECT_EQ(TruncToInt(GetParam().x), GetParam().expected) << GetParam().x;
}

INSTANTIATE_TEST_SUITE_P(All, TruncToIntTest,
                         ::testing::Values(RoundCase{2.9, 2}, RoundCase{-2.9, -2}, RoundCase{0.0, 0},
                                           RoundCase{2147483646.9, 2147483646},
                                           RoundCase{2147483647.5, INT_MAX},
                                           RoundCase{-2147483648.5, INT_MIN}, RoundCase{1e10, INT_MAX},
                                           RoundCase{-1e10, INT_MIN}, RoundCase{Inf, INT_MAX},
                                           RoundCase{-Inf, INT_MIN}, RoundCase{NaN, 0}));

struct DigitsCase {
    double x;
    int n;
    double expected;
};

class RoundToDigitsTest : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(RoundToDigitsTest, HalvesTowardsZero) {
    const DigitsCase& c = GetParam();
    EXPECT_EQ(RoundToDigits(c.x, c.n), c.expected) << c.x << " to " << c.n;
}

INSTANTIATE_TEST_SUITE_P(Examples, RoundToDigitsTest,
                         ::testing::Values(DigitsCase{1.23456, 3, 1.235}, DigitsCase{2.7, 0, 3.0},
                                           DigitsCase{-2.7, 0, -3.0}, DigitsCase{2.5, 0, 2.0},
                                           DigitsCase{-2.5, 0, -2.0}, DigitsCase{-1.23456, 3, -1.235},
                                           DigitsCase{123.4564, 3, 123.456}, DigitsCase{2.7, -2, 3.0}));

// Too large to round within 32 bits, too many digits, or not finite: unchanged.
INSTANTIATE_TEST_SUITE_P(OutOfRange, RoundToDigitsTest,
                         ::testing::Values(DigitsCase{1e10, 3, 1e10}, DigitsCase{-3e6, 3, -3e6},
                                           DigitsCase{0.123456789012, 12, 0.123456789012},
                                           DigitsCase{Inf, 3, Inf}, DigitsCase{-Inf, 3, -Inf}));

TEST(RoundToDigits, NaNStaysNaN) {
    EXPECT_TRUE(std::isnan(RoundToDigits(NaN, 3)));
}

} // namespace
