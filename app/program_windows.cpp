// The two windows and the hand-over between them.
#include "app/program_windows.h"

ProgramWindows::ProgramWindows() : form2_(&form1_) {
    // The error window is a window of its own, not a child of the main one
    // (a child window would be disabled with its parent while it is open).
    // It does not keep the program running: closing the main window ends the
    // program even while the error window is showing.
    form2_.setAttribute(Qt::WA_QuitOnClose, false);
    form1_.SetErrorWindowOpener([this] { form2_.OpenFrom(form1_); });
}
