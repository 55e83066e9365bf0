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
//  - The numbers and their rules are an UpDownModel (control_model.h). The
//    control keeps its own, or shows one a window's model owns (UseModel):
//    its arrows, keys and wheel then step that model, whose associated edit
//    is the window model's; the edit given here only takes the keys and the
//    wheel and carries the mark, its text being the window's to show.
#pragma once

#include "base/control_model.h"

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

class QToolButton;

class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget* parent = nullptr);

    int Min() const { return model_->Min(); }
    int Max() const { return model_->Max(); }
    void SetMin(int value);
    void SetMax(int value);

    // Reads the associated edit first (see above).
    int Position() { return model_->Position(); }
    // The stored position without consulting the edit.
    int StoredPosition() const { return model_->StoredPosition(); }
    // Clamps, stores and writes the associated edit; fires no clicked().
    void SetPosition(int value);

    // Shows `model` (owned elsewhere, outliving the control) instead of the
    // control's own.
    void UseModel(UpDownModel* model);
    UpDownModel& Model() { return *model_; }
    // Marks the associated edit as the model's edit text stands (after the
    // window has shown its model).
    void UpdateMark();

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
    void TakeKeysFromEdits();
    QToolButton* MakeArrow(Qt::ArrowType arrow, int step);
    // The up arrow fills the upper half, the down arrow the lower half.
    void PlaceArrows();
    // The associated edit as the control's own model reads and writes it.
    class LineEditField : public TextField {
    public:
        std::string Text() const override { return edit ? edit->text().toStdString() : std::string(); }
        void SetText(const std::string& text) override {
            if (edit)
                edit->setText(QString::fromStdString(text));
        }
        QPointer<QLineEdit> edit;
    };
    // Steps for a turn of the wheel; part-notches of a fine wheel add up.
    void Wheel(QWheelEvent* event);
    // The edits whose keys and wheel step the control.
    bool IsStepEdit(const QObject* watched) const;

    UpDownModel own_;
    UpDownModel* model_ = &own_;
    LineEditField field_;
    QPointer<QLineEdit> associate_;
    QPointer<QLineEdit> keyEdit_;
    int wheelRest_ = 0;
    QToolButton* upButton_ = nullptr;
    QToolButton* downButton_ = nullptr;
};
