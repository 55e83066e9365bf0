// The installer's field sheet: every number the installer sets or checks on
// the roof, in the forms their tools read (compass bearings, inclinometer
// angles, the LNB's skew, a motor's rotation), from the main window's model
// and the date of the magnetic field. Pure C++: the desktop windows and the
// browser edition make the same sheet.
#pragma once

#include "core/engines/alignment.h"
#include "core/engines/magnetic_declination.h"
#include "base/calendar.h"
#include "geometry/field_geometry.h"
#include "geometry/vector.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// What the sheet reads of the main window: its model and, for the hemisphere
// of the per-satellite angles, the latitude controls' rule.
struct FieldSheetInput {
    double latitudeRad = 0.0;       // north positive
    double longitudeRad = 0.0;      // east positive
    Vector3 sitePos;                // km, as the main window's model
    double satLongitudeDeg[3] = {}; // east positive
    Vector3 satPos[3];
    Vector3 satDir[3];
    Vector3 axisDir; // unit
    double coneAngleRad = 0.0;
    bool axisFound = true; // false: the satellites give no axis (two at one longitude)
    bool southernForm = false;
};

// The magnetic model's name as the sheet names it.
inline constexpr const char* MagneticModelName = "WMM2025";

struct SunSheet;     // core/engines/sun_sheet.h
class SunSheetMaker; // core/engines/sun_sheet.h

struct FieldSheet {
    FieldSheetInput input;
    CalendarDate date;
    MagneticDeclination magnetic;
    // Every angle of the sheet (radians). The mount's values and the offsets
    // that depend on the axis mean nothing while input.axisFound is false; the
    // magnetic azimuths are NaN while the declination is not available.
    FieldSheetGeometry geometry;
    // The sun on the sheet's date and in the twelve months from it, in local
    // time (never null from ComputeFieldSheet).
    std::shared_ptr<const SunSheet> sun;
};

// The bearing (from true north, clockwise) the mount faces: the horizontal
// direction of the axis's end towards the equator, where the dish looks when
// turned to the meridian. Radians; an axis straight up reads 0, as a
// satellite overhead does.
double MountFacingAzimuth(const FieldSheetInput& input);

// `utcOffsetMinutes`: the local time of the sun's moments, ahead of UTC;
// `dish`: the dish in use (the alignment assistant's), for the sun's passages
// through its beam; `sunMaker`, when given, makes the sun's part (sooner
// when only some of its inputs changed since its last).
FieldSheet ComputeFieldSheet(const FieldSheetInput& input, const CalendarDate& date,
                             const MagneticDeclinationModel& model, int utcOffsetMinutes = 0,
                             const Dish& dish = Dish{}, SunSheetMaker* sunMaker = nullptr);
