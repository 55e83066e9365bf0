// The report's shape as every face writes it: each window's designed controls
// by name with their states, nothing else, and the whole report joining the
// two windows, the sheet and the messages.
#include "core/views/report.h"

#include "core/sessions/error_session.h"
#include "core/sessions/main_session.h"
#include "core/ground/recorded_drawing.h"
#include "started_session.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

std::set<std::string> Keys(const Json& object) {
    std::set<std::string> keys;
    for (const auto& [key, value] : object.AsObject())
        keys.insert(key);
    return keys;
}

// The names of the controls in `maps` (a session's Labels(), Edits() ...).
template <class... Maps> std::set<std::string> Names(const Maps&... maps) {
    std::set<std::string> names;
    const auto add = [&names](const auto& controls) {
        for (const auto& entry : controls)
            names.insert(entry.first);
    };
    (add(maps), ...);
    return names;
}

// The two sessions with one control of each kind set as a window would show
// it: a caption, a hidden warning, a typed edit, an up-down, a list field on
// its second row, a memo and a ticked check box.
class ReportTest : public ::testing::Test {
protected:
    ReportTest() : errors(&main, canvas) {
        main.Label1.text = "Угол";
        main.LabelGorisont1.visible = false;
        main.Edit1.SetText("28,2");
        main.UpDown1.SetMin(-1800);
        main.UpDown1.SetMax(1800);
        main.UpDown1.SetPosition(282);
        main.ComboBox1.items = {"A  1.0°E", "B  2.0°E"};
        main.ComboBox1.current = 1;
        main.ComboBox1.text = "B  2.0°E";
        main.Memo1.lines = {"Лев.", "54°57'", "", "57°6'"};
        errors.CheckBox1.checked = true;
    }

    Json Controls(const char* form) { return ProgramReport(main, errors, sheet, {})[form]["controls"]; }

    MainSession main;
    RecordedDrawing canvas{400, 300}; // before the session that draws on it
    ErrorSession errors;
    FieldSheet sheet;
};

TEST_F(ReportTest, EveryDesignedControlOfTheWindowAndNothingElse) {
    const std::set<std::string> mainNames =
        Names(main.Labels(), main.Edits(), main.UpDowns(), main.Combos(), main.Memos());
    EXPECT_EQ(Keys(Controls("Form1")), mainNames);
    EXPECT_TRUE(mainNames.count("LabelBreadthPlaceMinut") && mainNames.count("MemoTekstTop"));
    const std::set<std::string> errorNames =
        Names(errors.Labels(), errors.Edits(), errors.UpDowns(), errors.Combos(), errors.Checks());
    EXPECT_EQ(Keys(Controls("Form2")), errorNames);
    EXPECT_TRUE(errorNames.count("ComboBoxTochost") && errorNames.count("CheckBox3"));
}

TEST_F(ReportTest, EachKindReportsItsState) {
    const Json form1 = Controls("Form1");
    EXPECT_EQ(form1["Label1"].Dump(false), R"({"text":"Угол","visible":true})");
    EXPECT_EQ(form1["LabelGorisont1"].Dump(false), R"({"text":"","visible":false})");
    EXPECT_EQ(form1["Edit1"].Dump(false), R"({"text":"28,2"})");
    EXPECT_EQ(form1["UpDown1"].Dump(false), R"({"max":1800,"min":-1800,"position":282})");
    EXPECT_EQ(form1["ComboBox1"].Dump(false), R"({"itemIndex":1,"text":"B  2.0°E"})");
    EXPECT_EQ(form1["Memo1"].Dump(false), R"({"lines":["Лев.","54°57'","","57°6'"]})");
    EXPECT_EQ(Controls("Form2")["CheckBox1"].Dump(false), R"({"checked":true})");
}

TEST_F(ReportTest, AListFieldMatchingNoRowHasNoItemIndex) {
    main.ComboBox1.text = std::string("B"); // not a literal: GCC 12 takes its copy for an overlapping one
    EXPECT_EQ(Controls("Form1")["ComboBox1"]["itemIndex"].AsNumber(), -1);
}

