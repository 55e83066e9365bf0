// The geometry of a polar mount: vectors and planes in the Earth-centred frame,
// angle helpers and rounding, the angle texts and the three axis solvers.
//
// Frame: origin at the Earth's centre, X through the equator at Greenwich, Y
// through the equator at 90 deg east, Z towards the north pole; kilometres.
// Angles are radians everywhere in this unit. Pure standard C++.
#pragma once

#include <string>

struct Vector3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// The plane A*x + B*y + C*z + D = 0; (A, B, C) is its normal, of any length.
struct Ploskost {
    double A = 0.0;
    double B = 0.0;
    double C = 0.0;
    double D = 0.0;
};

inline constexpr double EarthRadius = 6378.0;  // km, sphere of the sites
inline constexpr double OrbitRadius = 42178.0; // km, geostationary circle
// The program's own pi and pi/2, to 15 significant digits: every angle the
// main window and the plot show is computed with these, not with M_PI.
inline constexpr double PiApprox = 3.14159265358979;
inline constexpr double HalfPiApprox = 1.570796326794895;
inline constexpr Vector3 PolarAxis{0.0, 0.0, 1.0};
// Degrees and radians with pi to double precision, for the values that are
// reported, linked and printed in degrees (the report, the link, the field
// sheet); the designed angles keep DegToRad's PiApprox.
inline constexpr double DegreesPerRadian = 180.0 / 3.14159265358979323846;
inline constexpr double RadiansPerDegree = 3.14159265358979323846 / 180.0;

// Degrees to radians as the main window converts: times PiApprox, times 1/180.
double DegToRad(double degrees);
// A site on the Earth's sphere at latitude / longitude (radians).
Vector3 SitePoint(double latitude, double longitude);
// A geostationary satellite at longitude `degrees` (east positive).
Vector3 SatellitePoint(double degrees);

// --- primitives ----------------------------------------------------------
double CornerVectorVector(const Vector3& a, const Vector3& b);
// The angle between two lines, folded into 0..HalfPiApprox; NaN for a NaN or
// infinite angle (the lines are then undefined).
double AcuteCorner(double angle);
void PloskostByNormalPoint(const Vector3& n, const Vector3& q, Ploskost& plane);
bool ProjectOnPloskost(const Ploskost& plane, const Vector3& v, Vector3& p);
bool PloskostSameSide(const Ploskost& plane, const Vector3& p);
bool VectorProduct(const Vector3& a, const Vector3& b, Vector3& c);
void VectorNormalize(Vector3& v);
double SafeTan(double angle);
// Rounds to n decimals, halves towards zero. When x * 10^n does not fit in
// 32 bits (or n >= 10, or x is not finite) x is returned unchanged.
double RoundToDigits(double x, int n);
// The nearest integer, halves towards zero; saturates at the 32-bit limits,
// NaN gives 0.
int RoundToInt(double x);
// Truncation towards zero into 32 bits, saturating (NaN gives 0): the only
// double -> int conversion the program uses, so none can overflow.
int TruncToInt(double x);

// --- angle texts ---------------------------------------------------------
std::string AngleToDegMinSec(double angle); // e.g. 83°10'52"
std::string AngleToDegMin(double angle);    // e.g. 45°30'
// An angle in the degrees those texts show: times 180, times the program's
// 1/pi to 15 digits (the main window's results are kept in these degrees, so
// that their texts read exactly as from the radians).
double ShownDegrees(double angle);
// The same texts from those degrees: DegreesToDegMinSec(ShownDegrees(a)) is
// AngleToDegMinSec(a) for every finite a, and likewise for the minutes.
std::string DegreesToDegMinSec(double degrees);
std::string DegreesToDegMin(double degrees);

// --- solvers -------------------------------------------------------------
// Axis with equal angles to three directions. 1 on success; -1 (after the
// error message) when the system is singular, outputs then unchanged.
int OsFinding(const Vector3& dir1, const Vector3& dir2, const Vector3& dir3, double& coneAngle,
              Vector3& axis);

// Unit vectors in the plane through the origin with normal N that make
// `angle` with V. False when there is no such vector.
bool VectorPloskostCornerVector1(const Vector3& V, const Vector3& N, double angle, Vector3& R1, Vector3& R2);

// Axis and cone half-angle r with angle(axis, S_i) = r - d_i. Always writes
// Axis and returns r; `fitted`, when given, is set false when no fit could be
// made at all, Axis and r then finite: for coplanar directions (a message is
// shown; Axis = PolarAxis, r = pi/2), and when the quadratic in tan r
// degenerates and the pi/2 candidate does not fit either (its axis, pi/2).
double OsFindingReal(const Vector3& S1, const Vector3& S2, const Vector3& S3, float d1, float d2, float d3,
                     Vector3& Axis, bool* fitted = nullptr);
