// The geostationary arc as the main window samples it.
#include "core/engines/arc_scan.h"

#include <cmath>

namespace {

constexpr double Step = 0.1; // degrees of longitude between samples

class Scanner {
public:
    Scanner(double coneAngle, const Vector3& axis, const Vector3& site)
        : coneAngle_(coneAngle), axis_(axis), site_(site) {}

    // Samples from just past `from` until a sample lies at or past `to`.
    void Stretch(double from, double to) {
        double e = from;
        for (int n = 0; e < to && n < MaxStretchSamples; ++n) {
            e = e + Step;
            Sample(e);
        }
    }

    ArcScan Result() const { return {true, max_, evaluations_}; }

private:
    void Sample(double longitude) {
        const Vector3 p = OrbitPoint(longitude);
        const Vector3 v{p.x - site_.x, p.y - site_.y, 0.0 - site_.z};
        const double deviation = std::fabs(coneAngle_ - CornerVectorVector(axis_, v));
        if (deviation > max_)
            max_ = deviation;
        ++evaluations_;
    }

    double coneAngle_;
    Vector3 axis_;
    Vector3 site_;
    double max_ = 0.0;
    int evaluations_ = 0;
};

} // namespace

Vector3 OrbitPoint(double longitude) {
    if (!std::isfinite(DegToRad(longitude)))
        longitude = std::fmod(longitude, 360.0);
    // One position in space is one point, whichever way round its longitude
    // is counted: -180 is 180 and 360 is 0 (their sines and cosines differ in
    // the last digits, which would make two satellites of one). Longitudes
    // within -180..180 other than -180 are taken as they are.
    if (longitude < -180.0 || longitude > 180.0)
        longitude = std::remainder(longitude, 360.0);
    if (longitude == -180.0)
        longitude = 180.0;
    return SatellitePoint(longitude == 0.0 ? 0.0 : longitude);
}

ArcScan ScanConeDeviation(const double (&satLongitude)[3], double coneAngle, const Vector3& axis,
                          const Vector3& site) {
    const double left = satLongitude[0];
    const double centre = satLongitude[1];
    const double right = satLongitude[2];
    if (left == right)
        return {};
    const double lo = left < right ? left : right;
    const double hi = left < right ? right : left;
    Scanner scanner(coneAngle, axis, site);
    if (lo < centre && centre < hi) {
        scanner.Stretch(lo, hi);
    } else {
        // The arc through the centre satellite crosses 180°.
        scanner.Stretch(-180.0, lo);
        scanner.Stretch(hi, 180.0);
    }
    return scanner.Result();
}