TEST_F(ReportTest, TheReportJoinsBothWindowsTheSheetAndTheMessages) {
    main.ConeAngle = 1.5;
    const Json report =
        ProgramReport(main, errors, sheet, {{"Ошибка вычислений", "текст", MessageIcon::Error}});
    EXPECT_EQ(Keys(report), (std::set<std::string>{"Form1", "Results", "Form2", "Sheet", "messages"}));
    EXPECT_EQ(report["Results"].Dump(), MainResultsJson(main.Results()).Dump());
    EXPECT_EQ(report["Form1"]["model"]["ConeAngle"].AsNumber(), 1.5);
    EXPECT_EQ(report["Form1"]["model"].Dump(), MainModelJson(main).Dump());
    EXPECT_EQ(report["Form1"]["controls"].Dump(), MainControlsJson(main).Dump());
    EXPECT_EQ(report["Form2"]["model"].Dump(), ErrorModelJson(errors).Dump());
    EXPECT_EQ(report["Form2"]["controls"].Dump(), ErrorControlsJson(errors).Dump());
    EXPECT_EQ(report["Sheet"].Dump(), SheetJson(sheet).Dump());
    EXPECT_EQ(report["messages"].Dump(false), R"([{"caption":"Ошибка вычислений","text":"текст"}])");
}

// A sum that reaches zero from below gives -0; the report writes 0, in the
// models and in the sheet alike.
TEST_F(ReportTest, AZeroIsWrittenWithoutASign) {
    main.ConeAngle = -0.0;
    main.SatLongitude[1] = -0.0;
    main.AxisDir = Vector3{-0.0, 0.5, -0.0};
    errors.AxisAzimuthError = -0.0;
    sheet.input.satLongitudeDeg[2] = -0.0;
    const Json report = ProgramReport(main, errors, sheet, {});
    const std::string text = report.Dump();
    EXPECT_EQ(text.find("-0,"), std::string::npos) << text;
    EXPECT_EQ(text.find("-0]"), std::string::npos) << text;
    EXPECT_EQ(text.find("-0\n"), std::string::npos) << text;
    EXPECT_EQ(report["Form1"]["model"]["AxisDir"].Dump(false), "[0,0.5,0]");
    EXPECT_EQ(report["Form2"]["model"]["AxisAzimuthError"].Dump(false), "0");
    EXPECT_EQ(report["Sheet"]["Satellites"].AsArray().at(2)["Longitude"].Dump(false), "0");
}

// --- the main window's results ------------------------------------------------------

