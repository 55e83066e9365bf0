// The installed axis from the errors and the axis recovered from reference
// deviations: the designed examples, the round trips error -> deviations ->
// error at a northern and a southern site, and a site on the equator.
#include "core/axis_fit.h"
#include "error_window/headless.h"
#include "error_window_fixture.h"

#include <cmath>

namespace {

constexpr double Degree = 0.017453292519943295;

double Degrees(double radians) {
    return radians / Degree;
}

TEST_F(ErrorWindowTest, HalfDegreeDeclinationGivesHalfDegreeEverywhereAndBack) {
    Open();
    Click("UpDown4", 5);
    for (const char* edit : {"EditReper1", "EditReper2", "EditReper3"})
        EXPECT_EQ(EditText(edit), "0,5") << edit;
    for (const char* upDown : {"UpDownReper1", "UpDownReper2", "UpDownReper3"})
        EXPECT_EQ(Position(upDown), 5) << upDown;

    Form().RecoverAxisFromReference();
    EXPECT_EQ(EditText("Edit4"), "0,5");
    EXPECT_EQ(EditText("Edit2"), "0");
    EXPECT_EQ(EditText("Edit3"), "0");
    EXPECT_NEAR(Degrees(Form().DeclinationError), 0.5, 5e-4);
    EXPECT_NEAR(Degrees(Form().AxisElevationError), 0.0, 5e-4);
    EXPECT_NEAR(Degrees(Form().AxisAzimuthError), 0.0, 5e-4);
    EXPECT_EQ(Position("UpDown4"), 5);
    EXPECT_FALSE(Form().PlotFromErrors);
}

TEST_F(ErrorWindowTest, ZeroDeviationsGiveZeroErrorsUnlessTheMastLeans) {
    Open();
    Form().RecoverAxisFromReference();
    EXPECT_EQ(EditText("Edit2"), "0");
    EXPECT_EQ(EditText("Edit3"), "0");
    EXPECT_EQ(EditText("Edit4"), "0");

    Form().MastTilt = 2 * Degree;
    Form().RecoverAxisFromReference();
    EXPECT_NE(EditText("Edit3"), "0");
    EXPECT_EQ(EditText("Edit1"), "0"); // the mast tilt is not derived
}

TEST_F(ErrorWindowTest, MastTiltMovesTheDeviationsButNotItsEdit) {
    Open();
    Form().SetMastTilt(1.0);
    EXPECT_EQ(EditText("Edit1"), "0");
    EXPECT_NE(EditText("EditReper1"), "0");
    EXPECT_NE(EditText("EditReper3"), "0");
}

TEST_F(ErrorWindowTest, SimulationAfterRecoveryShowsTheNotchesAgain) {
    Open();
    Click("UpDown2", 3);
    Form().RecoverAxisFromReference();
    const double derived = Form().AxisElevationError;
    EXPECT_NEAR(Degrees(derived), 0.3, 1e-3);
    Click("UpDown1", 1); // a simulation
    EXPECT_EQ(EditText("Edit2"), "0,3");
    EXPECT_EQ(Form().AxisElevationError, derived); // kept until UpDown2 moves
    EXPECT_TRUE(Form().PlotFromErrors);
}

// Here the recovered texts are no notch's value: the simulation must write
// the notches' values over them before the plot counts as the errors' again.
TEST_F(ErrorWindowTest, SimulationAfterRecoveryWritesTheNotchesOverTheDerivedTexts) {
    Open();
    Click("UpDownReper1", 2); // 0,2 at the left satellite alone: a recovery
    ASSERT_FALSE(Form().PlotFromErrors);
    const struct {
        const char* edit;
        const char* upDown;
        const char* recovered;
        int notch;
        const char* notchText;
    } errors[] = {{"Edit2", "UpDown2", "-0,207", -2, "-0,2"},
                  {"Edit3", "UpDown3", "0,221", 2, "0,2"},
                  {"Edit4", "UpDown4", "0,21", 2, "0,2"}};
    for (const auto& e : errors) {
        EXPECT_EQ(EditText(e.edit), e.recovered) << e.edit;
        EXPECT_EQ(Position(e.upDown), e.notch) << e.upDown;
    }
    Click("UpDown1", 1); // a simulation
    for (const auto& e : errors)
        EXPECT_EQ(EditText(e.edit), e.notchText) << e.edit;
    EXPECT_EQ(EditText("Edit1"), "0,1");
    EXPECT_TRUE(Form().PlotFromErrors);
}

// A simulation the geometry refuses: with the mast leant 30° every axis in
// the mast's plane lies 30° or more from the vertical, and an elevation error
// of -30° asks for one some 7° from it; the plane solver says so. The plot
// shows the arc alone; everything else, here the state a recovery left,
// keeps its value.
TEST_F(ErrorWindowTest, AFailedSimulationChangesNothingElse) {
    ASSERT_TRUE(ApplyInstallationErrors(Form(), 30, 0, 0, 0));
    ASSERT_TRUE(ApplyReferenceDeviations(Form(), -28, -10, 19));
    ASSERT_FALSE(Form().PlotFromErrors);
    // The errors' texts as the recovery derived them, and their notches.
    const char* edits[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
    const char* upDowns[] = {"UpDown1", "UpDown2", "UpDown3", "UpDown4"};
    std::vector<std::string> texts;
    std::vector<int> positions;
    for (int k = 0; k < 4; ++k) {
        texts.push_back(EditText(edits[k]));
        positions.push_back(Position(upDowns[k]));
    }

    RecordingMessageHook messages;
    Form().SetAxisElevationError(-30);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text.rfind("Ищи ошибки в коде.\n\nКорень из отрицательного числа: ", 0),
              0u);

    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(EditText(edits[k]), texts[k]) << edits[k];
        EXPECT_EQ(Position(upDowns[k]), positions[k]) << upDowns[k];
    }
    const struct {
        const char* edit;
        const char* upDown;
        const char* text;
        int position;
        double degrees;
    } references[] = {{"EditReper1", "UpDownReper1", "-28", -280, -28},
                      {"EditReper2", "UpDownReper2", "-10", -100, -10},
                      {"EditReper3", "UpDownReper3", "19", 190, 19}};
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(EditText(references[j].edit), references[j].text);
        EXPECT_EQ(Position(references[j].upDown), references[j].position);
        EXPECT_EQ(Form().ReferenceDeviation[j], references[j].degrees * 0.0174532925199433) << j;
    }
    EXPECT_FALSE(Form().PlotFromErrors);
    EXPECT_EQ(CountPixels(clGreen) + CountPixels(clFuchsia) + CountPixels(clRed), 0); // the arc alone
    EXPECT_GT(CountPixels(clBlack), 100);
}

