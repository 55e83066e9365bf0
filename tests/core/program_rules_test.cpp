// The program without a face (what the browser's page drives) by its own
// rules, with the windows' designed controls: the link's keys and notes, the
// options a face cannot end on left out, a state written as a link and read
// back, the error window's events only while it is open, the sheet's dates.
// The texts are the program's own (Russian); the decimal separator a point.
#include "core/program.h"
#include "core/satellite_table.h"
#include "base/number_text.h"
#include "program_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

class ProgramRules : public ::testing::Test {
protected:
    void SetUp() override {
        forms_ = DesignedForms();
        ASSERT_TRUE(forms_["TForm1"].IsObject()) << HELVARIN_FORMS_JSON;
        SetDecimalSeparator('.');
    }
    void TearDown() override { SetDecimalSeparator(separator_); }

    // A program as the page makes it, today being 2026-12-16.
    Program Made() const { return Program(forms_, HELVARIN_MAGNETIC_DATA_DIR, CalendarDate{2026, 12, 16}); }

private:
    Json forms_;
    char separator_ = DecimalSeparator();
};

TEST_F(ProgramRules, ALinkGivesItsPresetsAndOptionsAndNotesWhatItCannotTake) {
    const LinkArguments link = ArgumentsOfLink({{"s1", "13"},
                                                {"S2", "19.2"},
                                                {"b", "-33,55"},
                                                {"errors", "0,0,0,0.5"},
                                                {"step", "0.1"},
                                                {"reference", "0.5,0.5,0.5"},
                                                {"thresholds", "0.3,1"},
                                                {"date", "2026-12-16"},
                                                {"lang", "en"},
                                                {"plot", "x.png"},
                                                {"", ""},
                                                {"utm_source", ""}});
    const std::vector<std::string> expected{"s1=13",
                                            "S2=19.2",
                                            "b=-33,55",
                                            "--errors=0,0,0,0.5",
                                            "--step=0.1",
                                            "--reference=0.5,0.5,0.5",
                                            "--thresholds=0.3,1",
                                            "--date=2026-12-16"};
    EXPECT_EQ(link.arguments, expected);
    EXPECT_EQ(link.language, "en");
    ASSERT_EQ(link.notes.size(), 2u);
    EXPECT_NE(link.notes[0].find("'plot=x.png'"), std::string::npos) << link.notes[0];
    EXPECT_NE(link.notes[1].find("'utm_source'"), std::string::npos) << link.notes[1];
    const LinkArguments wrongLanguage = ArgumentsOfLink({{"lang", "de"}});
    EXPECT_FALSE(wrongLanguage.language.has_value());
    EXPECT_EQ(wrongLanguage.notes, std::vector<std::string>{"'lang=de': язык — ru или en"});
}

