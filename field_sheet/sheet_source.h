// What the field sheet reads of the program's sessions (see
// core/field_sheet_source.h), in the desktop's picture type.
#pragma once

#include "core/field_sheet.h"

#include <QImage>

class MainSession;
class ErrorSession;

// The error window's plot for the main window's current axis and the error
// window's current installation errors and thresholds (see DrawSheetPlot).
QImage SheetPlotOf(const MainSession& main, const ErrorSession* errors);

// The system's time zone on a date (at its noon), minutes ahead of UTC.
int SystemUtcOffsetMinutes(const CalendarDate& date);

// The whole sheet for a date, the sun's moments `utcOffsetMinutes` ahead of
// UTC, its passages through the beam of `dish`.
FieldSheet SheetOf(MainSession& main, const CalendarDate& date, int utcOffsetMinutes, const Dish& dish);
