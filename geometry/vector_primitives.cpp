// Vectors, planes and rounding: the small vocabulary every other routine of
// the geometry and the windows builds on. Pure functions, no reporting; the
// exact-zero tests give the fixed results that the presentation relies on.
#include "geometry/vector.h"

#include <climits>
#include <cmath>

namespace {

double Length(const Vector3& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

} // namespace

double DegToRad(double degrees) {
    return degrees * PiApprox * (1.0 / 180.0);
}

Vector3 SitePoint(double latitude, double longitude) {
    const double equatorial = std::cos(latitude) * EarthRadius; // distance from the Earth's axis
    Vector3 site;
    site.z = std::sin(latitude) * EarthRadius;
    site.x = std::cos(longitude) * equatorial;
    site.y = std::sin(longitude) * equatorial;
    return site;
}

Vector3 SatellitePoint(double degrees) {
    const double r = DegToRad(degrees);
    Vector3 sat;
    sat.y = std::sin(r) * OrbitRadius;
    sat.x = std::cos(r) * OrbitRadius;
    return sat;
}

double CornerVectorVector(const Vector3& a, const Vector3& b) {
    const double la = Length(a);
    if (la == 0.0)
        return 0.0; // no direction: the designed angle of a zero vector
    const double lb = Length(b);
    if (lb == 0.0)
        return 0.0;
    double c = (a.x / la) * (b.x / lb) + (a.y / la) * (b.y / lb) + (a.z / la) * (b.z / lb);
    // Rounding can push the cosine of (anti)parallel vectors just past +-1.
    if (c >= 1.0)
        return 0.0;
    if (c <= -1.0)
        c = -1.0;
    return std::acos(c);
}

double AcuteCorner(double angle) {
    // The angle between lines is undefined for an undefined or infinite
    // angle; answer NaN at once instead of folding (cos of infinity is NaN).
    if (!std::isfinite(angle))
        return std::nan("");
    double x = angle;
    if (std::fabs(x) > 200.0)
        x = std::acos(std::cos(x)); // into 0..pi without a long loop
    if (x > 0.0) {
        while (x > PiApprox)
            x -= PiApprox;
    }
    while (x < 0.0)
        x += PiApprox;
    if (x > HalfPiApprox)
        x = PiApprox - x;
    return x;
}

void PloskostByNormalPoint(const Vector3& n, const Vector3& q, Ploskost& plane) {
    plane.A = n.x;
    plane.B = n.y;
    plane.C = n.z;
    plane.D = -n.x * q.x - n.y * q.y - n.z * q.z;
}

bool ProjectOnPloskost(const Ploskost& plane, const Vector3& v, Vector3& p) {
    const double d = plane.A * v.x + plane.B * v.y + plane.C * v.z;
    if (d == 0.0) {
        // Already in the plane: the callers read false as "horizontal".
        p = Vector3{};
        return false;
    }
    const double k = d / (plane.A * plane.A + plane.B * plane.B + plane.C * plane.C);
    p.x = v.x - plane.A * k;
    p.y = v.y - plane.B * k;
    p.z = v.z - plane.C * k;
    return true;
}

bool PloskostSameSide(const Ploskost& plane, const Vector3& p) {
    // The plane function at the point twice the normal, and at p.
    const double s = 2.0 * (plane.A * plane.A + plane.B * plane.B + plane.C * plane.C) + plane.D;
    const double t = plane.A * p.x + plane.B * p.y + plane.C * p.z + plane.D;
    return s * t > 0.0;
}

bool VectorProduct(const Vector3& a, const Vector3& b, Vector3& c) {
    const Vector3 r{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    c = r; // through a copy, so that c may be a or b
    return true;
}

void VectorNormalize(Vector3& v) {
    const double l = Length(v);
    if (l == 0.0)
        return;
    v.x /= l;
    v.y /= l;
    v.z /= l;
}

double SafeTan(double angle) {
    double c = std::cos(angle);
    if (c == 0.0)
        c = 1e-20;
    return std::sin(angle) / c;
}

int TruncToInt(double x) {
    if (std::isnan(x))
        return 0;
    if (x >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (x <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(x);
}

double RoundToDigits(double x, int n) {
    // 10^9 is the largest power of ten in 32 bits, and the rounded value must
    // fit there too; beyond that (or for NaN and infinities) the value keeps
    // every digit it has at this resolution and is returned unchanged.
    if (n >= 10)
        return x;
    int p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    const double scaled = p * x;
    if (!(std::fabs(scaled) < 2147483647.0))
        return x;
    int t = static_cast<int>(scaled);
    const double r = t - scaled;
    if (r > 0.5)
        t = t - 1;
    if (r < -0.5)
        t = t + 1;
    return static_cast<double>(t) / p;
}

int RoundToInt(double x) {
    // A saturated value is final, so the +-1 correction below can never
    // overflow: it only moves a value that lies strictly inside the range.
    const int t = TruncToInt(x);
    if (t == INT_MAX || t == INT_MIN)
        return t;
    const double r = t - x;
    if (r > 0.5)
        return t - 1;
    if (r < -0.5)
        return t + 1;
    return t;
}