// The desktop ends at a refused option; the page goes on without it: a
// malformed option is left out, a value the error window refuses leaves out
// all of the window's options, and the rest (presets, date) is taken.
TEST_F(ProgramRules, ARefusedOptionIsLeftOutAndTheRestIsTaken) {
    struct Refused {
        std::vector<std::string> arguments;
        std::string reason;
        std::string date;
    } cases[] = {
        {{"s1=13", "--errors=1,2", "--date=2027-01-02"}, "--errors", "2027-01-02"},   // malformed
        {{"s1=13", "--step=0.1", "--errors=45,0,0,0", "--date=2027-01-02"}, "30", "2027-01-02"}, // beyond reach
        {{"s1=13", "--thresholds=2,1"}, "", "2026-12-16"},    // the window would correct them
        {{"s1=13", "--date=2026-02-30"}, "--date", "2026-12-16"}, // no such day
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

// The state after events, written as a link and read back, is the same state.
TEST_F(ProgramRules, TheLinkOfAStateGivesThatStateBack) {
    Program program = Made();
    program.Start({});
    program.PickSatellite(Side::Left, 40);
    program.StepSatellite(Side::Centre, -1);
    program.TypeSatellite(Side::Right, "-61,5"); // either separator is the decimal one
    program.TypeSatellite(Side::Right, "-61.5");
    ASSERT_TRUE(program.SetSiteDegrees(-0.25, -0.1333));
    ASSERT_TRUE(program.OpenErrorWindow());
    program.PickStep(0);
    for (int i = 0; i < 7; ++i)
        program.StepError(ErrorInput::AxisElevation, +1);
    program.StepError(ErrorInput::Declination, -1);
    program.TypeThreshold(Zone::Green, "0.25");
    program.SetDate({2027, 3, 1});
    using Query = std::vector<std::pair<std::string, std::string>>;
    // The start-up's satellites are left out: a preset would rewrite "80,0" as "80".
    Program start = Made();
    start.Start({});
    EXPECT_EQ(start.Link(), (Query{{"b", "52.6"}, {"l", "29.21"}}));
    // A preset of the start's value is kept: its edit shows "-30", not "-30,0".
    Program preset = Made();
    preset.Start({"s3=-30.0"});
    EXPECT_EQ(preset.Link(), (Query{{"s3", "-30"}, {"b", "52.6"}, {"l", "29.21"}}));

    Query query = program.Link();
    EXPECT_EQ(query[3], (std::pair<std::string, std::string>{"b", "0.-15"}));
    EXPECT_EQ(query[4], (std::pair<std::string, std::string>{"l", "0.-8"}));

    Program again = Made();
    const StartOutcome outcome = again.Start(ArgumentsOfLink(query).arguments);
    EXPECT_FALSE(outcome.refusal.has_value()) << *outcome.refusal;
    EXPECT_TRUE(outcome.notes.empty());
    const Json a = program.Report();
    const Json b = again.Report();
    for (const char* form : {"Form1", "Form2"}) {
        std::vector<std::string> differences;
        ReportDifferences(a[form]["model"], b[form]["model"], form, differences);
        ReportDifferences(a[form]["controls"], b[form]["controls"], form, differences);
        std::string list;
        for (const std::string& d : differences)
            list += "\n  " + d;
        EXPECT_TRUE(differences.empty()) << list;
    }
    EXPECT_EQ(a["Sheet"].Dump(), b["Sheet"].Dump());
    EXPECT_EQ(b["Form2"]["controls"]["Edit2"]["text"].AsString(), "0.07");
    EXPECT_EQ(b["Form1"]["controls"]["EditBreadthPlaceMinut"]["text"].AsString(), "-15");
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
    EXPECT_TRUE(link.notes.empty());
    const StartOutcome outcome = program.Start(link.arguments);
    EXPECT_FALSE(outcome.refusal.has_value());
    const std::vector<std::string> expected{"'s1=13.99' принят как 13.9",
                                            "'b=52,123' принят как 52,12",
                                            "'l=29,21,5' принят как 29,21",
                                            "'s2=0x10' принят как 16",
                                            "'s1=13.99' повторен: действует 's1=14', данный последним",
                                            "'--step=0.1' повторен: действует '--step=1', данный последним"};
    EXPECT_EQ(outcome.notes, expected);
    const Json model = program.Report()["Form1"]["model"];
    EXPECT_EQ(model["SatLongitude"].AsArray()[0].AsNumber(), 14.0);
    EXPECT_EQ(model["SatLongitude"].AsArray()[1].AsNumber(), 16.0);
    EXPECT_EQ(model["SatLongitude"].AsArray()[2].AsNumber(), -30.0);
    EXPECT_EQ(program.Report()["Form2"]["model"]["SliderStep"].AsNumber(), 1.0);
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

// Below one degree west the minus is all that tells west from east: the link
// keeps it for a satellite and for the site, and a reload gives it back.
TEST_F(ProgramRules, TheLinkKeepsTheMinusOfALongitudeBelowOneDegree) {
    Program program = Made();
    program.Start({});
    program.TypeSatellite(Side::Right, "-0.8");
    ASSERT_TRUE(program.SetSiteDegrees(52.1, -0.5));
    using Query = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(program.Link(), (Query{{"s3", "-0.8"}, {"b", "52.6"}, {"l", "0.-30"}}));
    Program again = Made();
    again.Start(ArgumentsOfLink(program.Link()).arguments);
    const Json model = again.Report()["Form1"]["model"];
    EXPECT_EQ(model["SatLongitude"].AsArray()[2].AsNumber(), -0.8);
    EXPECT_NEAR(model["SiteLongitude"].AsNumber(), -0.5 * 3.14159265358979323846 / 180, 1e-15);
}

// The error search, once opened, stays in the link after its window closes:
// its step, thresholds and errors are part of the state a reload gives back.
TEST_F(ProgramRules, TheLinkKeepsTheErrorSearchOnceItsWindowIsClosed) {
    Program program = Made();
    program.Start({});
    ASSERT_TRUE(program.OpenErrorWindow());
    program.PickStep(0);
    for (int i = 0; i < 3; ++i)
        program.StepError(ErrorInput::AxisAzimuth, -1);
    program.TypeThreshold(Zone::Pink, "2");
    program.CloseErrorWindow();
    using Query = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(program.Link(), (Query{{"b", "52.6"},
                                          {"l", "29.21"},
                                          {"step", "0.01"},
                                          {"thresholds", "0.3,2"},
                                          {"errors", "0,0,-0.03,0"}}));
    Program again = Made();
    EXPECT_FALSE(again.Start(ArgumentsOfLink(program.Link()).arguments).refusal.has_value());
    std::vector<std::string> differences;
    ReportDifferences(program.Report()["Form2"]["model"], again.Report()["Form2"]["model"], "Form2", differences);
    EXPECT_TRUE(differences.empty()) << differences.front();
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

} // namespace

namespace {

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
    EXPECT_EQ(state["link"].Dump(false), R"([["s1","13"],["b","52.6"],["l","29.21"]])");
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

} // namespace
