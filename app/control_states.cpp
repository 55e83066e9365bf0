// The generic walk over a window's designed controls.
#include "app/control_states.h"

#include "platform/combo_events.h"
#include "platform/up_down.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <optional>

namespace {

// Walks a window's widget tree and gathers one JSON object for each recognised control, keyed by
// object name. Collect asks StateOf about each child widget: the flag decides whether the walk
// goes deeper, the optional whether there is a state to record. Containers are therefore passed
// through, while controls end their branch. The name test drops unnamed widgets and those with
// Qt's own prefix.
bool IsDesignedName(const QString& name) {
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

QJsonArray MemoLines(const QPlainTextEdit* memo) {
    QJsonArray lines;
    // A block is a paragraph, so a line wrapped on the screen stays one entry.
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    return lines;
}

// The state of `widget` when it is a control the report knows; an empty
// optional otherwise. `isControl` tells whether the walk stops here.
std::optional<QJsonObject> StateOf(QWidget* widget, bool& isControl) {
    // Set ahead of the type tests so that each early return stops the walk; cleared only when no
    // type matches.
    isControl = true;
    if (auto* upDown = qobject_cast<TUpDown*>(widget))
        return QJsonObject{{"position", upDown->Position()}, {"min", upDown->Min()}, {"max", upDown->Max()}};
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return QJsonObject{{"itemIndex", ComboItemIndex(combo)}, {"text", combo->currentText()}};
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return QJsonObject{{"text", edit->text()}};
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        return QJsonObject{{"lines", MemoLines(memo)}};
    if (auto* check = qobject_cast<QCheckBox*>(widget))
        return QJsonObject{{"checked", check->isChecked()}};
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (!label->pixmap().isNull())
            return std::nullopt; // the window's image
        return QJsonObject{{"text", label->text()}, {"visible", !label->isHidden()}};
    }
    isControl = false;
    return std::nullopt;
}

void Collect(QWidget* parent, QJsonObject& states) {
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // Layouts and other non-widget children fail the cast and are skipped here too.
        if (widget == nullptr || widget->isWindow())
            continue;
        bool isControl = false;
        const std::optional<QJsonObject> state = StateOf(widget, isControl);
        // Two controls with the same name share one key, so the one visited later replaces the
        // earlier.
        if (!isControl)
            Collect(widget, states); // a frame or panel: its controls belong to the form
        else if (state && IsDesignedName(widget->objectName()))
            states.insert(widget->objectName(), *state);
    }
}

} // namespace

QJsonObject ControlStates(QWidget* form) {
    QJsonObject states;
    Collect(form, states);
    return states;
}
