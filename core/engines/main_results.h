// The main window's results as numbers: every value the window shows for the
// current inputs, measured once by the recalculation, then worded into the
// labels and memos (MainSession) and written into the report's "Results".
//
// Angles are degrees as the window's texts convert them (the program's
// 180/pi), so a value rounded as the window rounds it reads as shown: the
// cone angle and the axis's angles to the second, the satellites' angles to
// the minute. A side is the side of the site's meridian an angle turns to.
#pragma once

#include "geometry/vector.h"

#include <array>
#include <optional>

enum class MeridianSide {
    None, // the angle reads zero as the window shows it: no side is said
    East,
    West,
};

struct SatelliteResults {
    // The mount's rotation about its axis from the meridian to the satellite,
    // unsigned: from due south, or from north in the southern form.
    double rotationDeg = 0.0;
    MeridianSide rotationSide = MeridianSide::None;
    double elevationDeg = 0.0; // above the site's horizon
    // The satellite's bearing, unsigned: from due south, or from north in the
    // southern form.
    double azimuthDeg = 0.0;
    MeridianSide azimuthSide = MeridianSide::None;
    bool belowHorizon = false; // on or below the horizon plane: no reception
};

struct MainResults {
    // False while the window calls the results undeterminable (two satellites
    // at one longitude): then no value below but the horizon's is shown.
    bool determinable = false;
    double coneAngleDeg = 0.0;
    double declinationDeg = 0.0; // the right angle less the cone angle
    Vector3 axis;                // the mount's axis, a unit vector (X, Y, Z)
    double angleToPolarAxisDeg = 0.0;
    // The largest departure of the arc between the outer satellites from the
    // cone the dish sweeps; none when the scan finds no arc.
    std::optional<double> coneDeviationDeg;
    double angleToGroundDeg = 0.0; // what an inclinometer on the axis reads
    double angleToPlumbDeg = 0.0;
    // The axis's angle from due south and the side its southern end turns
    // to; none where due south is undefined (the polar axis in the horizon
    // off the equator).
    std::optional<double> angleFromSouthDeg;
    MeridianSide angleFromSouthSide = MeridianSide::None;
    // The satellites' rotation and azimuth are counted from north (south of
    // the equator), not from due south.
    bool countedFromNorth = false;
    std::array<SatelliteResults, 3> satellites; // left, centre, right
};

// The window's model as the results are measured from it: the site (radians
// and km), the satellites (degrees east, their points and the directions to
// them, km) and the axis with its cone angle (radians).
struct ResultInputs {
    double siteLatitude = 0.0;
    double siteLongitude = 0.0;
    const Vector3& sitePos;
    const double (&satLongitude)[3];
    const Vector3 (&satPos)[3];
    const Vector3 (&satDir)[3];
    const Vector3& axisDir;
    double coneAngle = 0.0;
    bool southernForm = false;
};

// Every result for an axis found (or fixed, on the equator).
MainResults MeasureMainResults(const ResultInputs& in);
// The cone deviation alone (MainResults::coneDeviationDeg).
std::optional<double> MeasureConeDeviationDeg(const ResultInputs& in);
