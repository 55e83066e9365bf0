// The windows and the hand-overs between them.
#include "app/program_windows.h"

#include "field_sheet/magnetic_data.h"

#include "base/message_hook.h"
#include "base/text_catalogue.h"

#include <QDate>
#include <QKeySequence>
#include <QShortcut>

namespace {

CalendarDate Today() {
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

} // namespace

void ShowKeysHelp() {
    ShowMessageBox(TrText("Keys", "Helvarin рассчитывает ось полярного подвеса, равноудаленную от трех "
                                  "геостационарных спутников, и все углы для его установки.\n"
                                  "\n"
                                  "Клавиши:\n"
                                  "Tab, Shift+Tab — к следующему и предыдущему полю\n"
                                  "стрелки вверх и вниз в поле числа — шаг числа\n"
                                  "Alt+У — меню «Установка» главного окна; в нем Ctrl+O, Ctrl+S и\n"
                                  "Ctrl+Shift+S — открыть, сохранить и сохранить установку как\n"
                                  "Ctrl+L — лист установщика\n"
                                  "Ctrl+J — юстировка\n"
                                  "Ctrl+P — печать листа установщика\n"
                                  "Esc — закрыть окно (кроме главного)\n"
                                  "Ctrl+Q — выйти из программы\n"
                                  "F1 — эта справка\n"
                                  "\n"
                                  "Параметры командной строки: helvarin --help"),
                   TrText("Keys", "Справка"), MessageIcon::Information);
}

ProgramWindows::ProgramWindows()
    : form2_(&form1_.Session(), &form1_),
      program_(form1_.Session(), form2_.Session(), alignment_, MagneticDataDirectory(), Today()), sheet_(program_),
      assistant_(program_) {
    // The error window and the sheet are windows of their own, not children
    // of the main one (a child window would be disabled with its parent while
    // the error window is open). Neither keeps the program running: closing
    // the main window ends the program even while they are showing.
    form2_.setAttribute(Qt::WA_QuitOnClose, false);
    sheet_.setAttribute(Qt::WA_QuitOnClose, false);
    assistant_.setAttribute(Qt::WA_QuitOnClose, false);
    // The error window opens as its window: shown, it takes the main
    // window's geometry.
    program_.SetErrorWindowFace({[this] { form2_.Open(); }, [this] { return form2_.isVisible(); },
                                 [this] { form2_.ShowSession(); }});
    form1_.SetErrorWindowOpener([this] { program_.OpenErrorWindow(); });
    form1_.SetFieldSheetOpener([this] { sheet_.Open(); });
    form1_.SetAlignmentOpener([this] { assistant_.Open(); });
    // The sheet and the assistant are wanted most while the error window is
    // open, which disables the main window: their keys work in every window
    // (the main window has them through its buttons), and so do the help and
    // the end of the program.
    QWidget* const others[] = {&form2_, &sheet_, &assistant_};
    for (QWidget* window : others) {
        auto* sheetKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), window);
        QObject::connect(sheetKey, &QShortcut::activated, &sheet_, &FieldSheetWindow::Open);
        auto* alignmentKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_J), window);
        QObject::connect(alignmentKey, &QShortcut::activated, &assistant_, &AlignmentWindow::Open);
    }
    for (QWidget* window : {static_cast<QWidget*>(&form1_), others[0], others[1], others[2]}) {
        auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), window);
        QObject::connect(helpKey, &QShortcut::activated, [] { ShowKeysHelp(); });
        // Closing the main window ends the program (and asks first when the
        // setup has unsaved changes).
        auto* quitKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), window);
        QObject::connect(quitKey, &QShortcut::activated, &form1_, &QWidget::close);
    }
    // The sheet is live while open: every recalculation of the main window,
    // every drawing of the error window.
    QObject::connect(&form1_, &TForm1::Recalculated, &sheet_, &FieldSheetWindow::RefreshIfOpen);
    QObject::connect(&form2_, &TForm2::PlotDrawn, &sheet_, &FieldSheetWindow::RefreshIfOpen);
    // So is the assistant: the mast tilt it shows is the error window's.
    QObject::connect(&form1_, &TForm1::Recalculated, &assistant_, &AlignmentWindow::RefreshIfOpen);
    QObject::connect(&form2_, &TForm2::PlotDrawn, &assistant_, &AlignmentWindow::RefreshIfOpen);
    // The sheet prints the assistant's rounds: it follows them too.
    QObject::connect(&assistant_, &AlignmentWindow::SessionChanged, &sheet_,
                     &FieldSheetWindow::RefreshIfOpen);
}