TEST_F(ErrorWindowTest, ElevationErrorTurnsTheAxisInItsVerticalPlane) {
    Open();
    const PlotFrame frame = MakePlotFrame(Form().SitePos, Form().AxisDir, ArcPlot::Width, ArcPlot::Height);
    InstallationErrors errors;
    errors.AxisElevationError = 0.7 * Degree;
    InstalledAxisFit fit;
    ASSERT_TRUE(FitInstalledAxis(frame, Form().SitePos, Form().AxisDir, errors, Main().ConeAngle, fit));
    EXPECT_NEAR(CornerVectorVector(fit.InstalledAxis, Form().AxisDir), 0.7 * Degree, 1e-9);
    const Vector3& n = frame.AxisPlaneNormal;
    const Vector3& a = fit.InstalledAxis;
    EXPECT_NEAR(n.x * a.x + n.y * a.y + n.z * a.z, 0.0, 1e-12);
}

TEST_F(ErrorWindowTest, AllErrorsZeroInstallTheIdealAxis) {
    Open();
    const PlotFrame frame = MakePlotFrame(Form().SitePos, Form().AxisDir, ArcPlot::Width, ArcPlot::Height);
    InstalledAxisFit fit;
    ASSERT_TRUE(FitInstalledAxis(frame, Form().SitePos, Form().AxisDir, {}, Main().ConeAngle, fit));
    EXPECT_NEAR(CornerVectorVector(fit.InstalledAxis, Form().AxisDir), 0.0, 1e-7);
    EXPECT_EQ(fit.SweptConeAngle, Main().ConeAngle);
}

// One error alone, simulated by up-down clicks at a site, then recovered
// from the deviations the simulation wrote into the reference edits.
struct RoundTrip {
    const char* name;
    double latitude;
    double longitude;
    const char* upDown;
    int clicks; // of 0,1 deg
};

class RoundTripTest : public ErrorWindowTest, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(RoundTripTest, RecoveryGivesBackTheSignedError) {
    const RoundTrip& c = GetParam();
    MoveSite(c.latitude, c.longitude);
    Open();
    Click(c.upDown, c.clicks);
    const double simulated[3] = {Form().AxisElevationError, Form().AxisAzimuthError, Form().DeclinationError};
    const double mastTilt = Form().MastTilt;
    Form().RecoverAxisFromReference();
    const double recovered[3] = {Form().AxisElevationError, Form().AxisAzimuthError, Form().DeclinationError};
    const char* edits[3] = {"Edit2", "Edit3", "Edit4"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(Degrees(recovered[k]), Degrees(simulated[k]), 0.01) << edits[k];
        EXPECT_NEAR(StrToFloat(EditText(edits[k])), Degrees(simulated[k]), 0.01) << edits[k];
    }
    EXPECT_EQ(Form().MastTilt, mastTilt);
}

