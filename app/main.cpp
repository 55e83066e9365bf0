// The entry point: the application object, its title, the main window and the
// message loop; or, for scripts and machines without a display, the very same
// window built offscreen and reported as text or JSON.
#include "app/application.h"
#include "app/form1_report.h"
#include "app/json_report.h"
#include "app/options.h"
#include "main_window/helvarin.h"
#include "platform/command_line.h"
#include "platform/locale_setup.h"
#include "platform/message_box.h"
#include "platform/message_hook.h"
#include "platform/message_recorder.h"

#ifdef HELVARIN_HAVE_RESOURCES
#include "resources/resource_paths.h"
#endif

#include <QIcon>

#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kTitle = "Helvarin";

// The error window joins here: it is created hidden after the main window and
// handed to it with SetErrorWindowOpener (until then Button2 stays disabled),
// and a report adds it as {"Form2", model, window} beside Form1.
void AttachErrorWindow(TForm1& /*form1*/) {}

void SetApplicationIcon() {
#ifdef HELVARIN_HAVE_RESOURCES
    QIcon icon(helvarin_resources::Icon);
    icon.addFile(helvarin_resources::LargeIcon);
    QApplication::setWindowIcon(icon);
#endif
}

// The desktop program: the main window until it is closed. An exception during
// start-up is shown in an error box and ends the program.
int RunWindow(HelvarinApplication& app) {
    InstallMessageBoxHook();
    std::unique_ptr<TForm1> form1;
    try {
        form1 = std::make_unique<TForm1>();
        AttachErrorWindow(*form1);
        form1->show();
    } catch (const std::exception& error) {
        ShowException(error.what());
        return 0;
    }
    app.exec();
    return 0;
}

// The headless report: the same window built offscreen (never shown), its
// messages recorded instead of shown, then printed.
int RunReport(RunMode mode) {
    RecordingMessageHook messages;
    try {
        TForm1 form1;
        AttachErrorWindow(form1);
        if (mode == RunMode::JsonReport)
            std::cout
                << JsonReport({{"Form1", Form1Model(form1), &form1}}, messages.Messages()).toStdString();
        else
            std::cout << Form1TextReport(form1, messages.Messages()).toStdString();
    } catch (const std::exception& error) {
        std::cerr << "helvarin: " << error.what() << '\n';
        return 1;
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
}

// Answers --help, --version and a wrong option; -1 when the program goes on.
int AnswerWithoutWindow(const Options& options) {
    switch (options.mode) {
    case RunMode::Help:
        std::cout << UsageText();
        return 0;
    case RunMode::Version:
        std::cout << VersionText() << '\n';
        return 0;
    case RunMode::Error:
        std::cerr << "helvarin: " << options.error << "\n\n" << UsageText();
        return 2;
    default:
        return -1;
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const Options options = ParseOptions(arguments);
    if (const int answered = AnswerWithoutWindow(options); answered >= 0)
        return answered;

    RunMode mode = options.mode;
    if (mode == RunMode::Window && !DisplayAvailable()) {
        mode = RunMode::TextReport;
        std::cerr << NoDisplayHint();
    }
    if (mode != RunMode::Window && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    UseSystemDecimalSeparator();
    SetApplicationTitle(kTitle);
    HelvarinApplication app(argc, argv);
    // The windows read every argument, presets and all, through ParamStr; Qt's
    // own view of them is Unicode on every system.
    SetCommandLine(QCoreApplication::arguments());
    QApplication::setApplicationName(kTitle);
    QApplication::setApplicationVersion(HELVARIN_VERSION);
    SetApplicationIcon();
    return mode == RunMode::Window ? RunWindow(app) : RunReport(mode);
}
