// The sun sheet's moments: found by scanning the day (or the year) coarsely
// with the solar position, then narrowed to the second (or the minute).
#include "core/engines/sun_sheet.h"

#include "geometry/field_geometry.h"
#include "geometry/solar_position.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

namespace {

constexpr double SecondsPerDay = 86400.0;
constexpr double SecondsPerMinute = 60.0;
constexpr double DegPerRad = 180.0 / std::numbers::pi;
constexpr double RadPerDeg = std::numbers::pi / 180.0;
// The day is scanned in steps this long for the sun's bearing: short enough
// that the bearing never turns by a half turn within a step, away from the
// zenith.
constexpr double BearingScanStep = 600.0;
// A bearing offered holds to this at its whole second (the independent
// check allows 0.02 degrees).
constexpr double HeldBearingDeg = 0.015;
// The sun's declination changes by at most 0.4 degrees a day; its passage
// through a satellite's hour angle comes within half a day of the noon the
// declination is sampled at.
constexpr double DailyDeclinationChangeDeg = 0.41;
// The year's declination is computed every few days, and in between read
// off the straight line between them.
constexpr long long DeclinationSampleDays = 4;

// An angle in degrees into (-180, 180].
double Wrap180(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped <= -180.0)
        wrapped += 360.0;
    else if (wrapped > 180.0)
        wrapped -= 360.0;
    return wrapped;
}

double Dot(const double (&a)[3], const double (&b)[3]) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The unit direction of a bearing and elevation (east, north, up).
void Direction(double azimuthDeg, double elevationDeg, double (&out)[3]) {
    const double a = azimuthDeg * RadPerDeg;
    const double e = elevationDeg * RadPerDeg;
    out[0] = std::cos(e) * std::sin(a);
    out[1] = std::cos(e) * std::cos(a);
    out[2] = std::sin(e);
}

