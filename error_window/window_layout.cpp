// The error window's rows laid out around their texts.
#include "error_window/window_layout.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

#include <algorithm>

namespace {

// Pixels between a caption and its edit, and between an up-down and the next
// caption; and the ground kept at a window's or box's right edge.
constexpr int CaptionGap = 4;
constexpr int InputGap = 4;
constexpr int EdgeMargin = 4;

// The width a label needs for its text on one line (its size hint: the text's
// advance, its overhanging pixels and the label's margins).
int TextWidth(const QLabel* label) {
    QLabel probe(label->text());
    probe.setFont(label->font());
    probe.setMargin(label->margin());
    return probe.sizeHint().width();
}

// The designed geometry of a widget: noted the first time it is laid out, so
// that later layouts start from it again (a shorter text moves things back).
QRect Designed(QWidget* widget) {
    constexpr const char* Property = "helvarinDesignedGeometry";
    const QVariant noted = widget->property(Property);
    if (noted.isValid())
        return noted.toRect();
    widget->setProperty(Property, widget->geometry());
    return widget->geometry();
}

// The label at `x` on one line of its designed height, as wide as its text.
void PlaceOnOneLine(QLabel* label, int x) {
    const QRect designed = Designed(label);
    label->setWordWrap(false);
    label->setGeometry(x, designed.y(), TextWidth(label), designed.height());
}

} // namespace

void FitLabelToItsText(QLabel* label) {
    if (label->wordWrap()) {
        label->resize(label->width(), std::max(label->height(), label->heightForWidth(label->width())));
        return;
    }
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    if (const QWidget* parent = label->parentWidget()) {
        const int overhang = label->geometry().right() - (parent->width() - 1 - EdgeMargin);
        if (overhang > 0)
            label->move(std::max(0, label->x() - overhang), label->y());
    }
}

void LayOutReferenceRow(const std::array<ReferenceInput, 3>& inputs) {
    // Each piece at its designed place, or further right when the text before
    // it needs the room.
    int x = Designed(inputs[0].label).x();
    for (const ReferenceInput& input : inputs) {
        PlaceOnOneLine(input.label, std::max(x, Designed(input.label).x()));
        const QRect edit = Designed(input.edit);
        input.edit->move(std::max(edit.x(), input.label->geometry().right() + 1 + CaptionGap), edit.y());
        input.upDown->move(input.edit->geometry().right() + 1, Designed(input.upDown).y());
        x = input.upDown->geometry().right() + 1 + InputGap;
    }
}

void LayOutSignStrip(QLabel* picture, QLabel* deviationRule, QLabel* mastTiltRule, int top, int bottom,
                     int windowWidth) {
    constexpr int TextGap = 16; // between the two rules
    const int height = bottom - top;
    const QSize pictureSize = picture->pixmap().size();
    picture->setGeometry(2 * EdgeMargin, top + (height - pictureSize.height()) / 2, pictureSize.width(),
                         pictureSize.height());
    const int x = picture->geometry().right() + 1 + 2 * CaptionGap;
    const int room = windowWidth - EdgeMargin - x;
    const bool mast = !mastTiltRule->text().isEmpty();
    const int ruleWidth = TextWidth(deviationRule);
    const int mastWidth = mast ? TextWidth(mastTiltRule) : 0;
    const bool oneLine = ruleWidth + (mast ? TextGap + mastWidth : 0) <= room;
    // On two lines the room is shared as the texts' lengths share it.
    const int ruleRoom = oneLine ? ruleWidth
                         : mast  ? (room - TextGap) * ruleWidth / (ruleWidth + mastWidth)
                                 : room;
    const auto place = [&](QLabel* label, int left, int width) {
        label->setWordWrap(!oneLine);
        const int textHeight = oneLine ? label->sizeHint().height() : label->heightForWidth(width);
        label->setGeometry(left, top + (height - textHeight) / 2, width, textHeight);
    };
    place(deviationRule, x, ruleRoom);
    mastTiltRule->setVisible(mast);
    if (mast)
        place(mastTiltRule, x + ruleRoom + TextGap, oneLine ? mastWidth : room - ruleRoom - TextGap);
}

void LayOutZoneLine(QFrame* bar, QLabel* caption, QLineEdit* edit, QLabel* degrees, int innerRight) {
    const QRect designedCaption = Designed(caption);
    const QRect designedEdit = Designed(edit);
    const QRect designedBar = Designed(bar);
    const int degreesWidth = TextWidth(degrees);
    // The degree sign ends at the box's inner edge at the latest; the caption
    // ends a pixel before the edit, as designed.
    const int lastEditX = innerRight + 1 - degreesWidth - designedEdit.width();
    const int wantedEditX = designedCaption.x() + TextWidth(caption) + 1;
    if (wantedEditX <= lastEditX) {
        caption->setWordWrap(false);
        caption->setGeometry(designedCaption.x(), designedCaption.y(), TextWidth(caption),
                             designedCaption.height());
        edit->move(std::max(designedEdit.x(), wantedEditX), designedEdit.y());
        bar->move(designedBar.topLeft());
    } else {
        // The caption in two lines before the edit at its last place, the bar
        // above the caption's first line.
        const int editX = std::min(designedEdit.x(), lastEditX);
        edit->move(editX, designedEdit.y());
        caption->setWordWrap(true);
        const int width = editX - CaptionGap - designedCaption.x();
        const int height = caption->heightForWidth(width);
        const int top = designedEdit.y() + (designedEdit.height() - height) / 2;
        caption->setGeometry(designedCaption.x(), top, width, height);
        bar->move(designedBar.x(), std::min(designedBar.y(), top - designedBar.height() - 1));
    }
    degrees->setGeometry(edit->geometry().right() + 1, degrees->y(), degreesWidth, degrees->height());
}
