// The application object: a QApplication that shows an exception escaping an
// event handler in an error box and carries on, as a desktop program's
// message loop does, instead of letting it end the program.
#pragma once

#include <QApplication>

class HelvarinApplication : public QApplication {
public:
    HelvarinApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// The error box for an exception: its text, the application title, the
// error icon.
void ShowException(const char* what);
