// What the text report says about the main window, read off its session's
// controls exactly as the window shows them.
#pragma once

#include <QStringList>

class MainSession;

// The results as an installer reads them, in the window's reading order: the
// inputs, the cone angle and declination, the axis, the angles, the horizon
// warnings shown, the three satellites' rotation, elevation and azimuth.
QStringList Form1TextLines(const MainSession& session);
