// The program without a face (what the browser's page drives) against the
// desktop program: for the same presets, options and language, the same
// report, text for text and number for number; the link's rules; a link made
// from a state giving that state back.
#include "core/program.h"
#include "platform/language.h"
#include "base/number_text.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const CalendarDate Today{2026, 12, 16};

Json Forms() {
    QFile file(HELVARIN_FORMS_JSON);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return Json::Parse(file.readAll().toStdString()).value_or(Json());
}

// The desktop's --report=json, in the language's words and separator.
std::optional<Json> DesktopReport(const std::vector<std::string>& arguments, Language language) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_MESSAGES", "LANG"})
        env.remove(name);
    env.insert("LC_ALL", language == Language::Russian ? "ru_RU.UTF-8" : "C");
    QStringList list{"--report=json", "--lang=" + QString(language == Language::Russian ? "ru" : "en")};
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(HELVARIN_EXECUTABLE, list);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return std::nullopt;
    return Json::Parse(process.readAllStandardOutput().toStdString());
}

// Both faces' language: the words through the catalogue, the separator the
// desktop's locale has.
class FaceLanguage {
public:
    explicit FaceLanguage(Language language) : previous_(LanguageInUse()), separator_(DecimalSeparator()) {
        UseLanguage(language);
        SetDecimalSeparator(language == Language::Russian ? ',' : '.');
    }
    ~FaceLanguage() {
        UseLanguage(previous_);
        SetDecimalSeparator(separator_);
    }

private:
    Language previous_;
    char separator_;
};

// Where two reports differ (the list's padded texts aside), one line each.
void Compare(const Json& a, const Json& b, const std::string& path, std::vector<std::string>& out) {
    if (a.IsObject() && b.IsObject()) {
        for (const auto& [key, value] : a.AsObject()) {
            if (!b.AsObject().count(key)) {
                out.push_back(path + "/" + key + ": only in the first");
                continue;
            }
            // The lists' rows are padded to the face's font.
            if (key == "text" && path.find("/ComboBox") != std::string::npos &&
                path.find("ComboBoxTochost") == std::string::npos)
                continue;
            Compare(value, b[key], path + "/" + key, out);
        }
        for (const auto& [key, value] : b.AsObject()) {
            if (!a.AsObject().count(key))
                out.push_back(path + "/" + key + ": only in the second");
        }
    } else if (a.IsArray() && b.IsArray()) {
        if (a.AsArray().size() != b.AsArray().size()) {
            out.push_back(path + ": lengths differ");
            return;
        }
        for (std::size_t i = 0; i < a.AsArray().size(); ++i)
            Compare(a.AsArray()[i], b.AsArray()[i], path + "/" + std::to_string(i), out);
    } else if (a.IsNumber() && b.IsNumber()) {
        if (std::fabs(a.AsNumber() - b.AsNumber()) > 1e-12)
            out.push_back(path + ": " + JsonNumber(a.AsNumber()) + " against " + JsonNumber(b.AsNumber()));
    } else if (a.Dump(false) != b.Dump(false)) {
        out.push_back(path + ": " + a.Dump(false) + " against " + b.Dump(false));
    }
}

struct FaceCase {
    std::vector<std::string> arguments;
};

const FaceCase FaceCases[] = {
    {{}},
    {{"s1=13", "s2=19.2", "s3=-0,8", "b=-33,55", "l=151,12"}},
    {{"--errors=0,0,0,0.5", "--step=0.1"}},
    {{"--reference=0.5,0.5,0.5", "--thresholds=0.2,0.5"}},
    {{"s1=28,2", "s2=28.2"}},      // two satellites at one longitude: no axis
    {{"b=75", "l=29"}},            // satellites below the horizon
    {{"b=0,-30", "l=0,-8", "--errors=1,-0.5,0.3,0"}}, // below one degree, south and west
    {{"s1=abc", "x=5", "S3=-61.5"}}, // presets ignored and taken
};

TEST(ProgramFace, TheReportIsTheDesktopsForTheSamePresetsOptionsAndLanguage) {
    const Json forms = Forms();
    ASSERT_TRUE(forms["TForm1"].IsObject()) << HELVARIN_FORMS_JSON;
    for (const Language language : {Language::English, Language::Russian}) {
        for (const FaceCase& c : FaceCases) {
            std::vector<std::string> arguments = c.arguments;
            arguments.push_back("--date=2026-12-16");
            const auto desktop = DesktopReport(arguments, language);
            ASSERT_TRUE(desktop.has_value());
            FaceLanguage face(language);
            Program program(forms, HELVARIN_MAGNETIC_DIR, Today);
            const StartOutcome outcome = program.Start(arguments);
            EXPECT_FALSE(outcome.refusal.has_value());
            std::vector<std::string> differences;
            Compare(program.Report(), *desktop, "", differences);
            std::string list;
            for (const std::string& d : differences)
                list += "\n  " + d;
            EXPECT_TRUE(differences.empty()) << (language == Language::Russian ? "ru" : "en") << " "
                                             << arguments.front() << ":" << list;
        }
    }
}