// The angle between two unit directions, well conditioned when small.
double Separation(const double (&a)[3], const double (&b)[3]) {
    const double c[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    return std::atan2(std::sqrt(Dot(c, c)), Dot(a, b)) * DegPerRad;
}

// The sun seen from the site over the span of a search: its geocentric place
// tabulated once (SolarEphemeris), so that each moment costs little.
class SunAtSite {
public:
    SunAtSite(double latitudeRad, double longitudeRad, double fromUnixSeconds, double toUnixSeconds)
        : ephemeris_(fromUnixSeconds, toUnixSeconds) {
        observer_.latitudeDeg = latitudeRad * DegPerRad;
        observer_.longitudeDeg = longitudeRad * DegPerRad;
    }
    SolarPosition At(double unixSeconds) const { return ephemeris_.At(unixSeconds, observer_); }
    double Declination(double unixSeconds) const { return ephemeris_.GeocentricDeclinationAt(unixSeconds); }

private:
    SolarObserver observer_;
    SolarEphemeris ephemeris_;
};

// The sun's bearing less the target, into (-180, 180].
double BearingOffset(const SunAtSite& sun, double unixSeconds, double targetDeg) {
    return Wrap180(sun.At(unixSeconds).azimuthDeg - targetDeg);
}

// The whole second nearest the crossing within [low, high] (the offset
// changing sign between them), kept within [first, last]: the crossing is
// narrowed until it lies between two whole seconds, and of those two the one
// where the sun's bearing is nearer the target is taken.
double NarrowToSecond(const SunAtSite& sun, double low, double high, double targetDeg, double first,
                      double last) {
    double lowOffset = BearingOffset(sun, low, targetDeg);
    while (std::floor(low) != std::floor(high) && high - low > 1e-3) {
        const double middle = 0.5 * (low + high);
        const double offset = BearingOffset(sun, middle, targetDeg);
        if ((offset < 0.0) == (lowOffset < 0.0)) {
            low = middle;
            lowOffset = offset;
        } else {
            high = middle;
        }
    }
    const double before = std::clamp(std::floor(low), first, last);
    const double after = std::clamp(std::floor(low) + 1.0, first, last);
    return std::fabs(BearingOffset(sun, before, targetDeg)) <= std::fabs(BearingOffset(sun, after, targetDeg))
               ? before
               : after;
}

// The instants within the day's samples where the sun's bearing turns back
// (where its path passes on the far side of the zenith, or short of it): a
// bearing just short of a turn is crossed twice within minutes, once on
// either side of it, and a sample at the turn parts the two. Each turn lies
// between the samples either side of the one where the bearing's motion
// changes its sense, and is found there as the bearing's extreme.
std::vector<double> BearingTurns(const SunAtSite& sun, const std::vector<double>& times,
                                 const std::vector<double>& azimuths) {
    std::vector<double> turns;
    for (std::size_t i = 1; i + 1 < times.size(); ++i) {
        const double before = Wrap180(azimuths[i] - azimuths[i - 1]);
        const double after = Wrap180(azimuths[i + 1] - azimuths[i]);
        if ((before > 0.0) == (after > 0.0))
            continue;
        // The bearing's extreme, as the largest of its motion's sense
        // before the turn, narrowed by thirds to well within a second.
        const double sense = before > 0.0 ? 1.0 : -1.0;
        const auto along = [&](double t) { return sense * Wrap180(sun.At(t).azimuthDeg - azimuths[i]); };
        double low = times[i - 1];
        double high = times[i + 1];
        while (high - low > 0.01) {
            const double a = low + (high - low) / 3.0;
            const double b = high - (high - low) / 3.0;
            if (along(a) < along(b))
                low = a;
            else
                high = b;
        }
        turns.push_back(0.5 * (low + high));
    }
    return turns;
}

// The moments of the local day when the sun's bearing is the target (see
// SunMoments): every one offered, else the first in daylight, else the first
// of all; none when the bearing never gets there.
SunMoments BearingMoments(const SunAtSite& sun, const std::vector<double>& times,
                          const std::vector<double>& azimuths, double targetDeg) {
    SunMoments offered;
    std::optional<SunMoment> first;
    const double firstSecond = times.front();
    const double lastSecond = times.back() - 1.0;
    for (std::size_t i = 0; i + 1 < times.size(); ++i) {
        const double a = Wrap180(azimuths[i] - targetDeg);
        const double b = Wrap180(azimuths[i + 1] - targetDeg);
        // A sign change across the target, not across its opposite (where
        // the offset jumps from +180 to -180).
        if ((a < 0.0) == (b < 0.0) || std::fabs(a - b) >= 180.0)
            continue;
        SunMoment moment;
        moment.unixSeconds = NarrowToSecond(sun, times[i], times[i + 1], targetDeg, firstSecond, lastSecond);
        const SolarPosition at = sun.At(moment.unixSeconds);
        moment.sunElevationDeg = at.elevationDeg;
        moment.sunUp = moment.sunElevationDeg > 0.0;
        moment.nearZenith = std::fabs(Wrap180(at.azimuthDeg - targetDeg)) > HeldBearingDeg;
        // A daylight moment withheld near the zenith tells more than one at
        // night: the sun does stand on that bearing, only too high to use.
        if (moment.Offered())
            offered.push_back(moment);
        else if (!first || (moment.sunUp && !first->sunUp))
            first = moment;
    }
    if (offered.empty() && first)
        offered.push_back(*first);
    return offered;
}

// The satellite's hour angle (west positive) and declination seen from the
// site, degrees.
struct Equatorial {
    double hourAngleDeg;
    double declinationDeg;
};

Equatorial EquatorialOf(double latitudeRad, double azimuthRad, double elevationRad) {
    const double sinDec = std::sin(latitudeRad) * std::sin(elevationRad) +
                          std::cos(latitudeRad) * std::cos(elevationRad) * std::cos(azimuthRad);
    const double hourAngle =
        std::atan2(-std::sin(azimuthRad) * std::cos(elevationRad),
                   std::cos(latitudeRad) * std::sin(elevationRad) -
                       std::sin(latitudeRad) * std::cos(elevationRad) * std::cos(azimuthRad));
    return {hourAngle * DegPerRad, std::asin(std::clamp(sinDec, -1.0, 1.0)) * DegPerRad};
}

// The sun's separation from the satellite's direction at a whole minute
// (geometric directions: the beam sees the sun where it is, the satellite
// where its geometry puts it).
double SeparationAt(const SunAtSite& sun, double minute, const double (&satellite)[3]) {
    const SolarPosition p = sun.At(minute * SecondsPerMinute);
    double s[3];
    Direction(p.azimuthDeg, p.airlessElevationDeg, s);
    return Separation(s, satellite);
}

// The instant the sun reaches an hour angle, nearest `guess` (within half a
// day of it).
double HourAngleReached(const SunAtSite& sun, double guess, double hourAngleDeg) {
    double t = guess;
    for (int i = 0; i < 3; ++i) {
        // The sun's hour angle grows by a turn in a solar day.
        const double behind = Wrap180(hourAngleDeg - sun.At(t).hourAngleDeg);
        t += behind / 360.0 * SecondsPerDay;
    }
    return t;
}

// The sun's passage near the satellite nearest `guess`: the instant the sun
// reaches the satellite's hour angle, then the minutes around it.
std::optional<SunTransit> TransitNear(const SunAtSite& sun, double guess, const Equatorial& satellite,
                                      const double (&direction)[3], double halfBeamDeg) {
    const double t = HourAngleReached(sun, guess, satellite.hourAngleDeg);
    double peak = std::round(t / SecondsPerMinute);
    double peakSeparation = SeparationAt(sun, peak, direction);
    // The closest minute: walk downhill (a step or two at most).
    for (const double step : {-1.0, 1.0}) {
        for (double next = SeparationAt(sun, peak + step, direction); next < peakSeparation;
             next = SeparationAt(sun, peak + step, direction)) {
            peak += step;
            peakSeparation = next;
        }
    }
    if (peakSeparation > halfBeamDeg)
        return std::nullopt;
    double start = peak;
    while (SeparationAt(sun, start - 1.0, direction) <= halfBeamDeg)
        start -= 1.0;
    double end = peak;
    while (SeparationAt(sun, end + 1.0, direction) <= halfBeamDeg)
        end += 1.0;
    return SunTransit{start * SecondsPerMinute, peak * SecondsPerMinute, end * SecondsPerMinute,
                      peakSeparation};
}

CalendarDate SameDateNextYear(const CalendarDate& date) {
    CalendarDate next{date.year + 1, date.month, date.day};
    if (date.month == 2 && date.day == 29)
        next = {date.year + 1, 3, 1};
    return next;
}

// The moment within [low, high] the sun's declination crosses the target.
double DeclinationCrossing(const SunAtSite& sun, double low, double high, double targetDeg) {
    const bool lowAbove = sun.Declination(low) > targetDeg;
    while (high - low > SecondsPerMinute) {
        const double middle = 0.5 * (low + high);
        if ((sun.Declination(middle) > targetDeg) == lowAbove)
            low = middle;
        else
            high = middle;
    }
    return 0.5 * (low + high);
}

} // namespace

