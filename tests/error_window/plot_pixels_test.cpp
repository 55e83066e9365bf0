// The arc plot as drawn in the window: chosen pixels, the markers, the zone
// colours, and the plot's pure pieces (deviation cosine, zone colour, frame).
#include "core/arc_plot.h"
#include "error_window_fixture.h"

#include <cmath>

namespace {

constexpr int CentreX = 260;

TEST_F(ErrorWindowTest, BackgroundFrameAndGrid) {
    Open();
    EXPECT_EQ(Pixel(0, 0), clBlack);
    EXPECT_EQ(Pixel(520, 312), clBlack);
    EXPECT_EQ(Pixel(CentreX + 14, 299), PlotBackground); // between grid lines, below the arc
    EXPECT_EQ(ToQColor(Pixel(CentreX + 14, 299)), QColor(255, 255, 224));
    // The grid line 10 deg right of the centre and the one 20 deg up.
    for (int y : {290, 295, 300, 305, 310})
        EXPECT_EQ(Pixel(CentreX + 27, y), clSilver) << y;
    for (int x : {40, 60, 470})
        EXPECT_EQ(Pixel(x, 313 - 55), clSilver) << x;

    Tick("CheckBox1", false);
    EXPECT_EQ(Pixel(CentreX + 27, 300), PlotBackground);
    EXPECT_EQ(CountPixels(clSilver), 0);
}

TEST_F(ErrorWindowTest, ReferenceMarkersSitOnTheArc) {
    Open();
    Tick("CheckBox2", false); // no rotation marks over the reference dots
    const std::vector<PlotMarker>& markers = Form().Plot().ReferenceMarkers();
    ASSERT_GE(markers.size(), 3u);
    for (const PlotMarker& m : markers) {
        int black = 0;
        for (int y = m.y - 3; y < m.y + 3; ++y)
            for (int x = m.x - 3; x < m.x + 3; ++x)
                black += Pixel(x, y) == clBlack ? 1 : 0;
        EXPECT_GE(black, 24) << m.value; // the dot of 32 pixels, crossed by the sweep
        // With every error zero the swept cone passes through the satellite.
        EXPECT_TRUE(ColourNear(m.x, m.y, clGreen, 2)) << m.value;
    }
    EXPECT_EQ(markers.front().value, 28.2); // in the order of the orbit scan from 0 deg east

    Tick("CheckBox3", false);
    EXPECT_TRUE(Form().Plot().ReferenceMarkers().empty());
}

TEST_F(ErrorWindowTest, LargeErrorSweepsInRed) {
    Open();
    PickStep(2); // 1 deg a click
    Click("UpDown4", 5);
    EXPECT_EQ(CountPixels(clGreen), 0);
    EXPECT_GT(CountPixels(clRed), 300);
}

TEST_F(ErrorWindowTest, SweepWithoutMarksOrGrid) {
    Open();
    Tick("CheckBox1", false);
    Tick("CheckBox2", false);
    Tick("CheckBox3", false);
    // Only the frame, the black arc and the swept pixels remain: one pixel per
    // direction at most, no dots and no labels.
    const int drawn =
        CountPixels(clBlack) + CountPixels(clGreen) + CountPixels(clFuchsia) + CountPixels(clRed);
    EXPECT_EQ(drawn + CountPixels(PlotBackground), ArcPlot::Width * ArcPlot::Height);
    EXPECT_LT(CountPixels(clGreen) + CountPixels(clFuchsia) + CountPixels(clRed), 3600);
}

TEST_F(ErrorWindowTest, SatelliteAtZeroLongitudeGetsTwoMarkers) {
    MoveSatellite(1, 0.0);
    Open();
    EXPECT_EQ(LabelText("LabelReper2"), "от 0 З.д.");
    int atZero = 0;
    for (const PlotMarker& m : Form().Plot().ReferenceMarkers())
        atZero += m.value == 0.0 ? 1 : 0;
    EXPECT_EQ(atZero, 2);
}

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
