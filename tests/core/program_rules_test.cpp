// The program without a face (what the browser's page drives) by its own
// rules, with the windows' designed controls: the options a face cannot end
// on left out, the notes on what it was given, typed values beyond the reach,
// the error window's events only while it is open, the sheet's dates, the
// page's state.
// The texts are the program's own (Russian); the decimal separator a point.
#include "core/startup/link.h"
#include "core/program.h"
#include "core/views/satellite_table.h"
#include "base/number_text.h"
#include "program_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using ProgramRules = ProgramWithForms;

// The desktop ends at a refused option; the page goes on without it: a
// malformed option is left out, a value the error window refuses leaves out
// all of the window's options, and the rest (presets, date) is taken.
TEST_F(ProgramRules, ARefusedOptionIsLeftOutAndTheRestIsTaken) {
    struct Refused {
        std::vector<std::string> arguments;
        std::string reason;
        std::string date;
    } cases[] = {
        {{"s1=13", "--errors=1,2", "--date=2027-01-02"}, "'errors=1,2'", "2027-01-02"}, // malformed
        {{"s1=13", "--step=0.1", "--errors=45,0,0,0", "--date=2027-01-02"}, "30", "2027-01-02"}, // beyond reach
        {{"s1=13", "--thresholds=2,1"}, "", "2026-12-16"},    // the window would correct them
        {{"s1=13", "--date=2026-02-30"}, "'date=2026-02-30'", "2026-12-16"}, // no such day
        {{"s1=13", "--date=0000-01-01"}, "от 1900-01-01 до 2100-12-31", "2026-12-16"}, // beyond the model
        {{"s1=13", "--step=1e-8", "--errors=0,0,0,0.5"}, "наименьший шаг - 1e-07", "2026-12-16"},
        {{"s1=13", "--errors=-1e308,0,0,0"}, "-1e+308", "2026-12-16"}, // beyond the reach, however far
    };
    for (const Refused& c : cases) {
        Program program = Made();
        const StartOutcome outcome = program.Start(c.arguments);
        ASSERT_TRUE(outcome.refusal.has_value()) << c.arguments[1];
        EXPECT_NE(outcome.refusal->find(c.reason), std::string::npos) << *outcome.refusal;
        const Json report = program.Report();
        EXPECT_EQ(report["Form1"]["model"]["SatLongitude"].AsArray()[0].AsNumber(), 13.0);
        EXPECT_EQ(report["Form2"]["model"]["MastTilt"].AsNumber(), 0.0) << c.arguments[1];
        EXPECT_EQ(report["Form2"]["model"]["SliderStep"].AsNumber(), 0.1);
        EXPECT_EQ(report["messages"].AsArray().size(), 0u);
        EXPECT_FALSE(program.ErrorWindowOpen());
        EXPECT_EQ(report["Sheet"]["Date"].AsString(), c.date) << c.arguments[1];
    }
}

// The page's notice shows the core's notes: every preset taken otherwise
// than written, and every one put out of force by a repeat.
TEST_F(ProgramRules, ThePagesNoticeNamesWhatWasTakenOtherwiseThanWrittenOrRepeated) {
    Program program = Made();
    const LinkArguments link = ArgumentsOfLink({{"s1", "13.99"},
                                                {"b", "52,123"},
                                                {"l", "29,21,5"},
                                                {"s2", "0x10"},
                                                {"s3", "-30 "},
                                                {"s1", "14"},
                                                {"step", "0.1"},
                                                {"step", "1"},
                                                {"lang", "EN"}});
    EXPECT_EQ(link.language, "en");
    // Three digits of minutes look like decimal degrees: the link names them.
    EXPECT_EQ(link.notes, std::vector<std::string>{"'b=52,123' - это градусы и минуты; десятичные градусы "
                                                   "записываются так: lat=52.123"});
    const StartOutcome outcome = program.Start(link.arguments);
    EXPECT_FALSE(outcome.refusal.has_value());
    const std::vector<std::string> expected{"'s1=13.99' принят как 13.9",
                                            "'b=52,123' принят как 52°12'",
                                            "'l=29,21,5' принят как 29°21'",
                                            "'s2=0x10' принят как 16",
                                            "'s1=13.99' повторен: действует 's1=14', данный последним",
                                            "'step=0.1' повторен: действует 'step=1', данный последним"};
    EXPECT_EQ(outcome.notes, expected);
    const Json model = program.Report()["Form1"]["model"];
    EXPECT_EQ(model["SatLongitude"].AsArray()[0].AsNumber(), 14.0);
    EXPECT_EQ(model["SatLongitude"].AsArray()[1].AsNumber(), 16.0);
    EXPECT_EQ(model["SatLongitude"].AsArray()[2].AsNumber(), -30.0);
    EXPECT_EQ(program.Report()["Form2"]["model"]["SliderStep"].AsNumber(), 1.0);
}

