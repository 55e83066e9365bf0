// What the text report says about the main window, read off the controls
// exactly as they show.
#pragma once

#include "base/message_recorder.h"

#include <QString>
#include <QStringList>

#include <vector>

class TForm1;

// The results as an installer reads them, in the window's reading order: the
// inputs, the cone angle and declination, the axis, the angles, the horizon
// warnings shown, the three satellites' rotation, elevation and azimuth.
QStringList Form1TextLines(const TForm1& form);

// The main window's lines and then the messages the run raised.
QString Form1TextReport(const TForm1& form, const std::vector<RecordedMessage>& messages);
