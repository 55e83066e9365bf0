// The error window's state and inputs: opening and closing, the up-downs, the
// step box, the threshold edits and the check boxes, with their messages.
#include "error_window_fixture.h"
#include "error_window/headless.h"
#include "platform/input_mark.h"

#include <QApplication>
#include <QWheelEvent>

#include <cmath>

namespace {

// Degrees to radians with the digits the setters store by. The tests compare stored errors with
// EXPECT_EQ, so the expected product has to use this very constant: the fuller
// 0.017453292519943295 is a different double and could miss by a bit.
constexpr double SetterFactor = 0.0174532925199433;

// Nothing calls Open() here, so every value read is what the constructors left.
TEST_F(ErrorWindowTest, ConstructorDefaults) {
    EXPECT_EQ(Form().Session().SliderStep, 0.1);
    // The zone limits are kept as cosines: these two are the cosines of 0.3 and 1 degree. A wider
    // angle has a smaller cosine, so the green value stays above the pink one.
    EXPECT_EQ(Form().Session().GreenZoneCos, 0.9999862922474267);
    EXPECT_EQ(Form().Session().PinkZoneCos, 0.9998476951563913);
    EXPECT_FALSE(Form().Session().PlotFromErrors);
    // The range is 30 degrees counted in steps: 30 / 0.1 = 300 notches each way.
    EXPECT_EQ(Find<TUpDown>("UpDown2")->Max(), 300);
    EXPECT_EQ(Find<TUpDown>("UpDownReper3")->Min(), -300);
    // The comma comes from the separator that the fixture sets before it makes either window.
    EXPECT_EQ(Find<QComboBox>("ComboBoxTochost")->currentText().toStdString(), "0,1");
    EXPECT_EQ(EditText("Edit5"), "0,3");
    EXPECT_EQ(LabelText("Label7"), "Более 0,30° и менее");
    EXPECT_EQ(LabelText("Label8"), "Более 1,00°");
    EXPECT_EQ(Form().windowTitle().toStdString(), "Поиск ошибок");
    // The designed 688 x 481, and the strip of the signs below it.
    EXPECT_EQ(Form().size(), QSize(688, 481 + 38));
    EXPECT_EQ(Find<QLabel>("ImageDuga")->geometry(), QRect(0, 136, 521, 313));
}

TEST_F(ErrorWindowTest, OpeningCopiesTheGeometryAndDisablesTheMainWindow) {
    Open();
    EXPECT_TRUE(Form().isVisible());
    EXPECT_FALSE(Main().isEnabled());
    EXPECT_EQ(LabelText("LabelReper1"), "Отклонение от реперного спутника 80 В.д.");
    EXPECT_EQ(LabelText("LabelReper2"), "от 28,2 В.д.");
    EXPECT_EQ(LabelText("LabelReper3"), "от 30 З.д.");
    // Positions and axis are compared exactly, because opening copies them unchanged; only the
    // satellite directions are rescaled, to unit length.
    EXPECT_EQ(Form().Session().SitePos.x, Main().Session().SitePos.x);
    EXPECT_EQ(Form().Session().AxisDir.z, Main().Session().AxisDir.z);
    for (const Vector3& d : Form().Session().SatDir)
        EXPECT_NEAR(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z), 1.0, 1e-15);
    // A squared x above 1 cannot belong to a unit vector, so this shows that the scaling touched
    // the error window's copy and not the main window's session.
    EXPECT_GT(Main().Session().SatDir[0].x * Main().Session().SatDir[0].x,
              1.0); // the main window keeps kilometres
    // The constructor leaves this flag false; opening runs a simulation, which sets it. With all
    // errors zero that simulation gives zero deviations, hence the "0" in the three edits.
    EXPECT_TRUE(Form().Session().PlotFromErrors);
    for (const char* edit : {"EditReper1", "EditReper2", "EditReper3"})
        EXPECT_EQ(EditText(edit), "0") << edit;

