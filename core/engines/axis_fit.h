// The two axis constructions of the error window, without any control:
//  - forward: from the four installation errors to the axis the mount really
//    turns about and the cone its dish sweeps, and the deviations that leaves
//    at the reference satellites;
//  - backward: from deviations measured at the three reference satellites to
//    the fitted axis and cone, and from them the declination, azimuth and
//    elevation errors.
// All angles in radians. Signs: a positive mast tilt or azimuth error turns
// toward the frame's AxisPlaneNormal; a positive elevation error takes the axis
// farther from the vertical; a positive declination error widens the cone; a
// positive reference deviation means the satellite lies inside the cone.
#pragma once

#include "core/engines/arc_plot.h"
#include "geometry/vector.h"

#include <array>

struct InstallationErrors {
    double MastTilt = 0.0;
    double AxisElevationError = 0.0;
    double AxisAzimuthError = 0.0;
    double DeclinationError = 0.0;
};

// The installed axis and the basis of its sweep.
struct InstalledAxisFit {
    Vector3 MastDir;              // the leaning mast (not unit)
    Vector3 AzimuthDir;           // the turned horizontal direction of the axis (not unit)
    Vector3 InstalledPlaneNormal; // normal of the plane of mast and azimuth (not unit)
    Vector3 InstalledAxis;        // unit
    double SweptConeAngle = 0.0;
    Vector3 e1; // unit InstalledPlaneNormal
    Vector3 e2; // unit InstalledAxis x InstalledPlaneNormal
};

// The installed axis for `errors` about the ideal axis of `frame`. False when
// no axis of the erroneous elevation lies in the plane of the leaning mast and
// the turned azimuth (the plane solver may have said why), or when the errors
// give no finite axis.
bool FitInstalledAxis(const PlotFrame& frame, const Vector3& sitePos, const Vector3& axisDir,
                      const InstallationErrors& errors, double coneAngle, InstalledAxisFit& fit);

// Whether the ideal axis stands plumb at the site (at a pole): it then has no
// vertical plane, no south, for the mast tilt and the azimuth to turn from.
bool AxisStandsPlumb(const Vector3& sitePos, const Vector3& axisDir);

// One drawing of the plot for installation errors, as the error window draws
// it after every change of an error: the arc, then the sweep of the installed
// axis. False, with the arc alone drawn, when the errors give no installed
// axis. The fit is written to `fit` when given.
bool DrawErrorsPlot(ArcPlot& plot, const PlotInputs& inputs, const InstallationErrors& errors, double coneAngle,
                    InstalledAxisFit* fit = nullptr);

// The swept cone's half-angle minus the angle between the installed axis and
// the direction to a satellite.
double ReferenceDeviationOf(const InstalledAxisFit& fit, const Vector3& satDir, double coneAngle,
                            double declinationError);

struct RecoveredAxis {
    bool Fitted = false;         // false: nothing below is to be used
    bool SolverReported = false; // not fitted, and the solver has told the user why
    double R = 0.0;              // half-angle of the fitted cone
    Vector3 RealAxis;            // unit fitted axis
    Vector3 RealPlaneNormal;
    Vector3 e2;
    double DeclinationError = 0.0;
    double AxisAzimuthError = 0.0; // signed, positive toward AxisPlaneNormal
    double AxisElevationError = 0.0;
};

// The axis and cone that explain the deviations d (left, centre, right) at the
// unit directions satDir, and the errors they imply; the mast tilt is not
// derived but taken as installed. Not fitted when the solver could make no fit
// (it has then told the user why) or its result is not finite.
RecoveredAxis RecoverAxis(const PlotFrame& frame, const Vector3& sitePos,
                          const std::array<Vector3, 3>& satDir, const std::array<float, 3>& d,
                          double mastTilt, double coneAngle);
