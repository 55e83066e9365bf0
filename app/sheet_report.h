// The field sheet's part of the reports: the "Sheet" object of the JSON
// report (core/report.h, SheetJson) and the sheet's lines in the text report.
#pragma once

#include "core/field_sheet.h"
#include "core/field_sheet_text.h"

#include <QJsonObject>
#include <QStringList>

QJsonObject SheetReportJson(const FieldSheet& sheet);

QStringList SheetTextLines(const FieldSheetText& text);
