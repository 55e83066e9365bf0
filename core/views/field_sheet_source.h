// What the field sheet reads of the program's windows: the main window's
// model and satellites, and for its sky plot the error window's installation
// errors and thresholds. Every face makes its sheet from these.
#pragma once

#include "core/engines/field_sheet.h"
#include "base/drawing.h"

#include <array>
#include <string>

class MainSession;
class ErrorSession;

// SouthernForm reads the latitude controls, hence the session is not const.
FieldSheetInput FieldSheetInputOf(MainSession& main);

// The catalogue's name of each satellite and its longitude in the sheet's
// words ("Express AM2,MD1  80,0° В"; empty where the longitude has no row).
std::array<std::string, 3> SatelliteNamesOf(const MainSession& main);

// The error window's plot on `canvas` (ArcPlot::Width x Height) for the main
// window's current axis and the error window's current installation errors
// and thresholds (the designed ones without an error window): the very
// drawing the error window makes; the arc alone while the satellites give no
// axis, or while the errors give no installed axis. Draws silently: a
// solver's message belongs to the error window.
void DrawSheetPlot(DrawingCanvas& canvas, const MainSession& main, const ErrorSession* errors);
