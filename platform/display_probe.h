// Whether a window can be had at all, asked before the application object is
// made: Qt aborts the program when its display server does not answer, so a
// stale DISPLAY (an ended ssh session, a closed virtual display) is found here
// first and told to the user plainly.
#pragma once

#include <string>

enum class DisplayState {
    Available,  // a display answers, or the platform is the user's own choice
    None,       // nothing names a display (no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM)
    Unreachable // DISPLAY names an X server that does not answer
};

// On Unix desktops other than macOS: the X server of DISPLAY is asked once
// when Qt would use it (QT_QPA_PLATFORM unset or "xcb..."). Elsewhere always
// Available.
DisplayState ProbeDisplay();

// The DISPLAY the probe asked, for messages.
std::string DisplayName();
