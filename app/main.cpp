// The entry point: the application object, its title, the two windows and the
// message loop; or, for scripts and machines without a display, the program
// without a face (app/headless_run.h), reported as text or JSON, its plot,
// sheet or setup saved.
#include "app/application.h"
#include "app/error_window_options.h"
#include "app/headless_run.h"
#include "app/options.h"
#include "app/program_output.h"
#include "app/program_windows.h"
#include "app/setup_command_line.h"
#include "app/setup_menu.h"
#include "platform/command_line.h"
#include "platform/display_probe.h"
#include "platform/language.h"
#include "platform/locale_setup.h"
#include "platform/message_box.h"
#include "base/message_hook.h"
#include "base/message_recorder.h"
#include "base/text_catalogue.h"

#ifdef HELVARIN_HAVE_RESOURCES
#include "resources/resource_paths.h"
#endif

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QTimer>

#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kTitle = "Helvarin";

void SetApplicationIcon() {
#ifdef HELVARIN_HAVE_RESOURCES
    QIcon icon(helvarin_resources::Icon);
    icon.addFile(helvarin_resources::LargeIcon);
    QApplication::setWindowIcon(icon);
#endif
}

// Said when Qt could not start its windows although the display check
// passed (a display that refused Qt's own connection, a platform that is not
// there), in place of Qt's abort and its plugin messages.
void TellWindowlessStart(const QString&) {
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (qEnvironmentVariableIsSet("DISPLAY") && (platform.isEmpty() || platform.startsWith("xcb"))) {
        std::cerr << UnreachableDisplayMessage(DisplayName());
        return;
    }
    const QString named = !platform.isEmpty() ? platform : QStringLiteral("wayland");
    std::cerr << FillText(TrText("helvarin", "helvarin: окна не открываются: платформа '%1' не запустилась; "
                                             "'helvarin --report' выводит результаты текстом.\n"),
                          {named.toStdString()});
}

// Whatever the command line asked for that was ignored or taken otherwise
// than written, so that a typo is never silent.
void TellNotes(const TForm1& form1, const std::vector<std::string>& errorWindowNotes) {
    for (const QString& note : form1.CommandLineNotes())
        std::cerr << "helvarin: " << note.toStdString() << '\n';
    for (const std::string& note : errorWindowNotes)
        std::cerr << "helvarin: " << note << '\n';
}

// The assistant's settings; deviations given are a round measured, the
// assistant's advice on them. Its time is not known (a script's deviations
// were measured whenever), which also keeps the reports and the sheet the same
// for the same arguments.
void ApplyAlignmentOptions(ProgramWindows& windows, const Options& options) {
    ApplyAlignmentOptions(windows.Alignment(), options.alignment);
    if (options.errorWindow.reference)
        windows.Alignment().MeasuredAgain(windows.Form2().Session(), "");
}

// The desktop program: the main window until it is closed. The error-window
// options open the error window over it; what the window says while they are
// applied is shown once both windows are up. An exception during start-up is
// shown in an error box and ends the program.
int RunWindow(HelvarinApplication& app, const Options& options, const CommandLineSetup* setup) {
    InstallMessageBoxHook();
    std::unique_ptr<ProgramWindows> windows;
    std::unique_ptr<SetupMenu> setups;
    std::vector<RecordedMessage> raised;
    try {
        windows = std::make_unique<ProgramWindows>();
        windows->Form1().show();
        RecordingMessageHook messages;
        std::vector<std::string> notes;
        const SourcedErrorWindowOptions errorWindow = StartErrorWindowOptions(options.errorWindow, setup);
        if (const auto failure = ApplyErrorWindowOptions(windows->Form2(), errorWindow, &notes))
            return Fail(*failure);
        if (const auto failure = setup ? ApplySetupAlignment(*windows, errorWindow.options.Any(), *setup) : std::nullopt)
            return Fail(*failure);
        ApplyAlignmentOptions(*windows, options);
        if (const auto date = StartSheetDate(options.sheet.date, setup))
            windows->Sheet().SetDate(*date);
        if (options.sheet.utcOffsetMinutes)
            windows->Sheet().SetUtcOffset(options.sheet.utcOffsetMinutes);
        TellNotes(windows->Form1(), notes);
        // What it says of a damaged list of its own is shown with the rest.
        setups = std::make_unique<SetupMenu>(windows, setup, errorWindow.options.Any());
        raised = messages.Messages();
    } catch (const std::exception& error) {
        ShowException(error.what());
        return 0;
    }
    // Shown from within the message loop, as a handler would show them.
    QTimer::singleShot(0, &windows->Form2(), [raised] {
        for (const RecordedMessage& message : raised)
            ShowMessageBox(message.text, message.caption, message.icon);
    });
    app.exec();
    return 0;
}

