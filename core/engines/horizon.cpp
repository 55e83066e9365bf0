// The horizon profile and the arc checked against it.
#include "core/engines/horizon.h"

#include "core/engines/arc_scan.h"
#include "core/ground/typed_number.h"
#include "geometry/field_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Brings any azimuth into 0 <= a < 360, the range the profile's points are kept in: -90 becomes
// 270 and 360 becomes 0.
double Turned(double azimuthDeg) {
    double a = std::fmod(azimuthDeg, 360.0);
    if (a < 0)
        a += 360.0;
    // Adding 360 to a tiny negative remainder can round to exactly 360, which would lie outside
    // the range.
    return a >= 360.0 ? 0.0 : a;
}

// The result is a view into the caller's text, so it lasts no longer than that text does.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

struct SkyPlace {
    double azimuthDeg = 0.0;
    double elevationDeg = 0.0;
};

// Where the satellite at `longitudeDeg` stands in the site's sky, as the
// field sheet gives it: the main window's sphere and orbit.
SkyPlace SkyPlaceOf(double latitudeDeg, double longitudeDeg, double satelliteLongitudeDeg) {
    const double latitude = DegToRad(latitudeDeg);
    const double longitude = DegToRad(longitudeDeg);
    const Vector3 site = SitePoint(latitude, longitude);
    const Vector3 satellite = OrbitPoint(satelliteLongitudeDeg);
    Vector3 direction{satellite.x - site.x, satellite.y - site.y, satellite.z - site.z};
    const double length = std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    direction = {direction.x / length, direction.y / length, direction.z / length};
    return {TrueAzimuth(latitude, longitude, direction) * DegreesPerRadian,
            SatelliteElevation(site, direction) * DegreesPerRadian};
}

// The sign is what the search for hidden stretches follows: below zero the satellite is behind the
// obstacle, and exactly zero counts as visible.
double ClearanceAt(const HorizonProfile& horizon, double latitudeDeg, double longitudeDeg, double satelliteDeg) {
    const SkyPlace place = SkyPlaceOf(latitudeDeg, longitudeDeg, satelliteDeg);
    return place.elevationDeg - horizon.ElevationAt(place.azimuthDeg);
}

} // namespace

HorizonProfile::HorizonProfile(std::vector<HorizonPoint> points) : points_(std::move(points)) {
    // Has to come before the sort, or a point typed at 360 would land at the end and not at 0.
    for (HorizonPoint& p : points_)
        p.azimuthDeg = Turned(p.azimuthDeg);
    // Stable because the order given shapes a wall: with 90:5 then 90:30, the stretch coming from
    // lower azimuths ends at 5 and the one going on starts at 30.
    std::stable_sort(points_.begin(), points_.end(),
                     [](const HorizonPoint& a, const HorizonPoint& b) { return a.azimuthDeg < b.azimuthDeg; });
}

// Needs at least one point, which its callers check first. The span points into the profile's own
// list, so it must not outlive the profile.
HorizonProfile::Span HorizonProfile::SpanAt(double azimuthDeg) const {
    const double a = Turned(azimuthDeg);
    // The first point strictly beyond the azimuth, so a point exactly at it becomes `from`, with
    // `along` at 0.
    const auto after = std::upper_bound(points_.begin(), points_.end(), a,
                                        [](double value, const HorizonPoint& p) { return value < p.azimuthDeg; });
    Span span;
    if (after == points_.begin() || after == points_.end()) {
        // Between the last point and the first, across north.
        span.from = &points_.back();
        span.to = &points_.front();
        // With points at 350 and 10 the gap is 20 wide, and azimuth 5 lies 15 into it, so `along`
        // is 0.75. A single point is both ends of a gap of 360, so its elevation holds all the way
        // round.
        const double width = points_.front().azimuthDeg + 360.0 - points_.back().azimuthDeg;
        const double offset = a >= points_.back().azimuthDeg ? a - points_.back().azimuthDeg
                                                             : a + 360.0 - points_.back().azimuthDeg;
        span.along = width > 0 ? offset / width : 0.0;
        return span;
    }
    span.from = &*(after - 1);
    span.to = &*after;
    // The divisor cannot be zero: `from` is at or before the azimuth and `to` strictly after it.
    span.along = (a - span.from->azimuthDeg) / (span.to->azimuthDeg - span.from->azimuthDeg);
    return span;
}

