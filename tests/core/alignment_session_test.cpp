// The alignment assistant as a session and through the program without a
// face: settings typed and refused in the user's words, rounds kept and
// assessed afresh, the report's "Alignment" object and the texts the faces
// show. The texts are the program's own (Russian); the decimal separator a point.
#include "base/number_text.h"
#include "core/sessions/alignment_session.h"
#include "core/program.h"
#include "program_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using AlignmentProgram = ProgramWithForms;

// Each setting from its texts: taken with either separator, refused in the
// user's words with nothing changed.
TEST_F(AlignmentProgram, SettingsAreTakenOrRefusedWithNothingChanged) {
    struct Case {
        AlignmentSetting setting;
        std::vector<std::string> texts;
        std::string refusal; // empty: taken
    } cases[] = {
        {AlignmentSetting::Dish, {"1,2"}, ""},
        {AlignmentSetting::Dish, {" 0.6 "}, ""},
        {AlignmentSetting::Dish, {"0"}, "Диаметр зеркала должен быть числом метров от 0.2 до 20."},
        {AlignmentSetting::Dish, {"-1"}, "Диаметр зеркала должен быть числом метров от 0.2 до 20."},
        {AlignmentSetting::Dish, {"большое"}, "Диаметр зеркала должен быть числом метров от 0.2 до 20."},
        {AlignmentSetting::Band, {"ka"}, ""},
        {AlignmentSetting::Band, {"12,5"}, ""},
        {AlignmentSetting::Band, {"X"}, "Диапазон должен быть C, Ku, Ka или частотой в ГГц."},
        {AlignmentSetting::Band, {"0"}, "Частота должна быть от 2 до 50 ГГц."},
        {AlignmentSetting::Band, {"1e300"}, "Частота должна быть от 2 до 50 ГГц."},
        {AlignmentSetting::Dish, {"1e300"}, "Диаметр зеркала должен быть числом метров от 0.2 до 20."},
        {AlignmentSetting::TargetLoss, {"0,1"}, ""},
        {AlignmentSetting::TargetLoss, {"3"}, ""},
        {AlignmentSetting::TargetLoss, {"0.09"}, "Допустимые потери должны быть числом от 0.1 до 3 дБ."},
        {AlignmentSetting::TargetLoss, {"3.01"}, "Допустимые потери должны быть числом от 0.1 до 3 дБ."},
        {AlignmentSetting::TargetLoss, {""}, "Допустимые потери должны быть числом от 0.1 до 3 дБ."},
        {AlignmentSetting::Rates, {"0,5", "", "2"}, ""},
        {AlignmentSetting::Rates,
         {"1", "-0.1", "1"},
         "Градусы на оборот должны быть числом не меньше 0 (0 или пусто: не известно)."},
        {AlignmentSetting::Rates,
         {"1", "один", "1"},
         "Градусы на оборот должны быть числом не меньше 0 (0 или пусто: не известно)."},
        {AlignmentSetting::Arc, {"-30", "60,5"}, ""},
        {AlignmentSetting::Arc, {"", ""}, ""},
        {AlignmentSetting::Arc, {"-30", ""}, "Дайте оба конца дуги или ни одного."},
        {AlignmentSetting::Arc, {"170", "-170"}, ""},
        {AlignmentSetting::Arc, {"200", "10"}, "Концы дуги должны быть долготами от -180 до 180 градусов."},
        {AlignmentSetting::Arc,
         {"10", "-10"},
         "Восточный конец дуги должен лежать восточнее западного, меньше чем в 180° от него."},
        {AlignmentSetting::Arc, {"-181", "10"}, "Концы дуги должны быть долготами от -180 до 180 градусов."},
        {AlignmentSetting::Arc,
         {"10", "восток"},
         "Концы дуги должны быть долготами от -180 до 180 градусов."},
        {AlignmentSetting::MastTilt, {"0,4"}, ""},
        {AlignmentSetting::MastTilt,
         {"наклон"},
         "Число введено неверно: введена буква или перепутана точка и запятая."},
    };
    for (const Case& c : cases) {
        Program program = Made();
        program.Start({});
        const Json before = program.AlignmentTextsJson();
        const double tiltBefore = program.Errors().MastTilt;
        EXPECT_EQ(program.SetAlignmentSetting(c.setting, c.texts), c.refusal) << c.texts[0];
        if (!c.refusal.empty()) {
            EXPECT_EQ(program.AlignmentTextsJson().Dump(), before.Dump()) << c.texts[0];
            EXPECT_EQ(program.Errors().MastTilt, tiltBefore) << c.texts[0];
        }
    }
}

