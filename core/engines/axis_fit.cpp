// The installed axis from the four errors, and the fitted axis from the
// reference deviations, step by step.
#include "core/engines/axis_fit.h"

#include "geometry/field_geometry.h"

#include <cmath>

namespace {

Vector3 Plus(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vector3 Times(double k, const Vector3& v) {
    return {k * v.x, k * v.y, k * v.z};
}
Vector3 Negated(const Vector3& v) {
    return {-v.x, -v.y, -v.z};
}
double Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Vector3 Unit(Vector3 v) {
    VectorNormalize(v);
    return v;
}

Vector3 UnitCross(const Vector3& a, const Vector3& b) {
    Vector3 c;
    VectorProduct(a, b, c);
    VectorNormalize(c);
    return c;
}

// The vertical through the site leaning by `tilt` toward `across`.
Vector3 LeaningMast(const Vector3& sitePos, double tilt, const Vector3& across) {
    return Plus(Unit(sitePos), Times(SafeTan(tilt), across));
}

// The horizontal part of v. A vector that already lies in the horizon plane
// is its own horizontal part (the projection reports it as the zero vector).
Vector3 HorizontalPart(const Ploskost& horizon, const Vector3& v) {
    Vector3 p;
    return ProjectOnPloskost(horizon, v, p) ? p : v;
}

// How far the fitted axis's plane is turned from the ideal axis's vertical
// plane, as the angle between the horizontal parts of their normals, signed
// like the simulation's azimuth error: positive for a turn about the local
// vertical that carries the ideal axis's horizontal direction toward
// AxisPlaneNormal.
double SignedAzimuthError(const PlotFrame& frame, const Vector3& sitePos, const Vector3& realPlaneNormal) {
    const Vector3 real = HorizontalPart(frame.HorizonPlane, realPlaneNormal);
    const Vector3 ideal = HorizontalPart(frame.HorizonPlane, frame.AxisPlaneNormal);
    const double angle = CornerVectorVector(real, ideal);
    Vector3 turn;
    VectorProduct(ideal, real, turn);
    return Dot(turn, sitePos) < 0.0 ? -angle : angle;
}

} // namespace

bool FitInstalledAxis(const PlotFrame& frame, const Vector3& sitePos, const Vector3& axisDir,
                      const InstallationErrors& errors, double coneAngle, InstalledAxisFit& fit) {
    fit.MastDir = LeaningMast(sitePos, errors.MastTilt, frame.AxisPlaneNormal);
    fit.AzimuthDir =
        Plus(frame.AxisHorizontal, Times(SafeTan(errors.AxisAzimuthError), frame.AxisPlaneNormal));
    VectorProduct(fit.AzimuthDir, fit.MastDir, fit.InstalledPlaneNormal);

    // The axis lies in the plane of the leaning mast and the turned azimuth,
    // at the erroneous angle from the vertical: two candidates.
    Vector3 R1;
    Vector3 R2;
    if (!VectorPloskostCornerVector1(sitePos, fit.InstalledPlaneNormal,
                                     frame.AxisZenithAngle + errors.AxisElevationError, R1, R2))
        return false;
    // Both to the ideal axis's side; the installed axis is the nearer one.
    if (CornerVectorVector(axisDir, R1) > HalfPiApprox)
        R1 = Negated(R1);
    if (CornerVectorVector(axisDir, R2) > HalfPiApprox)
        R2 = Negated(R2);
    fit.InstalledAxis = R1;
    if (CornerVectorVector(axisDir, R2) < CornerVectorVector(axisDir, R1))
        fit.InstalledAxis = R2;

    fit.e1 = Unit(fit.InstalledPlaneNormal);
    fit.e2 = UnitCross(fit.InstalledAxis, fit.InstalledPlaneNormal);
    fit.SweptConeAngle = coneAngle + errors.DeclinationError;
    return Finite(fit.InstalledAxis) && Finite(fit.e1) && Finite(fit.e2) && std::isfinite(fit.SweptConeAngle);
}

double ReferenceDeviationOf(const InstalledAxisFit& fit, const Vector3& satDir, double coneAngle,
                            double declinationError) {
    return -(CornerVectorVector(fit.InstalledAxis, satDir) - coneAngle - declinationError);
}

RecoveredAxis RecoverAxis(const PlotFrame& frame, const Vector3& sitePos,
                          const std::array<Vector3, 3>& satDir, const std::array<float, 3>& d,
                          double mastTilt, double coneAngle) {
    RecoveredAxis out;
    bool fitted = true;
    out.R = OsFindingReal(satDir[0], satDir[1], satDir[2], d[0], d[1], d[2], out.RealAxis, &fitted);
    if (!fitted) {
        out.SolverReported = true;
        return out;
    }
    out.DeclinationError = out.R - coneAngle;

    // The plane in which the fitted axis turns holds the mast as installed.
    const Vector3 mast = Unit(LeaningMast(sitePos, mastTilt, frame.AxisPlaneNormal));
    out.RealPlaneNormal = UnitCross(mast, out.RealAxis);
    out.AxisAzimuthError = SignedAzimuthError(frame, sitePos, out.RealPlaneNormal);
    out.AxisElevationError = AxisAngleToPlumb(out.RealAxis, sitePos) - frame.AxisZenithAngle;
    out.e2 = UnitCross(out.RealAxis, out.RealPlaneNormal);

    out.Fitted = std::isfinite(out.R) && Finite(out.RealAxis) && Finite(out.RealPlaneNormal) &&
                 Finite(out.e2) && std::isfinite(out.DeclinationError) &&
                 std::isfinite(out.AxisAzimuthError) && std::isfinite(out.AxisElevationError);
    return out;
}

bool AxisStandsPlumb(const Vector3& sitePos, const Vector3& axisDir) {
    // Within a nanoradian: the axis at a pole is plumb but for rounding.
    return AxisAngleToPlumb(axisDir, sitePos) < 1e-9;
}

bool DrawErrorsPlot(ArcPlot& plot, const PlotInputs& inputs, const InstallationErrors& errors, double coneAngle,
                    InstalledAxisFit* fit) {
    const PlotFrame frame = plot.DrawGeoArc(inputs);
    InstalledAxisFit installed;
    if (!FitInstalledAxis(frame, inputs.SitePos, inputs.AxisDir, errors, coneAngle, installed))
        return false;
    plot.DrawSweptArc(inputs, frame, installed.InstalledAxis, installed.SweptConeAngle, installed.e1, installed.e2,
                      180);
    if (fit)
        *fit = installed;
    return true;
}