double HorizonProfile::ElevationAt(double azimuthDeg) const {
    if (points_.empty())
        return 0.0;
    const Span span = SpanAt(azimuthDeg);
    double elevation = span.from->elevationDeg + span.along * (span.to->elevationDeg - span.from->elevationDeg);
    // At a wall's edge the higher side counts.
    const double a = Turned(azimuthDeg);
    // Interpolation alone gives the last point listed at this azimuth: for 90:30 then 90:5 it
    // would say 5, and this raises it to 30. The exact comparison works because both sides went
    // through the same turn.
    for (const HorizonPoint& p : points_)
        if (p.azimuthDeg == a)
            elevation = std::max(elevation, p.elevationDeg);
    return elevation;
}

std::string HorizonProfile::NameAt(double azimuthDeg) const {
    if (points_.empty())
        return {};
    const double a = Turned(azimuthDeg);
    const HorizonPoint* highestHere = nullptr;
    // At a point's own azimuth the highest named point there wins, and the first given wins a tie.
    // Unnamed points are passed over, even higher ones.
    for (const HorizonPoint& p : points_)
        if (p.azimuthDeg == a && !p.name.empty() && (!highestHere || p.elevationDeg > highestHere->elevationDeg))
            highestHere = &p;
    if (highestHere)
        return highestHere->name;
    const Span span = SpanAt(azimuthDeg);
    // Height decides, not nearness: between an oak at 10 degrees and a ridge at 12 the answer is
    // the ridge, even right beside the oak. At equal heights `from` is taken.
    const HorizonPoint* higher = span.to->elevationDeg > span.from->elevationDeg ? span.to : span.from;
    const HorizonPoint* lower = higher == span.to ? span.from : span.to;
    return !higher->name.empty() ? higher->name : lower->name;
}

// Stops at the first point refused, leaving the profile unset and that point's text in the
// reading. An empty text skips the loop and gives a profile with no points.
HorizonReading ReadHorizon(std::string_view text) {
    HorizonReading reading;
    std::vector<HorizonPoint> points;
    text = Trimmed(text);
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view written = Trimmed(text.substr(0, comma));
        // The loop ends when nothing follows the comma, so one trailing comma is accepted, while
        // an empty item between two commas is refused as not a point.
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        const std::size_t first = written.find(':');
        const std::size_t second = first == std::string_view::npos ? first : written.find(':', first + 1);
        const std::optional<double> azimuth =
            first == std::string_view::npos ? std::nullopt : ReadTypedNumber(written.substr(0, first));
        // Without a second colon the length comes out huge, and substr cuts it at the end of the
        // text.
        const std::optional<double> elevation =
            first == std::string_view::npos ? std::nullopt
                                            : ReadTypedNumber(written.substr(first + 1, second - first - 1));
        reading.point = std::string(written);
        if (!azimuth || !elevation) {
            reading.problem = HorizonProblem::NotAPoint;
            return reading;
        }
        // Written as a negation so that NaN is refused as well; 360 passes and becomes 0 in the
        // profile.
        if (!(*azimuth >= 0.0 && *azimuth <= 360.0)) {
            reading.problem = HorizonProblem::AzimuthOutOfRange;
            return reading;
        }
        if (!(*elevation >= LowestHorizonDeg && *elevation <= HighestHorizonDeg)) {
            reading.problem = HorizonProblem::ElevationOutOfRange;
            return reading;
        }
        HorizonPoint point{*azimuth, *elevation, {}};
        // Everything after the second colon is the name, so it may hold colons itself, but no
        // comma.
        if (second != std::string_view::npos)
            point.name = std::string(Trimmed(written.substr(second + 1)));
        points.push_back(std::move(point));
    }
    reading.point.clear();
    reading.profile = HorizonProfile(std::move(points));
    return reading;
}