// A site pasted from a map into b= is named twice: taken otherwise than
// written, and with the lat= that was meant; where b= and lat= are both
// given, the note says which is in force.
TEST_F(ProgramRules, ThePagesNoticeNamesDecimalDegreesInBAndWhichOfBAndLatIsInForce) {
    Program program = Made();
    const LinkArguments link = ArgumentsOfLink({{"b", "48.1374"}, {"l", "11.5755"}, {"lon", "11.5755"}});
    std::vector<std::string> notes = link.notes;
    const StartOutcome outcome = program.Start(link.arguments);
    notes.insert(notes.end(), outcome.notes.begin(), outcome.notes.end());
    const std::vector<std::string> expected{
        "'b=48.1374' - это градусы и минуты; десятичные градусы записываются так: lat=48.1374",
        "'l=11.5755' - это градусы и минуты; десятичные градусы записываются так: lon=11.5755",
        "'b=48.1374' принят как 48°13'",
        "'l=11.5755' принят как 11°57'",
        "'l=11.5755' повторен: действует 'lon=11.5755', данный последним"};
    EXPECT_EQ(notes, expected);
    const Json controls = program.Report()["Form1"]["controls"];
    EXPECT_EQ(controls["EditLongitudePlaceGradus"]["text"].AsString(), "11");
    EXPECT_EQ(controls["EditLongitudePlaceMinut"]["text"].AsString(), "35");
}

// The picker's search keeps, when asked, only the satellites above the
// site's horizon: from central Europe the far east and far west are below it.
TEST_F(ProgramRules, TheCatalogueSearchCanKeepToTheSatellitesAboveTheHorizon) {
    Program program = Made();
    program.Start({"lat=50", "lon=10"});
    const std::vector<int> all = program.SearchCatalogue("", false);
    const std::vector<int> above = program.SearchCatalogue("", true);
    EXPECT_EQ(all.size(), 176u);
    EXPECT_LT(above.size(), all.size());
    EXPECT_GT(above.size(), 50u);
    EXPECT_EQ(std::find(above.begin(), above.end(), 0), above.end());    // 180.0°E
    EXPECT_NE(std::find(above.begin(), above.end(), 99), above.end());   // 0.8°W
    EXPECT_EQ(program.SearchCatalogue("-0.8", true).front(), 99);
    EXPECT_TRUE(program.SearchCatalogue("intelsat 18", true).empty());
    EXPECT_EQ(program.SearchCatalogue("intelsat 18", false), std::vector<int>{0});
}

// Typed on the page, values go through the options' rules: beyond the reach
// at either end is refused, however far.
TEST_F(ProgramRules, TypedErrorsAndDeviationsBeyondTheReachAreRefused) {
    Program program = Made();
    program.Start({});
    for (const char* value : {"30.5", "-30.5", "1e307", "-1e307", "1.7e308", "-1.7e308"}) {
        EXPECT_NE(program.TypeErrors({"0", value, "0", "0"}).find("за пределами хода движков"), std::string::npos)
            << value;
        EXPECT_NE(program.TypeReferenceDeviations({"0", "0", value}).find("за пределами хода движков"),
                  std::string::npos)
            << value;
    }
    EXPECT_EQ(program.Report()["Form2"]["model"]["AxisElevationError"].AsNumber(), 0.0);
    EXPECT_EQ(program.TypeErrors({"-30", "30", "-30", "30"}), "");
}

