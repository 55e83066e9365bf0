// The combo box's OnChange: user picks and user edits, never code.
#include "platform/combo_events.h"

#include <QComboBox>
#include <QLineEdit>

// Being a child of the combo box, the watcher is destroyed with it and can be found again by
// WatchComboChange.
ComboChange::ComboChange(QComboBox* combo) : QObject(combo) {
    combo->setInsertPolicy(QComboBox::NoInsert);
    connect(combo, &QComboBox::activated, this, &ComboChange::changed);
    if (QLineEdit* field = combo->lineEdit()) {
        combo->setCompleter(nullptr);
        connect(field, &QLineEdit::textEdited, this, &ComboChange::changed);
    }
}

ComboChange* WatchComboChange(QComboBox* combo) {
    // Reusing the watcher keeps one edit from being reported twice.
    if (auto* existing = combo->findChild<ComboChange*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new ComboChange(combo);
}

int ComboItemIndex(const QComboBox* combo) {
    if (!combo->isEditable())
        return combo->currentIndex();
    const QString text = combo->currentText();
    // The current row is tried first because texts may repeat: with rows 2 and 5 alike and 5
    // current, findText alone would give 2.
    const int current = combo->currentIndex();
    if (current >= 0 && combo->itemText(current) == text)
        return current;
    return combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}