    Close();
    EXPECT_FALSE(Form().isVisible());
    EXPECT_TRUE(Main().isEnabled());
}

TEST_F(ErrorWindowTest, SecondOpeningTakesNewGeometryAndKeepsTheErrors) {
    Open();
    // Five clicks at the starting step of 0.1 enter 0.5 degrees. The finer step is picked only
    // afterwards, so the checks below can tell whether both the error and the step outlive the
    // closing.
    Click("UpDown4", 5);
    PickStep(0);
    Close();

    // The satellite moves in the main window's session while the error window is closed; the next
    // opening has to fetch the new longitude and rewrite the caption.
    MoveSatellite(1, 36.0);
    Open();
    EXPECT_EQ(Form().Session().SatLongitude[1], 36.0);
    EXPECT_EQ(LabelText("LabelReper2"), "от 36 В.д.");
    EXPECT_EQ(Form().Session().SliderStep, 0.01);
    EXPECT_EQ(EditText("Edit4"), "0,5");
    EXPECT_DOUBLE_EQ(Form().Session().DeclinationError, 0.5 * SetterFactor);
    // With the declination error alone every reference deviation equals it.
    for (const char* edit : {"EditReper1", "EditReper2", "EditReper3"})
        EXPECT_EQ(EditText(edit), "0,5") << edit;
}

TEST_F(ErrorWindowTest, ErrorUpDownWritesItsEditAndStoresRadians) {
    Open();
    Click("UpDown2", 3);
    EXPECT_EQ(EditText("Edit2"), "0,3");
    // The expected value is built as count, times step, times factor, in that order. In doubles 3
    // * 0.1 is 0.30000000000000004, so writing 0.3 here would break the exact comparison, although
    // the edit shows "0,3".
    EXPECT_EQ(Form().Session().AxisElevationError, 3 * 0.1 * SetterFactor);
    Click("UpDown1", -2);
    EXPECT_EQ(EditText("Edit1"), "-0,2");
    EXPECT_EQ(Form().Session().MastTilt, -2 * 0.1 * SetterFactor);
    Click("UpDown3", 1);
    EXPECT_EQ(EditText("Edit3"), "0,1");
    EXPECT_EQ(Form().Session().AxisAzimuthError, 0.1 * SetterFactor);
}

// The limit is 30 degrees divided by the step: 30 / 0.01 = 3000, 30 / 1 = 30 and 30 / 0.1 = 300.
// The window need not be open for the step box to work.
TEST_F(ErrorWindowTest, UpDownRangesFollowTheStep) {
    struct Case {
        int row;
        int limit;
    };
    // Row 1 is the step the window starts with, so it comes last: picked first, its limit of 300
    // would hold even if picking did nothing.
    for (const Case& c : {Case{0, 3000}, Case{2, 30}, Case{1, 300}}) {
        PickStep(c.row);
        for (const char* name : {"UpDown1", "UpDown4", "UpDownReper1", "UpDownReper3"}) {
            EXPECT_EQ(Find<TUpDown>(name)->Max(), c.limit) << name;
            EXPECT_EQ(Find<TUpDown>(name)->Min(), -c.limit) << name;
        }
    }
}

TEST_F(ErrorWindowTest, StepChangeTruncatesPositionsAndKeepsTexts) {
    Open();
    PickStep(2); // 1
    Click("UpDown2", 5);
    PickStep(1); // 0,1
    // 0.0174532925199433 * 57.29577951308231 is a hair below 1, and the
    // positions are truncated: 5 deg come back as 49 notches, not 50.
    EXPECT_EQ(Position("UpDown2"), 49);
    // The text is not rebuilt from the truncated position, which would read 4,9; the entered value
    // stays on show until the up-down is next moved or set.
    EXPECT_EQ(EditText("Edit2"), "5");
}