// The page has no options: a refused typed value is told by the field's name
// and the range the field takes, never by an option's spelling.
TEST_F(ProgramRules, ATypedValueBeyondTheReachIsToldByItsFieldAndItsRange) {
    struct Case {
        std::array<std::string, 4> errors;
        std::array<std::string, 3> deviations;
        std::string message;
    } cases[] = {
        {{"0", "99", "0", "0"}, {}, "Угол места оси: 99 - за пределами хода движков. Можно от -30 до 30 градусов "
                                    "(при шаге движков 0.1)."},
        {{"-31", "0", "0", "0"}, {}, "Наклон стакана: -31 - за пределами хода движков. Можно от -30 до 30 градусов "
                                     "(при шаге движков 0.1)."},
        {{}, {"0", "0", "40,5"}, "Отклонение на правом реперном спутнике: 40.5 - за пределами хода движков. "
                                 "Можно от -30 до 30 градусов (при шаге движков 0.1)."},
    };
    for (const Case& c : cases) {
        Program program = Made();
        program.Start({});
        ASSERT_TRUE(program.OpenErrorWindow());
        const std::string message = c.errors[0].empty() ? program.TypeReferenceDeviations(c.deviations)
                                                        : program.TypeErrors(c.errors);
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(message.find("--"), std::string::npos) << message;
    }
}

// The step and the thresholds take either decimal separator, as every other
// number field of the page does.
TEST_F(ProgramRules, TheStepAndTheThresholdsTakeEitherSeparator) {
    for (const char separator : {'.', ','}) {
        SetDecimalSeparator(separator);
        Program program = Made();
        program.Start({});
        ASSERT_TRUE(program.OpenErrorWindow());
        program.TypeStep("0,5");
        program.TypeThreshold(Zone::Pink, "2.5");
        program.TypeThreshold(Zone::Green, "1,25");
        const Json report = program.Report();
        EXPECT_EQ(report["Form2"]["model"]["SliderStep"].AsNumber(), 0.5) << separator;
        const Json marks = program.Marks();
        EXPECT_TRUE(marks["step"].AsBool()) << separator;
        EXPECT_TRUE(marks["thresholds"].AsArray()[0].AsBool()) << separator;
        EXPECT_TRUE(marks["thresholds"].AsArray()[1].AsBool()) << separator;
        const std::string pink = std::string("2") + separator + "5";
        EXPECT_EQ(report["Form2"]["controls"]["Edit6"]["text"].AsString(), pink);
        const LinkQuery link = program.Link();
        EXPECT_NE(std::find(link.begin(), link.end(), std::pair<std::string, std::string>{"thresholds", "1.25,2.5"}),
                  link.end())
            << separator;
        EXPECT_TRUE(program.TakeMessages().empty()) << separator;
    }
    SetDecimalSeparator('.');
}

// Equal thresholds are allowed (no pink zone between green and red): taken as
// typed, on the command line and typed into the edits, whatever the cosine of
// the value rounds to.
TEST_F(ProgramRules, EqualThresholdsAreTakenAsTyped) {
    for (const char* value : {"0.1", "0.3", "0.5", "0.7", "1", "2", "3", "10", "30", "45"}) {
        const std::string pair = std::string(value) + "," + value;
        Program started = Made();
        const StartOutcome outcome = started.Start({"--thresholds=" + pair});
        EXPECT_FALSE(outcome.refusal.has_value()) << pair << ": " << outcome.refusal.value_or("");
        const Json controls = started.Report()["Form2"]["controls"];
        EXPECT_EQ(controls["Edit5"]["text"].AsString(), value) << pair;
        EXPECT_EQ(controls["Edit6"]["text"].AsString(), value) << pair;
        EXPECT_TRUE(started.TakeMessages().empty()) << pair;

        // Typed: the pink one down to the green one, then the green one up to it.
        Program typed = Made();
        typed.Start({"--thresholds=0.05,50"});
        typed.TypeThreshold(Zone::Pink, value);
        typed.TypeThreshold(Zone::Green, value);
        const Json typedControls = typed.Report()["Form2"]["controls"];
        EXPECT_EQ(typedControls["Edit5"]["text"].AsString(), value) << pair;
        EXPECT_EQ(typedControls["Edit6"]["text"].AsString(), value) << pair;
        EXPECT_TRUE(typed.TakeMessages().empty()) << pair;
    }
}

