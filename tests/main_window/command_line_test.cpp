// The presets of the command line as the window shows them (the controls
// each preset sets are tested on the session, in the core).
#include "main_window_fixture.h"

namespace {

TEST_F(MainWindowTest, PresetsReachTheModelAndTheEdits) {
    Start({"b=-33,55", "l=151,12", "s1=13", "s3=-0,8"});
    EXPECT_DOUBLE_EQ(form->Session().SiteLatitude, DegToRad(-33.0 - 55.0 / 60));
    EXPECT_DOUBLE_EQ(form->Session().SiteLongitude, DegToRad(151.0 + 12.0 / 60));
    EXPECT_EQ(EditText("EditBreadthPlaceGradus"), "-33");
    EXPECT_EQ(EditText("EditLongitudePlaceMinut"), "12");
    EXPECT_EQ(form->Session().SatLongitude[0], 13.0);
    EXPECT_EQ(EditText("Edit1"), "13");
    EXPECT_EQ(form->Session().SatLongitude[2], -0.8);
    EXPECT_EQ(EditText("Edit3"), "-0,8");
    // Seen from 33° south, 151° east all three satellites are below the horizon.
    for (const char* warning : {"LabelGorisont1", "LabelGorisont2", "LabelGorisont3"})
        EXPECT_TRUE(Shown(warning)) << warning;
}

} // namespace
