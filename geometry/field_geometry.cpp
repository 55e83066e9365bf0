// The field sheet's angles. The rotation, elevation and mount values are the
// main window's own (its pi, its fold of the polar axis): the window shows
// them through these very functions, so the sheet and the window never
// disagree; the bearings, skews and the USALS angle are new and use the true pi.
#include "geometry/field_geometry.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double FullTurn = 2.0 * std::numbers::pi;
// Below this fraction of the line of sight a horizontal or sideways part is
// rounding noise: the satellite is straight overhead.
constexpr double ZenithTolerance = 1e-12;
constexpr double BearingRounding = 1e-12;

double Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector3 Cross(const Vector3& a, const Vector3& b) {
    Vector3 c;
    VectorProduct(a, b, c);
    return c;
}

Vector3 Scaled(const Vector3& v, double k) {
    return Vector3{v.x * k, v.y * k, v.z * k};
}

Vector3 Minus(const Vector3& a, const Vector3& b) {
    return Vector3{a.x - b.x, a.y - b.y, a.z - b.z};
}

Vector3 Plus(const Vector3& a, const Vector3& b) {
    return Vector3{a.x + b.x, a.y + b.y, a.z + b.z};
}

double Length(const Vector3& v) {
    return std::sqrt(Dot(v, v));
}

Vector3 Unit(Vector3 v) {
    VectorNormalize(v);
    return v;
}

// The part of v across the unit direction s.
Vector3 Across(const Vector3& v, const Vector3& s) {
    return Minus(v, Scaled(s, Dot(v, s)));
}

// The right-hand angle about the unit direction s from a to b, both across s.
double SignedAngleAbout(const Vector3& a, const Vector3& b, const Vector3& s) {
    return std::atan2(Dot(Cross(a, b), s), Dot(a, b));
}

// A polarization is a line: angles that differ by a half turn are the same
// setting, so they are folded into (-pi/2, pi/2].
double AsLineAngle(double angle) {
    if (angle > Pi / 2)
        return angle - Pi;
    if (angle <= -Pi / 2)
        return angle + Pi;
    return angle;
}

double AsBearing(double angle) {
    double bearing = std::fmod(angle, FullTurn);
    if (bearing < 0.0)
        bearing += FullTurn;
    // A bearing a rounding short of a full turn (a satellite on the meridian
    // of a southern site) is north itself, shown as 0 rather than 360.
    if (bearing >= FullTurn - BearingRounding)
        bearing = 0.0;
    return bearing;
}

// Rodrigues' rotation of v about the unit axis k by the right-hand angle.
Vector3 Rotated(const Vector3& v, const Vector3& k, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return Plus(Plus(Scaled(v, c), Scaled(Cross(k, v), s)), Scaled(k, Dot(k, v) * (1.0 - c)));
}

// The site's horizontal westward direction, as the main window takes it.
Vector3 West(const Vector3& sitePos) {
    return Cross(sitePos, PolarAxis);
}

// The satellite's polarization reference: the Earth's axis seen across the
// line of sight s.
Vector3 PolarizationReference(const Vector3& s) {
    return Across(PolarAxis, s);
}

} // namespace

bool UsesSouthernForm(int latitudeDegrees, int latitudeMinutes) {
    return latitudeDegrees < 0 || (latitudeDegrees == 0 && latitudeMinutes <= 1);
}

double RotationFromMeridian(const Vector3& sitePos, const Vector3& satDir, const Vector3& axisDir,
                            bool southernForm) {
    const double rho = CornerVectorVector(West(sitePos), Cross(satDir, axisDir));
    return southernForm ? rho : PiApprox - rho;
}

double AzimuthFromMeridian(const Vector3& sitePos, const Vector3& satDir, bool southernForm) {
    // The angle between the satellite's vertical plane and the west, whose
    // planes' normals these are.
    const double azimuth = CornerVectorVector(West(sitePos), Cross(satDir, sitePos));
    return southernForm ? PiApprox - azimuth : azimuth;
}

double SignedRotationFromMeridian(const Vector3& sitePos, const Vector3& satPos, const Vector3& satDir,
                                  const Vector3& axisDir, bool southernForm) {
    // The program's pi is a little short of the true one, so the northern
    // form of a satellite on the meridian can come out a few 1e-15 below
    // zero; the sign belongs to the side alone.
    const double magnitude = std::fabs(RotationFromMeridian(sitePos, satDir, axisDir, southernForm));
    const bool east = Dot(satPos, West(sitePos)) <= 0.0;
    return east ? magnitude : -magnitude;
}

double SatelliteElevation(const Vector3& sitePos, const Vector3& satDir) {
    return HalfPiApprox - CornerVectorVector(satDir, sitePos);
}

double TrueAzimuth(double latitude, double longitude, const Vector3& satDir) {
    const Vector3 east{-std::sin(longitude), std::cos(longitude), 0.0};
    const Vector3 north{-std::sin(latitude) * std::cos(longitude), -std::sin(latitude) * std::sin(longitude),
                        std::cos(latitude)};
    const double towardsEast = Dot(satDir, east);
    const double towardsNorth = Dot(satDir, north);
    if (std::hypot(towardsEast, towardsNorth) <= ZenithTolerance * Length(satDir))
        return 0.0;
    return AsBearing(std::atan2(towardsEast, towardsNorth));
}

