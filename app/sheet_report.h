// The field sheet's part of the reports: the "Sheet" object of the JSON
// report (the model's angles in decimal degrees, not rounded texts) and the
// sheet's lines in the text report.
//
//   {"Date": "YYYY-MM-DD", "MagneticModel": "WMM2025", "MagneticDeclination": deg,
//    "ConeAngle": deg, "Declination": deg, "AxisElevation": deg, "AxisToPolar": deg,
//    "ClassicDeclination": deg, "ClassicAxisElevation": deg,
//    "Satellites": [{"Longitude", "Rotation", "Elevation", "AzimuthTrue", "AzimuthMagnetic",
//                    "FixedDishSkew", "PolarizationOffset", "UsalsRotation", "UsalsDifference",
//                    "AboveHorizon"} x 3]}
//
// Values that need the axis are null while the satellites give none; the
// magnetic ones while the declination is not available.
#pragma once

#include "core/field_sheet.h"
#include "core/field_sheet_text.h"

#include <QJsonObject>
#include <QStringList>

QJsonObject SheetJson(const FieldSheet& sheet);

QStringList SheetTextLines(const FieldSheetText& text);