// Errors the mount cannot be formed with, and a site at a pole, make no
// simulation: the report names why, the faces' reason says it in the user's
// words with what to do, and the solver's own message stays as it was. A
// simulation that is made afterwards takes the note away.
TEST_F(ProgramRules, ASimulationNotMadeSaysWhy) {
    const struct {
        std::vector<std::string> arguments;
        const char* key;
        const char* note;
        bool solverSpoke;
    } cases[] = {
        {{"--errors=-19.7,-19.1,2.3,-15.2"},
         "ErrorsTooLarge",
         "Моделирование не сделано: с такими большими ошибками подвес не собрать. Уменьшите их. Отклонения от "
         "реперных спутников остались прежними.",
         true},
        {{"B=90.03", "L=-22,57", "S2=134", "S3=-0,8", "--errors=0,-0.3,-0.6,0"},
         "AxisPlumb",
         "Моделирование не сделано: на полюсе ось подвеса стоит отвесно, и ошибкам установки не от чего "
         "отсчитываться: нет направления на юг. Отклонения от реперных спутников остались прежними.",
         false},
    };
    for (const auto& c : cases) {
        Program program = Made();
        ASSERT_FALSE(program.Start(c.arguments).refusal.has_value()) << c.key;
        const Json report = program.Report();
        EXPECT_EQ(report["Form2"]["model"]["SimulationRefused"].AsString(), c.key);
        const Json page = *Json::Parse(program.TakePageState("").text);
        EXPECT_EQ(page["reasons"]["simulation"].AsString(), c.note) << c.key;
        bool designed = false;
        for (const Json& message : page["messages"].AsArray())
            designed = designed || message["text"].AsString().rfind("Ищи ошибки в коде.", 0) == 0;
        EXPECT_EQ(designed, c.solverSpoke) << c.key;
    }

    Program program = Made();
    program.Start({"--errors=-19.7,-19.1,2.3,-15.2"});
    ASSERT_EQ(program.TypeErrors({"0", "0", "0", "0.5"}), "");
    EXPECT_TRUE(program.Report()["Form2"]["model"]["SimulationRefused"].IsNull());
    EXPECT_EQ((*Json::Parse(program.TakePageState("").text))["reasons"]["simulation"].AsString(), "");
}

// A number field whose text is not used says why, beside the mark.
TEST_F(ProgramRules, ANumberFieldNotUsedSaysWhy) {
    Program program = Made();
    program.Start({});
    ASSERT_TRUE(program.OpenErrorWindow());
    const Json before = program.ReasonsJson();
    EXPECT_EQ(before["satellites"].AsArray()[0].AsString(), "");
    EXPECT_EQ(before["step"].AsString(), "");
    program.TypeSatellite(Side::Centre, "999");
    program.TypeStep("abc");
    (void)program.TakeMessages();
    const Json after = program.ReasonsJson();
    EXPECT_EQ(after["satellites"].AsArray()[1].AsString(),
              "Долгота от -180 до 180 градусов, восточная положительная, западная отрицательная");
    EXPECT_EQ(after["step"].AsString(), ErrorSession::NotANumberMessage());
}

TEST_F(ProgramRules, TheErrorWindowOpensOnlyWithAnAxisAndTakesItsEventsOnlyWhileOpen) {
    Program program = Made();
    program.Start({"s1=28.2", "s2=28.2"});
    EXPECT_FALSE(program.OpenErrorWindow());
    EXPECT_FALSE(program.StepError(ErrorInput::MastTilt, 1));
    program.PickSatellite(Side::Centre, 0);
    ASSERT_TRUE(program.OpenErrorWindow());
    EXPECT_TRUE(program.StepError(ErrorInput::MastTilt, 1));
    EXPECT_FALSE(program.StepError(static_cast<ErrorInput>(4), 1));
    EXPECT_EQ(program.Report()["Form2"]["controls"]["Edit1"]["text"].AsString(), "0.1");
    program.CloseErrorWindow();
    EXPECT_FALSE(program.StepError(ErrorInput::MastTilt, 1));
    EXPECT_FALSE(program.SetSiteDegrees(91, 0));
    EXPECT_EQ(program.TypeErrors({"0", "nan", "0", "0"}),
              "Число введено неверно: введена буква или перепутана точка и запятая.");
    EXPECT_FALSE(program.SetSiteDegrees(0, std::nan("")));
}