INSTANTIATE_TEST_SUITE_P(EachErrorAlone, RoundTripTest,
                         ::testing::Values(RoundTrip{"NorthElevationUp", 52.1, 29.35, "UpDown2", 5},
                                           RoundTrip{"NorthElevationDown", 52.1, 29.35, "UpDown2", -7},
                                           RoundTrip{"NorthAzimuthEast", 52.1, 29.35, "UpDown3", 10},
                                           RoundTrip{"NorthAzimuthWest", 52.1, 29.35, "UpDown3", -10},
                                           RoundTrip{"NorthDeclination", 52.1, 29.35, "UpDown4", -4},
                                           RoundTrip{"NorthMastTilt", 52.1, 29.35, "UpDown1", 6},
                                           RoundTrip{"SouthElevationUp", -33.9, 18.4, "UpDown2", 5},
                                           RoundTrip{"SouthElevationDown", -33.9, 18.4, "UpDown2", -7},
                                           RoundTrip{"SouthAzimuthEast", -33.9, 18.4, "UpDown3", 10},
                                           RoundTrip{"SouthAzimuthWest", -33.9, 18.4, "UpDown3", -10},
                                           RoundTrip{"SouthDeclination", -33.9, 18.4, "UpDown4", 4},
                                           RoundTrip{"SouthMastTilt", -33.9, 18.4, "UpDown1", -6}),
                         [](const ::testing::TestParamInfo<RoundTrip>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ErrorWindowTest, SiteOnTheEquatorSweepsTheArcButCannotBeFitted) {
    MoveSite(0.0, 29.35);
    Open();
    // The arc is a vertical line through the zenith there, and the swept cone
    // is the arc itself.
    EXPECT_GT(CountPixels(clGreen), 30);
    for (const char* edit : {"EditReper1", "EditReper2", "EditReper3"})
        EXPECT_EQ(EditText(edit), "0") << edit;

    Click("UpDown4", 2);
    const double declination = Form().DeclinationError;
    RecordingMessageHook messages;
    Click("UpDownReper2", 1);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text,
              "Невозможно подобрать ось: направления на три спутника лежат в одной плоскости.");
    EXPECT_EQ(Form().DeclinationError, declination);
    EXPECT_EQ(Form().AxisElevationError, 0.0);
    EXPECT_EQ(Form().AxisAzimuthError, 0.0);
    EXPECT_EQ(EditText("Edit4"), "0,2");
    EXPECT_EQ(EditText("EditReper2"), "0,3");
    EXPECT_TRUE(Form().PlotFromErrors); // the next redraw simulates again
    EXPECT_EQ(CountPixels(clGreen) + CountPixels(clFuchsia) + CountPixels(clRed), 0); // the arc alone
    EXPECT_GT(CountPixels(clBlack), 100);
}

// Deviations of the satellites from the installed cone, in single precision.
std::array<float, 3> DeviationsOf(const InstalledAxisFit& fit, const std::array<Vector3, 3>& dirs,
                                  double cone, double declination) {
    std::array<float, 3> d{};
    for (int j = 0; j < 3; ++j)
        d[j] = static_cast<float>(ReferenceDeviationOf(fit, dirs[j], cone, declination));
    return d;
}

// At a site on the Greenwich meridian with satellites symmetric about it, the
// ideal axis has no east component and the normal of its vertical plane lies
// exactly in the horizon plane. Its horizontal part is then the normal itself,
// so a turned axis is still recognised as turned.
TEST(RecoverAxis, AzimuthWhenTheIdealNormalIsExactlyHorizontal) {
    const Vector3 site = SitePoint(DegToRad(45.0), 0.0);
    std::array<Vector3, 3> dirs;
    const double longitudes[3] = {30.0, 0.0, -30.0};
    for (int i = 0; i < 3; ++i) {
        const Vector3 sat = SatellitePoint(longitudes[i]);
        dirs[i] = Vector3{sat.x - site.x, sat.y - site.y, sat.z - site.z};
    }
    double cone = 0.0;
    Vector3 axis;
    ASSERT_EQ(OsFinding(dirs[0], dirs[1], dirs[2], cone, axis), 1);
    axis.y = 0.0; // zero by symmetry; made exact
    VectorNormalize(axis);
    for (Vector3& d : dirs)
        VectorNormalize(d);
    const PlotFrame frame = MakePlotFrame(site, axis, ArcPlot::Width, ArcPlot::Height);
    Vector3 projected;
    ASSERT_FALSE(ProjectOnPloskost(frame.HorizonPlane, frame.AxisPlaneNormal, projected));

    for (double azimuth : {1.0, -1.0}) {
        InstallationErrors errors;
        errors.AxisAzimuthError = azimuth * Degree;
        InstalledAxisFit fit;
        ASSERT_TRUE(FitInstalledAxis(frame, site, axis, errors, cone, fit));
        const RecoveredAxis back =
            RecoverAxis(frame, site, dirs, DeviationsOf(fit, dirs, cone, 0.0), 0.0, cone);
        ASSERT_TRUE(back.Fitted);
        EXPECT_NEAR(Degrees(back.AxisAzimuthError), azimuth, 1e-4);
        EXPECT_NEAR(Degrees(back.AxisElevationError), 0.0, 1e-4);
        EXPECT_NEAR(Degrees(back.DeclinationError), 0.0, 1e-4);
    }
}

} // namespace
