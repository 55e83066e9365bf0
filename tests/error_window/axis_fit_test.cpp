// The installed axis from the errors and the axis recovered from reference
// deviations, as the window shows them: the designed examples and a site on
// the equator (the round trips and the fits themselves are tested in the core).
#include "core/engines/axis_fit.h"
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

    Form().Session().RecoverAxisFromReference();
    Form().ShowSession();
    EXPECT_EQ(EditText("Edit4"), "0,5");
    EXPECT_EQ(EditText("Edit2"), "0");
    EXPECT_EQ(EditText("Edit3"), "0");
    EXPECT_NEAR(Degrees(Form().Session().DeclinationError), 0.5, 5e-4);
    EXPECT_NEAR(Degrees(Form().Session().AxisElevationError), 0.0, 5e-4);
    EXPECT_NEAR(Degrees(Form().Session().AxisAzimuthError), 0.0, 5e-4);
    EXPECT_EQ(Position("UpDown4"), 5);
    EXPECT_FALSE(Form().Session().PlotFromErrors);
}

TEST_F(ErrorWindowTest, ZeroDeviationsGiveZeroErrorsUnlessTheMastLeans) {
    Open();
    Form().Session().RecoverAxisFromReference();
    Form().ShowSession();
    EXPECT_EQ(EditText("Edit2"), "0");
    EXPECT_EQ(EditText("Edit3"), "0");
    EXPECT_EQ(EditText("Edit4"), "0");

    Form().Session().MastTilt = 2 * Degree;
    Form().Session().RecoverAxisFromReference();
    Form().ShowSession();
    EXPECT_NE(EditText("Edit3"), "0");
    EXPECT_EQ(EditText("Edit1"), "0"); // the mast tilt is not derived
}

TEST_F(ErrorWindowTest, MastTiltMovesTheDeviationsButNotItsEdit) {
    Open();
    Form().Session().SetMastTilt(1.0);
    Form().ShowSession();
    EXPECT_EQ(EditText("Edit1"), "0");
    EXPECT_NE(EditText("EditReper1"), "0");
    EXPECT_NE(EditText("EditReper3"), "0");
}

TEST_F(ErrorWindowTest, SimulationAfterRecoveryShowsTheNotchesAgain) {
    Open();
    Click("UpDown2", 3);
    Form().Session().RecoverAxisFromReference();
    Form().ShowSession();
    const double derived = Form().Session().AxisElevationError;
    EXPECT_NEAR(Degrees(derived), 0.3, 1e-3);
    Click("UpDown1", 1); // a simulation
    EXPECT_EQ(EditText("Edit2"), "0,3");
    EXPECT_EQ(Form().Session().AxisElevationError, derived); // kept until UpDown2 moves
    EXPECT_TRUE(Form().Session().PlotFromErrors);
}

// Here the recovered texts are no notch's value: the simulation must write
// the notches' values over them before the plot counts as the errors' again.
TEST_F(ErrorWindowTest, SimulationAfterRecoveryWritesTheNotchesOverTheDerivedTexts) {
    Open();
    Click("UpDownReper1", 2); // 0,2 at the left satellite alone: a recovery
    ASSERT_FALSE(Form().Session().PlotFromErrors);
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
    EXPECT_TRUE(Form().Session().PlotFromErrors);
}

// A simulation the geometry refuses: with the mast leant 30° every axis in
// the mast's plane lies 30° or more from the vertical, and an elevation error
// of -30° asks for one some 7° from it; the plane solver says so. The plot
// shows the arc alone; everything else, here the state a recovery left,
// keeps its value.
TEST_F(ErrorWindowTest, AFailedSimulationChangesNothingElse) {
    ASSERT_TRUE(ApplyInstallationErrors(Form(), 30, 0, 0, 0));
    ASSERT_TRUE(ApplyReferenceDeviations(Form(), -28, -10, 19));
    ASSERT_FALSE(Form().Session().PlotFromErrors);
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
    Form().Session().SetAxisElevationError(-30);
    Form().ShowSession();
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
        EXPECT_EQ(Form().Session().ReferenceDeviation[j], references[j].degrees * 0.0174532925199433) << j;
    }
    EXPECT_FALSE(Form().Session().PlotFromErrors);
    EXPECT_EQ(CountPixels(clGreen) + CountPixels(clFuchsia) + CountPixels(clRed), 0); // the arc alone
    EXPECT_GT(CountPixels(clBlack), 100);
}

TEST_F(ErrorWindowTest, SiteOnTheEquatorSweepsTheArcButCannotBeFitted) {
    MoveSite(0.0, 29.35);
    Open();
    // The arc is a vertical line through the zenith there, and the swept cone
    // is the arc itself.
    EXPECT_GT(CountPixels(clGreen), 30);
    for (const char* edit : {"EditReper1", "EditReper2", "EditReper3"})
        EXPECT_EQ(EditText(edit), "0") << edit;

    Click("UpDown4", 2);
    const double declination = Form().Session().DeclinationError;
    RecordingMessageHook messages;
    Click("UpDownReper2", 1);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text,
              "Невозможно подобрать ось: направления на три спутника лежат в одной плоскости.");
    EXPECT_EQ(Form().Session().DeclinationError, declination);
    EXPECT_EQ(Form().Session().AxisElevationError, 0.0);
    EXPECT_EQ(Form().Session().AxisAzimuthError, 0.0);
    EXPECT_EQ(EditText("Edit4"), "0,2");
    EXPECT_EQ(EditText("EditReper2"), "0,3");
    EXPECT_TRUE(Form().Session().PlotFromErrors); // the next redraw simulates again
    EXPECT_EQ(CountPixels(clGreen) + CountPixels(clFuchsia) + CountPixels(clRed), 0); // the arc alone
    EXPECT_GT(CountPixels(clBlack), 100);
}

} // namespace
