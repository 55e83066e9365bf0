// The combo box's OnChange and item index as the windows are designed on.
//
// OnChange fires when the user picks a row (with the mouse, the keyboard or
// the wheel: QComboBox::activated) or edits the text in the field (the line
// edit's textEdited); never when code sets the index or the text.
//
// The item index "at that moment" is the row whose text equals the field's
// text exactly, or -1 when no row does: while the user types, Qt leaves the
// current index on the row picked last, so it cannot be used. The watcher
// also switches off what would fight this: the combo inserting typed texts
// as new rows, and the completer that rewrites the text as it is typed.
//
// When the field is left (Return, or the focus moves on) holding exactly a
// row's text that is not the current row, Qt selects that row and reports it
// as picked: one more OnChange, for the row the field already showed, so the
// handler applies the same row again.
#pragma once

#include <QObject>

class QComboBox;

// Reports the OnChange of one combo box. Owned by the combo box it watches.
class ComboChange : public QObject {
    Q_OBJECT
public:
    // Call once the combo box is editable (the form makes it so): the field
    // it watches is the combo's line edit.
    explicit ComboChange(QComboBox* combo);

signals:
    void changed();
};

// The OnChange reporter of `combo`, created on first use; connect to changed().
ComboChange* WatchComboChange(QComboBox* combo);

// The row whose text equals the field's text exactly, or -1. A non-editable
// combo box has no field of its own: its current index.
int ComboItemIndex(const QComboBox* combo);
