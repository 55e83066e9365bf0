// The application object and its safety net for exceptions in event handlers.
#include "app/application.h"

#include "base/message_hook.h"
#include "base/text_catalogue.h"

#include <exception>

// Routes Qt's event dispatch through a catch-all, so that standard exceptions give their own text
// and anything else a fixed one to ShowException.
HelvarinApplication::HelvarinApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool HelvarinApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error.what());
    } catch (...) {
        ShowException(TrText("helvarin", "Неизвестное исключение").c_str());
    }
    // Tells Qt that the event was not handled, since its handler did not finish.
    return false;
}

void ShowException(const char* what) {
    ShowMessageBox(what, ApplicationTitle(), MessageIcon::Error);
}