// The box is handled at every key, so one typed number can be accepted and refused on its way.
// Each TypeStep selects the old text first, and the hook is cleared between cases because it
// gathers messages until then.
TEST_F(ErrorWindowTest, StepBoxRules) {
    RecordingMessageHook messages;
    TypeStep("12");
    EXPECT_EQ(MessageTexts(messages), std::vector<std::string>{"Число должно быть больше 0 и меньше 10"});
    EXPECT_EQ(Form().Session().SliderStep, 1.0); // the "1" typed first was taken
    EXPECT_EQ(Find<QComboBox>("ComboBoxTochost")->currentText().toStdString(), "12");

    messages.Clear();
    // The "1" and then the "10" are both taken: the upper bound itself is accepted, and the range
    // becomes 30 / 10 = 3 notches.
    TypeStep("10");
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(Form().Session().SliderStep, 10.0);
    EXPECT_EQ(Find<TUpDown>("UpDown1")->Max(), 3);

    messages.Clear();
    TypeStep("0.1"); // a point where the separator is a comma: "0." and "0.1" fail
    EXPECT_EQ(MessageTexts(messages), (std::vector<std::string>{NotANumberText, NotANumberText}));
    EXPECT_EQ(Form().Session().SliderStep, 1e-7); // what the "0" typed first selected
}

// A zero step would leave the range 30 / step undefined, so zero selects 1e-7 instead. That asks
// for 300,000,000 notches, and the limits are held to the signed 16-bit range, -32768 to 32767.
TEST_F(ErrorWindowTest, TypedZeroSelectsATinyStepClampedTo16Bits) {
    TypeStep("0");
    EXPECT_EQ(Form().Session().SliderStep, 1e-7);
    EXPECT_EQ(Find<TUpDown>("UpDown3")->Max(), 32767);
    EXPECT_EQ(Find<TUpDown>("UpDown3")->Min(), -32768);
    EXPECT_EQ(Find<TUpDown>("UpDownReper2")->Max(), 32767);
}

TEST_F(ErrorWindowTest, ReferenceBeyondItsUpDownShowsTheTrueValue) {
    Open();
    Click("UpDown4", 5); // declination 0,5
    TypeStep("0");
    Click("UpDown1", 1); // a redraw at the tiny step
    // Half a degree is 5,000,000 notches of 1e-7, so the arrows stop at 32767, which would stand
    // for only 0.0032767 degrees. The edits must therefore take their text from the computed
    // deviation and not from the position.
    for (const char* name : {"UpDownReper1", "UpDownReper2", "UpDownReper3"})
        EXPECT_EQ(Position(name), 32767) << name;
    for (const char* edit : {"EditReper1", "EditReper2", "EditReper3"})
        EXPECT_EQ(EditText(edit), "0,5") << edit;
    EXPECT_EQ(EditText("Edit1"), "1E-7");
    EXPECT_EQ(Position("UpDown4"), 32767);
}

// Errors the mount cannot be formed with: the solver's designed message box,
// and over the plot (the arc alone) what happened and what to do, until a
// simulation is made again.
TEST_F(ErrorWindowTest, ASimulationNotMadeSaysWhyOverThePlot) {
    // The first check needs a simulation that succeeded, which opening with zero errors provides;
    // the note must be hidden before the failing errors are applied.
    Open();
    const QLabel* note = Find<QLabel>("SimulationNote");
    EXPECT_FALSE(note->isVisibleTo(&Form()));
    // The hook must exist before the failing call, since a message box nobody records fails the
    // test.
    RecordingMessageHook messages;
    ApplyInstallationErrors(Form(), -19.7, -19.1, 2.3, -15.2);
    // This has to be an ASSERT: back() on an empty list is undefined, so the test must stop here
    // if no message came.
    ASSERT_FALSE(messages.Messages().empty());
    // rfind with position 0 can match only at the start, so this checks the opening words and
    // leaves the rest of the message free.
    EXPECT_EQ(messages.Messages().back().text.rfind("Ищи ошибки в коде.", 0), 0u);
    EXPECT_TRUE(note->isVisibleTo(&Form()));
    EXPECT_EQ(note->text().toStdString(),
              "Моделирование не сделано: с такими большими ошибками подвес не собрать. Уменьшите их. Отклонения от "
              "реперных спутников остались прежними.");
    EXPECT_TRUE(Find<QLabel>("ImageDuga")->rect().contains(note->geometry()));

    ApplyInstallationErrors(Form(), 0.0, 0.0, 0.0, 0.5);
    EXPECT_FALSE(note->isVisibleTo(&Form()));
}

