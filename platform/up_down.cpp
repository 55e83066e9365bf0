// The up-down control: arrows, 16-bit position, associated edit.
#include "platform/up_down.h"

#include "platform/input_mark.h"
#include "base/number_text.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

namespace {

// An arrow that reports a mouse release only after its own click (the step
// and clicked()) has run, so the control's release comes last.
class ArrowButton : public QToolButton {
public:
    ArrowButton(QWidget* parent, std::function<void()> onRelease)
        : QToolButton(parent), onRelease_(std::move(onRelease)) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QPointer<ArrowButton> alive(this);
        QToolButton::mouseReleaseEvent(event);
        if (!alive)
            return;
        // Accepted, so a release the button ignores (another mouse button)
        // does not reach the control a second time.
        event->accept();
        onRelease_();
    }

private:
    std::function<void()> onRelease_;
};

bool IsStepKey(const QKeyEvent* key) {
    return key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
}

int StepOf(const QKeyEvent* key) {
    return key->key() == Qt::Key_Up ? 1 : -1;
}

} // namespace

TUpDown::TUpDown(QWidget* parent) : QWidget(parent) {
    upButton_ = MakeArrow(Qt::UpArrow, 1);
    downButton_ = MakeArrow(Qt::DownArrow, -1);
    // Clicking the arrows leaves the focus where it is (in the edit, say);
    // the control itself takes the focus by Tab for its arrow keys, until an
    // edit steps it (TakeKeysFromEdits).
    setFocusPolicy(Qt::TabFocus);
    resize(sizeHint());
    PlaceArrows();
}

QToolButton* TUpDown::MakeArrow(Qt::ArrowType arrow, int step) {
    auto* button = new ArrowButton(this, [this] { emit mouseReleased(); });
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, [this, step] { StepBy(step); });
    return button;
}

QSize TUpDown::sizeHint() const {
    return {15, 21};
}

void TUpDown::SetMin(int value) {
    model_->SetMin(value);
    UpdateMark(); // a text in range before may be out of it now
}

void TUpDown::SetMax(int value) {
    model_->SetMax(value);
    UpdateMark();
}

void TUpDown::SetPosition(int value) {
    model_->SetPosition(value);
}

void TUpDown::UseModel(UpDownModel* model) {
    model_ = model ? model : &own_;
    UpdateMark();
}

void TUpDown::StepBy(int delta) {
    QPointer<TUpDown> alive(this);
    model_->StepBy(delta); // may run the edit's change handlers
    if (alive)
        emit clicked();
}

void TUpDown::SetAssociate(QLineEdit* edit) {
    if (associate_) {
        associate_->removeEventFilter(this);
        disconnect(associate_, nullptr, this, nullptr);
    }
    associate_ = edit;
    field_.edit = edit;
    if (model_ == &own_)
        own_.SetAssociate(edit ? &field_ : nullptr);
    if (associate_) {
        associate_->installEventFilter(this);
        connect(associate_, &QLineEdit::textChanged, this, &TUpDown::UpdateMark);
        UpdateMark();
    }
    TakeKeysFromEdits();
}

void TUpDown::SetKeyEdit(QLineEdit* edit) {
    if (keyEdit_)
        keyEdit_->removeEventFilter(this);
    keyEdit_ = edit;
    if (keyEdit_)
        keyEdit_->installEventFilter(this);
    TakeKeysFromEdits();
}

// An up-down whose edit's arrow keys step it is no tab stop of its own: Tab
// would stop on a control that shows no focus, right after the edit that
// does the same.
void TUpDown::TakeKeysFromEdits() {
    setFocusPolicy(associate_ || keyEdit_ ? Qt::NoFocus : Qt::TabFocus);
}

void TUpDown::UpdateMark() {
    if (!associate_)
        return;
    const int low = std::min(model_->Min(), model_->Max());
    const int high = std::max(model_->Min(), model_->Max());
    MarkInvalidInput(*associate_, !model_->AssociateValid(), tr("Целое число от %1 до %2").arg(low).arg(high));
}

void TUpDown::keyPressEvent(QKeyEvent* event) {
    if (IsStepKey(event)) {
        StepBy(StepOf(event));
        return;
    }
    QWidget::keyPressEvent(event);
}

void TUpDown::wheelEvent(QWheelEvent* event) {
    Wheel(event);
}

void TUpDown::Wheel(QWheelEvent* event) {
    event->accept();
    if (!isEnabled())
        return;
    constexpr int Notch = 120; // one notch of a common wheel, in eighths of a degree
    wheelRest_ += event->angleDelta().y();
    QPointer<TUpDown> alive(this);
    while (alive && (wheelRest_ >= Notch || wheelRest_ <= -Notch)) {
        const int step = wheelRest_ > 0 ? 1 : -1;
        wheelRest_ -= step * Notch;
        StepBy(step);
    }
}

bool TUpDown::IsStepEdit(const QObject* watched) const {
    return watched != nullptr && (watched == associate_ || watched == keyEdit_);
}

void TUpDown::mouseReleaseEvent(QMouseEvent* event) {
    event->accept(); // the release is the control's, not its window's
    emit mouseReleased();
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event) {
    // The arrow keys in the associated or key edit step the control, as they
    // do on it; so does the wheel over them.
    // (The event type is tested first: a dying edit still sends events, and
    // is no QLineEdit any more by then.)
    if (event->type() == QEvent::KeyPress && IsStepEdit(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (IsStepKey(key) && isEnabled()) {
            StepBy(StepOf(key));
            return true;
        }
    }
    if (event->type() == QEvent::Wheel && IsStepEdit(watched)) {
        Wheel(static_cast<QWheelEvent*>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TUpDown::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceArrows();
}

void TUpDown::PlaceArrows() {
    const int upper = height() / 2;
    upButton_->setGeometry(0, 0, width(), upper);
    downButton_->setGeometry(0, upper, width(), height() - upper);
}
