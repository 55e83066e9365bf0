// The windows and the hand-overs between them.
#include "app/program_windows.h"

ProgramWindows::ProgramWindows() : form2_(&form1_), sheet_(&form1_, &form2_) {
    // The error window and the sheet are windows of their own, not children
    // of the main one (a child window would be disabled with its parent while
    // the error window is open). Neither keeps the program running: closing
    // the main window ends the program even while they are showing.
    form2_.setAttribute(Qt::WA_QuitOnClose, false);
    sheet_.setAttribute(Qt::WA_QuitOnClose, false);
    form1_.SetErrorWindowOpener([this] { form2_.OpenFrom(form1_); });
    form1_.SetFieldSheetOpener([this] { sheet_.Open(); });
}
