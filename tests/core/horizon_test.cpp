// The horizon profile and the arc checked against it: the profile's lines in
// azimuth (across north too), its reading, and each satellite's clearance and
// the hidden stretches of the arc against an independent computation of the
// look angles on the program's sphere.
#include "core/engines/horizon.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;
double Rad(double deg) { return deg * Pi / 180.0; }
double Deg(double rad) { return rad * 180.0 / Pi; }

// A geostationary satellite's look angles by spherical trigonometry (the
// site on a sphere of EarthRadius, the orbit of OrbitRadius): the azimuth is
// the great circle's bearing to the point under the satellite.
struct LookAngles {
    double azimuthDeg, elevationDeg;
};
LookAngles Independent(double latDeg, double lonDeg, double satDeg) {
    const double dl = Rad(satDeg - lonDeg);
    const double lat = Rad(latDeg);
    const double cosBeta = std::cos(lat) * std::cos(dl);
    const double sinBeta = std::sqrt(1 - cosBeta * cosBeta);
    const double elevation = Deg(std::atan2(cosBeta - EarthRadius / OrbitRadius, sinBeta));
    double azimuth = Deg(std::atan2(std::sin(dl), -std::sin(lat) * std::cos(dl)));
    if (azimuth < 0)
        azimuth += 360;
    return {azimuth, elevation};
}

HorizonProfile Profile(std::vector<HorizonPoint> points) {
    return HorizonProfile(std::move(points));
}

} // namespace

TEST(HorizonProfile, LinesInAzimuthAllTheWayRoundAndAStepAtAWall) {
    const HorizonProfile p = Profile({{90, 5, ""}, {10, 20, "ridge"}, {350, 10, "oak"}, {180, 0, ""},
                                      {270, 2, ""}, {120, 0, ""}, {120, 30, "wall"}, {140, 30, "wall"},
                                      {140, 0, ""}});
    ASSERT_EQ(p.Points().size(), 9u);
    EXPECT_EQ(p.Points().front().azimuthDeg, 10);
    EXPECT_EQ(p.Points().back().azimuthDeg, 350);
    const struct {
        double azimuth, elevation;
        const char* name;
    } cases[] = {
        {0, 15, "ridge"},    {360, 15, "ridge"}, {-5, 12.5, "ridge"}, {355, 12.5, "ridge"}, {350, 10, "oak"},
        {10, 20, "ridge"},   {50, 12.5, "ridge"}, {105, 2.5, ""},      {120, 30, "wall"},    {130, 30, "wall"},
        {140, 30, "wall"},   {160, 0, ""},        {225, 1, ""},        {310, 6, "oak"},      {720 + 50, 12.5, "ridge"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.azimuth);
        EXPECT_NEAR(p.ElevationAt(c.azimuth), c.elevation, 1e-12);
        EXPECT_EQ(p.NameAt(c.azimuth), c.name);
    }
    EXPECT_EQ(HorizonProfile().ElevationAt(123), 0);
    EXPECT_TRUE(HorizonProfile().Flat());
    EXPECT_EQ(Profile({{200, 7, "hill"}}).ElevationAt(13), 7);
    EXPECT_EQ(Profile({{200, 7, "hill"}}).NameAt(13), "hill");
}

TEST(HorizonProfile, ReadAsTypedAndRefusedWithTheRange) {
    const HorizonReading good = ReadHorizon(" 350:10:oak, 10:20:ridge ,90:5,360:4 ");
    ASSERT_EQ(good.problem, HorizonProblem::None);
    ASSERT_TRUE(good.profile);
    const auto& points = good.profile->Points();
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0].azimuthDeg, 0);
    EXPECT_EQ(points[0].elevationDeg, 4);
    EXPECT_EQ(points[1].name, "ridge");
    EXPECT_EQ(points[3].name, "oak");
    EXPECT_TRUE(ReadHorizon("").profile->Flat());
    const struct {
        const char* text;
        HorizonProblem problem;
        const char* point;
    } refused[] = {
        {"10", HorizonProblem::NotAPoint, "10"},
        {"10:5,north:3", HorizonProblem::NotAPoint, "north:3"},
        {"10:", HorizonProblem::NotAPoint, "10:"},
        {"361:5", HorizonProblem::AzimuthOutOfRange, "361:5"},
        {"-1:5", HorizonProblem::AzimuthOutOfRange, "-1:5"},
        {"10:95", HorizonProblem::ElevationOutOfRange, "10:95"},
        {"10:-5.5:pit", HorizonProblem::ElevationOutOfRange, "10:-5.5:pit"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.text);
        const HorizonReading reading = ReadHorizon(r.text);
        EXPECT_EQ(reading.problem, r.problem);
        EXPECT_FALSE(reading.profile);
        EXPECT_EQ(reading.point, r.point);
    }
}

