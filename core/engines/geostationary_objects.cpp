/*
 * Judges how still an object of near-sidereal period stands in a site's sky over one UTC day. A
 * set whose period or age rules it out is turned away first; then one SGP4 model is run through
 * the day in time order, and each position becomes a unit direction in the site's east, north and
 * up. Only when all the directions are summed into a mean can a second pass measure the wander
 * from it. Longitude and drift come from two further propagations, at noon and a sidereal day
 * later. Any failure leaves the result without an object and names the fault.
 */
#include "core/engines/geostationary_objects.h"

#include "core/engines/sgp4.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Deg = Pi / 180.0;

struct Vec {
    double x = 0.0, y = 0.0, z = 0.0;
};

Vec Cross(const Vec& a, const Vec& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Dot(const Vec& a, const Vec& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Divides by the length, so the vector must not be zero.
Vec Unit(const Vec& a) {
    const double n = std::sqrt(Dot(a, a));
    return {a.x / n, a.y / n, a.z / n};
}

// The Earth-fixed position (km) of a TEME one at a UTC instant: turned by
// the sidereal angle (UT1 taken for UTC; polar motion left out, metres).
Vec EarthFixed(const OrbitState& state, double unixDays) {
    const double g = GreenwichSiderealAngle(unixDays + UnixEpochJulianDate);
    const double c = std::cos(g);
    const double s = std::sin(g);
    const double* p = state.positionKm;
    // The axes turn by +g, so the coordinates turn by -g: at g = 90 degrees a position along
    // TEME's x comes out along -y, which is 90 degrees west.
    return {c * p[0] + s * p[1], -s * p[0] + c * p[1], p[2]};
}

// The site on WGS-84's ellipsoid, Earth-fixed, with its east, north and up.
struct SiteFrame {
    Vec position, east, north, up;
};

SiteFrame FrameOf(const ObserverSite& site) {
    constexpr double a = 6378.137;
    constexpr double f = 1.0 / 298.257223563;
    constexpr double e2 = f * (2.0 - f);
    const double phi = site.latitudeDeg * Deg;
    const double lambda = site.longitudeDeg * Deg;
    const double sp = std::sin(phi), cp = std::cos(phi), sl = std::sin(lambda), cl = std::cos(lambda);
    // The distance along the normal from the surface to the polar axis: 6378.137 km at the
    // equator, about 6399.6 km at the poles. The height adds to it directly because it is measured
    // along the same normal.
    const double n = a / std::sqrt(1.0 - e2 * sp * sp);
    SiteFrame frame;
    frame.position = {(n + site.heightKm) * cp * cl, (n + site.heightKm) * cp * sl,
                      (n * (1.0 - e2) + site.heightKm) * sp};
    frame.east = {-sl, cl, 0.0};
    frame.north = {-sp * cl, -sp * sl, cp};
    frame.up = {cp * cl, cp * sl, sp};
    return frame;
}

// The direction from the site as (east, north, up).
Vec Seen(const SiteFrame& frame, const Vec& object) {
    const Vec d{object.x - frame.position.x, object.y - frame.position.y, object.z - frame.position.z};
    // The frame's axes are unit vectors at right angles, so three dot products make the turn. The
    // z of the result is the sine of the elevation, which the assessment relies on.
    return Unit(Vec{Dot(d, frame.east), Dot(d, frame.north), Dot(d, frame.up)});
}

double LongitudeDeg(const Vec& fixed) {
    return std::atan2(fixed.y, fixed.x) / Deg;
}

} // namespace

// The difference is relative, so 0.03 admits mean motions from about 0.973 to 1.033 revolutions a
// day. Inclination and eccentricity are not looked at.
bool HasGeostationaryPeriod(const ElementSet& set) {
    return std::fabs(set.elements.meanMotionRevPerDay / SiderealRevPerDay - 1.0) <= GeostationaryPeriodTolerance;
}

HoldVerdict VerdictFor(double excursionDeg, double beamwidthDeg) {
    if (excursionDeg <= beamwidthDeg / 4.0) {
        return HoldVerdict::Holds;
    }
    if (excursionDeg <= beamwidthDeg) {
        return HoldVerdict::PartOfDay;
    }
    return HoldVerdict::CannotHold;
}

GeostationaryAssessment AssessGeostationary(const ElementSet& set, const CalendarDate& date,
                                            const ObserverSite& site, double beamwidthDeg) {
    GeostationaryAssessment assessment;
    if (!HasGeostationaryPeriod(set)) {
        assessment.fault = GeostationaryFault::NotGeostationary;
        return assessment;
    }
    const double midnight = static_cast<double>(DaysFromCivil(date));
    const double noon = midnight + 0.5;
    const double age = noon - set.elements.epochUnixDays;
    // Negated so that an age that is not a number is refused too.
    if (!(std::fabs(age) <= ElementsSupportDays)) {
        assessment.fault = GeostationaryFault::DateBeyondElements;
        return assessment;
    }
    Sgp4 model(set.elements);
    if (!model.Valid()) {
        assessment.fault = GeostationaryFault::PropagationFailed;
        return assessment;
    }

    GeostationaryObject object;
    object.name = set.name;
    object.catalogueNumber = set.catalogueNumber;
    object.epochUnixDays = set.elements.epochUnixDays;
    object.ageDays = age;
    object.old = std::fabs(age) > OldElementsDays;

    // The day's directions from the site, in time order (the resonance
    // integrator steps forward from one to the next).
    const SiteFrame frame = FrameOf(site);
    // 1440 / 10 gives 144 steps, and so 145 directions, with both midnights among them.
    const int steps = static_cast<int>(std::lround(1440.0 / ExcursionStepMinutes));
    std::vector<Vec> directions;
    directions.reserve(static_cast<std::size_t>(steps) + 1);
    Vec sum;
    Vec pole; // the orbit's angular momentum summed over the day
    for (int k = 0; k <= steps; ++k) {
        // Worked out from k each time, so that rounding does not build up over the steps.
        const double when = midnight + k * ExcursionStepMinutes / 1440.0;
        const auto state = model.PropagateAt(when);
        if (!state) {
            assessment.fault = GeostationaryFault::PropagationFailed;
            return assessment;
        }
        const Vec seen = Seen(frame, EarthFixed(*state, when));
        directions.push_back(seen);
        const Vec r{state->positionKm[0], state->positionKm[1], state->positionKm[2]};
        const Vec v{state->velocityKmPerS[0], state->velocityKmPerS[1], state->velocityKmPerS[2]};
        // Taken from the TEME vectors, not the Earth-fixed ones, whose frame turns with the Earth.
        // The unit length gives each sample the same weight in the mean pole.
        const Vec h = Unit(Cross(r, v));
        pole = {pole.x + h.x, pole.y + h.y, pole.z + h.z};
        sum = {sum.x + seen.x, sum.y + seen.y, sum.z + seen.z};
    }
    // The day's mean direction, the horizontal across it and the vertical
    // plane along it.
    const Vec mean = Unit(sum);
    const Vec across = Unit(Cross(Vec{0.0, 0.0, 1.0}, mean));
    // Already of unit length, since both factors are unit vectors at right angles.
    const Vec along = Cross(mean, across);
    object.lowestElevationDeg = 90.0;
    for (const Vec& d : directions) {
        const double ahead = Dot(d, mean);
        object.excursionEastWestDeg =
            std::max(object.excursionEastWestDeg, std::fabs(std::atan2(Dot(d, across), ahead)) / Deg);
        object.excursionNorthSouthDeg =
            std::max(object.excursionNorthSouthDeg, std::fabs(std::atan2(Dot(d, along), ahead)) / Deg);
        // Rounding can lift the product of two unit vectors just above 1, where acos gives NaN.
        object.excursionDeg = std::max(object.excursionDeg, std::acos(std::min(1.0, ahead)) / Deg);
        object.lowestElevationDeg = std::min(object.lowestElevationDeg, std::asin(d.z) / Deg);
    }

    // Noon's longitude; the drift over a sidereal day, which
    // brings an inclined orbit's daily figure back to the same point.
    const auto atNoon = model.PropagateAt(noon);
    const double siderealDay = 1.0 / SiderealRevPerDay;
    const auto aDayOn = model.PropagateAt(noon + siderealDay);
    if (!atNoon || !aDayOn) {
        assessment.fault = GeostationaryFault::PropagationFailed;
        return assessment;
    }
    object.longitudeDeg = LongitudeDeg(EarthFixed(*atNoon, noon));
    double change = LongitudeDeg(EarthFixed(*aDayOn, noon + siderealDay)) - object.longitudeDeg;
    // Takes the short way round at 180 degrees: from 179.9 to -179.9 the plain difference is
    // -359.8, which becomes 0.2 eastward.
    change = std::remainder(change, 360.0);
    object.driftDegPerDay = change / siderealDay;
    // The inclination of the day's mean orbital pole: the orbit's own
    // twice-daily wobble averaged out.
    object.inclinationDeg = std::acos(std::clamp(Unit(pole).z, -1.0, 1.0)) / Deg;
    object.verdict = VerdictFor(object.excursionDeg, beamwidthDeg);

    // Filled in last, so an object is present only when every step succeeded.
    assessment.object = std::move(object);
    return assessment;
}

std::vector<GeostationaryObject> GeostationaryObjects(const std::vector<ElementSet>& sets, const CalendarDate& date,
                                                      const ObserverSite& site, double beamwidthDeg) {
    std::vector<GeostationaryObject> objects;
    for (const ElementSet& set : sets) {
        GeostationaryAssessment assessment = AssessGeostationary(set, date, site, beamwidthDeg);
        // The fault is dropped here; a caller that needs the reason has to assess that set by
        // itself.
        if (assessment.object) {
            objects.push_back(std::move(*assessment.object));
        }
    }
    return objects;
}
