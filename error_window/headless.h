// The error window driven from a script: the operations behind the program's
// headless options, on the window (core/sessions/error_inputs.h has the rules; these
// open the window first, as the main window's "Поиск ошибок" button does,
// unless it is open already, and show the result in its widgets).
#pragma once

#include "core/sessions/error_inputs.h"

#include <QString>

class TForm2;

// Opens the error window from its main window unless it is open already.
void OpenErrorWindow(TForm2& form);

bool ApplyInstallationErrors(TForm2& form, double mastTilt, double elevation, double azimuth,
                             double declination);
bool ApplyReferenceDeviations(TForm2& form, double left, double centre, double right);
bool ApplySliderStep(TForm2& form, double step);
bool ApplyThresholds(TForm2& form, double green, double pink);

// The plot as it stands, as a PNG file, written whole or not at all. False,
// with the reason in `error`, when it cannot be written.
bool SavePlot(const TForm2& form, const QString& fileName, QString* error = nullptr);


