// The solar position algorithm, step by step as its description numbers the
// steps: the Earth's heliocentric place from its periodic terms, the sun's
// geocentric place corrected for nutation and aberration, the apparent
// sidereal time, then the place seen from the site (parallax) and the
// refraction of the air.
#include "geometry/solar_position.h"

#include "geometry/solar_position_terms.h"
#include "base/calendar.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double DegreesPerRad = 180.0 / Pi;
constexpr double RadPerDegree = Pi / 180.0;
constexpr double UnixEpochJulianDay = 2440587.5;
constexpr double J2000 = 2451545.0;
constexpr double SecondsPerDay = 86400.0;
// The apparent radius of the sun and the refraction at the horizon: below
// their sum the sun's upper edge has set and no refraction is added.
constexpr double SunRadiusDeg = 0.26667;
constexpr double HorizonRefractionDeg = 0.5667;

double Rad(double degrees) {
    return degrees * RadPerDegree;
}

double Deg(double radians) {
    return radians * DegreesPerRad;
}

// An angle in degrees into [0, 360).
double Limit360(double degrees) {
    double limited = std::fmod(degrees, 360.0);
    if (limited < 0.0)
        limited += 360.0;
    return limited;
}

template <std::size_t N>
double SumTerms(const std::array<solar_terms::EarthTerm, N>& terms, double millennia) {
    double sum = 0.0;
    for (const auto& term : terms)
        sum += term.a * std::cos(term.b + term.c * millennia);
    return sum;
}

// A quantity of the Earth's orbit: the series' sums as the coefficients of a
// polynomial in the millennia, in units of 1e-8 (radians or AU).
double Polynomial(std::initializer_list<double> sums, double millennia) {
    double value = 0.0;
    double power = 1.0;
    for (const double sum : sums) {
        value += sum * power;
        power *= millennia;
    }
    return value / 1e8;
}

struct EarthPlace {
    double longitudeDeg; // heliocentric
    double latitudeDeg;
    double radiusAu;
};

EarthPlace EarthHeliocentric(double jme) {
    using namespace solar_terms;
    const double l = Polynomial({SumTerms(L0, jme), SumTerms(L1, jme), SumTerms(L2, jme), SumTerms(L3, jme),
                                 SumTerms(L4, jme), SumTerms(L5, jme)},
                                jme);
    const double b = Polynomial({SumTerms(B0, jme), SumTerms(B1, jme)}, jme);
    const double r = Polynomial(
        {SumTerms(R0, jme), SumTerms(R1, jme), SumTerms(R2, jme), SumTerms(R3, jme), SumTerms(R4, jme)}, jme);
    return {Limit360(Deg(l)), Deg(b), r};
}

struct Nutation {
    double longitudeDeg; // delta psi
    double obliquityDeg; // delta epsilon
};

Nutation NutationAt(double jce) {
    const double jce2 = jce * jce;
    const double jce3 = jce2 * jce;
    // The mean elongation of the moon from the sun, the mean anomalies of the
    // sun and of the moon, the moon's argument of latitude and the longitude
    // of its ascending node, degrees.
    const double x[5] = {
        297.85036 + 445267.111480 * jce - 0.0019142 * jce2 + jce3 / 189474.0,
        357.52772 + 35999.050340 * jce - 0.0001603 * jce2 - jce3 / 300000.0,
        134.96298 + 477198.867398 * jce + 0.0086972 * jce2 + jce3 / 56250.0,
        93.27191 + 483202.017538 * jce - 0.0036825 * jce2 + jce3 / 327270.0,
        125.04452 - 1934.136261 * jce + 0.0020708 * jce2 + jce3 / 450000.0,
    };
    double psi = 0.0;
    double epsilon = 0.0;
    for (const auto& t : solar_terms::Nutation) {
        const double argument = Rad(x[0] * t.y0 + x[1] * t.y1 + x[2] * t.y2 + x[3] * t.y3 + x[4] * t.y4);
        psi += (t.a + t.b * jce) * std::sin(argument);
        epsilon += (t.c + t.d * jce) * std::cos(argument);
    }
    // The terms are in 0.0001 arc seconds.
    return {psi / 36000000.0, epsilon / 36000000.0};
}

// The true obliquity of the ecliptic, degrees.
double Obliquity(double jme, double nutationObliquityDeg) {
    const double u = jme / 10.0;
    double arcSeconds = 0.0;
    double power = 1.0;
    for (const double c :
         {84381.448, -4680.93, -1.55, 1999.25, -51.38, -249.67, -39.05, 7.12, 27.87, 5.79, 2.45}) {
        arcSeconds += c * power;
        power *= u;
    }
    return arcSeconds / 3600.0 + nutationObliquityDeg;
}

struct Geocentric {
    double rightAscensionDeg;
    double declinationDeg;
    double siderealTimeDeg; // apparent, at Greenwich
    double radiusAu;
    double nutationSiderealDeg; // the nutation's part of the sidereal time
};

