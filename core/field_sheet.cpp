// The field sheet's numbers.
#include "core/field_sheet.h"
#include "core/sun_sheet.h"
#include "geometry/vector.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// Checks and formats calendar dates, and assembles a field sheet from its input. The sheet is
// filled in a fixed order: the magnetic model answers first, its declination goes into the
// geometry, and the sun part, computed from the sheet filled so far, comes last. A declination the
// model cannot give travels on as NaN.
bool ReadNumber(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

bool IsDigits(std::string_view text) {
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return !text.empty();
}

} // namespace

std::optional<CalendarDate> ParseIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const std::string_view year = text.substr(0, 4);
    const std::string_view month = text.substr(5, 2);
    const std::string_view day = text.substr(8, 2);
    CalendarDate date;
    // from_chars takes a leading minus, so without the digit test "2024--5-01" would pass the dash
    // checks and be read as month -5.
    if (!IsDigits(year) || !IsDigits(month) || !IsDigits(day) || !ReadNumber(year, date.year) ||
        !ReadNumber(month, date.month) || !ReadNumber(day, date.day))
        return std::nullopt;
    // A date that exists: the decimal year knows the calendar.
    if (std::isnan(DecimalYear(date.year, date.month, date.day)))
        return std::nullopt;
    return date;
}

std::string IsoDate(const CalendarDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

FieldSheet ComputeFieldSheet(const FieldSheetInput& input, const CalendarDate& date,
                             const MagneticDeclinationModel& model, int utcOffsetMinutes,
                             const Dish& dish) {
    FieldSheet sheet;
    sheet.input = input;
    sheet.date = date;
    sheet.magnetic = model.At(date.year, date.month, date.day, input.latitudeRad / RadiansPerDegree,
                              input.longitudeRad / RadiansPerDegree);
    // NaN rather than 0, because 0 is a real declination: magnetic north on true north.
    const double declination = sheet.magnetic.available ? sheet.magnetic.degrees * RadiansPerDegree
                                                        : std::numeric_limits<double>::quiet_NaN();
    sheet.geometry = ComputeFieldSheetGeometry(
        input.latitudeRad, input.longitudeRad, input.sitePos, input.satLongitudeDeg, input.satPos,
        input.satDir, input.axisDir, input.coneAngleRad, input.southernForm, declination);
    // ComputeSunSheet receives the sheet itself, so the input, date, magnetic field and geometry
    // are set before this call.
    sheet.sun = std::make_shared<const SunSheet>(ComputeSunSheet(sheet, utcOffsetMinutes, dish));
    return sheet;
}
