// What the text report says about the error window, read off its session's
// controls as the window shows them.
#pragma once

#include <QString>
#include <QStringList>

class TForm2;

// The window's caption, the step, the zone thresholds, the four installation
// errors, the deviations at the three reference satellites, and which of the
// two was worked out from the other.
QStringList Form2TextLines(const TForm2& form);

// A caption for a report line: blanks squeezed, and a closing remark in
// brackets left out when it is longer than the caption itself (advice, not
// a name).
QString ShortCaption(const QString& caption);