TEST_F(AlignmentProgram, TakenSettingsAreWhatTheAssistantUses) {
    Program program = Made();
    program.Start({});
    ASSERT_EQ(program.SetAlignmentSetting(AlignmentSetting::Dish, {"1,2"}), "");
    ASSERT_EQ(program.SetAlignmentSetting(AlignmentSetting::Band, {"Ka"}), "");
    ASSERT_EQ(program.SetAlignmentSetting(AlignmentSetting::TargetLoss, {"1,5"}), "");
    ASSERT_EQ(program.SetAlignmentSetting(AlignmentSetting::Rates, {"0,5", "", "2"}), "");
    ASSERT_EQ(program.SetAlignmentSetting(AlignmentSetting::Arc, {"-30", "60,5"}), "");
    const AlignmentSettings& s = program.Alignment().Settings();
    EXPECT_EQ(s.dish.diameterM, 1.2);
    EXPECT_EQ(s.dish.frequencyGHz, 20.0);
    EXPECT_EQ(s.targetLossDb, 1.5);
    EXPECT_EQ(s.ratesDegPerTurn, (std::array<double, 3>{0.5, 0.0, 2.0}));
    ASSERT_TRUE(s.arc);
    EXPECT_EQ(s.arc->first, -30.0);
    EXPECT_EQ(s.arc->second, 60.5);
    const Json settings = program.AlignmentTextsJson()["settings"];
    EXPECT_EQ(settings.Dump(false),
              R"j({"arc":["-30","60,5"],"band":"Ka","dish":"1,2","loss":"1,5","rates":["0,5","","2"]})j");
}

// A round from the error window's reference deviations: the report's object
// and the texts the faces show, both from the same round.
TEST_F(AlignmentProgram, MeasuredAgainAddsARoundFromTheErrorWindow) {
    Program program = Made();
    program.Start({});
    EXPECT_FALSE(program.Report().AsObject().count("Alignment"));
    EXPECT_EQ(program.AlignmentTextsJson()["state"].AsString(), "none");
    ASSERT_EQ(program.TypeReferenceDeviations({"0,3", "-0.2", "0.5"}), "");
    ASSERT_EQ(program.SetAlignmentSetting(AlignmentSetting::Rates, {"0,5", "", "2"}), "");
    EXPECT_EQ(program.AlignmentMeasuredAgain("2027-01-01T22:30:00Z"), "");

    const Json a = program.Report()["Alignment"];
    ASSERT_TRUE(a.IsObject());
    EXPECT_NEAR(a["Beamwidth"].AsNumber(), 70.0 * 299792458.0 / 11.7e9 / 0.9, 1e-12);
    EXPECT_EQ(a["TargetLoss"].AsNumber(), 0.5);
    EXPECT_EQ(a["Arc"].Dump(false), "[-30,80]");
    EXPECT_EQ(a["Errors"]["MastTilt"].AsNumber(), 0.0);
    EXPECT_NEAR(a["Errors"]["AxisElevation"].AsNumber(), -1.216, 1e-3);
    EXPECT_NEAR(a["WorstDeviation"].AsNumber(), 0.5, 1e-9);
    EXPECT_FALSE(a["Done"].AsBool());
    EXPECT_TRUE(a["Reliable"].AsBool());
    EXPECT_TRUE(a["SuggestedSatellites"].IsNull());
    EXPECT_EQ(
        a["Actions"].Dump(false),
        R"j([{"Adjust":"AxisElevation","Degrees":1.22,"Text":"Опустите ось на 1.22° (2.4 об.)","Turns":2.4},)j"
        R"j({"Adjust":"Declination","Degrees":-1.02,"Text":"Наклоните зеркало к оси на 1.02° (0.5 об.)",)j"
        R"j("Turns":0.5}])j");

    const Json t = program.AlignmentTextsJson();
    EXPECT_EQ(t["state"].AsString(), "actions");
    EXPECT_EQ(t["headline"].AsString(), "Худшее отклонение 0.50° (потери 0.76 дБ при допустимых 0.5 дБ). "
                                        "Сделайте по порядку:");
    EXPECT_EQ(t["actions"].Dump(false),
              R"j([{"adjust":"AxisElevation","text":"Опустите ось на 1.22° (2.4 об.)"},)j"
              R"j({"adjust":"Declination","text":"Наклоните зеркало к оси на 1.02° (0.5 об.)"}])j");
    EXPECT_EQ(t["rounds"]["rows"].Dump(false),
              R"j([["1","22:30","0.30 / -0.20 / 0.50","-1.22 / -0.03 / 1.02","0.50","0.76",)j"
              R"j("Опустите ось на 1.22° (2.4 об.); Наклоните зеркало к оси на 1.02° (0.5 об.)"]])j");
    EXPECT_EQ(t["chart"]["points"].AsArray().size(), 1u);
}

