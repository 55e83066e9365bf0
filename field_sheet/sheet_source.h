// What the field sheet reads of the program's windows (see
// core/field_sheet_source.h): the desktop's windows hand their sessions over.
#pragma once

#include "core/field_sheet.h"

#include <QImage>

#include <array>
#include <string>

class TForm1;
class TForm2;

// The catalogue's text of each satellite (empty where the longitude has none).
std::array<std::string, 3> SatelliteNamesOf(const TForm1& main);

// The error window's plot for the main window's current axis and the error
// window's current installation errors and thresholds (see DrawSheetPlot).
QImage SheetPlotOf(const TForm1& main, const TForm2* errors);

// The whole sheet for a date.
FieldSheet SheetOf(TForm1& main, const CalendarDate& date);