// Each result the window shows has its key in "Results", in degrees, with its
// side beside a rotation, an azimuth and the angle from south.
TEST(ResultsReport, EveryShownResultHasItsKey) {
    const auto main = Started();
    RecordedDrawing canvas{400, 300};
    ErrorSession errors(main.get(), canvas);
    const Json results = ProgramReport(*main, errors, FieldSheet(), {})["Results"];
    const MainResults& r = main->Results();
    const struct {
        const char* key;
        double value;
    } angles[] = {{"ConeAngleDeg", r.coneAngleDeg},
                  {"DeclinationDeg", r.declinationDeg},
                  {"AngleToPolarAxisDeg", r.angleToPolarAxisDeg},
                  {"ConeDeviationDeg", *r.coneDeviationDeg},
                  {"AngleToGroundDeg", r.angleToGroundDeg},
                  {"AngleToPlumbDeg", r.angleToPlumbDeg},
                  {"AngleFromSouthDeg", *r.angleFromSouthDeg}};
    for (const auto& angle : angles)
        EXPECT_EQ(results[angle.key].AsNumber(), angle.value) << angle.key;
    // 52°46'29" to the ground, 37°13'31" to the plumb line, 0°0'7" east of
    // south, as the labels say.
    EXPECT_NEAR(results["AngleToGroundDeg"].AsNumber(), 52 + 46 / 60.0 + 29 / 3600.0, 0.5 / 3600);
    EXPECT_NEAR(results["AngleToPlumbDeg"].AsNumber(), 37 + 13 / 60.0 + 31 / 3600.0, 0.5 / 3600);
    EXPECT_NEAR(results["AngleFromSouthDeg"].AsNumber(), 7 / 3600.0, 0.5 / 3600);
    EXPECT_EQ(results["AngleFromSouthSide"].AsString(), "E");
    EXPECT_EQ(results["Axis"].Dump(false), Json(Json::Array{r.axis.x, r.axis.y, r.axis.z}).Dump(false));
    EXPECT_TRUE(results["Determinable"].AsBool());
    EXPECT_EQ(results["CountedFrom"].AsString(), "S");
    const Json::Array& satellites = results["Satellites"].AsArray();
    ASSERT_EQ(satellites.size(), 3u);
    // The left satellite (80° E): rotation 54°57' east of south, elevation
    // 14°30', azimuth 57°6' east of south; the other two west of the site.
    const char* sides[3] = {"E", "W", "W"};
    for (std::size_t i = 0; i < 3; ++i) {
        const SatelliteResults& s = r.satellites[i];
        EXPECT_EQ(satellites[i]["RotationDeg"].AsNumber(), s.rotationDeg);
        EXPECT_EQ(satellites[i]["ElevationDeg"].AsNumber(), s.elevationDeg);
        EXPECT_EQ(satellites[i]["AzimuthDeg"].AsNumber(), s.azimuthDeg);
        EXPECT_EQ(satellites[i]["RotationSide"].AsString(), sides[i]) << i;
        EXPECT_EQ(satellites[i]["AzimuthSide"].AsString(), sides[i]) << i;
        EXPECT_FALSE(satellites[i]["BelowHorizon"].AsBool());
    }
    EXPECT_NEAR(satellites[0]["RotationDeg"].AsNumber(), 54 + 57 / 60.0, 0.5 / 60);
    EXPECT_NEAR(satellites[0]["ElevationDeg"].AsNumber(), 14 + 30 / 60.0, 0.5 / 60);
    EXPECT_NEAR(satellites[0]["AzimuthDeg"].AsNumber(), 57 + 6 / 60.0, 0.5 / 60);
    // In the southern form they are counted from north.
    const auto south = Started({"b=-33,55", "l=18,25", "s1=7", "s2=16", "s3=36"});
    const Json southern = MainResultsJson(south->Results());
    EXPECT_EQ(southern["CountedFrom"].AsString(), "N");
    // 0°0'0": the window says no side, nor does the report.
    EXPECT_TRUE(southern["AngleFromSouthSide"].IsNull());
}

// While the window shows no result, the report has none: null, not the last
// values; the horizon's warnings are what the window still shows (here the
// three satellites of 170° E .. 170° W, below the horizon of 52° N 29° E,
// before the left one moved to the centre one's longitude).
TEST(ResultsReport, NullWhileTheWindowShowsNone) {
    const auto main = Started({"s1=170", "s2=180", "s3=-170"});
    main->ComboBox1.Select(main->ComboBox2.ItemIndex());
    main->ComboBox1Change();
    RecordedDrawing canvas{400, 300};
    ErrorSession errors(main.get(), canvas);
    const Json results = ProgramReport(*main, errors, FieldSheet(), {})["Results"];
    EXPECT_FALSE(results["Determinable"].AsBool());
    for (const char* key : {"ConeAngleDeg", "DeclinationDeg", "Axis", "AngleToPolarAxisDeg", "ConeDeviationDeg",
                            "AngleToGroundDeg", "AngleToPlumbDeg", "AngleFromSouthDeg", "AngleFromSouthSide"})
        EXPECT_TRUE(results[key].IsNull()) << key;
    for (const Json& satellite : results["Satellites"].AsArray()) {
        for (const char* key : {"RotationDeg", "RotationSide", "ElevationDeg", "AzimuthDeg", "AzimuthSide"})
            EXPECT_TRUE(satellite[key].IsNull()) << key;
        EXPECT_TRUE(satellite["BelowHorizon"].AsBool());
    }
}

} // namespace
