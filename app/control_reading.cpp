// Reading the control states for the text report.
#include "app/control_reading.h"

#include <QRegularExpression>

// Converts control states into QString, squeezing captions and list texts to fit a report line.
QString LabelText(const LabelState& label) {
    return QString::fromStdString(label.text).replace('\n', ' ');
}

QString EditText(const EditState& edit) {
    return QString::fromStdString(edit.Text());
}

QString ComboText(const ComboState& combo) {
    // Runs of two or more blanks become two and a single blank stays; static, so the pattern is
    // built once.
    static const QRegularExpression blanks(" {2,}");
    return QString::fromStdString(combo.text).replace(blanks, "  ");
}

QString MemoLine(const MemoState& memo, int index) {
    return QString::fromStdString(memo.Line(index));
}
