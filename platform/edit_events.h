// The edit events the windows are designed on.
//
//  - OnChange: any change of the text, by the user or by code. That is
//    QLineEdit::textChanged as it stands (connect to it directly); setting a
//    text equal to the current one is no change and raises nothing.
//  - OnKeyUp: every key release while the edit has the focus, whatever the
//    key, after the key press has changed the text. Auto-repeated releases of
//    a held key are skipped, so a held key reports one release when let go.
//    Qt has no such signal; WatchKeyUp() adds one.
#pragma once

#include <QObject>

class QLineEdit;

// Reports the key releases of one edit. Owned by the edit it watches.
class EditKeyUp : public QObject {
    Q_OBJECT
public:
    explicit EditKeyUp(QLineEdit* edit);

signals:
    void keyUp(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The key-up reporter of `edit`, created on first use; connect to its keyUp().
EditKeyUp* WatchKeyUp(QLineEdit* edit);
