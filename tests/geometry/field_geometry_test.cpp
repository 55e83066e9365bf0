// The field sheet's angles: the signs and zero points an installer relies on,
// agreement with the textbook and USALS formulas, the hemispheres, the
// equator and the start-up case.
#include "geometry/field_geometry.h"
#include "base/message_recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr double Deg = 3.141592653589793 / 180.0;
// The independently computed values are checked to a billionth of a degree.
constexpr double Exact = 1e-9 * Deg;

// The main window's model for a site and three satellites, with the mount
// axis solved as the window solves it.
struct Scene {
    double latitude = 0.0;
    double longitude = 0.0;
    Vector3 site;
    double satLongitude[3] = {};
    Vector3 satPos[3];
    Vector3 satDir[3];
    Vector3 axis;
    double cone = 0.0;
};

Scene MakeScene(double latitudeDeg, double longitudeDeg, double sat0, double sat1, double sat2) {
    Scene scene;
    scene.latitude = DegToRad(latitudeDeg);
    scene.longitude = DegToRad(longitudeDeg);
    scene.site = SitePoint(scene.latitude, scene.longitude);
    const double longitudes[3] = {sat0, sat1, sat2};
    for (int i = 0; i < 3; ++i) {
        scene.satLongitude[i] = longitudes[i];
        scene.satPos[i] = SatellitePoint(longitudes[i]);
        scene.satDir[i] = Vector3{scene.satPos[i].x - scene.site.x, scene.satPos[i].y - scene.site.y,
                                  scene.satPos[i].z - scene.site.z};
    }
    // Sites on the equator have coplanar directions: the solver then reports
    // and leaves the axis zero, which those cases do not use.
    RecordingMessageHook quiet;
    OsFinding(scene.satDir[0], scene.satDir[1], scene.satDir[2], scene.cone, scene.axis);
    return scene;
}

Vector3 DirectionTo(double latitudeDeg, double longitudeDeg, double satLongitudeDeg) {
    const Vector3 site = SitePoint(DegToRad(latitudeDeg), DegToRad(longitudeDeg));
    const Vector3 sat = SatellitePoint(satLongitudeDeg);
    return Vector3{sat.x - site.x, sat.y - site.y, sat.z - site.z};
}

TEST(FieldSheetHemisphere, SouthernFormAsTheMainWindowReadsIt) {
    EXPECT_TRUE(UsesSouthernForm(-34, 0));
    EXPECT_TRUE(UsesSouthernForm(0, 0));
    EXPECT_TRUE(UsesSouthernForm(0, 1));
    EXPECT_FALSE(UsesSouthernForm(0, 2));
    EXPECT_FALSE(UsesSouthernForm(52, 6));
}

// --- the start-up case -------------------------------------------------------

struct StartUpSatellite {
    double rotation, elevation, azimuth, skew, offset, usals, difference; // degrees
};

// From a separate computation of the same definitions (not this code).
const StartUpSatellite StartUpValues[3] = {
    {54.946650555, 14.504681958, 122.903213845, -31.322357305, 0.571331015, 55.014694292, 0.068043737},
    {-1.266013081, 30.396532987, 181.457267299, 0.902828859, 0.0, -1.267751840, -0.001738759},
    {-64.070923026, 9.676917793, 244.939540678, 34.109407099, -0.597153662, -64.145048427, -0.074125402},
};

