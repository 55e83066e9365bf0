// The program's own command-line options, read before the application object
// exists (so that a report can choose the offscreen platform first).
//
// Only "--" options are the program's own. Every other argument — the presets
// s1= s2= s3= b= l= in either letter case, Qt's single-dash options, any other
// text — is left for the windows, which read the whole command line through
// ParamStr and ignore what they do not know.
#pragma once

#include <string>
#include <vector>

enum class RunMode { Window, TextReport, JsonReport, Help, Version, Error };

struct Options {
    RunMode mode = RunMode::Window;
    std::string error; // set with RunMode::Error
};

// `arguments` without the program's path. An unknown "--" option is an error;
// otherwise --help wins over --version, and that over a report (the last
// --report given decides its form).
Options ParseOptions(const std::vector<std::string>& arguments);

std::string UsageText();
std::string VersionText(); // "Helvarin 3.0.0"

// False on a Unix desktop system without a display server to talk to: no
// DISPLAY, no WAYLAND_DISPLAY and no platform chosen by QT_QPA_PLATFORM.
// Always true on Windows and macOS.
bool DisplayAvailable();

// What plain `helvarin` says on standard error when it prints the text report
// for want of a display.
std::string NoDisplayHint();
