// The report code on its own: option parsing, and the JSON text the reports
// are written in (its number form and its layout).
#include "app/options.h"
#include "core/ground/json.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>

namespace {

// --- options -------------------------------------------------------------------

struct OptionCase {
    // Holds only what follows the program's name; the empty list stands for a start with no
    // arguments.
    std::vector<std::string> arguments;
    RunMode mode;
};

// Has its own name beside the plain ParseOptions tests below, because googletest refuses one suite
// whose tests use different fixture classes.
class ParseOptionsTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(ParseOptionsTest, ModeFromTheProgramsOwnOptions) {
    // Only the mode is compared, so a row expecting Error says nothing of the message; the next
    // test checks the wording.
    EXPECT_EQ(ParseOptions(GetParam().arguments).mode, GetParam().mode);
}

// The rows fix which option wins. Among several --report the last one counts, Version beats a
// report, and Help beats both wherever it stands. One unknown or malformed option gives Error even
// next to --help. A plot alone gives FilesOnly, but with a report the report's mode stays. Presets
// and arguments with a single dash, such as -platform, leave the mode alone, except for -h. Option
// names are case-sensitive: --Report is an Error.
INSTANTIATE_TEST_SUITE_P(Arguments, ParseOptionsTest,
                         ::testing::Values(OptionCase{{}, RunMode::Window},
                                           OptionCase{{"s1=13", "B=-33,55", "x=5"}, RunMode::Window},
                                           OptionCase{{"-platform", "offscreen", "-5"}, RunMode::Window},
                                           OptionCase{{"--report", "s1=13"}, RunMode::TextReport},
                                           OptionCase{{"--report=text"}, RunMode::TextReport},
                                           OptionCase{{"--report", "--report=json"}, RunMode::JsonReport},
                                           OptionCase{{"--report=json", "--report"}, RunMode::TextReport},
                                           OptionCase{{"--report", "--version"}, RunMode::Version},
                                           OptionCase{{"--version", "--help"}, RunMode::Help},
                                           OptionCase{{"-h"}, RunMode::Help},
                                           OptionCase{{"s1=13", "-h", "--report"}, RunMode::Help},
                                           OptionCase{{"--help", "--nonsense"}, RunMode::Error},
                                           OptionCase{{"--report=", "s1=13"}, RunMode::Error},
                                           OptionCase{{"--Report"}, RunMode::Error},
                                           OptionCase{{"--errors=1,2,3,4"}, RunMode::Window},
                                           OptionCase{{"--plot=a.png", "--step=1"}, RunMode::FilesOnly},
                                           OptionCase{{"--plot=a.png", "--report"}, RunMode::TextReport},
                                           OptionCase{{"--report=json", "--plot=a"}, RunMode::JsonReport},
                                           OptionCase{{"--help", "--step=0,5"}, RunMode::Error},
                                           OptionCase{{"--Step=1"}, RunMode::Error}));

TEST(ParseOptions, TheErrorNamesTheOptionInTheLanguageInUse) {
    // The language set here outlasts the call and decides the text of every message below, so a
    // test that compares messages has to choose its language first. ASSERT stops the test, since
    // in the wrong language each comparison would fail for the same reason.
    ASSERT_TRUE(UseLanguage(Language::English));
    EXPECT_EQ(ParseOptions({"s1=1", "--plots=a"}).error, "unknown option '--plots=a'");
    EXPECT_EQ(ParseOptions({"--plot"}).error, "'--plot' needs a value: --plot=FILE.png");
    // The comma separates numbers in a list, so 0,5 is never taken as one half.
    EXPECT_EQ(ParseOptions({"--step=0,5"}).error,
              "'--step=0,5': expected one number S, written with a point");
    EXPECT_EQ(ParseOptions({"--errors=1,2"}).error,
              "'--errors=1,2': expected 4 numbers T,E,A,D, written with a point and separated by commas");
    EXPECT_EQ(ParseOptions({"--lang=de"}).error, "'--lang=de': the language is ru or en");
    ASSERT_TRUE(UseLanguage(Language::Russian));
    EXPECT_EQ(ParseOptions({"s1=1", "--plots=a"}).error, "неизвестный параметр '--plots=a'");
    EXPECT_EQ(ParseOptions({"--step=0,5"}).error, "'--step=0,5': ожидается одно число S, записанное с точкой");
}

// The language: Russian for a Russian interface, English for any other; the
// option names one of the two.
TEST(AsOpenOption, ASetupHandedOverIsOpenedAndEverythingElseKept) {
    struct Case {
        const char* argument;
        // Equal to the argument where it has to come back unchanged.
        const char* becomes;
    } cases[] = {
        {"/home/me/roof.helvarin.json", "--open=/home/me/roof.helvarin.json"},
        {"Roof.Helvarin.JSON", "--open=Roof.Helvarin.JSON"},
        {"/home/a=b/roof.helvarin.json", "--open=/home/a=b/roof.helvarin.json"},
        {"s1=13.helvarin.json", "s1=13.helvarin.json"}, // a preset, however odd its value
        {"--open=x.helvarin.json", "--open=x.helvarin.json"},
        {"-x.helvarin.json", "-x.helvarin.json"},
        {".helvarin.json", ".helvarin.json"},
        {"roof.json", "roof.json"},
        {"s1=13", "s1=13"},
        {"", ""},
    };
    // An argument is rewritten when it ends in .helvarin.json, in any letter case, with a name
    // before that ending and no leading dash. An '=' inside a folder's name does not turn a path
    // into a preset: /home/a=b/roof.helvarin.json is opened, while s1=13.helvarin.json is left as
    // it is.
    for (const Case& c : cases)
        EXPECT_EQ(AsOpenOption(c.argument), c.becomes) << c.argument;
}

TEST(Language, RussianForRussianEnglishElsewhere) {
    // The locale's language decides, not its country: ru_UA gives Russian as ru_RU does.
    EXPECT_EQ(LanguageOf(QLocale("ru_RU")), Language::Russian);
    EXPECT_EQ(LanguageOf(QLocale("ru_UA")), Language::Russian);
    EXPECT_EQ(LanguageOf(QLocale("en_US")), Language::English);
    EXPECT_EQ(LanguageOf(QLocale("de_DE")), Language::English);
    EXPECT_EQ(LanguageOf(QLocale::c()), Language::English);
    EXPECT_EQ(LanguageNamed("ru"), Language::Russian);
    EXPECT_EQ(LanguageNamed("EN"), Language::English);
    // A name that is neither of the two gives an empty result, with no fallback to English.
    EXPECT_EQ(LanguageNamed("uk"), std::nullopt);
    // Other arguments are passed over and the last --lang counts.
    EXPECT_EQ(LanguageOption({"--lang=en", "s1=3", "--lang=ru"}), Language::Russian);
    EXPECT_EQ(ParseOptions({"--lang=en"}).language, Language::English);
}

TEST(ParseOptions, ErrorWindowValuesInTheirPlacesTheLastOneCounting) {
    // The second --errors replaces all four values of the first. Its numbers also cover the
    // accepted spellings: 3e-1 is 0.3, +4 is 4, .5 is 0.5 and 2. is 2.
    const Options options =
        ParseOptions({"--errors=9,9,9,9", "--errors=0.1,-2,3e-1,+4", "--reference=-1,.5,2.", "--step=0.05",
                      "--thresholds=0.3,1", "--plot=out put.png"});
    // Checked first, because the values below mean something only if parsing succeeded; a plot
    // without a report gives FilesOnly.
    ASSERT_EQ(options.mode, RunMode::FilesOnly);
    const ErrorWindowOptions& e = options.errorWindow;
    // Exact comparison works because 3e-1 and the literal 0.3 round to the same double.
    EXPECT_EQ(e.errors, (std::array<double, 4>{0.1, -2, 0.3, 4}));
    EXPECT_EQ(e.reference, (std::array<double, 3>{-1, 0.5, 2}));
    EXPECT_EQ(e.step, 0.05);
    EXPECT_EQ(e.thresholds, (std::array<double, 2>{0.3, 1}));
    EXPECT_EQ(e.plotFile, "out put.png");
    EXPECT_TRUE(e.Any());
    // A report and a preset do not count as error window options.
    EXPECT_FALSE(ParseOptions({"--report", "s1=3"}).errorWindow.Any());
}

struct NumberTextCase {
    const char* text;
    // Empty where the text must be refused.
    std::optional<double> value;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NumberTextCase. Without it a failing case would be shown as raw bytes, the pointer's among them.
void PrintTo(const NumberTextCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ParseOptionNumberTest : public ::testing::TestWithParam<NumberTextCase> {};

TEST_P(ParseOptionNumberTest, PointFormOnlyAndFinite) {
    EXPECT_EQ(ParseOptionNumber(GetParam().text), GetParam().value) << GetParam().text;
}

// The whole text has to be one number: a space at either end, a second sign or a second point
// refuses it. So do hexadecimal, nan and inf, and 1e999, which lies beyond the largest double of
// about 1.8e308.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseOptionNumberTest,
    ::testing::Values(NumberTextCase{"0.5", 0.5}, NumberTextCase{"-30", -30.0}, NumberTextCase{"+2", 2.0},
                      NumberTextCase{"1e-7", 1e-7}, NumberTextCase{"-0", -0.0}, NumberTextCase{".25", 0.25},
                      NumberTextCase{"0,5", std::nullopt}, NumberTextCase{"", std::nullopt},
                      NumberTextCase{" 1", std::nullopt}, NumberTextCase{"1 ", std::nullopt},
                      NumberTextCase{"nan", std::nullopt}, NumberTextCase{"-inf", std::nullopt},
                      NumberTextCase{"1e999", std::nullopt}, NumberTextCase{"0x10", std::nullopt},
                      NumberTextCase{"+-1", std::nullopt}, NumberTextCase{"+", std::nullopt},
                      NumberTextCase{"1.2.3", std::nullopt}, NumberTextCase{"5°", std::nullopt}));

// --- JSON text -------------------------------------------------------------------

struct NumberCase {
    double value;
    const char* text;
};

class JsonNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(JsonNumberTest, TheShortestThatReadsBackWithAPoint) {
    EXPECT_EQ(JsonNumber(GetParam().value), GetParam().text);
}

// 28.2 is written with three digits, not as 28.199999999999999, because the short form already
// reads back as the same double; -1.4517835567035042 needs all 17. Negative zero keeps its sign,
// and NaN and infinity become null, as JSON has no number for them.
INSTANTIATE_TEST_SUITE_P(Numbers, JsonNumberTest,
                         ::testing::Values(NumberCase{80.0, "80"}, NumberCase{28.2, "28.2"},
                                           NumberCase{-30.0, "-30"}, NumberCase{0.0, "0"},
                                           NumberCase{-0.0, "-0.0"}, NumberCase{0.1, "0.1"},
                                           NumberCase{1e-20, "1e-20"}, NumberCase{1e15, "1e+15"},
                                           NumberCase{-1.4517835567035042, "-1.4517835567035042"},
                                           NumberCase{32767, "32767"},
                                           NumberCase{std::numeric_limits<double>::quiet_NaN(), "null"},
                                           NumberCase{std::numeric_limits<double>::infinity(), "null"}));

// A document with every kind of value, and its text as the reports write it.
Json Document() {
    // In "b" the key "text" is given before "on", yet the text expected below has "on" first: the
    // order of insertion is not kept.
    return Json::Object{{"a", Json::Array{0.1, -2.5e-7, 3}},
                        {"b", Json::Object{{"text", "кавычка \" и \\ \n\t\x01"}, {"on", true}}},
                        {"c", Json::Array{}},
                        {"d", Json::Object{}},
                        {"e", Json::Array{Json::Array{1, 2}, Json::Array{3, 4}}},
                        {"f", Json::Array{"Лев.", nullptr, false}}};
}

TEST(JsonText, ParsesBackToTheSameValuesAndEscapesStrings) {
    const std::optional<Json> parsed = Json::Parse(Document().Dump());
    // Must stop the test here, as the lines below dereference the optional.
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->Dump(), Document().Dump());
    // Equal dumps alone would not show an escape that is written and read wrongly in the same way,
    // so the decoded string is compared as well.
    EXPECT_EQ((*parsed)["b"]["text"].AsString(), "кавычка \" и \\ \n\t\x01");
    EXPECT_EQ((*parsed)["a"].AsArray().at(1).AsNumber(), -2.5e-7);
}

// Indented by four; a row of plain values (a vector, a memo's lines) on one
// line; empty arrays and objects as [] and {}.
TEST(JsonText, TheReportsLayout) {
    EXPECT_EQ(Document().Dump(), R"({
    "a": [0.1, -2.5e-07, 3],
    "b": {
        "on": true,
        "text": "кавычка \" и \\ \n\t\u0001"
    },
    "c": [],
    "d": {},
    "e": [
        [1, 2],
        [3, 4]
    ],
    "f": ["Лев.", null, false]
}
)");
}

} // namespace
