// The main window's results as numbers: each one against the geometry worked
// out afresh here (a plain east-north-up frame at the site, the true pi), and
// against what the window's labels and memos show.
#include "core/engines/main_results.h"

#include "base/number_text.h"
#include "core/sessions/main_session.h"
#include "started_session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Deg = 180.0 / Pi;

struct V {
    double x, y, z;
};
V operator-(V a, V b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
V operator*(double k, V a) {
    return {k * a.x, k * a.y, k * a.z};
}
double Dot(V a, V b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
double Length(V a) {
    return std::sqrt(Dot(a, a));
}

// A site and three satellites as the presets give them.
struct Site {
    std::vector<std::string> presets;
    double latitudeDeg, longitudeDeg;
    double satellitesDeg[3];
};

const Site Sites[] = {
    {{}, 52 + 6 / 60.0, 29 + 21 / 60.0, {80.0, 28.2, -30.0}},
    {{"b=-33,55", "l=18,25", "s1=7", "s2=16", "s3=36"}, -(33 + 55 / 60.0), 18 + 25 / 60.0, {7, 16, 36}},
    {{"s1=-30", "s2=-15", "s3=-5", "b=40,25", "l=-3,42"}, 40 + 25 / 60.0, -(3 + 42 / 60.0), {-30, -15, -5}},
    {{"s1=177,5", "s2=-179,9", "s3=-172,5", "b=-60,59", "l=179,59"},
     -(60 + 59 / 60.0),
     179 + 59 / 60.0,
     {177.5, -179.9, -172.5}},
    {{"s1=10", "s2=13", "s3=-90", "b=60", "l=10"}, 60, 10, {10, 13, -90}},
};

std::string Name(const Site& site) {
    return site.presets.empty() ? "start-up" : site.presets.front() + " ...";
}

// The site's own frame: up, east, north.
struct Frame {
    V up, east, north;
};
Frame FrameOf(const Site& site) {
    const double f = site.latitudeDeg / Deg, l = site.longitudeDeg / Deg;
    return {{std::cos(f) * std::cos(l), std::cos(f) * std::sin(l), std::sin(f)},
            {-std::sin(l), std::cos(l), 0.0},
            {-std::sin(f) * std::cos(l), -std::sin(f) * std::sin(l), std::cos(f)}};
}

// The bearing of `v` clockwise from north, 0..360.
double Bearing(const Frame& frame, V v) {
    const double b = std::atan2(Dot(v, frame.east), Dot(v, frame.north)) * Deg;
    return b < 0.0 ? b + 360.0 : b;
}

// How far a bearing is from due south, or from north; unsigned.
double FromSouth(double bearing) {
    return std::fabs(bearing - 180.0);
}
double FromNorth(double bearing) {
    return bearing <= 180.0 ? bearing : 360.0 - bearing;
}

MeridianSide SideOfBearing(double bearing) {
    return bearing < 180.0 ? MeridianSide::East : MeridianSide::West;
}

constexpr double Close = 1e-9; // degrees

TEST(MainResults, AgreeWithTheGeometryWorkedOutAfresh) {
    for (const Site& site : Sites) {
        SCOPED_TRACE(Name(site));
        const auto session = Started(site.presets);
        const MainResults& r = session->Results();
        ASSERT_TRUE(r.determinable);
        const Frame frame = FrameOf(site);
        const V sitePos = 6378.0 * frame.up;
        const V axis{r.axis.x, r.axis.y, r.axis.z};
        ASSERT_NEAR(Length(axis), 1.0, 1e-12);

        // The axis makes the cone angle with each satellite's direction.
        const double coneCos = std::fabs(std::cos(r.coneAngleDeg / Deg));
        for (double longitude : site.satellitesDeg) {
            const V sat{42178.0 * std::cos(longitude / Deg), 42178.0 * std::sin(longitude / Deg), 0.0};
            const V d = sat - sitePos;
            EXPECT_NEAR(std::fabs(Dot(axis, d)) / Length(d), coneCos, 1e-9) << longitude;
        }
        EXPECT_NEAR(r.declinationDeg, 90.0 - r.coneAngleDeg, Close);
        // The axis as a line against the plumb line, the ground and the Earth's axis.
        const double upright = std::fabs(Dot(axis, frame.up));
        EXPECT_NEAR(r.angleToGroundDeg, std::asin(upright) * Deg, Close);
        EXPECT_NEAR(r.angleToPlumbDeg, std::acos(upright) * Deg, 1e-7);
        EXPECT_NEAR(r.angleToPolarAxisDeg, std::acos(std::fabs(axis.z)) * Deg, 1e-7);
        // The axis's southern end on the horizon.
        double southEnd = Bearing(frame, axis);
        if (std::cos(southEnd / Deg) > 0.0)
            southEnd = std::fmod(southEnd + 180.0, 360.0);
        ASSERT_TRUE(r.angleFromSouthDeg);
        EXPECT_NEAR(*r.angleFromSouthDeg, FromSouth(southEnd), 1e-7);
        // An angle that reads 0°0'0" is given no side.
        const bool readsZero = FromSouth(southEnd) < 0.47 / 3600;
        EXPECT_EQ(r.angleFromSouthSide, readsZero ? MeridianSide::None : SideOfBearing(southEnd));

        const bool south = site.latitudeDeg < 0.0;
        EXPECT_EQ(r.countedFromNorth, south);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(site.satellitesDeg[i]);
            const double longitude = site.satellitesDeg[i] / Deg;
            const V d = V{42178.0 * std::cos(longitude), 42178.0 * std::sin(longitude), 0.0} - sitePos;
            const SatelliteResults& s = r.satellites[static_cast<std::size_t>(i)];
            const double elevation = std::asin(Dot(d, frame.up) / Length(d)) * Deg;
            EXPECT_NEAR(s.elevationDeg, elevation, Close);
            EXPECT_EQ(s.belowHorizon, elevation < 0.0);
            const double bearing = Bearing(frame, d);
            EXPECT_NEAR(s.azimuthDeg, south ? FromNorth(bearing) : FromSouth(bearing), 1e-7);
            // The mount turns east for a satellite east of the site's
            // meridian, and finds it there; one on the meridian has no side.
            const double east = std::sin(longitude - site.longitudeDeg / Deg);
            const MeridianSide side = site.satellitesDeg[i] == site.longitudeDeg ? MeridianSide::None
                                      : east > 0.0                               ? MeridianSide::East
                                                                                 : MeridianSide::West;
            EXPECT_EQ(s.azimuthSide, side);
            EXPECT_EQ(s.rotationSide, side);
        }
    }
}

// The angles a text shows, in degrees: each 12°34'56" or 12°34' in it.
std::vector<double> ShownAngles(const std::string& text) {
    static const std::regex angle(R"re((-?)(\d+)°(\d+)'(?:(\d+)")?)re");
    std::vector<double> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), angle); it != std::sregex_iterator();
         ++it) {
        const std::smatch& m = *it;
        double value =
            std::stod(m[2]) + std::stod(m[3]) / 60.0 + (m[4].matched ? std::stod(m[4]) / 3600.0 : 0.0);
        out.push_back(m[1].length() ? -value : value);
    }
    return out;
}

