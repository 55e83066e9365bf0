// The program's two windows as it makes them: the main window first, then the
// error window, hidden, joined to it through the main window's "Поиск ошибок"
// button. The desktop program and the headless modes use the same pair.
#pragma once

#include "error_window/faindeor.h"
#include "main_window/helvarin.h"

class ProgramWindows {
public:
    // The main window applies the command line's presets as it is made.
    ProgramWindows();

    TForm1& Form1() { return form1_; }
    TForm2& Form2() { return form2_; }

private:
    TForm1 form1_;
    TForm2 form2_; // declared after form1_: made after it and gone before it
};
