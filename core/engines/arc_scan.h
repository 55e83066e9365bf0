// The geostationary arc as the main window samples it: satellite points from
// longitudes, and the largest departure of the arc between the outer
// satellites from the cone that the dish sweeps.
#pragma once

#include "geometry/vector.h"

// The point of the orbit at `longitude` degrees east. A longitude so large
// that its radians overflow is first brought into one turn, so the point is
// always finite.
Vector3 OrbitPoint(double longitude);

struct ArcScan {
    bool determinable = false; // false when the outer satellites coincide
    double maxDeviation = 0.0; // radians
    int evaluations = 0;       // points sampled
};

// Most samples one stretch of the scan takes: a full turn of 0.1° steps and
// the one point at or past its end. It keeps a longitude far beyond ±180°
// (or one where adding 0.1 no longer changes the value) from running on.
inline constexpr int MaxStretchSamples = 3601;

// Samples the arc between the outer satellites (from the lower longitude up)
// through the centre one (across 180° when the centre lies outside them) in 0.1° steps
// added to the running longitude; the start itself is not sampled, the last
// sample is the first at or past the end. The deviation of a sample is
// |coneAngle - angle(axis, site -> sample)|.
ArcScan ScanConeDeviation(const double (&satLongitude)[3], double coneAngle, const Vector3& axis,
                          const Vector3& site);