double MagneticAzimuth(double trueAzimuth, double magneticDeclination) {
    return AsBearing(trueAzimuth - magneticDeclination);
}

double LnbSkew(const Vector3& sitePos, const Vector3& satDir) {
    const Vector3 sight = Unit(satDir);
    const Vector3 vertical = Across(Unit(sitePos), sight);
    if (Length(vertical) <= ZenithTolerance)
        return 0.0;
    return AsLineAngle(SignedAngleAbout(vertical, PolarizationReference(sight), sight));
}

double PolarizationOffset(const Vector3& axisDir, const Vector3& centreDir, const Vector3& satDir) {
    const Vector3 axis = Unit(axisDir);
    const Vector3 centreSight = Unit(centreDir);
    const Vector3 sight = Unit(satDir);
    // The feed is turned to the centre satellite's polarization; turning the
    // mount about its axis from the centre satellite to this one carries the
    // feed along by the same angle.
    const Vector3 feedAtCentre = Unit(PolarizationReference(centreSight));
    const double turn = SignedAngleAbout(Across(centreSight, axis), Across(sight, axis), axis);
    // Off the cone the carried feed leans a little along the line of sight;
    // only its part across the line is a polarization.
    const Vector3 feed = Across(Rotated(feedAtCentre, axis, turn), sight);
    return AsLineAngle(SignedAngleAbout(PolarizationReference(sight), feed, sight));
}

double UsalsRotation(double latitude, double longitude, double satLongitudeDegrees) {
    double difference = std::remainder(DegToRad(satLongitudeDegrees) - longitude, FullTurn);
    if (difference <= -Pi)
        difference += FullTurn; // a satellite on the far meridian counts as east
    return std::atan2(std::sin(difference),
                      std::cos(difference) - EarthRadius / OrbitRadius * std::cos(latitude));
}

double UsalsDifference(double usalsRotation, double signedRotation) {
    return usalsRotation - signedRotation;
}

bool AboveHorizon(const Vector3& sitePos, const Vector3& satPos) {
    Ploskost horizon;
    PloskostByNormalPoint(sitePos, sitePos, horizon);
    return PloskostSameSide(horizon, satPos);
}

double MountDeclination(double coneAngle) {
    return HalfPiApprox - coneAngle;
}

double AxisAngleToPlumb(const Vector3& axisDir, const Vector3& sitePos) {
    return AcuteCorner(CornerVectorVector(axisDir, sitePos));
}

double AxisElevation(const Vector3& axisDir, const Vector3& sitePos) {
    // The nearest double to pi/2 here, not the program's shorter pi.
    return 1.5707963267948966 - AxisAngleToPlumb(axisDir, sitePos);
}

double AngleToPolarAxis(const Vector3& axisDir) {
    const double angle = CornerVectorVector(axisDir, PolarAxis);
    return angle > HalfPiApprox ? PiApprox - angle : angle;
}

double ClassicDeclination(double latitude) {
    return std::atan(EarthRadius * std::sin(latitude) / (OrbitRadius - EarthRadius * std::cos(latitude)));
}

double ClassicAxisElevation(double latitude) {
    return std::fabs(latitude);
}

FieldSheetGeometry ComputeFieldSheetGeometry(double latitude, double longitude, const Vector3& sitePos,
                                             const double (&satLongitude)[3], const Vector3 (&satPos)[3],
                                             const Vector3 (&satDir)[3], const Vector3& axisDir,
                                             double coneAngle, bool southernForm,
                                             double magneticDeclination) {
    FieldSheetGeometry sheet;
    sheet.mount.coneAngle = coneAngle;
    sheet.mount.declination = MountDeclination(coneAngle);
    sheet.mount.axisElevation = AxisElevation(axisDir, sitePos);
    sheet.mount.angleToPolarAxis = AngleToPolarAxis(axisDir);
    sheet.mount.classicDeclination = ClassicDeclination(latitude);
    sheet.mount.classicAxisElevation = ClassicAxisElevation(latitude);
    for (int i = 0; i < 3; ++i) {
        SatelliteFieldValues& sat = sheet.satellites[i];
        sat.signedRotation = SignedRotationFromMeridian(sitePos, satPos[i], satDir[i], axisDir, southernForm);
        sat.elevation = SatelliteElevation(sitePos, satDir[i]);
        sat.trueAzimuth = TrueAzimuth(latitude, longitude, satDir[i]);
        sat.magneticAzimuth = MagneticAzimuth(sat.trueAzimuth, magneticDeclination);
        sat.skew = LnbSkew(sitePos, satDir[i]);
        sat.polarizationOffset = PolarizationOffset(axisDir, satDir[CentreSatellite], satDir[i]);
        sat.usalsRotation = UsalsRotation(latitude, longitude, satLongitude[i]);
        sat.usalsDifference = UsalsDifference(sat.usalsRotation, sat.signedRotation);
        sat.aboveHorizon = AboveHorizon(sitePos, satPos[i]);
    }
    return sheet;
}
