// The scan of the cone's deviation along the arc: it ends whatever the
// longitudes, and its orbit points stay on the orbit.
#include "core/engines/arc_scan.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ArcScan, EveryStretchEnds) {
    const Vector3 site = SitePoint(DegToRad(52.1), DegToRad(29.35));
    const Vector3 axis{-0.01027, -0.005755, -0.99993};
    const struct {
        double left, centre, right;
        int evaluations;
    } cases[] = {
        {80.0, 28.2, -30.0, 1101}, // -29.9 up to about 80.1
        {170.0, 180.0, -170.0, 0}, // through 180°: both stretches, counted below
        {1e17, 0.0, -30.0, 3601},  // adding 0.1 no longer moves the longitude
        {-1e6, 0.0, 10.0, 3601},   // a stretch of many turns is cut at one
        {1e300, 5e299, -1e300, 3601},
    };
    for (const auto& c : cases) {
        const double longitudes[3] = {c.left, c.centre, c.right};
        const ArcScan scan = ScanConeDeviation(longitudes, 1.45178, axis, site);
        EXPECT_TRUE(scan.determinable);
        EXPECT_TRUE(std::isfinite(scan.maxDeviation));
        if (c.evaluations > 0) {
            EXPECT_EQ(scan.evaluations, c.evaluations) << c.left;
        } else { // -179.9..-170 and 170.1..180, each perhaps one step past its end
            EXPECT_NEAR(scan.evaluations, 201, 1);
        }
        EXPECT_LE(scan.evaluations, 2 * MaxStretchSamples);
    }
}

// One position in space is one point, however its longitude is counted; a
// longitude within the usual range keeps its own point.
TEST(ArcScan, OneLongitudeCountedTwoWaysIsOnePoint) {
    const std::pair<double, double> same[] = {{-180.0, 180.0}, {360.0, 0.0}, {-360.0, 0.0}, {540.0, 180.0},
                                              {-190.0, 170.0}, {-0.0, 0.0}};
    for (const auto& [a, b] : same) {
        const Vector3 p = OrbitPoint(a);
        const Vector3 q = OrbitPoint(b);
        EXPECT_TRUE(p.x == q.x && p.y == q.y && p.z == q.z) << a << " " << b;
    }
    for (const double longitude : {179.9, -179.9, 0.1, -30.0, 80.0})
        EXPECT_EQ(OrbitPoint(longitude).y, SatellitePoint(longitude).y) << longitude;
}

TEST(ArcScan, OrbitPointsStayOnTheOrbit) {
    for (double longitude : {1e308, -1.7976931348623157e308, 5.7e307, 80.0}) {
        const Vector3 p = OrbitPoint(longitude);
        EXPECT_NEAR(std::hypot(p.x, p.y), OrbitRadius, 1e-6) << longitude;
        EXPECT_EQ(p.z, 0.0);
    }
    EXPECT_EQ(OrbitPoint(80.0).x, SatellitePoint(80.0).x);
}

} // namespace
