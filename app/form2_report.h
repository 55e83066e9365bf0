// What the reports say about the error window: its model for the JSON report
// and its section of the text report, read off the controls as they show.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

class TForm2;

// MastTilt, SliderStep, AxisElevationError, AxisAzimuthError,
// DeclinationError, GreenZoneCos, PinkZoneCos, ReferenceDeviation [3],
// PlotFromErrors, AxisDir, SitePos, SatLongitude [3], SatDir [3][3].
QJsonObject Form2Model(const TForm2& form);

// The window's caption, the step, the zone thresholds, the four installation
// errors, the deviations at the three reference satellites, and which of the
// two was worked out from the other.
QStringList Form2TextLines(const TForm2& form);

// A caption for a report line: blanks squeezed, and a closing remark in
// brackets left out when it is longer than the caption itself (advice, not
// a name).
QString ShortCaption(const QString& caption);
