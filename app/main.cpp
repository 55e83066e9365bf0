// The entry point. Scripts' runs without a window (--report, --report=json,
// --save, --open) are made here, by the program without a face
// (app/headless_run.h) on a QCoreApplication; a window and the runs that draw
// a picture are the windows' library's (app/face.h), loaded only for them, so
// that a script's run loads no more of Qt than its core.
#include "app/face_loader.h"
#include "app/start.h"
#include "base/message_hook.h"
#include "platform/locale_setup.h"

#include <QtGlobal>

int main(int argc, char** argv) {
    ProgramStart start;
    if (const int answered = StartProgram(argc, argv, true, start); answered >= 0)
        return answered;
    if (RunNeedsFace(start.options))
        return RunFace(argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    UseSystemDecimalSeparator();
    SetApplicationTitle("Helvarin");
    return RunWithoutWindow(argc, start.argv.data(), start.options, start.setup ? &*start.setup : nullptr, nullptr);
}