// The page's date box takes the dates the sheet is made for and no other: a
// date outside them leaves the date in force (and the link) as it was.
TEST_F(ProgramRules, TheSheetsDateStaysWithinTheYearsOfTheModelAndTheSun) {
    Program program = Made();
    program.Start({});
    struct Case {
        CalendarDate date;
        bool taken;
    };
    const Case cases[] = {{{1900, 1, 1}, true}, {{2100, 12, 31}, true}, {{1899, 12, 31}, false},
                          {{2101, 1, 1}, false}, {{0, 1, 1}, false},     {{2027, 3, 1}, true}};
    CalendarDate inForce = program.Date();
    for (const Case& c : cases) {
        EXPECT_EQ(program.SetDate(c.date), c.taken) << c.date.year;
        if (c.taken)
            inForce = c.date;
        EXPECT_EQ(program.Date().year, inForce.year);
        EXPECT_EQ(program.Date().day, inForce.day);
    }
    using Query = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(program.Link().back(), (Query::value_type{"date", "2027-03-01"}));
}

// The magnetic model is read when the sheet first needs it, not when the
// program is made: the files put in its folder after the start are the ones
// the sheet reads.
TEST_F(ProgramRules, TheMagneticModelIsReadWhenTheSheetFirstNeedsIt) {
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "helvarin_model_read_late";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Program program(DesignedForms(), dir.string(), CalendarDate{2026, 12, 16});
    program.Start({});
    for (const char* name : {"wmm2025.wmm", "wmm2025.wmm.cof"})
        std::filesystem::copy_file(std::filesystem::path(HELVARIN_MAGNETIC_DATA_DIR) / name, dir / name);
    const FieldSheet sheet = program.Sheet();
    EXPECT_TRUE(sheet.magnetic.available) << sheet.magnetic.error;
    // WMM2025 at the start-up site (52°6' N 29°21' E) on 2026-12-16.
    EXPECT_NEAR(sheet.magnetic.degrees, 8.8616065272700038, 1e-9);
    std::filesystem::remove_all(dir);
}

// What the page shows after an event comes whole from the program: the
// report, the per-satellite angles as the core lists them, the link, the
// plot only when drawn anew while the window is open, the event's failure.
TEST_F(ProgramRules, ThePageStateHoldsWhatThePageShows) {
    Program program = Made();
    program.Start({"s1=13"});
    const PageState first = program.TakePageState("");
    const Json state = Json::Parse(first.text).value_or(Json());
    EXPECT_EQ(first.report, program.Report().Dump(false));
    EXPECT_EQ(state["report"].Dump(false), first.report);
    const SatelliteAnglesTable angles = SatelliteAngles(program.Main());
    EXPECT_EQ(state["satelliteAngles"]["title"].AsString(), angles.title);
    ASSERT_EQ(state["satelliteAngles"]["rows"].AsArray().size(), 4u);
    for (std::size_t row = 0; row < 4; ++row) {
        for (std::size_t cell = 0; cell < 4; ++cell)
            EXPECT_EQ(state["satelliteAngles"]["rows"].AsArray()[row].AsArray()[cell].AsString(),
                      angles.rows[row][cell])
                << row << " " << cell;
    }
    EXPECT_EQ(angles.rows[1][1], program.Main().Memo1.Line(1));
    EXPECT_EQ(state["link"].Dump(false), R"([["s1","13"],["lat","52.1"],["lon","29.35"]])");
    EXPECT_TRUE(state["plot"].IsNull());
    EXPECT_TRUE(state["failure"].IsNull());

    ASSERT_TRUE(program.OpenErrorWindow());
    const Json opened = Json::Parse(program.TakePageState("").text).value_or(Json());
    EXPECT_TRUE(opened["plot"].IsObject());
    EXPECT_TRUE(opened["marks"]["errorWindowOpen"].AsBool());
    const Json again = Json::Parse(program.TakePageState("the event failed").text).value_or(Json());
    EXPECT_TRUE(again["plot"].IsNull());
    EXPECT_EQ(again["failure"].AsString(), "the event failed");
}