// The mean sidereal time at Greenwich, degrees.
double MeanSiderealTime(double jd) {
    const double jc = (jd - J2000) / 36525.0;
    return Limit360(280.46061837 + 360.98564736629 * (jd - J2000) + 0.000387933 * jc * jc -
                    jc * jc * jc / 38710000.0);
}

Geocentric GeocentricSun(double jd, double deltaTSeconds) {
    const double jde = jd + deltaTSeconds / SecondsPerDay;
    const double jce = (jde - J2000) / 36525.0;
    const double jme = jce / 10.0;

    const EarthPlace earth = EarthHeliocentric(jme);
    // The sun seen from the Earth: the opposite direction.
    const double theta = Limit360(earth.longitudeDeg + 180.0);
    const double beta = -earth.latitudeDeg;
    const Nutation nutation = NutationAt(jce);
    const double epsilon = Obliquity(jme, nutation.obliquityDeg);
    // The aberration: the sun is seen where it was 8 minutes ago.
    const double aberration = -20.4898 / (3600.0 * earth.radiusAu);
    const double lambda = theta + nutation.longitudeDeg + aberration;

    const double nutationSidereal = nutation.longitudeDeg * std::cos(Rad(epsilon));
    const double nu = MeanSiderealTime(jd) + nutationSidereal;

    const double lambdaRad = Rad(lambda);
    const double epsilonRad = Rad(epsilon);
    const double betaRad = Rad(beta);
    const double alpha = Limit360(
        Deg(std::atan2(std::sin(lambdaRad) * std::cos(epsilonRad) - std::tan(betaRad) * std::sin(epsilonRad),
                       std::cos(lambdaRad))));
    const double delta = Deg(std::asin(std::sin(betaRad) * std::cos(epsilonRad) +
                                       std::cos(betaRad) * std::sin(epsilonRad) * std::sin(lambdaRad)));
    return {alpha, delta, nu, earth.radiusAu, nutationSidereal};
}

} // namespace