SatelliteClearance ClearanceOf(const HorizonProfile& horizon, double latitudeDeg, double longitudeDeg,
                               double satelliteLongitudeDeg, double beamwidthDeg) {
    const SkyPlace place = SkyPlaceOf(latitudeDeg, longitudeDeg, satelliteLongitudeDeg);
    SatelliteClearance c;
    c.longitudeDeg = satelliteLongitudeDeg;
    c.azimuthDeg = place.azimuthDeg;
    c.elevationDeg = place.elevationDeg;
    c.clearanceDeg = place.elevationDeg - horizon.ElevationAt(place.azimuthDeg);
    c.blocked = c.clearanceDeg < 0;
    // With a beamwidth of 2 degrees a clearance of 0.5 grazes and 1.0 does not.
    c.grazing = !c.blocked && c.clearanceDeg < beamwidthDeg / 2;
    if (c.blocked || c.grazing)
        c.by = horizon.NameAt(place.azimuthDeg);
    return c;
}

std::vector<HiddenStretch> HiddenArc(const HorizonProfile& horizon, double latitudeDeg, double longitudeDeg,
                                     double westDeg, double eastDeg) {
    // Sampled finely enough for a tree's trunk, each change of side then
    // found by halving to a thousandth of a degree.
    constexpr double Step = 0.02;
    constexpr double Precision = 0.0005;
    const auto clearance = [&](double lon) { return ClearanceAt(horizon, latitudeDeg, longitudeDeg, lon); };
    // The first argument must be a visible longitude and the second a hidden one, on whichever
    // side each lies. A step of 0.02 takes six halvings to reach 0.0003125, and the middle of what
    // remains is returned.
    const auto edge = [&](double visible, double hidden) {
        while (std::fabs(hidden - visible) > Precision) {
            const double middle = (visible + hidden) / 2;
            (clearance(middle) < 0 ? hidden : visible) = middle;
        }
        return (visible + hidden) / 2;
    };
    std::vector<HiddenStretch> stretches;
    if (!(eastDeg >= westDeg))
        return stretches;
    // An arc 0.05 wide takes 3 steps, the last one shorter and ending exactly on the east end. An
    // arc of no width still takes one, and if hidden gives a stretch of no length.
    const int steps = std::max(1, static_cast<int>(std::ceil((eastDeg - westDeg) / Step)));
    double previous = westDeg;
    double previousClearance = clearance(westDeg);
    std::optional<HiddenStretch> open;
    double deepestAt = westDeg;
    // Already hidden at the west end: the stretch starts there, with no edge to search for.
    if (previousClearance < 0) {
        open = HiddenStretch{westDeg, westDeg, {}, -previousClearance};
        deepestAt = westDeg;
    }
    for (int i = 1; i <= steps; ++i) {
        const double lon = i == steps ? eastDeg : westDeg + i * Step;
        const double c = clearance(lon);
        if (c < 0 && !open) {
            open = HiddenStretch{edge(previous, lon), lon, {}, -c};
            deepestAt = lon;
        } else if (c >= 0 && open) {
            // The sides are swapped here, since the visible longitude is now the eastern one.
            open->toDeg = edge(lon, previous);
            // Named at its deepest sample, so obstacles that hide the arc without a gap between
            // them make one stretch under one name.
            open->by = horizon.NameAt(SkyPlaceOf(latitudeDeg, longitudeDeg, deepestAt).azimuthDeg);
            stretches.push_back(*open);
            open.reset();
        }
        if (open && -c > open->deepestDeg) {
            open->deepestDeg = -c;
            deepestAt = lon;
        }
        previous = lon;
        previousClearance = c;
    }
    // Still hidden at the east end, so the stretch is cut off there and not at an edge.
    if (open) {
        open->toDeg = eastDeg;
        open->by = horizon.NameAt(SkyPlaceOf(latitudeDeg, longitudeDeg, deepestAt).azimuthDeg);
        stretches.push_back(*open);
    }
    return stretches;
}
