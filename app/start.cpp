// The start both halves of the program make alike.
#include "app/start.h"

#include "app/headless_run.h"
#include "app/program_output.h"
#include "platform/headless_start.h"
#include "platform/language.h"

#include <QCoreApplication>

#include <iostream>
#include <memory>

namespace {

// Turns the raw arguments into a prepared start, or into an exit code when the run ends early.
// StartProgram rewrites and parses the arguments, sets the language, answers help, version and
// wrong options, checks the file names and reads a setup to open; -1 means the program goes on.
// RunWithoutWindow makes the Qt application and hands the work to RunHeadless.
constexpr const char* kTitle = "Helvarin";

// Answers --help, --version and a wrong option; -1 when the program goes on.
int AnswerWithoutWindow(const Options& options) {
    switch (options.mode) {
    case RunMode::Help:
        return FinishStandardOutput(UsageText());
    case RunMode::Version:
        return FinishStandardOutput(VersionText() + '\n');
    case RunMode::Error:
        std::cerr << "helvarin: " << options.error << "\n\n" << UsageText();
        return 2;
    default:
        return -1;
    }
}

} // namespace

int StartProgram(int argc, char** argv, bool tellLanguage, ProgramStart& start) {
    start.given.assign(argv, argv + argc);
    for (std::size_t i = 1; i < start.given.size(); ++i)
        start.given[i] = AsOpenOption(start.given[i]);
    // argv points into the strings of given, so they must not be changed or moved after this; the
    // rewriting above therefore comes first.
    for (std::string& argument : start.given)
        start.argv.push_back(argument.data());
    // The closing null follows the convention of main's argv.
    start.argv.push_back(nullptr);
    start.startArguments = start.argv;
    // With argc 0 there is no program path to skip, and stepping past it would leave the empty
    // vector's range.
    start.arguments.assign(start.given.begin() + (argc > 0 ? 1 : 0), start.given.end());
    // The numbers' separator follows the locale whatever the language is.
    if (!UseLanguage(LanguageOption(start.arguments).value_or(SystemLanguage())) && tellLanguage)
        std::cerr << "helvarin: the English texts could not be loaded; the texts are Russian\n";
    start.options = ParseOptions(start.arguments);
    if (const int answered = AnswerWithoutWindow(start.options); answered >= 0)
        return answered;
    if (const auto failure = CheckFileNames(start.options)) {
        std::cerr << "helvarin: " << failure->message << "\n\n" << UsageText();
        return failure->exitCode;
    }
    // A setup to open is read before anything starts: a bad one ends the run.
    if (start.options.openFile) {
        std::string error;
        start.setup = ReadCommandLineSetup(start.arguments, *start.options.openFile, &error);
        if (!start.setup) {
            std::cerr << "helvarin: " << error << '\n';
            return 2;
        }
    }
    return -1;
}

bool RunNeedsFace(const Options& options) {
    return options.mode == RunMode::Window || HeadlessRunDraws(options);
}

int RunWithoutWindow(int& argc, char** argv, const Options& options, const CommandLineSetup* setup,
                     HeadlessPictures* pictures) {
    std::unique_ptr<QCoreApplication> app;
    {
        HeadlessStart start;
        // Only a run that draws takes its application from pictures; for the others a plain
        // QCoreApplication is enough.
        if (pictures && HeadlessRunDraws(options))
            app = pictures->Application(argc, argv);
        else
            app = std::make_unique<QCoreApplication>(argc, argv);
    }
    InstallLanguage();
    QCoreApplication::setApplicationName(kTitle);
    QCoreApplication::setApplicationVersion(HELVARIN_VERSION);
    // RunHeadless gets the arguments with the setup's presets already in place, so it need not
    // merge them.
    const QStringList arguments = setup ? WithSetupPresets(QCoreApplication::arguments(), *setup)
                                        : QCoreApplication::arguments();
    std::vector<std::string> commandLine;
    for (const QString& argument : arguments)
        commandLine.push_back(argument.toStdString());
    return RunHeadless(options, setup, commandLine, pictures);
}