// The deviations' sign is one rule, the error window's caption and the
// assistant's words alike, and it is the computation's: a dish tilted away
// from the axis (a wider cone) leaves positive deviations, and positive
// deviations are put right by tilting the dish toward the axis.
TEST_F(AlignmentProgram, TheDeviationsSignIsOneRuleAndTheComputations) {
    Program program = Made();
    program.Start({"--errors=0,0,0,0.5"});
    const std::string rule = program.Report()["Form2"]["controls"]["Label11"]["text"].AsString();
    EXPECT_EQ(rule, "+: сигнал сильнее всего, когда зеркало наклонено к оси; −: от оси");
    const std::string how = program.AlignmentTextsJson()["howToMeasure"].AsString();
    EXPECT_NE(how.find(rule), std::string::npos) << how;
    for (const char* edit : {"EditReper1", "EditReper2", "EditReper3"})
        EXPECT_EQ(program.Report()["Form2"]["controls"][edit]["text"].AsString(), "0.5") << edit;
    const struct {
        const char* typed;
        const char* action;
    } cases[] = {{"0.5", "Наклоните зеркало к оси на 0.50°"}, {"-0.5", "Наклоните зеркало от оси на 0.50°"}};
    for (const auto& c : cases) {
        ASSERT_EQ(program.TypeReferenceDeviations({c.typed, c.typed, c.typed}), "");
        const Json actions = program.AlignmentTextsJson()["actions"];
        ASSERT_EQ(actions.AsArray().size(), 1u) << actions.Dump();
        EXPECT_EQ(actions.AsArray()[0]["text"].AsString(), c.action);
    }
}

// Which way a positive mast tilt leans the mast's top, as this site's axis
// makes it, beside the level's field: both ways occur.
TEST_F(AlignmentProgram, TheMastTiltsSignFollowsTheSitesAxis) {
    const std::vector<std::vector<std::string>> sites = {
        {},
        {"b=-33,54", "l=18,24", "s1=68.5", "s2=20", "s3=-30"},
        {"b=60", "l=-100", "s1=-60", "s2=-100", "s3=-140"},
        {"b=-10", "l=0", "s1=30", "s2=0", "s3=-30"},
    };
    int east = 0;
    int west = 0;
    for (const auto& site : sites) {
        Program program = Made();
        program.Start(site);
        const bool leansEast = PositiveMastTiltLeansEast(GeometryOf(program.Main()));
        (leansEast ? east : west) += 1;
        EXPECT_EQ(program.AlignmentTextsJson()["mastTiltSign"].AsString(),
                  leansEast ? "Наклон мачты +: верх мачты к востоку; −: к западу"
                            : "Наклон мачты +: верх мачты к западу; −: к востоку")
            << (site.empty() ? "start-up" : site[0]);
    }
    EXPECT_GT(east, 0);
    EXPECT_GT(west, 0);
}

// A setting changed after the rounds: every round is assessed afresh with it.
TEST_F(AlignmentProgram, RoundsAreAssessedAfreshWhenASettingChanges) {
    Program program = Made();
    program.Start({"--reference=0.3,-0.2,0.5"});
    ASSERT_EQ(program.AlignmentMeasuredAgain("2027-01-01T22:30:00Z"), "");
    EXPECT_FALSE(program.Report()["Alignment"]["Done"].AsBool());
    ASSERT_EQ(program.SetAlignmentSetting(AlignmentSetting::TargetLoss, {"1"}), "");
    EXPECT_TRUE(program.Report()["Alignment"]["Done"].AsBool());
    const Json t = program.AlignmentTextsJson();
    EXPECT_EQ(t["state"].AsString(), "done");
    EXPECT_EQ(t["headline"].AsString(),
              "Готово: дуга в пределах допуска (худшие потери 0.76 дБ при допустимых 1 дБ). "
              "Больше ничего крутить не нужно.");
    EXPECT_EQ(program.Report()["Alignment"]["Actions"].Dump(false), "[]");
}

