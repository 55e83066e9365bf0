// The page's link read as the program's arguments (the keys it knows, the
// notes on the rest; a link longer than any state is left out as a whole
// with one note, and a note names a long value by its start only), and the
// link of a state, which gives that state back.
#include "core/startup/link.h"
#include "core/program.h"
#include "program_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Query = std::vector<std::pair<std::string, std::string>>;

// "s1=13&x=<filler>": `length` characters in all.
Query LinkOfLength(std::size_t length) {
    return {{"s1", "13"}, {"x", std::string(length - std::string("s1=13&x=").size(), 'y')}};
}

TEST(Link, ALinkLongerThanAnyStateIsLeftOutWithOneNote) {
    struct Case {
        Query query;
        std::string length;
    } cases[] = {
        {LinkOfLength(4097), "4097"},
        {{{"s1", std::string(100000, '1')}}, "100003"},
        {{{"lang", "en"}, {"s1", "13"}, {"errors", std::string(5000, ',')}}, "5021"},
        // Characters, not bytes: 2100 two-byte letters are 2100 characters.
        {{{"b", "52"}, {"я", [] {
              std::string text;
              for (int i = 0; i < 2100; ++i)
                  text += "я";
              return text;
          }() + std::string(2000, 'z')}}, "4107"},
    };
    for (const Case& c : cases) {
        const LinkArguments link = ArgumentsOfLink(c.query);
        EXPECT_TRUE(link.arguments.empty()) << c.length;
        EXPECT_FALSE(link.language.has_value()) << c.length;
        ASSERT_EQ(link.notes.size(), 1u) << c.length;
        EXPECT_EQ(link.notes[0], "ссылка длиннее любого состояния программы (" + c.length +
                                     " знаков, не более 4096): она пропущена целиком");
    }
}

TEST(Link, ALinkOfTheLongestLengthIsRead) {
    const LinkArguments link = ArgumentsOfLink(LinkOfLength(4096));
    EXPECT_EQ(link.arguments, std::vector<std::string>{"s1=13"});
    ASSERT_EQ(link.notes.size(), 1u);
    EXPECT_EQ(link.notes[0].find("'x=" + std::string(38, 'y') + "…' пропущен: ссылка знает"), 0u) << link.notes[0];
}

// A value's first 40 characters and "…"; a value of 40 characters is named whole.
TEST(Link, TheLinkNotesNameALongValueByItsStart) {
    struct Case {
        Query query;
        std::string note;
    } cases[] = {
        {{{"lang", std::string(40 - 5, 'd')}}, "'lang=" + std::string(35, 'd') + "': язык — ru или en"},
        {{{"lang", std::string(36, 'd')}}, "'lang=" + std::string(35, 'd') + "…': язык — ru или en"},
        {{{"lang", "дд" + std::string(500, 'd')}}, "'lang=дд" + std::string(33, 'd') + "…': язык — ru или en"},
    };
    for (const Case& c : cases) {
        const LinkArguments link = ArgumentsOfLink(c.query);
        EXPECT_EQ(link.notes, std::vector<std::string>{c.note});
    }
}

// The program's own notes and refusal on what it was given name a long value
// by its first 40 characters, as the link's do.
TEST(Link, TheProgramsNotesNameALongValueByItsStart) {
    const std::string digits(3000, '7');
    const std::string shown = std::string(38, '7') + "…";
    struct Case {
        std::vector<std::string> arguments;
        bool refused;
    } cases[] = {
        {{"s1=" + digits + "x"}, false},
        {{"--errors=1," + digits}, true},
    };
    for (const Case& c : cases) {
        Program program(Json(), HELVARIN_MAGNETIC_DATA_DIR, CalendarDate{2026, 12, 16});
        const StartOutcome outcome = program.Start(c.arguments);
        std::vector<std::string> said = outcome.notes;
        if (outcome.refusal)
            said.push_back(*outcome.refusal);
        EXPECT_EQ(outcome.refusal.has_value(), c.refused) << c.arguments.back().substr(0, 20);
        ASSERT_EQ(said.size(), 1u) << c.arguments.back().substr(0, 20);
        EXPECT_EQ(said[0].find(digits.substr(0, 41)), std::string::npos) << said[0].substr(0, 200);
        EXPECT_NE(said[0].find(shown), std::string::npos) << said[0].substr(0, 200);
        EXPECT_LT(said[0].size(), 400u) << said[0].substr(0, 200);
    }
}

