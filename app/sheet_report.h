// The field sheet's part of the text report: the sheet's lines (its "Sheet"
// object of the JSON report is the core's, core/report.h).
#pragma once

#include "core/field_sheet_text.h"

#include <QStringList>

QStringList SheetTextLines(const FieldSheetText& text);