// The mast tilt is the error window's first error; the measured deviations
// stay and are fitted again with it.
TEST_F(AlignmentProgram, TheMastTiltKeepsTheMeasuredDeviations) {
    Program program = Made();
    program.Start({"--reference=0.3,-0.2,0.5"});
    ASSERT_EQ(program.SetAlignmentSetting(AlignmentSetting::MastTilt, {"0,4"}), "");
    EXPECT_NEAR(program.Errors().MastTilt * 57.29577951308232, 0.4, 1e-12);
    const Json model = program.Report()["Form2"]["model"];
    EXPECT_NEAR(model["ReferenceDeviation"].AsArray()[2].AsNumber() * 57.29577951308232, 0.5, 1e-6);
    ASSERT_EQ(program.AlignmentMeasuredAgain("2027-01-01T22:40:00Z"), "");
    const Json a = program.Report()["Alignment"];
    EXPECT_NEAR(a["Errors"]["MastTilt"].AsNumber(), 0.4, 1e-12);
    EXPECT_EQ(a["Actions"].AsArray().at(0)["Adjust"].AsString(), "MastTilt");
}

// Rounds measured against other satellites are another installation.
TEST_F(AlignmentProgram, AnotherGeometryStartsTheRoundsAfresh) {
    Program program = Made();
    // Deviations given at the start are the first round.
    program.Start({"--reference=0.3,-0.2,0.5"});
    EXPECT_EQ(program.Alignment().Rounds().size(), 1u);
    ASSERT_EQ(program.AlignmentMeasuredAgain("2027-01-01T22:35:00Z"), "");
    EXPECT_EQ(program.Alignment().Rounds().size(), 2u);
    program.CloseErrorWindow();
    program.TypeSatellite(Side::Left, "75");
    ASSERT_TRUE(program.OpenErrorWindow());
    ASSERT_EQ(program.AlignmentMeasuredAgain("2027-01-01T22:50:00Z"), "");
    EXPECT_EQ(program.Alignment().Rounds().size(), 1u);
    program.AlignmentNewInstallation();
    EXPECT_TRUE(program.Alignment().Rounds().empty());
    // The reopened error window draws from its errors: no deviations to advise on.
    EXPECT_FALSE(program.Report().AsObject().count("Alignment"));
    ASSERT_EQ(program.TypeReferenceDeviations({"0.1", "0", "-0.1"}), "");
    EXPECT_TRUE(program.Report().AsObject().count("Alignment"));
    EXPECT_TRUE(program.Alignment().Rounds().empty());
}

// The assistant's hand-overs open the error window again once it was closed,
// so that a round is measured, and a mast tilt set, against the satellites
// the main window has now.
TEST_F(AlignmentProgram, TheClosedErrorWindowIsOpenedAgainForTheAssistant) {
    const struct {
        const char* what;
        std::string (*act)(Program&);
    } cases[] = {
        {"measured again", [](Program& p) { return p.AlignmentMeasuredAgain("2027-01-01T22:35:00Z"); }},
        {"mast tilt", [](Program& p) { return p.SetAlignmentSetting(AlignmentSetting::MastTilt, {"0,4"}); }},
    };
    for (const auto& c : cases) {
        Program program = Made();
        program.Start({"--reference=0.3,-0.2,0.5"});
        ASSERT_EQ(program.Alignment().Rounds().size(), 1u);
        program.CloseErrorWindow();
        program.TypeSatellite(Side::Left, "75");
        EXPECT_EQ(c.act(program), "") << c.what;
        EXPECT_TRUE(program.Marks()["errorWindowOpen"].AsBool()) << c.what;
        // The error window took the new satellites: its left reference is 75° E.
        EXPECT_NE(program.Report()["Form2"]["controls"]["LabelReper1"]["text"].AsString().find("75"),
                  std::string::npos)
            << c.what;
    }
}