std::optional<int> ParseUtcOffset(std::string_view text) {
    if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':')
        return std::nullopt;
    for (const std::size_t i : {1u, 2u, 4u, 5u}) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
    }
    const int hours = (text[1] - '0') * 10 + (text[2] - '0');
    const int minutes = (text[4] - '0') * 10 + (text[5] - '0');
    const int total = hours * 60 + minutes;
    if (minutes > 59 || total > LargestUtcOffsetMinutes)
        return std::nullopt;
    return text[0] == '-' ? -total : total;
}

std::string UtcOffsetText(int minutes) {
    char text[16];
    const int magnitude = std::abs(minutes);
    std::snprintf(text, sizeof text, "%c%02d:%02d", minutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    return text;
}

CalendarDate LocalDate(double unixSeconds, int utcOffsetMinutes) {
    return CivilFromDays(static_cast<long long>(
        std::floor((unixSeconds + utcOffsetMinutes * SecondsPerMinute) / SecondsPerDay)));
}

std::string LocalIsoTime(double unixSeconds, int utcOffsetMinutes) {
    const double local = std::round(unixSeconds) + utcOffsetMinutes * SecondsPerMinute;
    const double day = std::floor(local / SecondsPerDay);
    const int second = static_cast<int>(std::clamp(local - day * SecondsPerDay, 0.0, SecondsPerDay - 1.0));
    char text[32];
    std::snprintf(text, sizeof text, "T%02d:%02d:%02d", second / 3600, second / 60 % 60, second % 60);
    return IsoDate(CivilFromDays(static_cast<long long>(day))) + text + UtcOffsetText(utcOffsetMinutes);
}

// What the site, the date and the offset give every satellite alike: the
// sun's course over the span of the searches, its bearing through the local
// day (with the instants it turns back), its declination through the twelve
// months, and the days it runs along the arc.
struct SunSheetMaker::Day {
    Day(double latitude, double longitude, const CalendarDate& date, int utcOffsetMinutes);

    bool Of(double latitude, double longitude, const CalendarDate& date, int utcOffsetMinutes) const {
        return latitude == latitudeRad && longitude == longitudeRad && date.year == sheetDate.year &&
               date.month == sheetDate.month && date.day == sheetDate.day && utcOffsetMinutes == offsetMinutes;
    }
    double DeclinationOnDay(long long d) const {
        const long long k = (d + DeclinationSampleDays) / DeclinationSampleDays;
        const double f = static_cast<double>(d + DeclinationSampleDays - k * DeclinationSampleDays) /
                         static_cast<double>(DeclinationSampleDays);
        return sampleDeclinations[k] + f * (sampleDeclinations[k + 1] - sampleDeclinations[k]);
    }
    // One satellite's moments of the day and passages through the beam of
    // `dish` in the twelve months.
    SunSatellite Satellite(const SunSatelliteInput& satellite, const Dish& dish) const;

    double latitudeRad;
    double longitudeRad;
    CalendarDate sheetDate;
    int offsetMinutes;
    long long days = 0;      // in the twelve months
    double midnight = 0.0;   // the sheet's day's start, UTC seconds
    double yearEnd = 0.0;
    SunAtSite sun;
    std::vector<double> times;    // the day's samples and turns
    std::vector<double> azimuths; // the sun's bearing then
    std::vector<double> sampleNoons;
    std::vector<double> sampleDeclinations;
    double arcDeclinationDeg = 0.0;
    std::vector<CalendarDate> arcDays;
};

SunSheetMaker::Day::Day(double latitude, double longitude, const CalendarDate& date, int utcOffsetMinutes)
    : latitudeRad(latitude), longitudeRad(longitude), sheetDate(date), offsetMinutes(utcOffsetMinutes),
      days(DaysFromCivil(SameDateNextYear(date)) - DaysFromCivil(date)),
      midnight(static_cast<double>(DaysFromCivil(date)) * SecondsPerDay - utcOffsetMinutes * SecondsPerMinute),
      yearEnd(midnight + static_cast<double>(days) * SecondsPerDay),
      sun(latitude, longitude, midnight - (DeclinationSampleDays + 1) * SecondsPerDay,
          midnight + static_cast<double>(days + 2 * DeclinationSampleDays + 1) * SecondsPerDay) {
    // The arc on the meridian lies below the celestial equator for a northern
    // site (above it for a southern one) by the classic polar mount's
    // declination: the geostationary circle seen from off the Earth's centre.
    arcDeclinationDeg = -ClassicDeclination(latitudeRad) * DegPerRad;

    // The sheet's day: the sun's bearing every few minutes, and where it
    // turns back.
    for (double t = midnight; t <= midnight + SecondsPerDay; t += BearingScanStep) {
        times.push_back(t);
        azimuths.push_back(sun.At(t).azimuthDeg);
    }
    for (const double turn : BearingTurns(sun, times, azimuths)) {
        const auto at = std::upper_bound(times.begin(), times.end(), turn);
        azimuths.insert(azimuths.begin() + (at - times.begin()), sun.At(turn).azimuthDeg);
        times.insert(at, turn);
    }

    // The twelve months: the sun's declination at every fourth local noon,
    // from a step before them to a step after (its curve between them is
    // straight to a hundredth of a degree), and so at each noon between.
    for (long long d = -DeclinationSampleDays; d <= days + DeclinationSampleDays; d += DeclinationSampleDays) {
        sampleNoons.push_back(midnight + (static_cast<double>(d) + 0.5) * SecondsPerDay);
        sampleDeclinations.push_back(sun.Declination(sampleNoons.back()));
    }

    // The days the sun's declination crosses the arc's: it changes
    // monotonically between two samples this far from the solstices (the
    // arc's declination is within 9 degrees of the equator's).
    for (std::size_t k = 0; k + 1 < sampleNoons.size(); ++k) {
        const double target = arcDeclinationDeg;
        if ((sampleDeclinations[k] > target) == (sampleDeclinations[k + 1] > target))
            continue;
        const double crossing = DeclinationCrossing(sun, sampleNoons[k], sampleNoons[k + 1], target);
        if (crossing >= midnight && crossing < yearEnd)
            arcDays.push_back(LocalDate(crossing, offsetMinutes));
    }
}

SunSatellite SunSheetMaker::Day::Satellite(const SunSatelliteInput& satellite, const Dish& dish) const {
    SunSatellite out;
    const double bearing = satellite.trueAzimuthRad * DegPerRad;
    out.shadow = BearingMoments(sun, times, azimuths, Wrap180(bearing + 180.0));
    out.over = BearingMoments(sun, times, azimuths, bearing);
    if (!satellite.aboveHorizon)
        return out; // the dish never points there

    const double halfBeam = 0.5 * BeamwidthDeg(dish);
    const Equatorial place = EquatorialOf(latitudeRad, satellite.trueAzimuthRad, satellite.elevationRad);
    double direction[3];
    Direction(satellite.trueAzimuthRad * DegPerRad, satellite.elevationRad * DegPerRad, direction);
    // One passage of the sun through the satellite's hour angle a day,
    // counted from the one nearest the year's first midnight, from a day
    // before the year to a day after it: a passage is searched for near
    // where it falls, whatever the hour of the local day (the sun can pass
    // at local midnight where the clock is far from the sun's time), and
    // kept when its peak falls within the year. Each day's guess is within
    // the equation of time's swing of its passage.
    const double firstPassage = HourAngleReached(sun, midnight, place.hourAngleDeg);
    for (long long k = -1; k <= days + 1; ++k) {
        const double guess = firstPassage + static_cast<double>(k) * SecondsPerDay;
        const long long d =
            std::clamp(static_cast<long long>(std::floor((guess - midnight) / SecondsPerDay)), -1LL, days);
        // Only the days whose declination comes near the satellite's.
        if (std::fabs(DeclinationOnDay(d) - place.declinationDeg) > halfBeam + DailyDeclinationChangeDeg)
            continue;
        const auto transit = TransitNear(sun, guess, place, direction, halfBeam);
        if (transit && transit->peakUnixSeconds >= midnight && transit->peakUnixSeconds < yearEnd)
            out.transits.push_back(*transit);
    }
    return out;
}

SunSheetMaker::SunSheetMaker() = default;
SunSheetMaker::~SunSheetMaker() = default;
SunSheetMaker::SunSheetMaker(SunSheetMaker&&) noexcept = default;
SunSheetMaker& SunSheetMaker::operator=(SunSheetMaker&&) noexcept = default;

SunSheet SunSheetMaker::Make(double latitudeRad, double longitudeRad,
                             const std::array<SunSatelliteInput, 3>& satellites, const CalendarDate& date,
                             int utcOffsetMinutes, const Dish& dish) {
    if (!day_ || !day_->Of(latitudeRad, longitudeRad, date, utcOffsetMinutes)) {
        day_ = std::make_unique<const Day>(latitudeRad, longitudeRad, date, utcOffsetMinutes);
        made_.clear(); // each satellite's were of the day before
    }
    SunSheet sheet;
    sheet.utcOffsetMinutes = utcOffsetMinutes;
    sheet.dish = dish;
    sheet.beamwidthDeg = BeamwidthDeg(dish);
    sheet.arcDeclinationDeg = day_->arcDeclinationDeg;
    sheet.arcDays = day_->arcDays;
    std::vector<MadeSatellite> kept;
    for (std::size_t i = 0; i < 3; ++i) {
        const SunSatelliteInput& wanted = satellites[i];
        const auto same = [&](const MadeSatellite& made) {
            return made.input.trueAzimuthRad == wanted.trueAzimuthRad &&
                   made.input.elevationRad == wanted.elevationRad &&
                   made.input.aboveHorizon == wanted.aboveHorizon && made.dish == dish;
        };
        const MadeSatellite* earlier = nullptr;
        for (const std::vector<MadeSatellite>* list : {&made_, &kept}) {
            const auto found = std::find_if(list->begin(), list->end(), same);
            if (!earlier && found != list->end())
                earlier = &*found;
        }
        sheet.satellites[i] = earlier ? earlier->sun : day_->Satellite(wanted, dish);
        kept.push_back({wanted, dish, sheet.satellites[i]});
    }
    // This sheet's satellites, for the next: a tap changes one satellite (or
    // none), and the others' moments stay as they were.
    made_ = std::move(kept);
    return sheet;
}

SunSheet ComputeSunSheet(double latitudeRad, double longitudeRad,
                         const std::array<SunSatelliteInput, 3>& satellites, const CalendarDate& date,
                         int utcOffsetMinutes, const Dish& dish) {
    return SunSheetMaker().Make(latitudeRad, longitudeRad, satellites, date, utcOffsetMinutes, dish);
}
