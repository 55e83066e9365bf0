// The sun's position against the published example of the algorithm and
// Delta T against the polynomials' own values.
#include "geometry/solar_position.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// 2003-10-17 12:30:30 at UTC-7 is 19:30:30 UTC; Delta T 67 s; the site at
// 39.742476 N 105.1786 W, 1830.14 m, 820 mbar and 11 degrees C.
SolarObserver ExampleSite() {
    SolarObserver site;
    site.latitudeDeg = 39.742476;
    site.longitudeDeg = -105.1786;
    site.elevationM = 1830.14;
    site.pressureMbar = 820.0;
    site.temperatureC = 11.0;
    return site;
}

constexpr double ExampleJulianDay = 2452930.0 + (19.0 + 30.5 / 60.0) / 24.0 - 0.5;

TEST(SolarPosition, PublishedExampleToItsDigits) {
    const SolarPosition sun = SolarPositionAt(ExampleJulianDay, 67.0, ExampleSite());
    // The example's results, to the digits it prints.
    EXPECT_NEAR(sun.zenithDeg, 50.11162, 0.000005);
    EXPECT_NEAR(sun.azimuthDeg, 194.34024, 0.000005);
    EXPECT_NEAR(sun.geocentricDeclinationDeg, -9.31434, 0.000005);
    EXPECT_NEAR(sun.declinationDeg, -9.316179, 0.0000005);
    EXPECT_NEAR(sun.airlessElevationDeg, 39.872046, 0.0000005);
    EXPECT_NEAR(sun.elevationDeg - sun.airlessElevationDeg, 0.016332, 0.0000005);
}

TEST(SolarPosition, UnixTimeIsTheSameInstant) {
    // 2003-10-17T19:30:30Z; Delta T then by the polynomial is about 64.5 s,
    // 2.5 s short of the example's 67 s: a few thousandths of a degree.
    const double unixSeconds = 1066419030.0;
    EXPECT_DOUBLE_EQ(JulianDayOfUnixTime(unixSeconds), ExampleJulianDay);
    const SolarPosition sun = SolarPositionAtUnixTime(unixSeconds, ExampleSite());
    EXPECT_NEAR(sun.zenithDeg, 50.11162, 0.003);
    EXPECT_NEAR(sun.azimuthDeg, 194.34024, 0.003);
    EXPECT_NEAR(SolarDeclinationAtUnixTime(unixSeconds), sun.geocentricDeclinationDeg, 1e-12);
}

TEST(SolarPosition, RefractionOnlyAboveTheSunsLowestEdge) {
    SolarObserver site;
    site.latitudeDeg = 60.0;
    // Midnight at 60 N in December: the sun far below the horizon, unbent.
    const SolarPosition night = SolarPositionAtUnixTime(1797724800.0, site); // 2026-12-21T00:00Z
    EXPECT_LT(night.airlessElevationDeg, -40.0);
    EXPECT_EQ(night.elevationDeg, night.airlessElevationDeg);
    EXPECT_DOUBLE_EQ(night.zenithDeg, 90.0 - night.elevationDeg);
}

// The tabulated sun over a year, through the March equinox (where the right
// ascension passes 360) and beyond both ends of its span, against the full
// algorithm at every few hours and sites north and south.
TEST(SolarEphemeris, WithinAHundredThousandthOfTheFullAlgorithm) {
    const double from = 1773446400.0; // 2026-03-14T00:00Z
    const double to = from + 366.0 * 86400.0;
    const SolarEphemeris ephemeris(from, to);
    double worst = 0.0;
    for (const double latitude : {-60.0, -23.4, 0.0, 41.0, 70.0}) {
        SolarObserver site;
        site.latitudeDeg = latitude;
        site.longitudeDeg = 137.0 - latitude;
        for (double t = from - 5.0 * 86400.0; t < to + 10.0 * 86400.0; t += 5.3 * 3600.0) {
            const SolarPosition full = SolarPositionAtUnixTime(t, site);
            const SolarPosition read = ephemeris.At(t, site);
            const double azimuth = std::fabs(std::remainder(read.azimuthDeg - full.azimuthDeg, 360.0)) *
                                   std::cos(full.airlessElevationDeg * 3.141592653589793 / 180.0);
            worst =
                std::max({worst, azimuth, std::fabs(read.elevationDeg - full.elevationDeg),
                          std::fabs(read.declinationDeg - full.declinationDeg),
                          std::fabs(ephemeris.GeocentricDeclinationAt(t) - full.geocentricDeclinationDeg)});
        }
    }
    EXPECT_LT(worst, 1e-5) << worst;
}

TEST(DeltaT, PolynomialsAtTheirReferenceYears) {
    struct Case {
        double year;
        double seconds;
    };
    // Each piece at its own origin gives its constant term; the pieces meet
    // within a fraction of a second at their boundaries.
    for (const Case c : {Case{1900.0, -2.79}, Case{1920.0, 21.20}, Case{1950.0, 29.07}, Case{1975.0, 45.45},
                         Case{2000.0, 63.86}, Case{2020.0, 62.92 + 0.32217 * 20 + 0.005589 * 400}})
        EXPECT_NEAR(DeltaTSeconds(c.year), c.seconds, 1e-9) << c.year;
    for (const double boundary : {1920.0, 1941.0, 1961.0, 1986.0, 2005.0, 2050.0})
        EXPECT_NEAR(DeltaTSeconds(boundary - 1e-9), DeltaTSeconds(boundary), 1.0) << boundary;
}

} // namespace
