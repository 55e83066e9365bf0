// The program without a face (what the browser's page drives) against the
// desktop program: for the same presets, options and language, the same
// report, text for text and number for number. The program's own rules are
// tested in tests/core (program_rules_test.cpp).
#include "core/program.h"
#include "platform/language.h"
#include "base/number_text.h"
#include "tests/core/program_test_support.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

const CalendarDate Today{2026, 12, 16};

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
    explicit FaceLanguage(Language language) : FaceLanguage(language, language == Language::Russian ? ',' : '.') {}
    FaceLanguage(Language language, char separator) : previous_(LanguageInUse()), separator_(DecimalSeparator()) {
        UseLanguage(language);
        SetDecimalSeparator(separator);
    }
    ~FaceLanguage() {
        UseLanguage(previous_);
        SetDecimalSeparator(separator_);
    }

private:
    Language previous_;
    char separator_;
};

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
    const Json forms = DesignedForms();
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
            ReportDifferences(program.Report(), *desktop, "", differences);
            std::string list;
            for (const std::string& d : differences)
                list += "\n  " + d;
            EXPECT_TRUE(differences.empty()) << (language == Language::Russian ? "ru" : "en") << " "
                                             << arguments.front() << ":" << list;
        }
    }
}

std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The stored reports' cases (tests/app/reports/cases.txt): "name: arguments".
struct StoredCase {
    std::string name;
    std::vector<std::string> arguments;
};

std::vector<StoredCase> StoredCases() {
    std::vector<StoredCase> cases;
    std::istringstream lines(FileText(HELVARIN_STORED_REPORTS "/cases.txt"));
    for (std::string line; std::getline(lines, line);) {
        const std::size_t colon = line.find(':');
        if (line.empty() || line.front() == '#' || colon == std::string::npos)
            continue;
        StoredCase c{line.substr(0, colon), {}};
        std::istringstream words(line.substr(colon + 1));
        for (std::string word; words >> word;)
            c.arguments.push_back(word);
        cases.push_back(std::move(c));
    }
    return cases;
}

// The program without a face gives the desktop's --report, byte for byte, for
// every stored case: both languages, the error window, the sheet and the sun,
// the assistant's advice, the messages raised. The stored copies were made
// under the C locale, so both languages write numbers with a point.
TEST(ProgramFace, TheTextReportIsTheDesktopsStoredTextForEveryStoredCase) {
    const Json forms = DesignedForms();
    const std::vector<StoredCase> cases = StoredCases();
    ASSERT_GE(cases.size(), 20u) << HELVARIN_STORED_REPORTS;
    for (const StoredCase& c : cases) {
        std::vector<std::string> arguments{"--date=2026-12-16", "--utc-offset=+00:00"};
        Language language = Language::Russian;
        for (const std::string& argument : c.arguments) {
            if (argument.rfind("--lang=", 0) == 0)
                language = LanguageNamed(argument.substr(7)).value_or(Language::Russian);
            else
                arguments.push_back(argument);
        }
        std::string stored = FileText(HELVARIN_STORED_REPORTS "/" + c.name + ".txt");
        ASSERT_TRUE(stored.ends_with("exit 0\n")) << c.name;
        stored.resize(stored.size() - std::string("exit 0\n").size());
        FaceLanguage face(language, '.');
        Program program(forms, HELVARIN_MAGNETIC_DIR, Today);
        EXPECT_FALSE(program.Start(arguments).refusal.has_value()) << c.name;
        EXPECT_EQ(program.TextReport(), stored) << c.name;
    }
}

} // namespace
