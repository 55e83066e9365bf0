// The report of the program's state as JSON, the same on every face:
//
//   {"Form1": {"model": {...}, "controls": {...}},
//    "Results": {...},  (what the main window shows, as numbers: MainResultsJson)
//    "Form2": {"model": {...}, "controls": {...}},
//    "Sheet": {...},
//    "Sun": {...},
//    "messages": [{"caption": "...", "text": "..."}],
//    "Alignment": {...}}  (the assistant's advice, see AlignmentSession::ReportJson;
//                          only while it has some: the error window's plot came
//                          from the reference deviations, or a round was measured)
//
// A window's model holds its fields by their designed names (vectors as
// [x, y, z]); its controls, each designed control by name with its state:
// a label {"text", "visible"}, an edit {"text"}, an up-down {"position",
// "min", "max"}, a list {"itemIndex", "text"}, a memo {"lines"}, a check box
// {"checked"}. The sheet's angles are decimal degrees (see SheetJson); the
// sun's moments are core/views/sun_sheet_text.h's SunJson.
//
// ProgramReport assembles the whole of it; every face writes that, so the
// desktop's --report=json and the page's report cannot drift apart.
#pragma once

#include "core/engines/field_sheet.h"
#include "core/ground/json.h"
#include "core/engines/main_results.h"
#include "base/message_recorder.h"

#include <vector>

class MainSession;
class ErrorSession;
class AlignmentSession;

// The whole report, from the two windows' sessions, the field sheet and the
// messages raised. Not const: reading an up-down's position first takes a
// valid number typed into its edit, as the window does.
Json ProgramReport(MainSession& main, ErrorSession& errors, const FieldSheet& sheet,
                   const std::vector<RecordedMessage>& messages, const AlignmentSession* alignment = nullptr);

Json MainModelJson(const MainSession& session);
// The main window's results in degrees, null where the window shows none:
//   {"Determinable": bool, "ConeAngleDeg", "DeclinationDeg", "Axis": [x, y, z],
//    "AngleToPolarAxisDeg", "ConeDeviationDeg", "AngleToGroundDeg", "AngleToPlumbDeg",
//    "AngleFromSouthDeg", "AngleFromSouthSide": "E" | "W" | null,
//    "CountedFrom": "S" | "N" (the satellites' rotation and azimuth),
//    "Satellites": [{"RotationDeg", "RotationSide", "ElevationDeg", "AzimuthDeg",
//                    "AzimuthSide", "BelowHorizon"} x 3]}
// (docs/report.md names every key of the report with its unit.)
Json MainResultsJson(const MainResults& results);
Json ErrorModelJson(const ErrorSession& session);

Json MainControlsJson(MainSession& session);
Json ErrorControlsJson(ErrorSession& session);

// The field sheet:
//   {"Date": "YYYY-MM-DD", "MagneticModel": "WMM2025", "MagneticDeclination": deg,
//    "ConeAngle": deg, "Declination": deg, "AxisElevation": deg, "AxisToPolar": deg,
//    "ClassicDeclination": deg, "ClassicAxisElevation": deg,
//    "Satellites": [{"Longitude", "Rotation", "Elevation", "AzimuthTrue", "AzimuthMagnetic",
//                    "FixedDishSkew", "PolarizationOffset", "UsalsRotation", "UsalsDifference",
//                    "AboveHorizon"} x 3]}
// Values that need the axis are null while the satellites give none; the
// magnetic ones while the declination is not available.
Json SheetJson(const FieldSheet& sheet);

Json MessagesJson(const std::vector<RecordedMessage>& messages);
