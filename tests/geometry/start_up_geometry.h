// Test helper: the site-to-satellite directions of the start-up inputs (site
// 52°6' N 29°21' E, satellites at 80.0°, 28.2° and -30.0°).
#pragma once

#include "geometry/vector.h"

#include <array>

inline std::array<Vector3, 3> StartUpDirections() {
    const Vector3 site = SitePoint(DegToRad(52.0 + 6.0 / 60.0), DegToRad(29.0 + 21.0 / 60.0));
    const double longitudes[3] = {80.0, 28.2, -30.0};
    std::array<Vector3, 3> dirs;
    for (int i = 0; i < 3; ++i) {
        const Vector3 sat = SatellitePoint(longitudes[i]);
        dirs[i] = Vector3{sat.x - site.x, sat.y - site.y, sat.z - site.z};
    }
    return dirs;
}

inline std::array<Vector3, 3> StartUpUnitDirections() {
    std::array<Vector3, 3> dirs = StartUpDirections();
    for (Vector3& d : dirs)
        VectorNormalize(d);
    return dirs;
}
