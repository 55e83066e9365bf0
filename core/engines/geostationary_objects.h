// The objects of imported element sets that keep to a geostationary orbit,
// as an installer of a dish on a polar mount needs them: where each stands
// over the equator at noon (UTC) of a date, how fast it drifts along the arc,
// its inclination, and how far it wanders in the sky seen from the site over
// that day, with what that means for a fixed dish of a given beamwidth.
// Propagated with SGP4/SDP4. Pure C++.
#pragma once

#include "base/calendar.h"
#include "core/engines/element_sets.h"

#include <optional>
#include <vector>

// What a fixed polar mount makes of an object's daily wander.
enum class HoldVerdict {
    Holds,        // it stays within a quarter of the beamwidth of the day's mean direction
    PartOfDay,    // within the beamwidth: the signal fades for part of the day
    CannotHold,   // beyond it: a fixed mount loses it
};

struct ObserverSite {
    double latitudeDeg = 0.0;  // geodetic, north positive
    double longitudeDeg = 0.0; // east positive
    double heightKm = 0.0;     // above the ellipsoid
};

struct GeostationaryObject {
    std::string name;
    std::uint64_t catalogueNumber = 0;
    double epochUnixDays = 0.0;    // the element set's epoch
    double ageDays = 0.0;          // from the epoch to 12:00 UTC of the date (negative before it)
    bool old = false;              // more than OldElementsDays from the date
    double longitudeDeg = 0.0;     // over the equator at 12:00 UTC, east positive, -180..180
    double driftDegPerDay = 0.0;   // eastward positive, over one sidereal day from noon
    double inclinationDeg = 0.0;   // of its orbit to the equator, the day's mean (00:00 to 24:00 UTC)
    // The day's wander seen from the site: the largest angle from the day's
    // mean direction across it (east-west, in the horizontal) and along it
    // (north-south, in the vertical plane through it), and in all.
    double excursionEastWestDeg = 0.0;
    double excursionNorthSouthDeg = 0.0;
    double excursionDeg = 0.0;
    double lowestElevationDeg = 0.0; // over the day
    HoldVerdict verdict = HoldVerdict::CannotHold;
};

enum class GeostationaryFault {
    None,
    NotGeostationary,    // its period is not within GeostationaryPeriodTolerance of a sidereal day
    DateBeyondElements,  // the date lies more than ElementsSupportDays from the epoch
    PropagationFailed,   // the model gave no position during the day
};

struct GeostationaryAssessment {
    std::optional<GeostationaryObject> object;
    GeostationaryFault fault = GeostationaryFault::None;
};

// A sidereal day's mean motion, and how far an object's may differ from it.
inline constexpr double SiderealRevPerDay = 1.00273790935;
inline constexpr double GeostationaryPeriodTolerance = 0.03;
// An element set older than this (days, either way) is said to be old...
inline constexpr double OldElementsDays = 30.0;
// ...and one this far from the date is not propagated to it at all: a
// stationkept object's manoeuvres and the model's own drift leave nothing
// worth reporting.
inline constexpr double ElementsSupportDays = 180.0;
// The day's directions are taken this often (minutes), 00:00 to 24:00 UTC.
inline constexpr double ExcursionStepMinutes = 10.0;

bool HasGeostationaryPeriod(const ElementSet& set);

// The verdict for a wander of `excursionDeg` from the mean direction and a
// dish of `beamwidthDeg` (its half-power beamwidth).
HoldVerdict VerdictFor(double excursionDeg, double beamwidthDeg);

// One object on `date` from `site`, for a dish of `beamwidthDeg`.
GeostationaryAssessment AssessGeostationary(const ElementSet& set, const CalendarDate& date,
                                            const ObserverSite& site, double beamwidthDeg);

// Every geostationary object of `sets` that can be assessed, in their order;
// the others left out.
std::vector<GeostationaryObject> GeostationaryObjects(const std::vector<ElementSet>& sets, const CalendarDate& date,
                                                      const ObserverSite& site, double beamwidthDeg);
