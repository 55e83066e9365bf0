// The arc plot as drawn in the window: chosen pixels, the markers and the zone
// colours (the plot's pure pieces are tested in the core).
#include "core/engines/arc_plot.h"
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
    const std::vector<PlotMarker>& markers = Form().Session().Plot().ReferenceMarkers();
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
    EXPECT_TRUE(Form().Session().Plot().ReferenceMarkers().empty());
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
    for (const PlotMarker& m : Form().Session().Plot().ReferenceMarkers())
        atZero += m.value == 0.0 ? 1 : 0;
    EXPECT_EQ(atZero, 2);
}

} // namespace
