// The up-down control: two arrow buttons that step a signed 16-bit position.
//
// Behaviour the windows rely on:
//  - Min, Max and Position are signed 16-bit; anything set is clamped into
//    the 16-bit range and then into Min..Max. No wrap-around at the ends.
//    Should Min ever exceed Max, the position is kept between the two.
//  - clicked(): fired after a user click on an arrow or an Up/Down arrow key
//    (in the control, or in its associated edit) has stepped the position by
//    one; never when code sets the position. It fires at a limit too, where
//    the step leaves the position as it is (the windows' click handlers are
//    harmless there). A held arrow repeats: every repeat is a step and a
//    clicked().
//  - mouseReleased(): fired when a mouse button is released over the control
//    (its arrows included), after the click that the release completes has
//    stepped the position and fired clicked(). A press that began on the
//    control reports its release wherever the pointer then is, as a control
//    holding the mouse capture does.
//  - With an associated edit: every position change (by a step or by code)
//    writes the position into the edit as a whole number; reading Position()
//    first takes the edit's text if it is a whole number within Min..Max (any
//    other text leaves the position as it was, and the edit keeps its text).
//    A step starts from that re-read position.
//    While the edit's text is not such a number (the position in use differs
//    from what it shows) the edit carries the invalid-input mark, its tooltip
//    naming the range.
//  - A control without an associated edit may have a key edit: the edit the
//    form shows its value in. The Up and Down keys in it, and the mouse wheel
//    over it, step the control as the arrows do; its text is the form's.
//  - The mouse wheel over the control (or its associated or key edit) steps
//    it, one step a notch of the wheel, each a clicked() like an arrow click.
//  - The control does not move or resize its associated edit; the form places
//    both.
#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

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
    void SetKeyEdit(QLineEdit* edit);
    QLineEdit* KeyEdit() const { return keyEdit_; }

    // Steps as a user would (as if an arrow was clicked): +1 or -1 from the
    // re-read position, clamped, then clicked(). The arrows and the arrow
    // keys come through here.
    void StepBy(int delta);

    // The two arrows (up above down), for tests that click them as a person.
    QToolButton* UpButton() const { return upButton_; }
    QToolButton* DownButton() const { return downButton_; }

    QSize sizeHint() const override;

signals:
    void clicked();
    void mouseReleased();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* MakeArrow(Qt::ArrowType arrow, int step);
    // The up arrow fills the upper half, the down arrow the lower half.
    void PlaceArrows();
    // Stores `value` bounded to 16 bits and to the range; no edit write.
    void StorePosition(long long value);
    bool ReadAssociate(int& value) const;
    void WriteAssociate();
    void MarkAssociate();
    // Steps for a turn of the wheel; part-notches of a fine wheel add up.
    void Wheel(QWheelEvent* event);
    // The edits whose keys and wheel step the control.
    bool IsStepEdit(const QObject* watched) const;

    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    QPointer<QLineEdit> associate_;
    QPointer<QLineEdit> keyEdit_;
    int wheelRest_ = 0;
    QToolButton* upButton_ = nullptr;
    QToolButton* downButton_ = nullptr;
};
