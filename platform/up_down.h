// The up-down control: two arrow buttons that step a signed 16-bit position.
//
// Behaviour the windows rely on:
//  - Min, Max and Position are signed 16-bit; anything set is clamped into
//    the 16-bit range and then into Min..Max. No wrap-around at the ends.
//  - clicked(): fired after a user click on an arrow or an Up/Down arrow key
//    (in the control, or in its associated edit) has stepped the position by
//    one; never when code sets the position.
//  - mouseReleased(): fired when a mouse button is released over the control.
//  - With an associated edit: every position change (by a step or by code)
//    writes the position into the edit as a whole number; reading Position()
//    first takes the edit's text if it is a whole number within Min..Max (any
//    other text leaves the position as it was, and the edit keeps its text).
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget* parent = nullptr);

    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetMin(int value);
    void SetMax(int value);

    // Reads the associated edit first (see above).
    int Position();
    // The stored position without consulting the edit.
    int StoredPosition() const { return position_; }
    // Clamps, stores and writes the associated edit; fires no clicked().
    void SetPosition(int value);

    void SetAssociate(QLineEdit* edit);
    QLineEdit* Associate() const { return associate_; }

    // Steps as a user would (as if an arrow was clicked): +1 or -1.
    void StepBy(int delta);

signals:
    void clicked();
    void mouseReleased();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void WriteAssociate();

    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    QLineEdit* associate_ = nullptr;
    QToolButton* upButton_ = nullptr;
    QToolButton* downButton_ = nullptr;
};