// A round's fitted errors shown on the error window's plot, in hundredths as
// its table gives them; refused while the satellites give no axis.
TEST_F(AlignmentProgram, ARoundsErrorsAreShownOnThePlot) {
    Program program = Made();
    program.Start({"--reference=0.3,-0.2,0.5"});
    ASSERT_EQ(program.Alignment().Rounds().size(), 1u);
    EXPECT_EQ(program.ShowRoundOnPlot(0), "");
    const Json report = program.Report();
    const Json& controls = report["Form2"]["controls"];
    EXPECT_EQ(controls["Edit1"]["text"].AsString(), "0");
    EXPECT_EQ(controls["Edit2"]["text"].AsString(), "-1.22");
    EXPECT_EQ(controls["Edit3"]["text"].AsString(), "-0.03");
    EXPECT_EQ(controls["Edit4"]["text"].AsString(), "1.02");
    EXPECT_EQ(program.ShowRoundOnPlot(1), "");
    program.TypeSatellite(Side::Right, program.Main().Edit1.Text());
    EXPECT_EQ(program.ShowRoundOnPlot(0), Program::NoAxisMessage());
}

// A correction turned the wrong way: named, and undone, in the installer's words.
TEST(AlignmentSessionRounds, AWrongTurnIsNamedAndItsUndoGiven) {
    const AlignmentGeometry g = *GeometryFor(52.1, 29.35, {80.0, 28.2, -30.0});
    ErrorsDeg truth{0.0, 0.0, 0.0, 1.5};
    AlignmentSession session;
    session.Measure(g, *SimulatedDeviationsDeg(g, truth), 0.0, "2027-01-01T10:00:00Z");
    const AlignmentRound& first = session.Last()->assessed;
    ASSERT_EQ(first.actions.size(), 1u);
    EXPECT_EQ(InstructionText(first.actions[0]), "Наклоните зеркало к оси на 1,50°");
    truth[3] -= first.actions[0].degrees; // turned the other way
    session.Measure(g, *SimulatedDeviationsDeg(g, truth), 0.0, "2027-01-01T10:05:00Z");
    const Json t = session.TextsJson();
    ASSERT_EQ(t["warnings"].AsArray().size(), 1u) << t["warnings"].Dump();
    EXPECT_EQ(
        t["warnings"].AsArray()[0].AsString(),
        "Худшее отклонение выросло: последняя поправка (наклонение), вероятно, сделана не в ту сторону. "
        "Отмените её: Наклоните зеркало к оси на 1,50°.");
    EXPECT_EQ(t["rounds"]["rows"].AsArray().size(), 2u);
    EXPECT_EQ(t["rounds"]["rows"].AsArray()[1].AsArray()[1].AsString(), "10:05");
    EXPECT_EQ(t["chart"]["points"].Dump(false).substr(0, 6), "[[1,6.");
}

// The fit is trusted while 0.1° of measuring moves no fitted error by more
// than 0.5°: reference satellites ever closer together (the same deviations
// measured) cross that line, and the warning says so on the unreliable side
// only.
TEST(AlignmentSessionRounds, TheFitIsUnreliableBeyondHalfADegreePerTenth) {
    const struct {
        double spreadDeg; // east and west of 28.2° E
        bool reliable;    // the largest move per 0.1°, for these deviations:
    } cases[] = {
        {14.0, false}, // 2.8°
        {30.0, false}, // 0.63°
        {35.0, true},  // 0.47°
        {40.0, true},  // 0.36°
    };
    for (const auto& c : cases) {
        const AlignmentGeometry g = *GeometryFor(52.1, 29.35, {28.2 + c.spreadDeg, 28.2, 28.2 - c.spreadDeg});
        AlignmentSession session;
        session.Measure(g, {0.3, -0.2, 0.5}, 0.0, "");
        EXPECT_EQ(session.ReportJson()["Reliable"].AsBool(), c.reliable) << c.spreadDeg;
        bool warned = false;
        const Json texts = session.TextsJson();
        for (const Json& warning : texts["warnings"].AsArray())
            warned = warned || warning.AsString().rfind("Спутники стоят близко", 0) == 0;
        EXPECT_EQ(warned, !c.reliable) << c.spreadDeg;
    }
}

