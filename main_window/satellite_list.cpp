// The satellite lists on the desktop.
#include "main_window/satellite_list.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QStyle>

#include <algorithm>

int LabelTextWidth(const QLabel& label, const QString& text) {
    return QFontMetrics(label.font()).horizontalAdvance(text.isEmpty() ? QStringLiteral(" ") : text);
}

SatelliteListField::SatelliteListField(QWidget* parent) : QLineEdit(parent) {}

int SatelliteListField::Room() const {
    // Qt keeps two pixels either side of a line edit's text.
    const QMargins margins = textMargins();
    return contentsRect().width() - 4 - margins.left() - margins.right();
}

QString SatelliteListField::ShownText() const {
    const QFontMetrics metrics(font());
    const QString row = text();
    if (metrics.horizontalAdvance(row) <= Room())
        return row;
    // A laid-out row too wide for its list keeps one space before its
    // longitude, which holds none: the longitude is the last word.
    const qsizetype space = row.trimmed().lastIndexOf(QLatin1Char(' '));
    if (space < 0)
        return metrics.elidedText(row, Qt::ElideLeft, Room());
    const QString tail = row.trimmed().mid(space);
    const int nameRoom = Room() - metrics.horizontalAdvance(tail);
    if (nameRoom <= 0)
        return metrics.elidedText(row, Qt::ElideLeft, Room());
    return metrics.elidedText(row.trimmed().left(space).trimmed(), Qt::ElideRight, nameRoom) + tail;
}

void SatelliteListField::paintEvent(QPaintEvent* event) {
    const QString shown = ShownText();
    if (hasFocus() || shown == text()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.fillRect(area, palette().brush(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Base));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    const QMargins margins = textMargins();
    const QRect textArea = area.adjusted(2 + margins.left(), margins.top(), -2 - margins.right(), -margins.bottom());
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, shown);
}

void UseSatelliteListField(QComboBox& combo) {
    combo.setLineEdit(new SatelliteListField(&combo));
}

void WidenDropDownToRows(QComboBox& combo) {
    // The open list shows every row whole, wider than the field if need be.
    const QFontMetrics metrics(combo.font());
    int widest = 0;
    for (int i = 0; i < combo.count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(combo.itemText(i)));
    const int scrollBar = combo.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &combo);
    combo.view()->setMinimumWidth(widest + scrollBar + 12);
}