// An option the link was read as is named in the notes as the link wrote it,
// never by the command line's spelling.
TEST(Link, TheProgramNamesAnOptionAsTheLinkWroteIt) {
    struct Case {
        std::vector<std::string> arguments;
        std::string said;
    } cases[] = {
        {{"--step=0.5", "--errors=50,0,0,0"},
         "errors=50,0,0,0: 50 лежит за пределами хода движков, +-30 градуса при шаге 0.5"},
        {{"--thresholds=2,1"},
         "thresholds=2,1: Для дальнейшего увеличения зеленой зоны сначала увеличьте розовую зону."},
        {{"--errors=1,2"}, "'errors=1,2': ожидаются 4 числа T,E,A,D, записанные с точкой и через запятую"},
    };
    for (const Case& c : cases) {
        Program program(Json(), HELVARIN_MAGNETIC_DATA_DIR, CalendarDate{2026, 12, 16});
        const StartOutcome outcome = program.Start(c.arguments);
        std::vector<std::string> said = outcome.notes;
        if (outcome.refusal)
            said.push_back(*outcome.refusal);
        EXPECT_EQ(said, std::vector<std::string>{c.said}) << c.arguments.back();
    }
    EXPECT_EQ(InLinkWords("'--date=x' and --date=x, --dates=y", {"--date=x", "s1=13", "--flag"}),
              "'date=x' and date=x, --dates=y");
}

using LinkOfAState = ProgramWithForms;

