// The field sheet in the text report.
#include "app/sheet_report.h"

// Turns the field sheet and the sun's part of it into lines for the text report, dropping empty
// lines at the end but keeping those in between.
QStringList SheetTextLines(const FieldSheetText& text) {
    QStringList lines = QString::fromStdString(FieldSheetPlainText(text)).split('\n');
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList SunTextLines(const SunSheetText& text) {
    QStringList lines = QString::fromStdString(SunSheetPlainText(text)).split('\n');
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
