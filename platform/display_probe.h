// The display check, asked before the application object is made: Qt aborts
// the program when its display server does not answer, so a stale DISPLAY (an
// ended ssh session, a closed virtual display) is found here first and told
// to the user plainly. A display that refuses a connection now and then (a
// busy virtual display) is asked again a few times within a second, and a
// connection that Qt's own start still fails ends the program with a message
// of ours instead of Qt's abort.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <chrono>
#include <functional>
#include <string>

enum class DisplayState {
    Available,  // a display answers, or the platform is the user's own choice
    None,       // nothing names a display (no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM)
    Unreachable // DISPLAY names an X server that does not answer
};

// On Unix desktops other than macOS: the X server of DISPLAY is asked when Qt
// would use it (QT_QPA_PLATFORM unset or "xcb..."), again while it refuses,
// up to DisplayAttempts times. Elsewhere always Available.
DisplayState ProbeDisplay();

// The DISPLAY the probe asked, for messages.
std::string DisplayName();

// How often and how far apart a refused connection is tried again: five
// tries within 0.8 s.
inline constexpr int DisplayAttempts = 5;
inline constexpr std::chrono::milliseconds DisplayRetryPause{200};

// Calls `connects` until it answers true, at most `attempts` times, calling
// `pause` between two tries (never after the last). True when one answered.
bool ConnectWithRetries(const std::function<bool()>& connects,
                        const std::function<void(std::chrono::milliseconds)>& pause, int attempts = DisplayAttempts,
                        std::chrono::milliseconds between = DisplayRetryPause);

// While it lives (around the making of the application object), a fatal Qt
// message (its platform could not be started: the display refused Qt's own
// connection) calls `failed` with Qt's words, which says what went wrong in
// the program's words, and ends the program with exit code 1 instead of
// Qt's abort. Qt's other messages meanwhile are held back and passed on when
// the start succeeded, so that a failed start says one thing only.
//
// `startAgain`, when given, is called first: a display that answered the probe
// may still refuse Qt's own connection now and then, and Qt cannot be started
// twice in one process, so the program may start again from the beginning
// (StartAgainForDisplay); when it returns, `failed` is told.
class DisplayStartGuard {
public:
    explicit DisplayStartGuard(std::function<void(const QString&)> failed,
                               std::function<void()> startAgain = {});
    ~DisplayStartGuard();
    DisplayStartGuard(const DisplayStartGuard&) = delete;
    DisplayStartGuard& operator=(const DisplayStartGuard&) = delete;
};

// The program started again, as a new process image with `arguments` (as
// main received them, before Qt took its own), after DisplayRetryPause: while
// Qt would use the X display of DISPLAY and fewer than DisplayAttempts starts
// have been made. The starts are counted in the environment
// (HELVARIN_DISPLAY_START), which StartedWindows clears. Returns only when no
// start is left or the new start could not be made.
void StartAgainForDisplay(char** arguments);

// Called once the windows' application object stands: the count of starts is
// no part of what the program hands to what it runs.
void StartedWindows();