TEST(Link, ALinkGivesItsPresetsAndOptionsAndNotesWhatItCannotTake) {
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
// b= and l= are degrees and minutes: a value pasted from a map in decimal
// degrees is named with the lat= or lon= that was meant; lat= and lon= are
// taken as the command line takes them.
TEST(Link, DecimalDegreesAreTakenAsLatAndLonAndNamedWhereWrittenAsMinutes) {
    const LinkArguments link =
        ArgumentsOfLink({{"b", "48.1374"}, {"l", "52.60"}, {"b", "52.59"}, {"Lat", "48,1374"}, {"lon", "-0.8"}});
    EXPECT_EQ(link.arguments,
              (std::vector<std::string>{"b=48.1374", "l=52.60", "b=52.59", "Lat=48,1374", "lon=-0.8"}));
    EXPECT_EQ(link.notes,
              (std::vector<std::string>{
                  "'b=48.1374' - это градусы и минуты; десятичные градусы записываются так: lat=48.1374",
                  "'l=52.60' - это градусы и минуты; десятичные градусы записываются так: lon=52.60"}));
}

// The state after events, written as a link and read back, is the same state.
TEST_F(LinkOfAState, TheLinkOfAStateGivesThatStateBack) {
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
    EXPECT_EQ(start.Link(), (Query{{"lat", "52.1"}, {"lon", "29.35"}}));
    // A preset of the start's value is kept: its edit shows "-30", not "-30,0".
    Program preset = Made();
    preset.Start({"s3=-30.0"});
    EXPECT_EQ(preset.Link(), (Query{{"s3", "-30"}, {"lat", "52.1"}, {"lon", "29.35"}}));

    Query query = program.Link();
    EXPECT_EQ(query[3], (std::pair<std::string, std::string>{"lat", "-0.25"}));
    EXPECT_EQ(query[4], (std::pair<std::string, std::string>{"lon", "-0.13"}));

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
// Below one degree west the minus is all that tells west from east: the link
// keeps it for a satellite and for the site, and a reload gives it back.
TEST_F(LinkOfAState, TheLinkKeepsTheMinusOfALongitudeBelowOneDegree) {
    Program program = Made();
    program.Start({});
    program.TypeSatellite(Side::Right, "-0.8");
    ASSERT_TRUE(program.SetSiteDegrees(52.1, -0.5));
    using Query = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(program.Link(), (Query{{"s3", "-0.8"}, {"lat", "52.1"}, {"lon", "-0.5"}}));
    Program again = Made();
    again.Start(ArgumentsOfLink(program.Link()).arguments);
    const Json model = again.Report()["Form1"]["model"];
    EXPECT_EQ(model["SatLongitude"].AsArray()[2].AsNumber(), -0.8);
    EXPECT_NEAR(model["SiteLongitude"].AsNumber(), -0.5 * 3.14159265358979323846 / 180, 1e-15);
}
// The error search, once opened, stays in the link after its window closes:
// its step, thresholds and errors are part of the state a reload gives back.
TEST_F(LinkOfAState, TheLinkKeepsTheErrorSearchOnceItsWindowIsClosed) {
    Program program = Made();
    program.Start({});
    ASSERT_TRUE(program.OpenErrorWindow());
    program.PickStep(0);
    for (int i = 0; i < 3; ++i)
        program.StepError(ErrorInput::AxisAzimuth, -1);
    program.TypeThreshold(Zone::Pink, "2");
    program.CloseErrorWindow();
    using Query = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(program.Link(), (Query{{"lat", "52.1"},
                                          {"lon", "29.35"},
                                          {"step", "0.01"},
                                          {"thresholds", "0.3,2"},
                                          {"errors", "0,0,-0.03,0"}}));
    Program again = Made();
    EXPECT_FALSE(again.Start(ArgumentsOfLink(program.Link()).arguments).refusal.has_value());
    std::vector<std::string> differences;
    ReportDifferences(program.Report()["Form2"]["model"], again.Report()["Form2"]["model"], "Form2", differences);
    EXPECT_TRUE(differences.empty()) << differences.front();
}

// Every value a link carries comes back exactly as it was written from: a
// table of states made by the user's events, each written as a link, read
// back into a new program, and compared number for number (no tolerance).
TEST_F(LinkOfAState, EveryValueTheLinkCarriesComesBackExactly) {
    const struct {
        const char* name;
        std::vector<std::string> start;
        std::function<void(Program&)> events;
    } states[] = {
        {"satellites typed finer than tenths",
         {},
         [](Program& p) {
             p.TypeSatellite(Side::Left, "13.99");
             p.TypeSatellite(Side::Centre, "0,85 W");
             p.TypeSatellite(Side::Right, "-179.95");
         }},
        {"a satellite stepped and one picked", {}, [](Program& p) {
             p.TypeSatellite(Side::Left, "13.99");
             p.StepSatellite(Side::Left, 1);
             p.PickSatellite(Side::Right, 40);
         }},
        {"London, below one degree west", {}, [](Program& p) { ASSERT_TRUE(p.SetSiteDegrees(51.5, -7.0 / 60)); }},
        {"just south of the equator", {}, [](Program& p) { ASSERT_TRUE(p.SetSiteDegrees(-1.0 / 60, 179.99)); }},
        {"errors typed to the hundredth of a step",
         {},
         [](Program& p) {
             ASSERT_TRUE(p.OpenErrorWindow());
             p.PickStep(0);
             EXPECT_EQ(p.TypeErrors({"0.123", "-1.37", "2.5", "0.05"}), "");
             p.TypeThreshold(Zone::Green, "0.25");
             p.TypeThreshold(Zone::Pink, "1.5");
         }},
        {"deviations fitted with the mast's lean",
         {"--date=2027-03-01", "--utc-offset=+05:30"},
         [](Program& p) {
             ASSERT_TRUE(p.OpenErrorWindow());
             EXPECT_EQ(p.TypeReferenceDeviations({"0.4", "-0.2", "0.33"}), "");
             EXPECT_EQ(p.SetAlignmentSetting(AlignmentSetting::MastTilt, {"0.7"}), "");
         }},
        {"the assistant's settings",
         {},
         [](Program& p) {
             EXPECT_EQ(p.SetAlignmentSetting(AlignmentSetting::Dish, {"1.2"}), "");
             EXPECT_EQ(p.SetAlignmentSetting(AlignmentSetting::Band, {"12.75"}), "");
             EXPECT_EQ(p.SetAlignmentSetting(AlignmentSetting::TargetLoss, {"0.35"}), "");
             EXPECT_EQ(p.SetAlignmentSetting(AlignmentSetting::Rates, {"0.5", "0", "2.25"}), "");
             EXPECT_EQ(p.SetAlignmentSetting(AlignmentSetting::Arc, {"-30.5", "60"}), "");
         }},
        {"a named band", {}, [](Program& p) {
             EXPECT_EQ(p.SetAlignmentSetting(AlignmentSetting::Band, {"Ka"}), "");
         }},
    };
    for (const auto& state : states) {
        Program program = Made();
        ASSERT_FALSE(program.Start(state.start).refusal.has_value()) << state.name;
        state.events(program);
        const LinkQuery link = program.Link();
        std::string written;
        for (const auto& [key, value] : link)
            written += key + "=" + value + "&";
        Program again = Made();
        const LinkArguments arguments = ArgumentsOfLink(link);
        EXPECT_TRUE(arguments.notes.empty()) << state.name;
        const StartOutcome outcome = again.Start(arguments.arguments);
        EXPECT_FALSE(outcome.refusal.has_value()) << state.name << ": " << written;
        EXPECT_TRUE(outcome.notes.empty()) << state.name << ": " << written << " " << outcome.notes.front();
        std::vector<std::string> differences;
        const Json a = program.Report();
        const Json b = again.Report();
        for (const char* part : {"Form1", "Form2", "Sheet", "Alignment"})
            ReportDifferences(a[part]["model"].IsObject() ? a[part]["model"] : a[part],
                              b[part]["model"].IsObject() ? b[part]["model"] : b[part], part, differences, 0.0);
        std::string list;
        for (const std::string& d : differences)
            list += "\n  " + d;
        EXPECT_TRUE(differences.empty()) << state.name << ": " << written << list;
        EXPECT_EQ(again.Link(), link) << state.name;
    }
}

} // namespace
