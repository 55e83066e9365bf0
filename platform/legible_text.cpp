// Coloured texts kept legible on their ground.
#include "platform/legible_text.h"

#include <QAbstractSpinBox>
#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

double Luminance(const QColor& colour) {
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

constexpr const char* ColourProperty = "helvarinTextColour";

// An edit's text stands on its base, any other text on the window's colour.
bool OnBase(const QWidget& widget) {
    return qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget);
}

// Small type's thin strokes blend with the ground at their edges and read
// fainter than their colour: the shade chosen leaves room for that.
constexpr double ShownRatio = 5.0;

void Apply(QWidget& widget) {
    const QColor wanted = widget.property(ColourProperty).value<QColor>();
    if (!wanted.isValid())
        return;
    const bool onBase = OnBase(widget);
    const QPalette::ColorRole ground = onBase ? QPalette::Base : QPalette::Window;
    const QPalette::ColorRole ink = onBase ? QPalette::Text : QPalette::WindowText;
    QPalette palette = widget.palette();
    bool changed = false;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor shown = LegibleOn(wanted, palette.color(group, ground), ShownRatio);
        if (palette.color(group, ink) != shown) {
            palette.setColor(group, ink, shown);
            changed = true;
        }
    }
    if (changed)
        widget.setPalette(palette);
}

// Shows the colour again when the palette changes (a dark theme chosen, an
// edit marked with another base).
class Legible : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) {
            if (auto* widget = qobject_cast<QWidget*>(watched))
                Apply(*widget);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor LegibleOn(const QColor& colour, const QColor& ground, double ratio) {
    if (ContrastRatio(colour, ground) >= ratio)
        return colour;
    // Towards black on a light ground, towards white on a dark one, in small
    // steps: the first shade that stands out enough keeps most of the hue.
    const bool lightGround = Luminance(ground) > 0.18;
    const QColor end = lightGround ? QColor(Qt::black) : QColor(Qt::white);
    for (int step = 1; step <= 100; ++step) {
        const double t = step / 100.0;
        const QColor shade = QColor::fromRgbF(static_cast<float>(colour.redF() + (end.redF() - colour.redF()) * t),
                                              static_cast<float>(colour.greenF() + (end.greenF() - colour.greenF()) * t),
                                              static_cast<float>(colour.blueF() + (end.blueF() - colour.blueF()) * t));
        if (ContrastRatio(shade, ground) >= ratio)
            return shade;
    }
    return end;
}

void ShowTextIn(QWidget& widget, const QColor& colour) {
    const bool first = !widget.property(ColourProperty).isValid();
    widget.setProperty(ColourProperty, colour);
    if (first)
        widget.installEventFilter(new Legible(&widget));
    Apply(widget);
}

void KeepColouredTextsLegible(QWidget& window) {
    static const QRegularExpression textColour(QStringLiteral("(^|;)\\s*color\\s*:\\s*(#[0-9a-fA-F]{6})\\s*(;|$)"));
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const QString sheet = widget->styleSheet();
        const QRegularExpressionMatch match = textColour.match(sheet);
        if (!match.hasMatch())
            continue;
        // The declarations on either side keep one semicolon between them.
        const bool between = !match.captured(1).isEmpty() && !match.captured(3).isEmpty();
        QString rest = sheet;
        rest.replace(match.capturedStart(), match.capturedLength(), between ? QStringLiteral(";") : QString());
        widget->setStyleSheet(rest.trimmed());
        ShowTextIn(*widget, QColor(match.captured(2)));
    }
}
