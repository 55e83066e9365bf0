// The headless modes (--report, --report=json, --save, --open, --plot,
// --sheet without a window): the program without a face (core/program.h)
// started by the command line's rules, no widget made. Its messages are
// recorded instead of shown; then the plot, the sheet's PDF, the setup and
// the report asked for are written, in that order.
#pragma once

#include "app/options.h"

#include <string>
#include <vector>

struct CommandLineSetup;

// Whether the run draws a picture (--plot, --sheet): text on a picture needs
// the fonts of a QGuiApplication; every other headless run needs no more
// than a QCoreApplication.
bool HeadlessRunDraws(const Options& options);

// `commandLine`: the program's path and arguments as Qt reads them, the
// opened setup's presets put in (WithSetupPresets). The exit code: 0, 1
// (a file not written, an exception), 2 (a value refused).
int RunHeadless(const Options& options, const CommandLineSetup* setup, const std::vector<std::string>& commandLine);