// Clearances to 0.01° at sites in both hemispheres, one with its obstacle
// across north (a southern site looks north at the arc).
TEST(HorizonCheck, ClearancesAgreeWithTheLookAnglesAndTheProfile) {
    const HorizonProfile ridge = Profile({{150, 32, "ridge"}, {210, 32, "ridge"}, {270, 0, ""}, {90, 0, ""}});
    const HorizonProfile tower = Profile({{340, 40, "tower"}, {20, 40, "tower"}, {60, 0, ""}, {300, 0, ""}});
    const struct {
        double lat, lon, sat;
        const HorizonProfile* horizon;
    } cases[] = {
        {52.1, 29.35, 19.2, &ridge}, {52.1, 29.35, -30, &ridge},   {52.1, 29.35, 75, &ridge},
        {-33.87, 151.2, 156, &tower}, {-33.87, 151.2, 122, &tower}, {-33.87, 151.2, -175, &tower},
        {-1.2, -117.4, -141.4, &tower}, {64.1, -21.9, -5, &ridge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lat << " " << c.lon << " " << c.sat);
        const LookAngles look = Independent(c.lat, c.lon, c.sat);
        const SatelliteClearance got = ClearanceOf(*c.horizon, c.lat, c.lon, c.sat, 1.99);
        EXPECT_NEAR(got.azimuthDeg, look.azimuthDeg, 1e-6);
        EXPECT_NEAR(got.elevationDeg, look.elevationDeg, 1e-6);
        // The profile's line at that azimuth, found from its own two points.
        const auto& points = c.horizon->Points();
        double obstacle = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const HorizonPoint& a = points[i];
            const HorizonPoint& b = points[(i + 1) % points.size()];
            const double width = std::fmod(b.azimuthDeg - a.azimuthDeg + 360, 360);
            const double offset = std::fmod(look.azimuthDeg - a.azimuthDeg + 360, 360);
            if (offset <= width)
                obstacle = a.elevationDeg + (b.elevationDeg - a.elevationDeg) * offset / width;
        }
        EXPECT_NEAR(got.clearanceDeg, look.elevationDeg - obstacle, 0.01);
        EXPECT_EQ(got.blocked, look.elevationDeg - obstacle < 0);
        EXPECT_EQ(got.grazing, !got.blocked && look.elevationDeg - obstacle < 1.99 / 2);
    }
    // Behind the ridge, and named; over a flat horizon, clear.
    const SatelliteClearance behind = ClearanceOf(ridge, 52.1, 29.35, 19.2, 1.99);
    EXPECT_TRUE(behind.blocked);
    EXPECT_EQ(behind.by, "ridge");
    // Half a degree over a roof: clear of it, but the 1.99° beam's edge is not.
    const double elevation = Independent(52.1, 29.35, 19.2).elevationDeg;
    const SatelliteClearance grazing = ClearanceOf(Profile({{0, elevation - 0.5, "roof"}}), 52.1, 29.35, 19.2, 1.99);
    EXPECT_FALSE(grazing.blocked);
    EXPECT_TRUE(grazing.grazing);
    EXPECT_EQ(grazing.by, "roof");
    EXPECT_FALSE(ClearanceOf(Profile({{0, elevation - 1.0, "roof"}}), 52.1, 29.35, 19.2, 1.99).grazing);
    const SatelliteClearance flat = ClearanceOf(HorizonProfile(), 52.1, 29.35, 19.2, 1.99);
    EXPECT_FALSE(flat.blocked);
    EXPECT_FALSE(flat.grazing);
    EXPECT_EQ(flat.by, "");
}

// The hidden stretches' ends to 0.05° of longitude, found here by a scan of
// the independent look angles in thousandths of a degree.
TEST(HorizonCheck, HiddenStretchesOfTheArcWithTheirObstacle) {
    const struct {
        double lat, lon, west, east;
        HorizonProfile horizon;
        std::vector<std::string> by;
    } cases[] = {
        {52.1, 29.35, -40, 80, Profile({{170, 0, ""}, {171, 32, "oak"}, {182, 32, "oak"}, {183, 0, ""}}), {"oak"}},
        // A wall to the south-east and a roof ridge to the south-west: the
        // arc, run from west to east, is hidden first by the ridge.
        {45.0, 10.0, -50, 70,
         Profile({{120, 0, ""}, {121, 30, "wall"}, {150, 30, "wall"}, {151, 0, ""}, {220, 0, ""},
                  {221, 27, "ridge"}, {260, 27, "ridge"}, {261, 0, ""}}),
         {"ridge", "wall"}},
        // A southern site, the obstacle across north.
        {-33.87, 151.2, 110, 190, Profile({{350, 55, "tower"}, {10, 55, "tower"}, {40, 0, ""}, {320, 0, ""}}),
         {"tower"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lat << " " << c.lon);
        std::vector<std::pair<double, double>> expected;
        bool hidden = false;
        for (double lon = c.west; lon <= c.east + 1e-9; lon += 0.001) {
            const LookAngles look = Independent(c.lat, c.lon, lon);
            const bool now = look.elevationDeg < c.horizon.ElevationAt(look.azimuthDeg);
            if (now && !hidden)
                expected.push_back({lon, lon});
            if (now)
                expected.back().second = lon;
            hidden = now;
        }
        const std::vector<HiddenStretch> got = HiddenArc(c.horizon, c.lat, c.lon, c.west, c.east);
        ASSERT_EQ(got.size(), expected.size());
        ASSERT_EQ(got.size(), c.by.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].fromDeg, expected[i].first, 0.05);
            EXPECT_NEAR(got[i].toDeg, expected[i].second, 0.05);
            EXPECT_GT(got[i].deepestDeg, 0);
        }
        // The obstacles in the order the stretches run (west to east).
        std::vector<std::string> names;
        for (const HiddenStretch& s : got)
            names.push_back(s.by);
        EXPECT_EQ(names, c.by);
    }
    EXPECT_TRUE(HiddenArc(HorizonProfile(), 52.1, 29.35, -40, 80).empty());
}
