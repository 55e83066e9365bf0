// The sun as the installer's compass, for the field sheet's date and site:
// for each satellite the moment a plumb line's shadow points at it (the sun
// opposite the satellite's bearing) and the moment the sun stands over its
// bearing; the sun's passages through the dish's beam (outages) in the twelve
// months from the date; and the days the sun runs along the geostationary arc.
// Pure C++: every face shows these same moments.
//
// Instants are seconds of UTC since 1970-01-01T00:00:00Z; local time is UTC
// plus a fixed offset in minutes, the face's time zone on the sheet's date.
#pragma once

#include "core/engines/alignment.h"
#include "base/calendar.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The offsets the clocks of the world use, and a little beyond.
inline constexpr int LargestUtcOffsetMinutes = 14 * 60;

// "+HH:MM" or "-HH:MM" within +-14:00; nothing for any other text.
std::optional<int> ParseUtcOffset(std::string_view text);
// "+03:00", "-07:00", "+05:45"; zero is "+00:00".
std::string UtcOffsetText(int minutes);

// What the sun sheet reads of a satellite: its bearing and elevation as the
// field sheet gives them (geometric, radians).
struct SunSatelliteInput {
    double trueAzimuthRad = 0.0;
    double elevationRad = 0.0;
    bool aboveHorizon = false;
};

// A moment of the sheet's day and the sun's apparent elevation then.
struct SunMoment {
    double unixSeconds = 0.0; // a whole second
    double sunElevationDeg = 0.0;
    // Above the horizon: a moment offered. Below it the moment is only named,
    // as there is no shadow then.
    bool sunUp = false;
    // The sun so near the zenith that its bearing is not the satellite's to
    // 0.015° at that whole second (the shadow is little more than a dot then):
    // only named, not offered.
    bool nearZenith = false;

    bool Offered() const { return sunUp && !nearZenith; }
};

// The sun within half a beamwidth of the satellite's direction: whole
// minutes, the first and the last within, and the closest.
struct SunTransit {
    double startUnixSeconds = 0.0;
    double peakUnixSeconds = 0.0;
    double endUnixSeconds = 0.0;
    double separationDeg = 0.0; // at the peak
};

// The moments of the day the sun's bearing is a target, in order: every one
// offered (where the sun turns back short of the zenith's bearing it can
// cross a bearing twice in daylight), or, when none is, the first of them in
// daylight (else the first), named why it is not. Empty when the sun's bearing never reaches the target
// on that day (near the poles, or in the tropics where the sun turns back
// short of it).
using SunMoments = std::vector<SunMoment>;

struct SunSatellite {
    SunMoments shadow; // sun's azimuth = the satellite's + 180
    SunMoments over;   // sun's azimuth = the satellite's
    std::vector<SunTransit> transits;
};

struct SunSheet {
    int utcOffsetMinutes = 0;
    // The dish whose beam the passages are for, and its full beamwidth.
    Dish dish;
    double beamwidthDeg = 0.0;
    // The geostationary arc's declination on the site's meridian.
    double arcDeclinationDeg = 0.0;
    std::array<SunSatellite, 3> satellites;
    std::vector<CalendarDate> arcDays; // local dates, in order
};

// Sun sheets made one after another, as the sheet follows the user's changes:
// what the site, the date and the offset give every satellite alike (the sun's
// course, its bearing through the day, its declination through the year, the
// days along the arc) is kept while those three stay, and a satellite's
// moments and passages while its bearing, its elevation and the dish stay
// too. Every sheet is the one ComputeSunSheet makes of the same inputs: what
// is kept is only ever taken for exactly the inputs it was made of.
class SunSheetMaker {
public:
    SunSheetMaker();
    ~SunSheetMaker();
    SunSheetMaker(SunSheetMaker&&) noexcept;
    SunSheetMaker& operator=(SunSheetMaker&&) noexcept;

    SunSheet Make(double latitudeRad, double longitudeRad, const std::array<SunSatelliteInput, 3>& satellites,
                  const CalendarDate& date, int utcOffsetMinutes, const Dish& dish);

private:
    struct Day;
    struct MadeSatellite {
        SunSatelliteInput input;
        Dish dish;
        SunSatellite sun;
    };
    std::unique_ptr<const Day> day_;
    std::vector<MadeSatellite> made_; // the last sheet's, of day_
};

// Everything for the site (radians), the satellites, the sheet's date (a
// local date), the offset, and the dish in use (its beam for the passages).
SunSheet ComputeSunSheet(double latitudeRad, double longitudeRad,
                         const std::array<SunSatelliteInput, 3>& satellites, const CalendarDate& date,
                         int utcOffsetMinutes, const Dish& dish);

// An instant in local time, ISO 8601 with its offset:
// "2026-12-16T10:23:45+03:00".
std::string LocalIsoTime(double unixSeconds, int utcOffsetMinutes);
// The local date of an instant.
CalendarDate LocalDate(double unixSeconds, int utcOffsetMinutes);
