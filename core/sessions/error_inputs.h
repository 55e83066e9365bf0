// The error window driven by values rather than clicks (the command line's
// options, the browser page's links): each value goes through the very
// controls and rules a person would use, so the window shows what clicks and
// typing would have left.
//
// Values are numbers in degrees; the window writes them into its controls
// with the user's decimal separator. `open`, when given, runs once the values
// are known to be numbers: it opens the window as the main window's button
// does, unless it is open already (the face knows).
#pragma once

#include <functional>

class ErrorSession;

// Mast tilt, axis elevation, axis azimuth and declination errors (degrees),
// each as if its up-down had been moved there: the edit reads FloatToStr(value),
// the up-down stands at the notch clicks would leave (clamped to its range),
// then the matching setter stores the value and redraws. False (and nothing
// applied) when a value is not a finite number.
bool ApplyInstallationErrors(ErrorSession& session, double mastTilt, double elevation, double azimuth,
                             double declination, const std::function<void()>& open = {});

// Deviations at the left, centre and right reference satellites (degrees),
// each as if its reference up-down had been moved there; then the axis is
// recovered from the three edits. False (and nothing applied) when a value is
// not a finite number.
bool ApplyReferenceDeviations(ErrorSession& session, double left, double centre, double right,
                              const std::function<void()>& open = {});

// The step of the up-downs, typed into the step box and taken by its rules:
// 0 gives 1e-7; below 0 or above 10 shows the designed message and gives
// false. The box then shows the step taken (1E-7 rather than the 0 typed).
bool ApplySliderStep(ErrorSession& session, double step);

// The green and pink thresholds (degrees), typed into their edits and taken by
// their rules. The pink one goes first when it must make room for the green
// one. True when both were taken as given (no correcting message).
bool ApplyThresholds(ErrorSession& session, double green, double pink, const std::function<void()>& open = {});

// How far the up-downs reach either side of zero at the current step, in
// degrees: their last notch times the step (30 deg, or less where the 16-bit
// notches of a small step end).
double UpDownReach(const ErrorSession& session);
// Whether clicks can bring an up-down to `value` degrees or past it by less
// than a notch's rounding.
bool WithinUpDownReach(const ErrorSession& session, double value);

// The thresholds in force, in degrees, as the edits show them.
struct ZoneThresholds {
    double green = 0.0;
    double pink = 0.0;
};
ZoneThresholds TakenThresholds(const ErrorSession& session);
