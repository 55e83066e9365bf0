// The headless modes (--report, --report=json, --save, --open, --plot,
// --sheet without a window): the program without a face (core/program.h)
// started by the command line's rules, no widget made. Its messages are
// recorded instead of shown; then the plot, the sheet's PDF, the setup and
// the report asked for are written, in that order.
#pragma once

#include "app/options.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class DrawingCanvas;
class Program;
class QCoreApplication;
struct CommandLineSetup;

// What drawing a picture takes (--plot, --sheet): fonts, a painter and the
// sheet's page, which live with the windows (app/headless_pictures.h); a
// run that draws nothing goes without.
class HeadlessPictures {
public:
    virtual ~HeadlessPictures() = default;
    // The application object a run that draws needs: one with fonts.
    virtual std::unique_ptr<QCoreApplication> Application(int& argc, char** argv) = 0;
    // The canvas the error window's plot is drawn on, as the window draws it.
    virtual DrawingCanvas& Plot() = 0;
    // The plot as it stands, as a PNG file written whole or not at all; the
    // failure (exit code 1) with the reason.
    virtual std::optional<OptionFailure> SavePlot(const std::string& fileName) = 0;
    // The field sheet as printed, as a PDF; the failure (exit code 1).
    virtual std::optional<OptionFailure> SaveSheet(const Program& program, const std::string& fileName) = 0;
};

// Whether the run draws a picture (--plot, --sheet): text on a picture needs
// the fonts of a QGuiApplication; every other headless run needs no more
// than a QCoreApplication.
bool HeadlessRunDraws(const Options& options);

// `commandLine`: the program's path and arguments as Qt reads them, the
// opened setup's presets put in (WithSetupPresets); `pictures` draw and save
// what the run draws (needed where HeadlessRunDraws). The exit code: 0, 1
// (a file not written, an exception), 2 (a value refused).
int RunHeadless(const Options& options, const CommandLineSetup* setup, const std::vector<std::string>& commandLine,
                HeadlessPictures* pictures);