TEST(FieldSheet, StartUpCase) {
    const Scene s = MakeScene(52.0 + 6.0 / 60.0, 29.0 + 21.0 / 60.0, 80.0, 28.2, -30.0);
    const double declination = 8.5 * Deg; // east
    const FieldSheetGeometry sheet =
        ComputeFieldSheetGeometry(s.latitude, s.longitude, s.site, s.satLongitude, s.satPos, s.satDir, s.axis,
                                  s.cone, false, declination);
    EXPECT_EQ(AngleToDegMinSec(sheet.mount.coneAngle), "83°10'52\"");
    EXPECT_NEAR(sheet.mount.declination, 6.818929434 * Deg, 1e-9 * Deg);
    EXPECT_NEAR(sheet.mount.axisElevation, 52.774774373 * Deg, 1e-9 * Deg);
    EXPECT_NEAR(sheet.mount.angleToPolarAxis, 0.674775316 * Deg, 1e-9 * Deg);
    EXPECT_NEAR(sheet.mount.classicDeclination, 7.493732076 * Deg, 1e-9 * Deg);
    EXPECT_NEAR(sheet.mount.classicAxisElevation, 52.1 * Deg, 1e-12);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const SatelliteFieldValues& v = sheet.satellites[i];
        const StartUpSatellite& e = StartUpValues[i];
        EXPECT_NEAR(v.signedRotation, e.rotation * Deg, Exact);
        EXPECT_NEAR(v.elevation, e.elevation * Deg, Exact);
        EXPECT_NEAR(v.trueAzimuth, e.azimuth * Deg, Exact);
        EXPECT_NEAR(v.magneticAzimuth, (e.azimuth - 8.5) * Deg, Exact);
        EXPECT_NEAR(v.skew, e.skew * Deg, Exact);
        EXPECT_NEAR(v.polarizationOffset, e.offset * Deg, Exact);
        EXPECT_NEAR(v.usalsRotation, e.usals * Deg, Exact);
        EXPECT_NEAR(v.usalsDifference, e.difference * Deg, Exact);
        EXPECT_TRUE(v.aboveHorizon);
    }
}

// --- rotation from the meridian ------------------------------------------------

struct RotationCase {
    const char* name;
    double latitude, longitude, sats[3];
    bool southernForm;
    int signs[3]; // +1 east of the meridian, -1 west
};

class SignedRotationTest : public ::testing::TestWithParam<RotationCase> {};