TEST(ProgramFace, ALinkGivesItsPresetsAndOptionsAndNotesWhatItCannotTake) {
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
TEST(ProgramFace, ARefusedOptionIsLeftOutAndTheRestIsTaken) {
    const FaceLanguage face(Language::English);
    struct Refused {
        std::vector<std::string> arguments;
        std::string reason;
        std::string date;
    } cases[] = {
        {{"s1=13", "--errors=1,2", "--date=2027-01-02"}, "--errors", "2027-01-02"},   // malformed
        {{"s1=13", "--step=0.1", "--errors=45,0,0,0", "--date=2027-01-02"}, "30", "2027-01-02"}, // beyond reach
        {{"s1=13", "--thresholds=2,1"}, "", "2026-12-16"},    // the window would correct them
        {{"s1=13", "--date=2026-02-30"}, "--date", "2026-12-16"}, // no such day
        {{"s1=13", "--date=0000-01-01"}, "from 1900-01-01 to 2100-12-31", "2026-12-16"}, // beyond the model
        {{"s1=13", "--step=1e-8", "--errors=0,0,0,0.5"}, "the smallest step is 1e-07", "2026-12-16"},
        {{"s1=13", "--errors=-1e308,0,0,0"}, "-1e+308", "2026-12-16"}, // beyond the reach, however far
    };
    for (const Refused& c : cases) {
        Program program(Forms(), HELVARIN_MAGNETIC_DIR, Today);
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
TEST(ProgramFace, TheLinkOfAStateGivesThatStateBack) {
    const FaceLanguage face(Language::English);
    Program program(Forms(), HELVARIN_MAGNETIC_DIR, Today);
    program.Start({});
    program.PickSatellite(0, 40);
    program.StepSatellite(1, -1);
    program.TypeSatellite(2, "-61,5"); // either separator is the decimal one
    program.TypeSatellite(2, "-61.5");
    ASSERT_TRUE(program.SetSiteDegrees(-0.25, -0.1333));
    ASSERT_TRUE(program.OpenErrorWindow());
    program.PickStep(0);
    for (int i = 0; i < 7; ++i)
        program.StepError("UpDown2", +1);
    program.StepError("UpDown4", -1);
    program.TypeThreshold(0, "0.25");
    program.SetDate({2027, 3, 1});
    using Query = std::vector<std::pair<std::string, std::string>>;
    // The start-up's satellites are left out: a preset would rewrite "80,0" as "80".
    Program start(Forms(), HELVARIN_MAGNETIC_DIR, Today);
    start.Start({});
    EXPECT_EQ(start.LinkQuery(), (Query{{"b", "52.6"}, {"l", "29.21"}}));
    // A preset of the start's value is kept: its edit shows "-30", not "-30,0".
    Program preset(Forms(), HELVARIN_MAGNETIC_DIR, Today);
    preset.Start({"s3=-30.0"});
    EXPECT_EQ(preset.LinkQuery(), (Query{{"s3", "-30"}, {"b", "52.6"}, {"l", "29.21"}}));

    Query query = program.LinkQuery();
    EXPECT_EQ(query[3], (std::pair<std::string, std::string>{"b", "0.-15"}));
    EXPECT_EQ(query[4], (std::pair<std::string, std::string>{"l", "0.-8"}));

    Program again(Forms(), HELVARIN_MAGNETIC_DIR, Today);
    const StartOutcome outcome = again.Start(ArgumentsOfLink(query).arguments);
    EXPECT_FALSE(outcome.refusal.has_value()) << *outcome.refusal;
    EXPECT_TRUE(outcome.notes.empty());
    const Json a = program.Report();
    const Json b = again.Report();
    for (const char* form : {"Form1", "Form2"}) {
        std::vector<std::string> differences;
        Compare(a[form]["model"], b[form]["model"], form, differences);
        Compare(a[form]["controls"], b[form]["controls"], form, differences);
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
TEST(ProgramFace, ThePagesNoticeNamesWhatWasTakenOtherwiseThanWrittenOrRepeated) {
    const FaceLanguage face(Language::English);
    Program program(Forms(), HELVARIN_MAGNETIC_DIR, Today);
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
    const std::vector<std::string> expected{"'s1=13.99' taken as 13.9",
                                            "'b=52,123' taken as 52,12",
                                            "'l=29,21,5' taken as 29,21",
                                            "'s2=0x10' taken as 16",
                                            "'s1=13.99' repeated: 's1=14', given last, is in force",
                                            "'--step=0.1' repeated: '--step=1', given last, is in force"};
    EXPECT_EQ(outcome.notes, expected);
    const Json model = program.Report()["Form1"]["model"];
    EXPECT_EQ(model["SatLongitude"].AsArray()[0].AsNumber(), 14.0);
    EXPECT_EQ(model["SatLongitude"].AsArray()[1].AsNumber(), 16.0);
    EXPECT_EQ(model["SatLongitude"].AsArray()[2].AsNumber(), -30.0);
    EXPECT_EQ(program.Report()["Form2"]["model"]["SliderStep"].AsNumber(), 1.0);
}

// Typed on the page, values go through the options' rules: beyond the reach
// at either end is refused, however far.
TEST(ProgramFace, TypedErrorsAndDeviationsBeyondTheReachAreRefused) {
    const FaceLanguage face(Language::English);
    Program program(Forms(), HELVARIN_MAGNETIC_DIR, Today);
    program.Start({});
    for (const double value : {30.5, -30.5, 1e307, -1e307, 1.7e308, -1.7e308}) {
        EXPECT_NE(program.SetErrors({0, value, 0, 0}).find("beyond the up-downs' reach"), std::string::npos) << value;
        EXPECT_NE(program.SetReferenceDeviations({0, 0, value}).find("beyond the up-downs' reach"), std::string::npos)
            << value;
    }
    EXPECT_EQ(program.Report()["Form2"]["model"]["AxisElevationError"].AsNumber(), 0.0);
    EXPECT_EQ(program.SetErrors({-30, 30, -30, 30}), "");
}

// Below one degree west the minus is all that tells west from east: the link
// keeps it for a satellite and for the site, and a reload gives it back.
TEST(ProgramFace, TheLinkKeepsTheMinusOfALongitudeBelowOneDegree) {
    const FaceLanguage face(Language::English);
    Program program(Forms(), HELVARIN_MAGNETIC_DIR, Today);
    program.Start({});
    program.TypeSatellite(2, "-0.8");
    ASSERT_TRUE(program.SetSiteDegrees(52.1, -0.5));
    using Query = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(program.LinkQuery(), (Query{{"s3", "-0.8"}, {"b", "52.6"}, {"l", "0.-30"}}));
    Program again(Forms(), HELVARIN_MAGNETIC_DIR, Today);
    again.Start(ArgumentsOfLink(program.LinkQuery()).arguments);
    const Json model = again.Report()["Form1"]["model"];
    EXPECT_EQ(model["SatLongitude"].AsArray()[2].AsNumber(), -0.8);
    EXPECT_NEAR(model["SiteLongitude"].AsNumber(), -0.5 * 3.14159265358979323846 / 180, 1e-15);
}

// The error search, once opened, stays in the link after its window closes:
// its step, thresholds and errors are part of the state a reload gives back.
TEST(ProgramFace, TheLinkKeepsTheErrorSearchOnceItsWindowIsClosed) {
    const FaceLanguage face(Language::English);
    Program program(Forms(), HELVARIN_MAGNETIC_DIR, Today);
    program.Start({});
    ASSERT_TRUE(program.OpenErrorWindow());
    program.PickStep(0);
    for (int i = 0; i < 3; ++i)
        program.StepError("UpDown3", -1);
    program.TypeThreshold(1, "2");
    program.CloseErrorWindow();
    using Query = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(program.LinkQuery(), (Query{{"b", "52.6"},
                                          {"l", "29.21"},
                                          {"step", "0.01"},
                                          {"thresholds", "0.3,2"},
                                          {"errors", "0,0,-0.03,0"}}));
    Program again(Forms(), HELVARIN_MAGNETIC_DIR, Today);
    EXPECT_FALSE(again.Start(ArgumentsOfLink(program.LinkQuery()).arguments).refusal.has_value());
    std::vector<std::string> differences;
    Compare(program.Report()["Form2"]["model"], again.Report()["Form2"]["model"], "Form2", differences);
    EXPECT_TRUE(differences.empty()) << differences.front();
}

TEST(ProgramFace, TheErrorWindowOpensOnlyWithAnAxisAndTakesItsEventsOnlyWhileOpen) {
    const FaceLanguage face(Language::English);
    Program program(Forms(), HELVARIN_MAGNETIC_DIR, Today);
    program.Start({"s1=28.2", "s2=28.2"});
    EXPECT_FALSE(program.OpenErrorWindow());
    EXPECT_FALSE(program.StepError("UpDown1", 1));
    program.PickSatellite(1, 0);
    ASSERT_TRUE(program.OpenErrorWindow());
    EXPECT_TRUE(program.StepError("UpDown1", 1));
    EXPECT_FALSE(program.StepError("UpDownNone", 1));
    EXPECT_EQ(program.Report()["Form2"]["controls"]["Edit1"]["text"].AsString(), "0.1");
    program.CloseErrorWindow();
    EXPECT_FALSE(program.StepError("UpDown1", 1));
    EXPECT_FALSE(program.SetSiteDegrees(91, 0));
    EXPECT_EQ(program.SetErrors({0, std::nan(""), 0, 0}),
              "The number is not valid: a letter was typed, or a point and a comma were mixed up.");
    EXPECT_FALSE(program.SetSiteDegrees(0, std::nan("")));
}

} // namespace

// The page's date box takes the dates the sheet is made for and no other: a
// date outside them leaves the date in force (and the link) as it was.
TEST(ProgramFace, TheSheetsDateStaysWithinTheYearsOfTheModelAndTheSun) {
    const FaceLanguage face(Language::English);
    Program program(Forms(), HELVARIN_MAGNETIC_DIR, Today);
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
    EXPECT_EQ(program.LinkQuery().back(), (Query::value_type{"date", "2027-03-01"}));
}