TEST_F(ErrorWindowTest, GreenThresholdRules) {
    Open();
    RecordingMessageHook messages;
    // An empty edit is tolerated in silence, as it is a normal stage of retyping a number.
    SetAndRelease("Edit5", "");
    EXPECT_TRUE(messages.Messages().empty());

    Type("Edit5", "-");
    EXPECT_EQ(MessageTexts(messages), std::vector<std::string>{NotANumberText});
    // A text that is no number is replaced by the stored threshold, turned back from its cosine.
    // The expected text goes through the same acos and factor, because that round trip need not
    // end in exactly "0,3".
    EXPECT_EQ(EditText("Edit5"), FloatToStr(std::acos(0.9999862922474267) * 57.29577951308232));
    EXPECT_EQ(Form().Session().GreenZoneCos, 0.9999862922474267);

    messages.Clear();
    // The text is set whole and followed by one key release. Typed key by key, the lone "-" would
    // already raise the not-a-number message and replace the text.
    SetAndRelease("Edit5", "-0,5");
    EXPECT_EQ(MessageTexts(messages), std::vector<std::string>{"Введите положительное число."});
    EXPECT_EQ(EditText("Edit5"), "0");
    EXPECT_EQ(Form().Session().GreenZoneCos, 1.0);
    EXPECT_EQ(LabelText("Label7"), "Более 0,00° и менее");

    messages.Clear();
    // Green may not reach pink, which still stands at 1 degree, so 2 is cut to 1 * 0.999 = 0.999.
    // The caption rounds to two decimals and shows 1,00.
    Type("Edit5", "2");
    EXPECT_EQ(
        MessageTexts(messages),
        std::vector<std::string>{"Для дальнейшего увеличения зеленой зоны сначала увеличьте розовую зону."});
    const double green = StrToFloat(EditText("Edit5"));
    EXPECT_NEAR(green, 0.999, 1e-9);
    EXPECT_NEAR(Form().Session().GreenZoneCos, std::cos(0.999 * 0.017453292519943295), 1e-15);
    EXPECT_EQ(LabelText("Label7"), "Более 1,00° и менее");

    messages.Clear();
    // The rule runs on "0", "0,", "0,3" and "0,35" in turn; no message at the end means that each
    // of these prefixes was accepted.
    Type("Edit5", "0,35");
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(LabelText("Label7"), "Более 0,35° и менее");
}

TEST_F(ErrorWindowTest, PinkThresholdRules) {
    Open();
    RecordingMessageHook messages;
    // Pink must stay above green, now 0.3 degrees, so 0.1 is raised to 0.3 * 1.001 = 0.3003.
    // Setting the text whole runs the rule once; typed, the leading "0" would be tried first.
    SetAndRelease("Edit6", "0,1");
    EXPECT_EQ(
        MessageTexts(messages),
        std::vector<std::string>{"Для дальнейшего увеличения розовой зоны сначала уменьшите зеленую зону."});
    EXPECT_NEAR(StrToFloat(EditText("Edit6")), 0.3003, 1e-9);
    EXPECT_NEAR(Form().Session().PinkZoneCos, std::cos(0.3003 * 0.017453292519943295), 1e-12);
    EXPECT_EQ(LabelText("Label8"), "Более 0,30°");

    messages.Clear();
    Type("Edit6", "2");
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(LabelText("Label8"), "Более 2,00°");

    // The refused letter leaves the stored 2 degrees alone, and the edit is refilled from that
    // cosine.
    Type("Edit6", "x");
    EXPECT_EQ(MessageTexts(messages), std::vector<std::string>{NotANumberText});
    EXPECT_EQ(EditText("Edit6"), FloatToStr(std::acos(Form().Session().PinkZoneCos) * 57.29577951308232));
    EXPECT_EQ(LabelText("Label8"), "Более 2,00°");
}