// The magnitude is the main window's first memo line; the sign says east.
TEST_P(SignedRotationTest, SignSaysEastAndMagnitudeIsTheMemoLine) {
    const RotationCase& c = GetParam();
    const Scene s = MakeScene(c.latitude, c.longitude, c.sats[0], c.sats[1], c.sats[2]);
    Vector3 west;
    VectorProduct(s.site, PolarAxis, west);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Vector3 axisPlane;
        VectorProduct(s.satDir[i], s.axis, axisPlane);
        const double rho = CornerVectorVector(west, axisPlane);
        const double memoLine = c.southernForm ? rho : PiApprox - rho;
        const double rotation =
            SignedRotationFromMeridian(s.site, s.satPos[i], s.satDir[i], s.axis, c.southernForm);
        EXPECT_EQ(std::fabs(rotation), std::fabs(memoLine));
        EXPECT_EQ(std::signbit(rotation), c.signs[i] < 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hemispheres, SignedRotationTest,
    ::testing::Values(RotationCase{"StartUpNorth", 52.1, 29.35, {80.0, 28.2, -30.0}, false, {+1, -1, -1}},
                      RotationCase{"SydneySouth", -33.87, 151.2, {170.0, 156.0, 140.0}, true, {+1, +1, -1}},
                      RotationCase{
                          "AcrossTheDateLine", 60.0, 175.0, {-170.0, 170.0, 150.0}, false, {+1, -1, -1}},
                      // A satellite in the meridian plane counts as east (+0).
                      RotationCase{"OnTheMeridian", 50.0, 0.0, {-20.0, 0.0, 20.0}, false, {-1, +1, +1}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- elevation, bearings ---------------------------------------------------------

struct AzimuthCase {
    const char* name;
    double latitude, longitude, satellite;
    double azimuth; // degrees
};

class TrueAzimuthTest : public ::testing::TestWithParam<AzimuthCase> {};

TEST_P(TrueAzimuthTest, ClockwiseFromTrueNorth) {
    const AzimuthCase& c = GetParam();
    const double azimuth = TrueAzimuth(DegToRad(c.latitude), DegToRad(c.longitude),
                                       DirectionTo(c.latitude, c.longitude, c.satellite));
    EXPECT_NEAR(azimuth, c.azimuth * Deg, 1e-12);
    EXPECT_GE(azimuth, 0.0);
    EXPECT_LT(azimuth, 2 * 3.141592653589793);
}

INSTANTIATE_TEST_SUITE_P(
    Sites, TrueAzimuthTest,
    ::testing::Values(AzimuthCase{"NorthernSiteOnItsMeridianLooksDueSouth", 52.1, 29.35, 29.35, 180.0},
                      AzimuthCase{"SouthernSiteOnItsMeridianLooksDueNorth", -33.87, 151.2, 151.2, 0.0},
                      AzimuthCase{"NorthPoleAlongItsLongitude", 90.0, 40.0, 40.0, 180.0},
                      AzimuthCase{"EquatorEast", 0.0, 30.0, 50.0, 90.0},
                      AzimuthCase{"EquatorWest", 0.0, 30.0, 10.0, 270.0},
                      // Straight overhead there is no bearing: the equator reads
                      // with the southern sites, towards true north.
                      AzimuthCase{"EquatorZenith", 0.0, 30.0, 30.0, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TrueAzimuth, EastOfTheMeridianIsSouthEastFromTheNorth) {
    const double east = TrueAzimuth(DegToRad(50.0), 0.0, DirectionTo(50.0, 0.0, 30.0));
    const double west = TrueAzimuth(DegToRad(50.0), 0.0, DirectionTo(50.0, 0.0, -30.0));
    EXPECT_GT(east, 90.0 * Deg);
    EXPECT_LT(east, 180.0 * Deg);
    EXPECT_NEAR(east + west, 2 * 3.141592653589793, 1e-12); // mirror images about the meridian
}

TEST(SatelliteElevation, ZenithAtTheEquatorIsTheRightAngle) {
    const Vector3 site = SitePoint(0.0, DegToRad(30.0));
    EXPECT_NEAR(SatelliteElevation(site, DirectionTo(0.0, 30.0, 30.0)), HalfPiApprox, 1e-12);
    EXPECT_LT(SatelliteElevation(site, DirectionTo(0.0, 30.0, 120.0)), 0.0);
}

struct MagneticCase {
    double trueAzimuth, declination, magnetic; // degrees, declination east positive
};

TEST(MagneticAzimuth, TrueLessDeclinationWrappedIntoOneTurn) {
    const MagneticCase cases[] = {
        {180.0, 8.5, 171.5}, {10.0, 15.0, 355.0}, {350.0, -15.0, 5.0}, {0.0, 0.0, 0.0}, {359.0, -1.0, 0.0},
    };
    for (const MagneticCase& c : cases) {
        SCOPED_TRACE(c.trueAzimuth);
        EXPECT_NEAR(MagneticAzimuth(c.trueAzimuth * Deg, c.declination * Deg), c.magnetic * Deg, 1e-12);
    }
    // A declination too small to move the bearing off north must not land on
    // a full turn.
    EXPECT_EQ(MagneticAzimuth(0.0, 1e-17), 0.0);
}

// --- LNB skew ------------------------------------------------------------------

TEST(LnbSkew, ZeroOnTheSitesMeridian) {
    const double sites[][2] = {{52.1, 29.35}, {-33.87, 151.2}, {70.0, -100.0}, {5.0, 0.0}, {-80.0, 60.0}};
    for (const auto& site : sites) {
        SCOPED_TRACE(site[0]);
        const Vector3 sitePos = SitePoint(DegToRad(site[0]), DegToRad(site[1]));
        EXPECT_NEAR(LnbSkew(sitePos, DirectionTo(site[0], site[1], site[1])), 0.0, 1e-12);
    }
}

// The textbook skew atan(sin(dLon) / tan(lat)) looks from the Earth's centre;
// from the surface the line of sight is steeper and the skew a little larger.
// At 50° N up to 40° of longitude away they differ by at most 0.2403°.
TEST(LnbSkew, CloseToTheTextbookFormulaAndSignedByTheSide) {
    const double latitude = 50.0;
    const double offsets[] = {-40.0, -25.0, -10.0, -3.0, 3.0, 10.0, 25.0, 40.0};
    for (const double offset : offsets) {
        SCOPED_TRACE(offset);
        const Vector3 site = SitePoint(DegToRad(latitude), 0.0);
        const double skew = LnbSkew(site, DirectionTo(latitude, 0.0, offset));
        const double textbook = std::atan(std::sin(offset * Deg) / std::tan(latitude * Deg));
        EXPECT_NEAR(std::fabs(skew), std::fabs(textbook), 0.25 * Deg);
        EXPECT_GE(std::fabs(skew), std::fabs(textbook));
        // North of the equator a satellite east of the site turns the LNB
        // anticlockwise seen from behind the dish: a negative skew.
        EXPECT_EQ(skew<0.0, offset> 0.0);
    }
}

TEST(LnbSkew, SouthOfTheEquatorTheSidesSwap) {
    const Vector3 site = SitePoint(DegToRad(-33.87), DegToRad(151.2));
    EXPECT_GT(LnbSkew(site, DirectionTo(-33.87, 151.2, 170.0)), 0.0);
    EXPECT_LT(LnbSkew(site, DirectionTo(-33.87, 151.2, 132.4)), 0.0);
}

TEST(LnbSkew, EquatorSitesAreAQuarterTurnAndTheZenithZero) {
    const Vector3 site = SitePoint(0.0, DegToRad(30.0));
    // The Earth's axis lies across every line of sight along the equator:
    // the polarization is horizontal, a quarter turn from the vertical.
    EXPECT_NEAR(LnbSkew(site, DirectionTo(0.0, 30.0, 10.0)), 3.141592653589793 / 2, 1e-12);
    EXPECT_NEAR(LnbSkew(site, DirectionTo(0.0, 30.0, 50.0)), 3.141592653589793 / 2, 1e-12);
    EXPECT_EQ(LnbSkew(site, DirectionTo(0.0, 30.0, 30.0)), 0.0);
}

// --- polarization offset on the mount ---------------------------------------------

struct ArcCase {
    const char* name;
    double latitude, longitude, spread;
};

class PolarizationOffsetTest : public ::testing::TestWithParam<ArcCase> {};

// Satellites placed symmetrically about the site's meridian: the feed set to
// the centre satellite is off by the same amount, in opposite senses, on the
// two sides.
TEST_P(PolarizationOffsetTest, ZeroAtTheCentreAndOppositeOnASymmetricArc) {
    const ArcCase& c = GetParam();
    const Scene s =
        MakeScene(c.latitude, c.longitude, c.longitude - c.spread, c.longitude, c.longitude + c.spread);
    double offsets[3];
    for (int i = 0; i < 3; ++i)
        offsets[i] = PolarizationOffset(s.axis, s.satDir[CentreSatellite], s.satDir[i]);
    EXPECT_NEAR(offsets[CentreSatellite], 0.0, 1e-14);
    EXPECT_GT(std::fabs(offsets[0]), 0.005 * Deg);
    EXPECT_NEAR(offsets[0], -offsets[2], 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Arcs, PolarizationOffsetTest,
                         ::testing::Values(ArcCase{"North", 50.0, 10.0, 30.0},
                                           ArcCase{"South", -33.87, 151.2, 18.8},
                                           ArcCase{"FarNorth", 70.0, -20.0, 40.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PolarizationOffset, SmallAgainstTheSkewItself) {
    // The mount's turn carries most of the skew along: what is left is a
    // fraction of a degree where the fixed-dish skew is tens of degrees.
    const Scene s = MakeScene(50.0, 10.0, -20.0, 10.0, 40.0);
    const double skew = LnbSkew(s.site, s.satDir[2]) - LnbSkew(s.site, s.satDir[1]);
    const double offset = PolarizationOffset(s.axis, s.satDir[1], s.satDir[2]);
    EXPECT_GT(std::fabs(skew), 20.0 * Deg);
    EXPECT_LT(std::fabs(offset), 0.5 * Deg);
}

// --- USALS ---------------------------------------------------------------------

struct UsalsCase {
    const char* name;
    double latitude, longitude, satellite;
};

class UsalsTest : public ::testing::TestWithParam<UsalsCase> {};

// The hour angle of a true polar mount measured in space: the line of sight
// seen along the Earth's axis (its part in the equatorial plane), from the
// site's outward radial direction, positive towards the east.
TEST_P(UsalsTest, EqualsTheTruePolarMountsHourAngle) {
    const UsalsCase& c = GetParam();
    const double longitude = DegToRad(c.longitude);
    const Vector3 d = DirectionTo(c.latitude, c.longitude, c.satellite);
    const double outward = d.x * std::cos(longitude) + d.y * std::sin(longitude);
    const double eastward = -d.x * std::sin(longitude) + d.y * std::cos(longitude);
    EXPECT_NEAR(UsalsRotation(DegToRad(c.latitude), longitude, c.satellite), std::atan2(eastward, outward),
                1e-12);
}

INSTANTIATE_TEST_SUITE_P(Sites, UsalsTest,
                         ::testing::Values(UsalsCase{"StartUpEast", 52.1, 29.35, 80.0},
                                           UsalsCase{"StartUpWest", 52.1, 29.35, -30.0},
                                           UsalsCase{"SouthernEast", -33.87, 151.2, 170.0},
                                           UsalsCase{"EastAcrossTheDateLine", 60.0, 170.0, -170.0},
                                           UsalsCase{"WestAcrossTheDateLine", 60.0, -170.0, 170.0},
                                           UsalsCase{"Equator", 0.0, 30.0, -20.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UsalsDifference, MountRotationAgainstUsals) {
    EXPECT_NEAR(UsalsDifference(55.0 * Deg, 54.9 * Deg), 0.1 * Deg, 1e-15);
}

// --- the mount and the horizon ----------------------------------------------------

TEST(ClassicPolarMount, DeclinationGrowsTowardsThePolesWithTheLatitudesSign) {
    EXPECT_EQ(ClassicDeclination(0.0), 0.0);
    EXPECT_NEAR(ClassicDeclination(DegToRad(90.0)), std::atan(EarthRadius / OrbitRadius), 1e-12);
    EXPECT_NEAR(ClassicDeclination(DegToRad(-40.0)), -ClassicDeclination(DegToRad(40.0)), 1e-15);
    EXPECT_EQ(ClassicAxisElevation(DegToRad(-33.87)), DegToRad(33.87));
}

TEST(MountValues, AxisAlongTheEarthsAxisEitherWay) {
    const Vector3 site = SitePoint(DegToRad(52.1), DegToRad(29.35));
    EXPECT_EQ(AngleToPolarAxis({0.0, 0.0, 1.0}), 0.0);
    EXPECT_NEAR(AngleToPolarAxis({0.0, 0.0, -1.0}), PiApprox - 3.141592653589793, 1e-15);
    EXPECT_NEAR(AxisElevation({0.0, 0.0, -1.0}, site), 52.1 * Deg, 1e-12);
    EXPECT_NEAR(MountDeclination(83.0 * Deg), 7.0 * Deg, 1e-12);
}

TEST(AboveHorizon, TheFarSideOfTheOrbitIsHidden) {
    const Vector3 site = SitePoint(DegToRad(52.1), DegToRad(29.35));
    EXPECT_TRUE(AboveHorizon(site, SatellitePoint(28.2)));
    EXPECT_TRUE(AboveHorizon(site, SatellitePoint(-30.0)));
    EXPECT_FALSE(AboveHorizon(site, SatellitePoint(-150.0)));
    EXPECT_FALSE(AboveHorizon(SitePoint(DegToRad(85.0), 0.0), SatellitePoint(0.0)));
}

} // namespace
