// The arc plot's pure pieces: the deviation cosine, the zone colour and the
// plot's frame.
#include "core/engines/arc_plot.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ArcDeviationCos, ZeroOnTheArcAndWorstWithoutALongitude) {
    const Vector3 site = SitePoint(DegToRad(52.1), DegToRad(29.35));
    const Vector3 sat = SatellitePoint(28.2);
    const Vector3 toSat{sat.x - site.x, sat.y - site.y, sat.z - site.z};
    EXPECT_NEAR(ArcDeviationCos(toSat, site), 1.0, 1e-12);
    // Straight up (exact in binary): the line of sight meets the equator
    // plane on the Earth's axis, at no longitude.
    const Vector3 up{3000.0, 4000.0, 5000.0};
    EXPECT_EQ(ArcDeviationCos(up, up), -1.0);
    EXPECT_EQ(ZoneColour(ArcDeviationCos(up, up), 0.9999862922474267, 0.9998476951563913), clRed);
    // Parallel to the equator plane: measured against the orbit point in the
    // direction (d.x, d.y) from the Earth's centre, here (0, 42178, 0).
    const Vector3 level{0.0, 1.0, 0.0};
    const Vector3 onEquator{EarthRadius, 0.0, 0.0};
    EXPECT_NEAR(ArcDeviationCos(level, onEquator), OrbitRadius / std::hypot(EarthRadius, OrbitRadius), 1e-15);
}

TEST(ZoneColour, ThresholdsTakeTheWorseColour) {
    struct Case {
        double cosine;
        TColor colour;
    };
    const double green = 0.9999862922474267;
    const double pink = 0.9998476951563913;
    for (const Case& c : {Case{1.0, clGreen}, Case{green, clFuchsia}, Case{0.99995, clFuchsia},
                          Case{pink, clRed}, Case{-1.0, clRed}})
        EXPECT_EQ(ZoneColour(c.cosine, green, pink), c.colour) << c.cosine;
}

TEST(PlotFrame, NormalPointsEastInTheNorthAndWestInTheSouth) {
    struct Case {
        double latitude;
        double eastSign;
    };
    for (const Case& c : {Case{52.1, 1.0}, Case{-33.9, -1.0}}) {
        const Vector3 site = SitePoint(DegToRad(c.latitude), 0.0);
        // An axis toward the equator, below the horizon, like the solver's.
        const Vector3 axis{-std::sin(DegToRad(c.latitude)) * 0.1, 0.0, -std::copysign(1.0, c.latitude)};
        const PlotFrame frame = MakePlotFrame(site, axis, ArcPlot::Width, ArcPlot::Height);
        EXPECT_NEAR(frame.AxisPlaneNormal.y, c.eastSign, 1e-12) << c.latitude; // +y is east at longitude 0
        EXPECT_EQ(frame.CentreX, 260);
        EXPECT_EQ(frame.Height, 313);
    }
}

TEST(PlotFrame, AxisInTheHorizonIsItsOwnHorizontalDirection) {
    const Vector3 site{EarthRadius, 0.0, 0.0}; // on the equator
    const PlotFrame frame = MakePlotFrame(site, PolarAxis, ArcPlot::Width, ArcPlot::Height);
    EXPECT_EQ(frame.AxisHorizontal.z, 1.0);
    EXPECT_NEAR(frame.AxisZenithAngle, HalfPiApprox, 1e-14);
}

} // namespace
