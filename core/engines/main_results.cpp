// The main window's results, measured from its model.
#include "core/engines/main_results.h"

#include "core/engines/arc_scan.h"
#include "geometry/field_geometry.h"

#include <cmath>

namespace {

// The side of a satellite's angle, none for one that reads zero to the
// minute as the window shows it: a satellite on the meridian has no side
// but what rounding gives it.
MeridianSide SideOf(double degrees, double towardsEast) {
    if (DegreesToDegMin(degrees) == DegreesToDegMin(0.0) || towardsEast == 0.0)
        return MeridianSide::None;
    return towardsEast > 0.0 ? MeridianSide::East : MeridianSide::West;
}

// The axis's angle from due south, and the side of the meridian its southern
// end turns to; none where due south is undefined.
void MeasureFromSouth(const ResultInputs& in, MainResults& out) {
    // The site's horizon, and the axis projected onto it.
    Ploskost horizon;
    PloskostByNormalPoint(in.sitePos, in.sitePos, horizon);
    Vector3 axisFlat;
    ProjectOnPloskost(horizon, in.axisDir, axisFlat);
    // Due south is where the polar axis leans away from the horizon; on the
    // equator the polar axis lies in the horizon and cannot be projected.
    Vector3 polarFlat;
    if (ProjectOnPloskost(horizon, PolarAxis, polarFlat)) {
        const double degrees = ShownDegrees(AcuteCorner(CornerVectorVector(polarFlat, axisFlat)));
        out.angleFromSouthDeg = degrees;
        if (DegreesToDegMinSec(degrees) == DegreesToDegMinSec(0.0))
            return; // reads zero to the second: no side
        // The axis as a line: of its two ends, the one whose bearing is
        // southward. An axis with no bearing east of it (plumb, at a pole)
        // is said to turn west, as the window has always said it.
        const double bearing = TrueAzimuth(in.siteLatitude, in.siteLongitude, in.axisDir);
        const double towardsEast = std::cos(bearing) > 0.0 ? -std::sin(bearing) : std::sin(bearing);
        out.angleFromSouthSide = towardsEast > 0.0 ? MeridianSide::East : MeridianSide::West;
    } else if (AcuteCorner(CornerVectorVector(in.sitePos, PolarAxis)) > 1.57) {
        out.angleFromSouthDeg = 0.0;
    }
}

SatelliteResults MeasureSatellite(const ResultInputs& in, int i) {
    const Vector3& dir = in.satDir[i];
    SatelliteResults s;
    s.rotationDeg = ShownDegrees(RotationFromMeridian(in.sitePos, dir, in.axisDir, in.southernForm));
    s.rotationSide = SideOf(s.rotationDeg, SignedRotationFromMeridian(in.sitePos, in.satPos[i], dir,
                                                                      in.axisDir, in.southernForm));
    s.elevationDeg = ShownDegrees(SatelliteElevation(in.sitePos, dir));
    s.azimuthDeg = ShownDegrees(AzimuthFromMeridian(in.sitePos, dir, in.southernForm));
    s.azimuthSide = SideOf(s.azimuthDeg, std::sin(TrueAzimuth(in.siteLatitude, in.siteLongitude, dir)));
    s.belowHorizon = !AboveHorizon(in.sitePos, in.satPos[i]);
    return s;
}

} // namespace

MainResults MeasureMainResults(const ResultInputs& in) {
    MainResults out;
    out.determinable = true;
    out.coneAngleDeg = ShownDegrees(in.coneAngle);
    out.declinationDeg = ShownDegrees(MountDeclination(in.coneAngle));
    out.axis = in.axisDir;
    out.angleToPolarAxisDeg = ShownDegrees(AngleToPolarAxis(in.axisDir));
    out.coneDeviationDeg = MeasureConeDeviationDeg(in);
    out.angleToGroundDeg = ShownDegrees(AxisElevation(in.axisDir, in.sitePos));
    out.angleToPlumbDeg = ShownDegrees(AxisAngleToPlumb(in.axisDir, in.sitePos));
    MeasureFromSouth(in, out);
    out.countedFromNorth = in.southernForm;
    for (int i = 0; i < 3; ++i)
        out.satellites[static_cast<std::size_t>(i)] = MeasureSatellite(in, i);
    return out;
}

std::optional<double> MeasureConeDeviationDeg(const ResultInputs& in) {
    const ArcScan scan = ScanConeDeviation(in.satLongitude, in.coneAngle, in.axisDir, in.sitePos);
    if (!scan.determinable)
        return std::nullopt;
    return ShownDegrees(scan.maxDeviation);
}
