// The two windows of the monkey test, made and joined as the program does.
#include "monkey_windows.h"

#include <stdexcept>

MonkeyWindows::MonkeyWindows() {
    // A window of its own that does not keep the program running.
    form2.setAttribute(Qt::WA_QuitOnClose, false);
    form1.SetErrorWindowOpener([this] { form2.Open(); });
    form1.show();
}

QWidget* Control(const QWidget& window, const char* name) {
    auto* control = window.findChild<QWidget*>(QString::fromLatin1(name));
    if (!control)
        throw std::logic_error(std::string("no control ") + name);
    return control;
}
