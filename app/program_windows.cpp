// The windows and the hand-overs between them.
#include "app/program_windows.h"

ProgramWindows::ProgramWindows()
    : form2_(&form1_.Session(), &form1_), sheet_(&form1_.Session(), &form2_.Session(), nullptr, &alignment_) {
    // The error window and the sheet are windows of their own, not children
    // of the main one (a child window would be disabled with its parent while
    // the error window is open). Neither keeps the program running: closing
    // the main window ends the program even while they are showing.
    form2_.setAttribute(Qt::WA_QuitOnClose, false);
    sheet_.setAttribute(Qt::WA_QuitOnClose, false);
    alignment_.Follow(&form2_.Session());
    form1_.SetErrorWindowOpener([this] { form2_.Open(); });
    form1_.SetFieldSheetOpener([this] { sheet_.Open(); });
    // The sheet is live while open: every recalculation of the main window,
    // every drawing of the error window.
    QObject::connect(&form1_, &TForm1::Recalculated, &sheet_, &FieldSheetWindow::RefreshIfOpen);
    QObject::connect(&form2_, &TForm2::PlotDrawn, &sheet_, &FieldSheetWindow::RefreshIfOpen);
}