// A value the window shows to `unit` degrees reads as shown: the window adds
// a little more than half a unit and cuts the rest off towards zero (so a
// positive value comes out rounded, a negative one a unit short).
void ExpectReadsAs(double value, const std::string& text, double unit, std::size_t index = 0) {
    const std::vector<double> shown = ShownAngles(text);
    ASSERT_LT(index, shown.size()) << text;
    const double offset = value + 0.5236 * unit;
    if (offset >= 0.0) {
        EXPECT_GE(offset, shown[index] - 1e-9) << text << " for " << value;
        EXPECT_LT(offset, shown[index] + unit) << text << " for " << value;
    } else {
        EXPECT_LE(offset, shown[index] + 1e-9) << text << " for " << value;
        EXPECT_GT(offset, shown[index] - unit) << text << " for " << value;
    }
}

TEST(MainResults, ReadAsTheWindowShowsThem) {
    constexpr double Second = 1.0 / 3600.0, Minute = 1.0 / 60.0;
    for (const Site& site : Sites) {
        SCOPED_TRACE(Name(site));
        const auto session = Started(site.presets);
        const MainSession& s = *session;
        const MainResults& r = s.Results();
        ExpectReadsAs(r.coneAngleDeg, s.LabelUgol.text, Second, 0);
        ExpectReadsAs(r.declinationDeg, s.LabelUgol.text, Second, 1);
        ExpectReadsAs(r.angleToPolarAxisDeg, s.LabelUgolOS.text, Second);
        ASSERT_TRUE(r.coneDeviationDeg);
        ExpectReadsAs(*r.coneDeviationDeg, s.LabelMaxDeviationCone.text, Second);
        ExpectReadsAs(r.angleToGroundDeg, s.LabelHorisont.text, Second);
        ExpectReadsAs(r.angleToPlumbDeg, s.LabelVertical.text, Second);
        ExpectReadsAs(*r.angleFromSouthDeg, s.LabelNS.text, Second);
        const bool reads0 = s.LabelNS.text.find("0°0'0\"") != std::string::npos;
        const char* letter = r.angleFromSouthSide == MeridianSide::East ? " В" : " З";
        EXPECT_EQ(s.LabelNS.text.find(letter) != std::string::npos, !reads0) << s.LabelNS.text;
        EXPECT_EQ(s.LabelX0.text, "X=" + FloatToStr(r.axis.x));
        const MemoState* memos[3] = {&s.Memo1, &s.Memo2, &s.Memo3};
        const LabelState* warnings[3] = {&s.LabelGorisont1, &s.LabelGorisont2, &s.LabelGorisont3};
        for (std::size_t i = 0; i < 3; ++i) {
            const SatelliteResults& satellite = r.satellites[i];
            ExpectReadsAs(satellite.rotationDeg, memos[i]->Line(1), Minute);
            ExpectReadsAs(satellite.elevationDeg, memos[i]->Line(2), Minute);
            ExpectReadsAs(satellite.azimuthDeg, memos[i]->Line(3), Minute);
            EXPECT_EQ(warnings[i]->visible, satellite.belowHorizon);
        }
        EXPECT_EQ(s.MemoTekst.Line(0) == "поворота оси от севера", r.countedFromNorth);
    }
}

// Two satellites at one longitude: no result is shown, but the horizon's
// warnings stay as they were.
TEST(MainResults, NoneWhileTwoSatellitesShareALongitude) {
    const auto session = Started({"s1=170", "s2=180", "s3=-170"});
    ASSERT_TRUE(session->Results().determinable);
    ASSERT_TRUE(session->Results().satellites[1].belowHorizon);
    session->ComboBox1.Select(session->ComboBox2.ItemIndex());
    session->ComboBox1Change();
    const MainResults& r = session->Results();
    EXPECT_FALSE(r.determinable);
    EXPECT_EQ(session->LabelUgol.text, "Угол конуса не определим");
    for (const SatelliteResults& satellite : r.satellites)
        EXPECT_TRUE(satellite.belowHorizon);
}

} // namespace
