// The program's two windows as the program makes them, for the monkey test:
// the main window first (it applies the command line as it is made), then
// the error window, hidden, opened through the main window's "Поиск ошибок"
// button.
#pragma once

#include "error_window/faindeor.h"
#include "main_window/helvarin.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <stdexcept>
#include <string>

class TUpDown;

struct MonkeyWindows {
    MonkeyWindows();

    TForm1 form1;
    TForm2 form2{&form1.Session(), &form1};
};

// A named control of a window; fails the run loudly when there is none, so a
// renamed control cannot silently drop out of the test.
QWidget* Control(const QWidget& window, const char* name);

template <typename T> T* ControlOf(const QWidget& window, const char* name) {
    T* control = qobject_cast<T*>(Control(window, name));
    if (!control)
        throw std::logic_error(std::string("control of another kind: ") + name);
    return control;
}
