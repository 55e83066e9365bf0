// The headless entry points: the same controls and rules as a person's input.
#include "error_window/headless.h"
#include "error_window_fixture.h"

#include "core/views/report.h"

#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

namespace {

TEST_F(ErrorWindowTest, ErrorsOpenTheWindowAndShowAsTheUpDownsWould) {
    // The arguments run mast tilt, axis elevation, axis azimuth, declination, the order of Edit1
    // to Edit4. The call opens the window itself, which also disables the main one, so no Open()
    // comes first.
    ASSERT_TRUE(ApplyInstallationErrors(Form(), 0.25, -0.75, 1.0, 0.5));
    EXPECT_TRUE(Form().isVisible());
    EXPECT_FALSE(Main().isEnabled());
    EXPECT_EQ(EditText("Edit1"), "0,25");
    EXPECT_EQ(Position("UpDown1"), 2); // trunc(0.25 / 0.1)
    EXPECT_EQ(EditText("Edit2"), "-0,75");
    // -0.75 / 0.1 = -7.5 is cut toward zero, to -7 and not -8. Only the notch is coarse: the edit
    // and the session keep the value as given.
    EXPECT_EQ(Position("UpDown2"), -7);
    EXPECT_EQ(EditText("Edit3"), "1");
    EXPECT_EQ(EditText("Edit4"), "0,5");
    EXPECT_EQ(Position("UpDown4"), 5);
    EXPECT_EQ(Form().Session().MastTilt, 0.25 * 0.0174532925199433);
    EXPECT_EQ(Form().Session().DeclinationError, 0.5 * 0.0174532925199433);
    EXPECT_TRUE(Form().Session().PlotFromErrors);
}

// 0.7 / 0.1 is 6.999... in doubles; seven clicks are what leave 0,7 showing.
TEST_F(ErrorWindowTest, WholeStepValuesStandAtTheirOwnNotch) {
    // 0.3 / 0.1 also falls just short, at 2.9999999999999996, so plain truncation would give 2. A
    // value that is a whole number of steps but for rounding has to land on its own notch, on the
    // negative side too.
    ASSERT_TRUE(ApplyInstallationErrors(Form(), 0, 0.3, 0.7, -0.7));
    EXPECT_EQ(Position("UpDown2"), 3);
    EXPECT_EQ(Position("UpDown3"), 7);
    EXPECT_EQ(Position("UpDown4"), -7);
    ASSERT_TRUE(ApplyReferenceDeviations(Form(), 0.7, -0.3, 0.05));
    EXPECT_EQ(Position("UpDownReper1"), 7);
    EXPECT_EQ(Position("UpDownReper2"), -3);
    EXPECT_EQ(Position("UpDownReper3"), 0); // half a step: the notch below
}

// The two directions are checked against each other: a declination error of 0.5 yields three
// deviations of 0.5, and feeding those back must recover the declination alone, with elevation and
// azimuth at zero.
TEST_F(ErrorWindowTest, DeclinationHalfDegreeReportsAndRecoversHalfDegree) {
    ASSERT_TRUE(ApplyInstallationErrors(Form(), 0, 0, 0, 0.5));
    for (const char* edit : {"EditReper1", "EditReper2", "EditReper3"})
        EXPECT_EQ(EditText(edit), "0,5") << edit;
    ASSERT_TRUE(ApplyReferenceDeviations(Form(), 0.5, 0.5, 0.5));
    EXPECT_EQ(EditText("Edit4"), "0,5");
    EXPECT_EQ(EditText("Edit2"), "0");
    EXPECT_EQ(EditText("Edit3"), "0");
    EXPECT_FALSE(Form().Session().PlotFromErrors);
    // The deviations are stored in radians, like the errors, while the entry points take degrees.
    EXPECT_EQ(Form().Session().ReferenceDeviation[1], 0.5 * 0.0174532925199433);
}

// One bad value among good ones is enough to refuse the whole call, whichever argument it is.
TEST_F(ErrorWindowTest, NonFiniteValuesAreRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(ApplyInstallationErrors(Form(), 0, nan, 0, 0));
    EXPECT_FALSE(ApplyReferenceDeviations(Form(), 0, 0, std::numeric_limits<double>::infinity()));
    // Refusal comes before the window is opened, so a rejected call leaves no window on screen.
    EXPECT_FALSE(Form().isVisible());
}

// A refused step returns false, shows the box's own message and keeps the step before it. Zero is
// no refusal: it selects 1e-7, as when typed, and that is the step still standing after 12 and -1
// are turned down.
TEST_F(ErrorWindowTest, StepThroughTheStepBoxRules) {
    RecordingMessageHook messages;
    EXPECT_TRUE(ApplySliderStep(Form(), 0.05));
    EXPECT_EQ(Form().Session().SliderStep, 0.05);
    EXPECT_TRUE(ApplySliderStep(Form(), 0));
    EXPECT_EQ(Form().Session().SliderStep, 1e-7);
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_FALSE(ApplySliderStep(Form(), 12));
    EXPECT_FALSE(ApplySliderStep(Form(), -1));
    EXPECT_EQ(MessageTexts(messages), (std::vector<std::string>{"Число должно быть больше 0 и меньше 10",
                                                                "Число должно быть больше 0 и меньше 10"}));
    EXPECT_EQ(Form().Session().SliderStep, 1e-7);
}

TEST_F(ErrorWindowTest, ThresholdsInEitherOrder) {
    // Starting from green 0.3 and pink 1, a green of 1.5 set first would run into the pink limit
    // and be cut to 0.999.
    EXPECT_TRUE(ApplyThresholds(Form(), 1.5, 2.5)); // the pink one must go first
    EXPECT_NEAR(Form().Session().GreenZoneCos, std::cos(1.5 * 0.017453292519943295), 1e-15);
    EXPECT_EQ(LabelText("Label7"), "Более 1,50° и менее");
    EXPECT_EQ(LabelText("Label8"), "Более 2,50°");
    // Now green is 1.5, so a pink of 0.2 set first would be raised above it. No hook exists yet,
    // so a message from a wrong order in either call would fail the test.
    EXPECT_TRUE(ApplyThresholds(Form(), 0.1, 0.2)); // the green one must go first
    EXPECT_EQ(LabelText("Label8"), "Более 0,20°");

    RecordingMessageHook messages;
    // Green 0.5 above pink 0.4 fits in no order, so the call fails, with exactly one message.
    EXPECT_FALSE(ApplyThresholds(Form(), 0.5, 0.4));
    EXPECT_EQ(messages.Messages().size(), 1u);
}

TEST_F(ErrorWindowTest, PlotSavesAsPngAndModelAsJson) {
    ASSERT_TRUE(ApplyInstallationErrors(Form(), 0, 0.3, 0, 0));
    // The directory and the saved picture are deleted when this object goes out of scope, so the
    // file must be read back within the test.
    QTemporaryDir dir;
    const QString file = dir.filePath("plot.png");
    ASSERT_TRUE(SavePlot(Form(), file));
    const QImage saved(file);
    // The picture has the size of the plot label, and its corner pixel belongs to the black frame.
    EXPECT_EQ(saved.size(), QSize(521, 313));
    EXPECT_EQ(saved.pixelColor(0, 0), QColor(0, 0, 0));

    const Json model = ErrorModelJson(Form().Session());
    for (const char* key : {"MastTilt", "SliderStep", "AxisElevationError", "AxisAzimuthError",
                            "DeclinationError", "GreenZoneCos", "PinkZoneCos", "ReferenceDeviation",
                            "PlotFromErrors", "SimulationRefused", "AxisDir", "SitePos", "SatLongitude", "SatDir"})
        EXPECT_TRUE(model.AsObject().count(key)) << key;
    // Together with the 14 names above, the count pins the whole set: a new field in the model
    // fails here until it is added to the list.
    EXPECT_EQ(model.AsObject().size(), 14u);
    // After a simulation that succeeded the key is still present, but holds null.
    EXPECT_TRUE(model["SimulationRefused"].IsNull());
    EXPECT_EQ(model["AxisElevationError"].AsNumber(), Form().Session().AxisElevationError);
    EXPECT_EQ(model["SatDir"].AsArray()[2].AsArray()[0].AsNumber(), Form().Session().SatDir[2].x);
    // Longitudes are degrees with west negative, so the third satellite, captioned 30 З.д., is
    // -30.
    EXPECT_EQ(model["SatLongitude"].AsArray()[2].AsNumber(), -30.0);
    EXPECT_TRUE(model["PlotFromErrors"].AsBool());
}

// The tests look controls up by object name, and findChild also checks the type, so a renamed or
// retyped control gives null here.
TEST_F(ErrorWindowTest, EveryControlHasItsDesignedName) {
    for (const char* name : {"Image1", "Image2", "Image3", "Image4", "Label1", "Label2", "Label3", "Label4",
                             "Label5", "Label6", "Label7", "Label8", "Label9", "Label10", "Label11",
                             "ImageDuga", "LabelReper1", "LabelReper2", "LabelReper3"})
        EXPECT_NE(Form().findChild<QLabel*>(name), nullptr) << name;
    for (const char* name :
         {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "EditReper1", "EditReper2", "EditReper3"})
        EXPECT_NE(Form().findChild<QLineEdit*>(name), nullptr) << name;
    for (const char* name :
         {"UpDown1", "UpDown2", "UpDown3", "UpDown4", "UpDownReper1", "UpDownReper2", "UpDownReper3"})
        EXPECT_NE(Form().findChild<TUpDown*>(name), nullptr) << name;
    for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3"})
        EXPECT_NE(Form().findChild<QCheckBox*>(name), nullptr) << name;
    // These are looked up as plain QWidget, so their concrete class may change without breaking
    // the test.
    for (const char* name : {"Bevel1", "Bevel2", "Shape1", "Shape2", "Shape3", "GroupBox1", "GroupBox2"})
        EXPECT_NE(Form().findChild<QWidget*>(name), nullptr) << name;
    EXPECT_NE(Form().findChild<QComboBox*>("ComboBoxTochost"), nullptr);
    // The error edits change only through their up-downs or the entry points, while the threshold
    // edits accept typing.
    EXPECT_TRUE(Find<QLineEdit>("Edit2")->isReadOnly());
    EXPECT_FALSE(Find<QLineEdit>("Edit5")->isReadOnly());
}

// Captions are compared whole, double spaces included, so any edit to a text must be made here as
// well.
TEST_F(ErrorWindowTest, DesignedTextsAndPlaces) {
    struct Text {
        const char* name;
        const char* text;
    };
    for (const Text& t : {
             Text{"Label1", "Отклонение ов вертикали стакана в  плоскости восток-запад (Очень рекомедуется "
                            "устанавливать строго вертикально и не возится с этим отклонением)"},
             Text{"Label2", "Отклонение угла оси вращения (ула места)"},
             Text{"Label5", "Шаг движков при установке отклонений"},
             Text{"Label6", "Менее"},
             // The sign of the deviations as the installer finds it (the
             // designed caption told where the dish lies, which read the
             // other way round).
             Text{"Label11", "+: сигнал сильнее всего, когда зеркало наклонено к оси; −: от оси"},
         })
        EXPECT_EQ(LabelText(t.name), t.text) << t.name;
    EXPECT_EQ(Find<QCheckBox>("CheckBox3")->text().toStdString(), "Реперные спутники");
    EXPECT_TRUE(Find<QCheckBox>("CheckBox3")->isChecked());
    EXPECT_EQ(Find<QGroupBox>("GroupBox2")->title().toStdString(), "Отклонение от дуги:");
    EXPECT_TRUE(Find<QLabel>("Label8")->font().underline());

    struct Place {
        const char* name;
        QRect rect;
    };
    // geometry() is relative to the parent widget, so moving a control into another container
    // changes these numbers. UpDown1 starts at x = 616 + 33 = 649, right against the edge of
    // Edit1.
    for (const Place& p :
         {Place{"Edit1", {616, 8, 33, 21}}, Place{"UpDown1", {649, 8, 16, 21}},
          // The step box is wider than designed: it holds the smallest step, 1E-7, whole.
          Place{"UpDownReper3", {479, 454, 16, 21}}, Place{"ComboBoxTochost", {616, 200, 56, 21}},
          Place{"GroupBox2", {527, 248, 153, 97}}, Place{"CheckBox3", {8, 68, 129, 17}},
          Place{"Edit6", {112, 54, 33, 21}}, Place{"Image4", {360, 8, 80, 64}}})
        EXPECT_EQ(Find<QWidget>(p.name)->geometry(), p.rect) << p.name;
}

} // namespace
