// The sun's position seen from a site on the Earth: the solar position
// algorithm of the National Renewable Energy Laboratory (I. Reda and
// A. Andreas, NREL/TP-560-34302), good to a few ten-thousandths of a degree,
// with Delta T (terrestrial less universal time) from the polynomials of
// F. Espenak and J. Meeus for 1900 to 2150. Pure standard C++.
//
// Angles here are degrees, as the algorithm states them; times are seconds of
// universal time since 1970-01-01T00:00:00Z (Unix time: no leap seconds, each
// day 86400 s), as civil clocks count.
#pragma once

#include <vector>

struct SolarObserver {
    double latitudeDeg = 0.0;  // geodetic, north positive
    double longitudeDeg = 0.0; // east positive
    double elevationM = 0.0;   // above sea level
    // The air at the site for the refraction: the standard atmosphere
    // (1010 mbar, 10 degrees C) unless a measured one is given.
    double pressureMbar = 1010.0;
    double temperatureC = 10.0;
};

struct SolarPosition {
    // Seen from the site (topocentric), the apparent place of the sun's centre.
    double azimuthDeg = 0.0;          // clockwise from true north, [0, 360)
    double elevationDeg = 0.0;        // above the horizon, refraction included
    double zenithDeg = 0.0;           // 90 less the elevation
    double airlessElevationDeg = 0.0; // the geometric elevation, no refraction
    double declinationDeg = 0.0;      // topocentric
    double hourAngleDeg = 0.0;        // topocentric local hour angle, [0, 360), west positive
    double geocentricDeclinationDeg = 0.0;
};

// Delta T in seconds at a decimal year (year + (month - 0.5) / 12).
double DeltaTSeconds(double decimalYear);

// The Julian day of a Unix time.
double JulianDayOfUnixTime(double unixSeconds);

// The sun's position at the Julian day `julianDayUt` (universal time) with
// the given Delta T.
SolarPosition SolarPositionAt(double julianDayUt, double deltaTSeconds, const SolarObserver& observer);

// The same at a Unix time, Delta T from its year.
SolarPosition SolarPositionAtUnixTime(double unixSeconds, const SolarObserver& observer);

// Only the geocentric declination of the sun at a Unix time (no site): the
// cheap part of the algorithm, for scanning the days of a year.
double SolarDeclinationAtUnixTime(double unixSeconds);

// The sun's geocentric place (right ascension, declination, distance, the
// nutation's part of the sidereal time) computed every two days over a span
// and read in between by cubic interpolation, for searches that need the sun
// at many moments of a span: each moment then costs the site's few steps,
// not the Earth's periodic terms. The place moves smoothly, a degree a day,
// so the interpolation stays within 1e-5 degrees of the full algorithm.
// Moments outside the span are computed in full.
class SolarEphemeris {
public:
    SolarEphemeris(double fromUnixSeconds, double toUnixSeconds);

    SolarPosition At(double unixSeconds, const SolarObserver& observer) const;
    double GeocentricDeclinationAt(double unixSeconds) const;

private:
    struct Node {
        double rightAscensionDeg; // running on through 360
        double declinationDeg;
        double radiusAu;
        double nutationSiderealDeg;
    };
    bool Covers(double unixSeconds) const;
    Node Interpolated(double unixSeconds) const;

    double first_; // the first node's time
    std::vector<Node> nodes_;
};
