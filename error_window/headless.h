// The error window driven from a script: the operations behind the program's
// headless options. Each goes through the very controls and rules a person
// would use, so a report shows what the window would show.
//
// Values are numbers already read from the command line (degrees); the
// window writes them into its controls with the user's decimal separator.
// The functions that redraw open the window first (as the main window's
// "Поиск ошибок" button does) unless it is already open; the main window is
// the one the error window was created with.
#pragma once

#include <QJsonObject>
#include <QString>

class TForm2;

// Opens the error window from its main window unless it is open already.
void OpenErrorWindow(TForm2& form);

// Mast tilt, axis elevation, axis azimuth and declination errors (degrees),
// each as if its up-down had been moved there: the edit reads FloatToStr(value),
// the up-down stands at trunc(value / step) (clamped to its range), then the
// matching setter stores the value and redraws. False (and nothing applied)
// when a value is not a finite number.
bool ApplyInstallationErrors(TForm2& form, double mastTilt, double elevation, double azimuth,
                             double declination);

// Deviations at the left, centre and right reference satellites (degrees),
// each as if its reference up-down had been moved there (edit FloatToStr(value),
// up-down trunc(value / step) clamped, the setter stores it); then the axis is
// recovered from the three edits.
// False (and nothing applied) when a value is not a finite number.
bool ApplyReferenceDeviations(TForm2& form, double left, double centre, double right);

// The step of the up-downs, typed into the step box and taken by its rules:
// 0 gives 1e-7; below 0 or above 10 shows the designed message and gives false.
// The box then shows the step taken (1E-7 rather than the 0 typed).
bool ApplySliderStep(TForm2& form, double step);

// How far the up-downs reach either side of zero at the current step, in
// degrees: their last notch times the step (30 deg, or less where the
// 16-bit notches of a small step end).
double UpDownReach(const TForm2& form);
// Whether clicks can bring an up-down to `value` degrees or past it by less
// than a notch's rounding.
bool WithinUpDownReach(const TForm2& form, double value);

// The thresholds in force, in degrees.
struct ZoneThresholds {
    double green = 0.0;
    double pink = 0.0;
};
ZoneThresholds TakenThresholds(const TForm2& form);

// The green and pink thresholds (degrees), typed into their edits and taken by
// their rules. The pink one goes first when it must make room for the green
// one. True when both were taken as given (no correcting message).
bool ApplyThresholds(TForm2& form, double green, double pink);

// The plot as it stands, as a PNG file, written whole or not at all. False,
// with the reason in `error`, when it cannot be written.
bool SavePlot(const TForm2& form, const QString& fileName, QString* error = nullptr);

// The model fields of the window (see TForm2::ModelJson).
QJsonObject ErrorWindowModel(const TForm2& form);
