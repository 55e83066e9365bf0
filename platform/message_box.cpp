// Message boxes on Qt: a modal QMessageBox behind the message hook.
#include "platform/message_box.h"

#include <QApplication>
#include <QWidget>

#include <utility>

namespace {

QWidget* ActiveWindow() {
    // A modal dialog blocks the other windows, so a box owned by one of them could end up behind
    // it.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

void ShowModalBox(const MessageOwner& owner, const std::string& text, const std::string& caption,
                  MessageIcon icon) {
    // The owner function is asked at each message, not once at installation. A null from it is
    // used as it is, giving a box without a parent.
    QWidget* parent = owner ? owner() : ActiveWindow();
    // Both strings are read as UTF-8.
    QMessageBox box(ToQtIcon(icon), QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Ok, parent);
    // What a box says can be copied (an address, a file's name, a reason).
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

} // namespace

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    // None ends here, as would a value outside the enumeration.
    return QMessageBox::NoIcon;
}

MessageHook InstallMessageBoxHook(MessageOwner owner) {
    // The hook keeps its own owner function for as long as it is installed.
    return SetMessageHook(
        [owner = std::move(owner)](const std::string& text, const std::string& caption, MessageIcon icon) {
            ShowModalBox(owner, text, caption, icon);
        });
}
