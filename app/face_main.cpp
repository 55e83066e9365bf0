// The windows' half of the program (app/face.h): the application object, its
// title, the two windows and the message loop; the runs that draw a picture;
// and, where the display check finds no display, the text report.
#include "app/face.h"

#include "app/application.h"
#include "app/error_window_options.h"
#include "app/headless_pictures.h"
#include "app/options.h"
#include "app/program_output.h"
#include "app/program_windows.h"
#include "app/setup_command_line.h"
#include "app/setup_menu.h"
#include "app/start.h"
#include "app/window_setup.h"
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

} // namespace

int helvarin_face_main(int argc, char** argv) {
    // The start as the executable made it, made again for this library's own
    // ground (the language, the locale); what it said is not said again.
    ProgramStart start;
    if (const int answered = StartProgram(argc, argv, false, start); answered >= 0)
        return answered;
    argv = start.argv.data();
    const Options& options = start.options;
    const std::optional<CommandLineSetup>& setup = start.setup;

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
        QtHeadlessPictures pictures;
        return RunWithoutWindow(argc, argv, headless, setup ? &*setup : nullptr, &pictures);
    }
    std::optional<DisplayStartGuard> windowStart;
    windowStart.emplace(TellWindowlessStart, [&start] { StartAgainForDisplay(start.startArguments.data()); });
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
