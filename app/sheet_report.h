// The field sheet's part of the text report: the sheet's lines (its "Sheet"
// object of the JSON report is the core's, core/report.h).
#pragma once

#include "core/field_sheet_text.h"
#include "core/sun_sheet_text.h"

#include <QStringList>

QStringList SheetTextLines(const FieldSheetText& text);
// The sun's part of the sheet, the same way.
QStringList SunTextLines(const SunSheetText& text);