// The headless modes: no window, no widget. The application object is the
// least the run needs: a QGuiApplication (offscreen) where a picture is
// drawn, else a QCoreApplication; the texts' catalogue is installed in it and
// the arguments are read as Qt reads them (Unicode on every system).
int RunWithoutWindow(int& argc, char** argv, const Options& options, const CommandLineSetup* setup) {
    std::unique_ptr<QCoreApplication> app;
    {
        HeadlessStart start;
        if (HeadlessRunDraws(options))
            app = std::make_unique<QGuiApplication>(argc, argv);
        else
            app = std::make_unique<QCoreApplication>(argc, argv);
    }
    InstallLanguage();
    QCoreApplication::setApplicationName(kTitle);
    QCoreApplication::setApplicationVersion(HELVARIN_VERSION);
    const QStringList arguments = setup ? WithSetupPresets(QCoreApplication::arguments(), *setup)
                                        : QCoreApplication::arguments();
    std::vector<std::string> commandLine;
    for (const QString& argument : arguments)
        commandLine.push_back(argument.toStdString());
    return RunHeadless(options, setup, commandLine);
}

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

int main(int argc, char** argv) {
    // A file handed over by the desktop is opened as --open= opens it; Qt and
    // the windows read the same arguments.
    std::vector<std::string> given(argv, argv + argc);
    for (std::size_t i = 1; i < given.size(); ++i)
        given[i] = AsOpenOption(given[i]);
    std::vector<char*> argumentPointers;
    for (std::string& argument : given)
        argumentPointers.push_back(argument.data());
    argumentPointers.push_back(nullptr);
    argv = argumentPointers.data();
    // As given, for a start made again (Qt takes its own arguments out of argv).
    std::vector<char*> startArguments = argumentPointers;
    const std::vector<std::string> arguments(given.begin() + (argc > 0 ? 1 : 0), given.end());
    // The language first, so that every text is made in it, from the usage
    // text on; the numbers' separator follows the locale whatever it is.
    if (!UseLanguage(LanguageOption(arguments).value_or(SystemLanguage())))
        std::cerr << "helvarin: the English texts could not be loaded; the texts are Russian\n";
    const Options options = ParseOptions(arguments);
    if (const int answered = AnswerWithoutWindow(options); answered >= 0)
        return answered;
    if (const auto failure = CheckFileNames(options)) {
        std::cerr << "helvarin: " << failure->message << "\n\n" << UsageText();
        return failure->exitCode;
    }

    // A setup to open is read before anything starts: a bad one ends the run.
    std::optional<CommandLineSetup> setup;
    if (options.openFile) {
        std::string error;
        setup = ReadCommandLineSetup(arguments, *options.openFile, &error);
        if (!setup) {
            std::cerr << "helvarin: " << error << '\n';
            return 2;
        }
    }

    RunMode mode = options.mode;
    if (mode == RunMode::Window) {
        switch (ProbeDisplay()) {
        case DisplayState::None:
            mode = RunMode::TextReport;
            std::cerr << NoDisplayHint();
            break;
        case DisplayState::Unreachable:
            std::cerr << UnreachableDisplayMessage(DisplayName());
            return 1;
        case DisplayState::Available:
            break;
        }
    }
    if (mode != RunMode::Window && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    UseSystemDecimalSeparator();
    SetApplicationTitle(kTitle);
    if (mode != RunMode::Window) {
        Options headless = options;
        headless.mode = mode;
        return RunWithoutWindow(argc, argv, headless, setup ? &*setup : nullptr);
    }
    std::optional<DisplayStartGuard> windowStart;
    windowStart.emplace(TellWindowlessStart, [&startArguments] { StartAgainForDisplay(startArguments.data()); });
    HelvarinApplication app(argc, argv);
    windowStart.reset();
    StartedWindows();
    InstallLanguage();
    // The windows read every argument, presets and all, through ParamStr; Qt's
    // own view of them is Unicode on every system.
    SetCommandLine(setup ? WithSetupPresets(QCoreApplication::arguments(), *setup) : QCoreApplication::arguments());
    QApplication::setApplicationName(kTitle);
    QApplication::setApplicationVersion(HELVARIN_VERSION);
    // The desktop entry's name: Wayland's app id, by which a desktop finds the
    // entry's icon and name for the windows (X11's class is the title, which
    // the entry's StartupWMClass names).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.helvarin.Helvarin"));
    SetApplicationIcon();
    return RunWindow(app, options, setup ? &*setup : nullptr);
}
