// The field sheet's numbers.
#include "core/engines/field_sheet.h"
#include "core/engines/sun_sheet.h"
#include "geometry/vector.h"

#include <limits>

namespace {

// The sun sheet of the field sheet's site and satellites (the geometry's
// bearings and elevations), made by `maker` when given.
SunSheet SunSheetOf(const FieldSheet& sheet, int utcOffsetMinutes, const Dish& dish, SunSheetMaker* maker) {
    std::array<SunSatelliteInput, 3> satellites;
    for (std::size_t i = 0; i < 3; ++i) {
        const SatelliteFieldValues& values = sheet.geometry.satellites[i];
        satellites[i] = {values.trueAzimuth, values.elevation, values.aboveHorizon};
    }
    if (!maker)
        return ComputeSunSheet(sheet.input.latitudeRad, sheet.input.longitudeRad, satellites, sheet.date,
                               utcOffsetMinutes, dish);
    return maker->Make(sheet.input.latitudeRad, sheet.input.longitudeRad, satellites, sheet.date, utcOffsetMinutes,
                       dish);
}

} // namespace

FieldSheet ComputeFieldSheet(const FieldSheetInput& input, const CalendarDate& date,
                             const MagneticDeclinationModel& model, int utcOffsetMinutes,
                             const Dish& dish, SunSheetMaker* sunMaker) {
    FieldSheet sheet;
    sheet.input = input;
    sheet.date = date;
    sheet.magnetic = model.At(date.year, date.month, date.day, input.latitudeRad / RadiansPerDegree,
                              input.longitudeRad / RadiansPerDegree);
    const double declination = sheet.magnetic.available ? sheet.magnetic.degrees * RadiansPerDegree
                                                        : std::numeric_limits<double>::quiet_NaN();
    sheet.geometry = ComputeFieldSheetGeometry(
        input.latitudeRad, input.longitudeRad, input.sitePos, input.satLongitudeDeg, input.satPos,
        input.satDir, input.axisDir, input.coneAngleRad, input.southernForm, declination);
    sheet.sun = std::make_shared<const SunSheet>(SunSheetOf(sheet, utcOffsetMinutes, dish, sunMaker));
    return sheet;
}

double MountFacingAzimuth(const FieldSheetInput& input) {
    // The axis as a line: its end towards the equator is the one away from
    // the site's own pole (the equator counts with the southern sites).
    const Vector3& axis = input.axisDir;
    const bool towardsNorth = axis.z > 0.0;
    const bool flip = input.southernForm ? !towardsNorth : towardsNorth;
    const Vector3 facing = flip ? Vector3{-axis.x, -axis.y, -axis.z} : axis;
    return TrueAzimuth(input.latitudeRad, input.longitudeRad, facing);
}