// After a round with advice, the next one is called a wrong turn only when
// its worst deviation grew by more than measuring noise (0.02°): not when it
// shrank a little or grew within the noise.
TEST(AlignmentSessionRounds, AWrongTurnIsNamedOnlyWhenTheWorstDeviationGrew) {
    const AlignmentGeometry g = *GeometryFor(52.1, 29.35, {80.0, 28.2, -30.0});
    const struct {
        double changeDeg; // of the worst deviation, 1°, from one round to the next
        bool named;
    } cases[] = {{-0.3, false}, {-0.03, false}, {-0.01, false}, {0.01, false}, {0.03, true}, {0.5, true}};
    for (const auto& c : cases) {
        AlignmentSession session;
        ASSERT_FALSE(session.Measure(g, {0.0, 0.0, 1.0}, 0.0, "").assessed.actions.empty());
        session.Measure(g, {0.0, 0.0, 1.0 + c.changeDeg}, 0.0, "");
        const Json texts = session.TextsJson();
        bool named = false;
        for (const Json& warning : texts["warnings"].AsArray())
            named = named || warning.AsString().rfind("Худшее отклонение выросло", 0) == 0;
        EXPECT_EQ(named, c.named) << c.changeDeg << " " << texts["warnings"].Dump();
    }
}

// Deviations no axis explains: said plainly, and no advice is given.
TEST(AlignmentSessionRounds, DeviationsNoAxisFitsAreSaidSo) {
    const AlignmentGeometry g = *GeometryFor(52.1, 29.35, {80.0, 28.2, -30.0});
    AlignmentSession session;
    session.Measure(g, {25.0, -25.0, 25.0}, 0.0, "");
    const Json t = session.TextsJson();
    EXPECT_EQ(t["state"].AsString(), "noFit");
    EXPECT_EQ(t["headline"].AsString(), "Ошибки установки не объясняют эти отклонения (остаётся 115,26°): "
                                        "проверьте значения, их знаки и спутники.");
    EXPECT_EQ(t["actions"].Dump(false), "[]");
    const Json a = session.ReportJson();
    EXPECT_FALSE(a["Done"].AsBool());
    EXPECT_TRUE(a["WorstDeviation"].IsNull());
    EXPECT_EQ(a["Actions"].Dump(false), "[]");
    EXPECT_EQ(t["rounds"]["rows"].AsArray()[0].AsArray()[1].AsString(), "—");
}

// The page's state carries the assistant's texts.
TEST_F(AlignmentProgram, ThePageStateHasTheAlignmentTexts) {
    Program program = Made();
    program.Start({"--reference=0.3,-0.2,0.5", "--loss=0.2"});
    const Json state = Json::Parse(program.TakePageState("").text).value();
    EXPECT_EQ(state["alignment"]["state"].AsString(), "actions");
    EXPECT_EQ(state["alignment"]["settings"]["loss"].AsString(), "0.2");
    EXPECT_EQ(state["alignment"]["measuredAgain"].AsString(), "Измерено снова");
    EXPECT_EQ(state["sheet"]["alignment"]["rounds"]["rows"].AsArray().size(), 1u);
    // The link gives the settings back.
    bool loss = false;
    for (const auto& [key, value] : program.Link())
        loss = loss || (key == "loss" && value == "0.2");
    EXPECT_TRUE(loss);
}

// The advice follows the deviations as they are typed; "measured again"
// keeps them as a round, and the next ones are judged against it.
TEST_F(AlignmentProgram, TheAdviceFollowsTheTypedDeviationsAndTheRoundsJudgeThem) {
    Program program = Made();
    program.Start({});
    ASSERT_EQ(program.TypeReferenceDeviations({"0", "0", "1.5"}), "");
    const Json first = program.AlignmentTextsJson();
    EXPECT_EQ(first["state"].AsString(), "actions");
    EXPECT_TRUE(first["rounds"]["rows"].AsArray().empty());
    ASSERT_EQ(program.AlignmentMeasuredAgain("2027-01-01T10:00:00Z"), "");
    EXPECT_EQ(program.AlignmentTextsJson()["actions"].Dump(),
              first["actions"].Dump()); // the same advice, kept
    // Worse than before: the last correction is named.
    ASSERT_EQ(program.TypeReferenceDeviations({"0", "0", "2.5"}), "");
    const Json worse = program.AlignmentTextsJson();
    ASSERT_FALSE(worse["warnings"].AsArray().empty());
    EXPECT_EQ(worse["warnings"].AsArray()[0].AsString().rfind("Худшее отклонение выросло", 0), 0u)
        << worse["warnings"].Dump();
    EXPECT_EQ(worse["rounds"]["rows"].AsArray().size(), 1u);
    EXPECT_EQ(program.Report()["Alignment"]["WorstDeviation"].AsNumber() > 2.0, true);
}

} // namespace