// The ends of the assistant's arc are longitudes like any other: typed or
// given as an option, signed or with the hemisphere's letter; a letter that
// is no hemisphere is refused as no longitude.
TEST_F(ProgramRules, TheArcsEndsTakeTheHemispheresLetter) {
    Program signedArc = Made();
    ASSERT_FALSE(signedArc.Start({"--arc=-30.5,60"}).refusal.has_value());
    const std::string expected = signedArc.Report()["Alignment"]["Arc"].Dump();
    Program option = Made();
    ASSERT_FALSE(option.Start({"--arc=30.5W,E60"}).refusal.has_value());
    EXPECT_EQ(option.Report()["Alignment"]["Arc"].Dump(), expected);
    Program typed = Made();
    typed.Start({});
    EXPECT_EQ(typed.SetAlignmentSetting(AlignmentSetting::Arc, {"30,5 з", "60 В"}), "");
    EXPECT_EQ(typed.Report()["Alignment"]["Arc"].Dump(), expected);
    EXPECT_NE(typed.SetAlignmentSetting(AlignmentSetting::Arc, {"30X", "60"}), "");
    EXPECT_EQ(typed.Report()["Alignment"]["Arc"].Dump(), expected);
    EXPECT_TRUE(Made().Start({"--arc=-30W,60"}).refusal.has_value());
}

// 180° east and 180° west are one position in space, as 0° and 360° are:
// wherever the satellites come from (presets, typed edits, a link, a setup
// file) they are one satellite, and the program says what it says of two
// satellites at one longitude, whichever is given first: no axis, and no
// error window.
TEST_F(ProgramRules, SatellitesThatCoincideInSpaceAreOneSatellite) {
    const std::vector<std::string> site{"s3=166", "b=-41,17", "l=174,46"};
    Program equal = Made();
    std::vector<std::string> arguments{"s1=180", "s2=180"};
    arguments.insert(arguments.end(), site.begin(), site.end());
    ASSERT_FALSE(equal.Start(arguments).refusal.has_value());
    ASSERT_FALSE(equal.Main().AxisForInputs());
    const Json undetermined = equal.Report()["Form1"]["controls"];

    Program file = Made();
    file.Start({"s1=180", "sat2=-180", "s3=166", "b=-41,17", "l=174,46"});
    const std::string setup = file.SetupFileText("", "");
    ASSERT_NE(setup.find("-180"), std::string::npos) << setup;

    const std::vector<std::vector<std::string>> sources{
        {"s1=180", "s2=-180"}, {"s1=-180", "s2=180"}, {"sat1=180", "sat2=180W"}, {"s1=-1800,0", "sat2=180 E"}};
    for (const std::vector<std::string>& satellites : sources) {
        std::vector<std::string> given = satellites;
        given.insert(given.end(), site.begin(), site.end());
        Program program = Made();
        ASSERT_FALSE(program.Start(given).refusal.has_value()) << given[0];
        EXPECT_FALSE(program.Main().AxisForInputs()) << given[0];
        EXPECT_FALSE(program.OpenErrorWindow()) << given[0];
        const Json controls = program.Report()["Form1"]["controls"];
        for (const char* label : {"LabelUgol", "LabelX0", "LabelMaxDeviationCone", "LabelHorisont", "LabelNS"})
            EXPECT_EQ(controls[label].Dump(), undetermined[label].Dump()) << given[0] << " " << label;
        // The error window's options are refused as for equal satellites.
        given.push_back("--errors=0,0,0,0.5");
        EXPECT_TRUE(Made().Start(given).refusal.has_value()) << given[0];
        // The link of the state gives the state back.
        Program again = Made();
        again.Start(ArgumentsOfLink(program.Link()).arguments);
        EXPECT_FALSE(again.Main().AxisForInputs()) << given[0];
    }
    // Typed into the edit, one key after another, as on both faces.
    Program typed = Made();
    typed.Start(site);
    typed.TypeSatellite(Side::Left, "180");
    typed.TypeSatellite(Side::Centre, "-180");
    EXPECT_FALSE(typed.Main().AxisForInputs());
    EXPECT_EQ(typed.Report()["Form1"]["controls"]["LabelUgol"].Dump(), undetermined["LabelUgol"].Dump());
    // And from a setup file.
    Program opened = Made();
    ASSERT_EQ(opened.OpenSetup(setup, "s.helvarin.json"), "");
    EXPECT_EQ(opened.Main().SatLongitude[1], -180.0);
    EXPECT_FALSE(opened.Main().AxisForInputs());
    EXPECT_FALSE(opened.OpenErrorWindow());
}

} // namespace
