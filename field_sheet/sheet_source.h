// What the field sheet reads of the program's windows: the main window's
// model and satellites, and for its sky plot the error window's installation
// errors and thresholds.
#pragma once

#include "core/field_sheet.h"

#include <QImage>
#include <QString>

#include <array>
#include <string>

class TForm1;
class TForm2;

FieldSheetInput SheetInputOf(TForm1& main);

// The catalogue's text of each satellite (empty where the longitude has none).
std::array<std::string, 3> SatelliteNamesOf(const TForm1& main);

// The error window's plot for the main window's current axis and the error
// window's current installation errors and thresholds: the very drawing the
// error window makes (the arc alone while the satellites give no axis, or
// while the errors give no installed axis). Draws silently: a solver's
// message belongs to the error window.
QImage SheetPlotOf(const TForm1& main, const TForm2* errors);

// The whole sheet for a date, and its texts.
FieldSheet SheetOf(TForm1& main, const CalendarDate& date);
