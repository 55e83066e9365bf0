// The row layout of the satellite lists.
#include "main_window/satellite_list.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>

namespace {

struct RowParts {
    QString name;      // up to and including the first space of the gap
    QString longitude; // from the first character after the gap
};

RowParts SplitRow(const QString& row) {
    const qsizetype gap = row.indexOf(QStringLiteral("  "));
    if (gap < 0) {
        // No gap: everything but the last character, and the last character.
        return {row.left(row.size() - 1), row.right(row.isEmpty() ? 0 : 1)};
    }
    qsizetype next = gap + 2;
    while (next < row.size() && row[next] == QLatin1Char(' '))
        ++next;
    return {row.left(gap + 1), row.mid(next)};
}

} // namespace

int SpaceWidth(const TextWidth& width) {
    const int one = width(QString());
    const int ten = width(QString(10, QLatin1Char(' ')));
    return (ten - one) / 9;
}

QString PadSatelliteRow(const QString& row, const TextWidth& width, int spaceWidth, int mark) {
    RowParts parts = SplitRow(row);
    const int used = width(parts.name + parts.longitude);
    // A font whose space measures no pixels cannot pad; the row keeps one space.
    if (used < mark && spaceWidth > 0)
        parts.name += QString((mark - used) / spaceWidth, QLatin1Char(' '));
    return parts.name + parts.longitude;
}

int LabelTextWidth(const QLabel& label, const QString& text) {
    return QFontMetrics(label.font()).horizontalAdvance(text.isEmpty() ? QStringLiteral(" ") : text);
}

void PadSatelliteList(QComboBox& combo, QLabel& testlabel) {
    testlabel.setFont(combo.font());
    const TextWidth width = [&testlabel](const QString& text) { return LabelTextWidth(testlabel, text); };
    const int space = SpaceWidth(width);
    for (int i = 0; i < combo.count(); ++i)
        combo.setItemText(i, PadSatelliteRow(combo.itemText(i), width, space));
}
