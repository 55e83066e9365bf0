// The horizon seen from the dish's site: the tops of the trees, ridges and
// walls around it as points of (true azimuth, elevation), joined by straight
// lines in azimuth all the way round (the last point to the first across
// north). With no point the horizon is flat at 0°. Checked against it: each
// satellite's clearance (its elevation above the obstacle at its azimuth),
// whether it is hidden or grazing (the beam partly blocked: clearance under
// half the beamwidth), and the stretches of the geostationary arc hidden, with
// the obstacle that hides each.
#pragma once

#include "geometry/vector.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct HorizonPoint {
    double azimuthDeg = 0.0;   // true, clockwise from north, 0 <= az < 360
    double elevationDeg = 0.0; // of the obstacle's top
    std::string name;          // "oak", "ridge"; empty when not named
};

// The profile's range of values, as typed.
inline constexpr double LowestHorizonDeg = -5.0;
inline constexpr double HighestHorizonDeg = 90.0;

class HorizonProfile {
public:
    HorizonProfile() = default;
    // The points in any order; an azimuth of 360 is 0. Two points at one
    // azimuth are a wall's edge: the profile steps there.
    explicit HorizonProfile(std::vector<HorizonPoint> points);

    // Sorted by azimuth (points at one azimuth in the order given).
    const std::vector<HorizonPoint>& Points() const { return points_; }
    bool Flat() const { return points_.empty(); }
    // The obstacle's elevation at an azimuth (degrees, any turn); at a step,
    // the higher side.
    double ElevationAt(double azimuthDeg) const;
    // The obstacle there: the name of the higher end of the stretch of
    // profile at that azimuth, or of the other end; empty when neither has one.
    std::string NameAt(double azimuthDeg) const;

private:
    // The two points the azimuth lies between (from, to), and how far along.
    struct Span {
        const HorizonPoint* from = nullptr;
        const HorizonPoint* to = nullptr;
        double along = 0.0; // 0 at `from`, 1 at `to`
    };
    Span SpanAt(double azimuthDeg) const;

    std::vector<HorizonPoint> points_;
};

enum class HorizonProblem {
    None,
    NotAPoint,           // not AZ:EL or AZ:EL:NAME
    AzimuthOutOfRange,   // outside 0..360
    ElevationOutOfRange, // outside LowestHorizonDeg..HighestHorizonDeg
};

struct HorizonReading {
    std::optional<HorizonProfile> profile;
    HorizonProblem problem = HorizonProblem::None;
    std::string point; // the point refused, as written
};

// "AZ:EL[:NAME],AZ:EL,..." (a point before the numbers' decimals, as options
// are written); an empty text is the flat horizon.
HorizonReading ReadHorizon(std::string_view text);

// A geostationary satellite seen from the site against the horizon.
struct SatelliteClearance {
    double longitudeDeg = 0.0;
    double azimuthDeg = 0.0;   // true
    double elevationDeg = 0.0;
    double clearanceDeg = 0.0; // elevation minus the obstacle's at that azimuth
    bool blocked = false;      // clearance below zero
    bool grazing = false;      // not blocked, clearance under half the beamwidth
    std::string by;            // the obstacle below or in the way (its name), empty when not named
};

// The site on the program's sphere (SitePoint) at latitude and longitude in
// degrees; the beamwidth in degrees (0: no dish, nothing grazes).
SatelliteClearance ClearanceOf(const HorizonProfile& horizon, double latitudeDeg, double longitudeDeg,
                               double satelliteLongitudeDeg, double beamwidthDeg);

struct HiddenStretch {
    double fromDeg = 0.0;    // orbital longitude, west end
    double toDeg = 0.0;      // east end (>= from; may pass 180)
    std::string by;          // the obstacle at its deepest point; empty when not named
    double deepestDeg = 0.0; // how far below the obstacle the arc lies there (positive)
};

// The stretches of the arc from `westDeg` east to `eastDeg` (east >= west)
// that the horizon hides, their ends to a thousandth of a degree.
std::vector<HiddenStretch> HiddenArc(const HorizonProfile& horizon, double latitudeDeg, double longitudeDeg,
                                     double westDeg, double eastDeg);
