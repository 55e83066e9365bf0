// The program's windows as it makes them: the main window first, then the
// error window, hidden, joined to it through the main window's "Поиск ошибок"
// button, and the field sheet, hidden, opened by the main window's "Лист
// установщика" button, and the alignment assistant, hidden, opened by its
// "Юстировка" button. The windows are views of one Program (core/program.h)
// over the sessions the main and the error window show: the hand-overs
// between the windows are the program's. The desktop program and the
// headless modes use the same windows.
#pragma once

#include "alignment_window/alignment_window.h"
#include "core/sessions/alignment_session.h"
#include "core/program.h"
#include "error_window/faindeor.h"
#include "field_sheet/field_sheet_window.h"
#include "main_window/helvarin.h"

// What the program is and its keys, in a message box (F1 in every window).
void ShowKeysHelp();

class ProgramWindows {
public:
    // The main window applies the command line's presets as it is made.
    ProgramWindows();

    TForm1& Form1() { return form1_; }
    TForm2& Form2() { return form2_; }
    FieldSheetWindow& Sheet() { return sheet_; }
    // The alignment assistant's session, which its window and the sheet show.
    AlignmentSession& Alignment() { return alignment_; }
    AlignmentWindow& Assistant() { return assistant_; }
    // The program the windows show.
    Program& Core() { return program_; }

private:
    AlignmentSession alignment_; // declared first: outlives the windows that show it
    TForm1 form1_;
    TForm2 form2_;              // declared after form1_: made after it and gone before it
    Program program_;           // over form1_'s, form2_'s and alignment_'s sessions
    FieldSheetWindow sheet_;    // shows program_'s sheet
    AlignmentWindow assistant_; // shows alignment_, sends program_ its events
};
