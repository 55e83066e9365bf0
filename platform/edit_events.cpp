// The edit's OnKeyUp: key releases seen through an event filter.
#include "platform/edit_events.h"

#include <QKeyEvent>
#include <QLineEdit>

EditKeyUp::EditKeyUp(QLineEdit* edit) : QObject(edit) {
    edit->installEventFilter(this);
}

bool EditKeyUp::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The release arrives after the press has edited the text; the edit
        // itself still gets the event.
        if (!key->isAutoRepeat())
            emit keyUp(key->key(), key->modifiers());
    }
    return QObject::eventFilter(watched, event);
}

EditKeyUp* WatchKeyUp(QLineEdit* edit) {
    if (auto* existing = edit->findChild<EditKeyUp*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new EditKeyUp(edit);
}
