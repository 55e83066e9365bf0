// The up-down control: arrows, 16-bit position, associated edit.
#include "platform/up_down.h"

#include "platform/input_mark.h"
#include "platform/number_text.h"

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

constexpr long long kLowest16 = -32768;
constexpr long long kHighest16 = 32767;

int To16Bit(long long value) {
    return static_cast<int>(std::clamp(value, kLowest16, kHighest16));
}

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
    // the control itself takes the focus by Tab for its arrow keys.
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
    min_ = To16Bit(value);
    const int before = position_;
    StorePosition(position_);
    if (position_ != before)
        WriteAssociate();
    MarkAssociate(); // a text in range before may be out of it now
}

void TUpDown::SetMax(int value) {
    max_ = To16Bit(value);
    const int before = position_;
    StorePosition(position_);
    if (position_ != before)
        WriteAssociate();
    MarkAssociate();
}

int TUpDown::Position() {
    int typed = 0;
    if (ReadAssociate(typed))
        position_ = typed;
    return position_;
}

void TUpDown::SetPosition(int value) {
    StorePosition(value);
    WriteAssociate();
}

void TUpDown::StepBy(int delta) {
    QPointer<TUpDown> alive(this);
    StorePosition(static_cast<long long>(Position()) + delta);
    WriteAssociate(); // may run the edit's change handlers
    if (alive)
        emit clicked();
}

void TUpDown::SetAssociate(QLineEdit* edit) {
    if (associate_) {
        associate_->removeEventFilter(this);
        disconnect(associate_, nullptr, this, nullptr);
    }
    associate_ = edit;
    if (associate_) {
        associate_->installEventFilter(this);
        connect(associate_, &QLineEdit::textChanged, this, &TUpDown::MarkAssociate);
        WriteAssociate();
        MarkAssociate();
    }
}

void TUpDown::SetKeyEdit(QLineEdit* edit) {
    if (keyEdit_)
        keyEdit_->removeEventFilter(this);
    keyEdit_ = edit;
    if (keyEdit_)
        keyEdit_->installEventFilter(this);
}

void TUpDown::MarkAssociate() {
    if (!associate_)
        return;
    int typed = 0;
    MarkInvalidInput(*associate_, !ReadAssociate(typed),
                     tr("Целое число от %1 до %2").arg(std::min(min_, max_)).arg(std::max(min_, max_)));
}

void TUpDown::StorePosition(long long value) {
    // Min above Max is allowed to be set in passing; the position then stays
    // between the two whichever way round they are.
    const long long low = std::min(min_, max_);
    const long long high = std::max(min_, max_);
    position_ = static_cast<int>(std::clamp<long long>(To16Bit(value), low, high));
}

bool TUpDown::ReadAssociate(int& value) const {
    if (!associate_)
        return false;
    const std::string text = associate_->text().toStdString();
    // The edit holds a decimal number; the hexadecimal forms StrToInt also
    // knows are no number here.
    if (text.find_first_of("$xX") != std::string::npos)
        return false;
    int typed = 0;
    try {
        typed = StrToInt(text);
    } catch (const EConvertError&) {
        return false;
    }
    if (typed < std::min(min_, max_) || typed > std::max(min_, max_))
        return false;
    value = typed;
    return true;
}

void TUpDown::WriteAssociate() {
    if (!associate_)
        return;
    const QString text = QString::fromStdString(IntToStr(position_));
    // Rewriting an equal text would only move the user's cursor.
    if (associate_->text() != text)
        associate_->setText(text);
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
