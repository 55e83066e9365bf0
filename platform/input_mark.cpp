// The invalid-input mark: a background colour and a tooltip.
#include "platform/input_mark.h"

#include "platform/legible_text.h"

#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace {

// The mark's state lives in dynamic properties of the marked widget, so it goes when the widget
// does.
constexpr const char* MarkedProperty = "helvarinInvalidInput";
constexpr const char* BaseProperty = "helvarinValidBase";
constexpr const char* TextProperty = "helvarinValidText";
const QColor InvalidBase(0xFF, 0xD6, 0xD6);

} // namespace

void MarkInvalidInput(QWidget& input, bool invalid, const QString& accepted) {
    // Marking twice must not reach the saving below: it would store the pink as the valid base,
    // and clearing would then bring back pink. A repeated mark only renews the tooltip, since the
    // accepted range may have changed.
    if (invalid == IsMarkedInvalid(input)) {
        if (invalid)
            input.setToolTip(accepted);
        return;
    }
    QPalette palette = input.palette();
    if (invalid) {
        input.setProperty(BaseProperty, palette.color(QPalette::Base));
        input.setProperty(TextProperty, palette.color(QPalette::Text));
        // The pink is light in either palette: a dark palette's light text
        // is darkened on it.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            // White text has a contrast of about 1.3 on this pink and is darkened until it reaches
            // 5; black, at about 16, stays.
            palette.setColor(group, QPalette::Text, LegibleOn(palette.color(group, QPalette::Text), InvalidBase, 5.0));
            palette.setColor(group, QPalette::Base, InvalidBase);
        }
        input.setToolTip(accepted);
    } else {
        const QColor base = input.property(BaseProperty).value<QColor>();
        const QColor text = input.property(TextProperty).value<QColor>();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Base, base);
            palette.setColor(group, QPalette::Text, text);
        }
        input.setToolTip(QString());
    }
    // This sends a palette change, on which an edit coloured through ShowTextIn fits its text to
    // the new base.
    input.setPalette(palette);
    input.setProperty(MarkedProperty, invalid);
}

bool IsMarkedInvalid(const QWidget& input) {
    // A widget never marked has no such property, which reads as false.
    return input.property(MarkedProperty).toBool();
}