double DeltaTSeconds(double y) {
    // F. Espenak and J. Meeus, "Five Millennium Canon of Solar Eclipses"
    // (NASA/TP-2006-214141): polynomial expressions for Delta T, the pieces
    // from 1900 to 2150.
    if (y < 1920.0) {
        const double t = y - 1900.0;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t - 0.000197 * t * t * t * t;
    }
    if (y < 1941.0) {
        const double t = y - 1920.0;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
    }
    if (y < 1961.0) {
        const double t = y - 1950.0;
        return 29.07 + 0.407 * t - t * t / 233.0 + t * t * t / 2547.0;
    }
    if (y < 1986.0) {
        const double t = y - 1975.0;
        return 45.45 + 1.067 * t - t * t / 260.0 - t * t * t / 718.0;
    }
    if (y < 2005.0) {
        const double t = y - 2000.0;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t + 0.000651814 * t * t * t * t +
               0.00002373599 * t * t * t * t * t;
    }
    if (y < 2050.0) {
        const double t = y - 2000.0;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    const double u = (y - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u - 0.5628 * (2150.0 - y);
}

double JulianDayOfUnixTime(double unixSeconds) {
    return UnixEpochJulianDay + unixSeconds / SecondsPerDay;
}

namespace {

double DeltaTAtUnixTime(double unixSeconds) {
    const CalendarDate date = CivilFromDays(static_cast<long long>(std::floor(unixSeconds / SecondsPerDay)));
    return DeltaTSeconds(static_cast<double>(date.year) + (date.month - 0.5) / 12.0);
}

} // namespace

namespace {

// The sun seen from the site: the parallax, then the horizon and the air.
SolarPosition Topocentric(const Geocentric& sun, const SolarObserver& observer) {
    const double phi = Rad(observer.latitudeDeg);
    const double hourAngle =
        Rad(Limit360(sun.siderealTimeDeg + observer.longitudeDeg - sun.rightAscensionDeg));
    const double delta = Rad(sun.declinationDeg);

    // The parallax: the site is off the Earth's centre (the reduced latitude
    // and the site's distances from the axis and from the equator's plane,
    // in Earth radii, on the ellipsoid).
    const double xi = Rad(8.794 / (3600.0 * sun.radiusAu));
    const double u = std::atan(0.99664719 * std::tan(phi));
    const double x = std::cos(u) + observer.elevationM / 6378140.0 * std::cos(phi);
    const double y = 0.99664719 * std::sin(u) + observer.elevationM / 6378140.0 * std::sin(phi);
    const double deltaAlpha = std::atan2(-x * std::sin(xi) * std::sin(hourAngle),
                                         std::cos(delta) - x * std::sin(xi) * std::cos(hourAngle));
    const double deltaPrime = std::atan2((std::sin(delta) - y * std::sin(xi)) * std::cos(deltaAlpha),
                                         std::cos(delta) - x * std::sin(xi) * std::cos(hourAngle));
    const double hPrime = hourAngle - deltaAlpha;

    const double e0 = Deg(std::asin(std::sin(phi) * std::sin(deltaPrime) +
                                    std::cos(phi) * std::cos(deltaPrime) * std::cos(hPrime)));
    double refraction = 0.0;
    if (e0 >= -(SunRadiusDeg + HorizonRefractionDeg))
        refraction = observer.pressureMbar / 1010.0 * 283.0 / (273.0 + observer.temperatureC) * 1.02 /
                     (60.0 * std::tan(Rad(e0 + 10.3 / (e0 + 5.11))));
    const double gamma = Deg(std::atan2(std::sin(hPrime), std::cos(hPrime) * std::sin(phi) -
                                                              std::tan(deltaPrime) * std::cos(phi)));

    SolarPosition position;
    position.elevationDeg = e0 + refraction;
    position.zenithDeg = 90.0 - position.elevationDeg;
    position.airlessElevationDeg = e0;
    position.azimuthDeg = Limit360(gamma + 180.0);
    position.declinationDeg = Deg(deltaPrime);
    position.hourAngleDeg = Limit360(Deg(hPrime));
    position.geocentricDeclinationDeg = sun.declinationDeg;
    return position;
}

} // namespace

SolarPosition SolarPositionAt(double julianDayUt, double deltaTSeconds, const SolarObserver& observer) {
    return Topocentric(GeocentricSun(julianDayUt, deltaTSeconds), observer);
}

SolarPosition SolarPositionAtUnixTime(double unixSeconds, const SolarObserver& observer) {
    return SolarPositionAt(JulianDayOfUnixTime(unixSeconds), DeltaTAtUnixTime(unixSeconds), observer);
}

double SolarDeclinationAtUnixTime(double unixSeconds) {
    return GeocentricSun(JulianDayOfUnixTime(unixSeconds), DeltaTAtUnixTime(unixSeconds)).declinationDeg;
}

// --- the ephemeris of a span -------------------------------------------------------

namespace {

constexpr double EphemerisStepSeconds = 2.0 * SecondsPerDay;

} // namespace

SolarEphemeris::SolarEphemeris(double fromUnixSeconds, double toUnixSeconds)
    : first_(std::floor(fromUnixSeconds / EphemerisStepSeconds) * EphemerisStepSeconds -
             EphemerisStepSeconds) {
    // A node before the span and two after it: each moment has two nodes on
    // either side.
    const double last = toUnixSeconds + 2.0 * EphemerisStepSeconds;
    for (double t = first_; t <= last; t += EphemerisStepSeconds) {
        const Geocentric sun = GeocentricSun(JulianDayOfUnixTime(t), DeltaTAtUnixTime(t));
        Node node{sun.rightAscensionDeg, sun.declinationDeg, sun.radiusAu, sun.nutationSiderealDeg};
        // The right ascension runs on through 360 so that it interpolates.
        if (!nodes_.empty()) {
            while (node.rightAscensionDeg < nodes_.back().rightAscensionDeg - 180.0)
                node.rightAscensionDeg += 360.0;
        }
        nodes_.push_back(node);
    }
}

bool SolarEphemeris::Covers(double unixSeconds) const {
    const double index = (unixSeconds - first_) / EphemerisStepSeconds;
    return nodes_.size() >= 4 && index >= 1.0 && index < static_cast<double>(nodes_.size()) - 2.0;
}

SolarEphemeris::Node SolarEphemeris::Interpolated(double unixSeconds) const {
    // Lagrange's cubic through the two nodes before and the two after.
    const double index = (unixSeconds - first_) / EphemerisStepSeconds;
    const std::size_t i = static_cast<std::size_t>(std::floor(index));
    const double p = index - static_cast<double>(i);
    const double w[4] = {-p * (p - 1.0) * (p - 2.0) / 6.0, (p + 1.0) * (p - 1.0) * (p - 2.0) / 2.0,
                         -(p + 1.0) * p * (p - 2.0) / 2.0, (p + 1.0) * p * (p - 1.0) / 6.0};
    Node node{0.0, 0.0, 0.0, 0.0};
    for (std::size_t k = 0; k < 4; ++k) {
        const Node& n = nodes_[i - 1 + k];
        node.rightAscensionDeg += w[k] * n.rightAscensionDeg;
        node.declinationDeg += w[k] * n.declinationDeg;
        node.radiusAu += w[k] * n.radiusAu;
        node.nutationSiderealDeg += w[k] * n.nutationSiderealDeg;
    }
    return node;
}

SolarPosition SolarEphemeris::At(double unixSeconds, const SolarObserver& observer) const {
    if (!Covers(unixSeconds))
        return SolarPositionAtUnixTime(unixSeconds, observer);
    const Node node = Interpolated(unixSeconds);
    const double jd = JulianDayOfUnixTime(unixSeconds);
    const Geocentric sun{Limit360(node.rightAscensionDeg), node.declinationDeg,
                         MeanSiderealTime(jd) + node.nutationSiderealDeg, node.radiusAu,
                         node.nutationSiderealDeg};
    return Topocentric(sun, observer);
}

double SolarEphemeris::GeocentricDeclinationAt(double unixSeconds) const {
    if (!Covers(unixSeconds))
        return SolarDeclinationAtUnixTime(unixSeconds);
    return Interpolated(unixSeconds).declinationDeg;
}