// PlotFromErrors records which way the last operation went: true after a simulation from the
// errors, false after a recovery of the errors from the reference deviations. A check box must
// repeat that same operation, or a mere redraw would overwrite the values the user entered.
TEST_F(ErrorWindowTest, CheckBoxesRedrawThroughTheLastOperation) {
    Open();
    Click("UpDownReper1", 2); // a recovery: PlotFromErrors false
    ASSERT_FALSE(Form().Session().PlotFromErrors);
    // The recovered declination is remembered instead of written out, since the test asks only
    // that the redraw leaves it alone.
    const std::string derived = EditText("Edit4");
    Tick("CheckBox1", false);
    EXPECT_FALSE(Form().Session().PlotFromErrors);
    EXPECT_EQ(EditText("Edit4"), derived);
    EXPECT_EQ(EditText("EditReper1"), "0,2");

    Click("UpDown1", 1); // a simulation: PlotFromErrors true
    Tick("CheckBox2", false);
    EXPECT_TRUE(Form().Session().PlotFromErrors);
}

// The up-downs work from the keyboard and the wheel too, each step a click:
// the edit shows the new value, the setter stores it and the plot follows.
TEST_F(ErrorWindowTest, ArrowKeysAndWheelStepTheUpDownsAsClicks) {
    Open();
    QLineEdit* elevation = Find<QLineEdit>("Edit2");
    // The keys go to the edit, not to the up-down beside it; the edit passes Up on as a step.
    elevation->setFocus();
    QTest::keyClick(elevation, Qt::Key_Up);
    QTest::keyClick(elevation, Qt::Key_Up);
    EXPECT_EQ(Position("UpDown2"), 2);
    EXPECT_EQ(EditText("Edit2"), "0,2");
    EXPECT_EQ(Form().Session().AxisElevationError, 0.2 * 0.0174532925199433);

    TUpDown* reference = Find<TUpDown>("UpDownReper2");
    // The simulation with the 0.2 degree elevation error has moved this position, so it is read
    // here and the wheel is judged by the change alone.
    const int before = Position("UpDownReper2"); // where the simulation left it
    // An angle delta of 120 is one notch of a standard wheel; the negative sign turns it down, for
    // one step less.
    QWheelEvent wheel(QPointF(4, 4), reference->mapToGlobal(QPointF(4, 4)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(reference, &wheel);
    EXPECT_EQ(Position("UpDownReper2"), before - 1);
    EXPECT_EQ(EditText("EditReper2"), FloatToStr((before - 1) * 0.1));
    EXPECT_FALSE(Form().Session().PlotFromErrors); // the recovery ran, as after a click
}

// A refused step leaves its text in the box, marked, while the old step stays.
TEST_F(ErrorWindowTest, ARefusedStepIsMarkedInTheBox) {
    Open();
    QWidget& field = *Find<QComboBox>("ComboBoxTochost")->lineEdit();
    {
        // The recorder lives only in this block. The mark has to outlast it, and the later
        // TypeStep("2") runs without it, so an unexpected message there would fail the test.
        RecordingMessageHook messages;
        TypeStep("12"); // "1" is taken on the way, "12" is not
    }
    EXPECT_TRUE(IsMarkedInvalid(field));
    EXPECT_EQ(field.toolTip(), "Число должно быть больше 0 и меньше 10");
    EXPECT_EQ(Form().Session().SliderStep, 1.0);
    // An accepted number clears the mark left by the refused one.
    TypeStep("2");
    EXPECT_FALSE(IsMarkedInvalid(field));
}

} // namespace
