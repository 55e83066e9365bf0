// The field sheet's numbers: every angle the installer sets or checks with
// the tools on site (inclinometer, compass, the LNB's skew scale, a USALS
// motor), each from the main window's model values. Pure standard C++.
//
// Angles are radians, in and out. Rotations and skews are signed; azimuths
// run clockwise from north in [0, 2 pi).
#pragma once

#include "geometry/vector.h"

#include <array>

// --- hemisphere ------------------------------------------------------------
// The main window's rule: negative latitude degrees, or 0 degrees with up to
// 1 minute, read in the southern form (0°0' and 0°1' north count as south).
bool UsesSouthernForm(int latitudeDegrees, int latitudeMinutes);

// --- one satellite -----------------------------------------------------------
// The mount's rotation about its axis from the meridian to the satellite as
// the main window's first memo line shows it: from due south in the northern
// form, from north in the southern form; unsigned, in [0, pi].
double RotationFromMeridian(const Vector3& sitePos, const Vector3& satDir, const Vector3& axisDir,
                            bool southernForm);
// The satellite's bearing as the main window's third memo line shows it:
// from due south in the northern form, from north in the southern form;
// unsigned, in [0, pi].
double AzimuthFromMeridian(const Vector3& sitePos, const Vector3& satDir, bool southernForm);
// The mount's rotation about its axis from the meridian to the satellite: the
// main window's first memo line (from due south in the northern form, its
// complement in the southern form), positive for a satellite east of the
// site's meridian plane; a satellite in the plane counts as east (+0).
// The memo line's value is never below zero but for rounding; that rounding
// is dropped so that the sign alone tells the side.
double SignedRotationFromMeridian(const Vector3& sitePos, const Vector3& satPos, const Vector3& satDir,
                                  const Vector3& axisDir, bool southernForm);
// The satellite's height above the site's horizon.
double SatelliteElevation(const Vector3& sitePos, const Vector3& satDir);
// Bearing of the satellite clockwise from true north, in [0, 2 pi). At the
// poles north is taken along the site's longitude. A satellite straight
// overhead (an equatorial site on its meridian) has no bearing: it reads 0,
// the equator counting with the southern sites as in the main window.
double TrueAzimuth(double latitude, double longitude, const Vector3& satDir);
// The bearing a compass shows: true azimuth minus the magnetic declination
// (east positive), in [0, 2 pi).
double MagneticAzimuth(double trueAzimuth, double magneticDeclination);
// The LNB's turn for a fixed dish: the angle from the local vertical to the
// satellite's polarization reference (the Earth's axis), both seen across the
// line of sight, positive clockwise when looking from behind the dish towards
// the satellite; in (-pi/2, pi/2], a polarization being a line. A satellite
// straight overhead has no local vertical across the line of sight: 0.
double LnbSkew(const Vector3& sitePos, const Vector3& satDir);
// The LNB's turn on this polar mount when the feed is set to the centre
// satellite's polarization and the mount then turns about its axis to the
// satellite: the angle from the satellite's polarization reference to where
// the feed's reference has been carried, same sign rule and range as LnbSkew.
// 0 for the centre satellite itself.
double PolarizationOffset(const Vector3& axisDir, const Vector3& centreDir, const Vector3& satDir);
// The rotation a USALS (DiSEqC 1.3) motor drives to: the satellite's hour
// angle for an axis parallel to the Earth's, positive east.
double UsalsRotation(double latitude, double longitude, double satLongitudeDegrees);
// How far this mount's rotation is from the USALS one.
double UsalsDifference(double usalsRotation, double signedRotation);
// The satellite is above the site's horizon plane.
bool AboveHorizon(const Vector3& sitePos, const Vector3& satPos);

// --- the mount -------------------------------------------------------------
// The declination of the mount: the right angle less the cone angle.
double MountDeclination(double coneAngle);
// The axis's angle to the plumb line, the axis being a line: 0..pi/2.
double AxisAngleToPlumb(const Vector3& axisDir, const Vector3& sitePos);
// The axis's angle to the ground, what an inclinometer on the axis reads.
double AxisElevation(const Vector3& axisDir, const Vector3& sitePos);
// The axis's angle to the Earth's axis, the polar axis being a line.
double AngleToPolarAxis(const Vector3& axisDir);
// The classic polar mount for comparison: its declination (tilt of the dish
// towards the equator, signed with the latitude) and its axis elevation.
double ClassicDeclination(double latitude);
double ClassicAxisElevation(double latitude);

// --- the whole sheet -------------------------------------------------------
struct MountFieldValues {
    double coneAngle = 0.0;
    double declination = 0.0;
    double axisElevation = 0.0;
    double angleToPolarAxis = 0.0;
    double classicDeclination = 0.0;
    double classicAxisElevation = 0.0;
};

struct SatelliteFieldValues {
    double signedRotation = 0.0;
    double elevation = 0.0;
    double trueAzimuth = 0.0;
    double magneticAzimuth = 0.0;
    double skew = 0.0;
    double polarizationOffset = 0.0;
    double usalsRotation = 0.0;
    double usalsDifference = 0.0;
    bool aboveHorizon = false;
};

struct FieldSheetGeometry {
    MountFieldValues mount;
    std::array<SatelliteFieldValues, 3> satellites; // left, centre, right as in the model
};

// Index of the centre satellite, the one the feed is set to.
inline constexpr int CentreSatellite = 1;

// Every value of the sheet from the main window's model; magneticDeclination
// in radians, east positive.
FieldSheetGeometry ComputeFieldSheetGeometry(double latitude, double longitude, const Vector3& sitePos,
                                             const double (&satLongitude)[3], const Vector3 (&satPos)[3],
                                             const Vector3 (&satDir)[3], const Vector3& axisDir,
                                             double coneAngle, bool southernForm, double magneticDeclination);
