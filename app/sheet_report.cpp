// The field sheet in the reports.
#include "app/sheet_report.h"

#include "app/json_report.h"
#include "core/report.h"

QJsonObject SheetReportJson(const FieldSheet& sheet) {
    return ToQJson(SheetJson(sheet)).toObject();
}

QStringList SheetTextLines(const FieldSheetText& text) {
    QStringList lines = QString::fromStdString(FieldSheetPlainText(text)).split('\n');
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
