// The start that both halves of the program make alike: the executable, which
// runs without a window, and the windows' library it loads for the rest
// (app/face.h). The arguments as the program reads them, the language, the
// options, the setup to open; and the run without a window.
#pragma once

#include "app/options.h"
#include "app/setup_command_line.h"

#include <optional>
#include <string>
#include <vector>

class HeadlessPictures;

struct ProgramStart {
    // main's arguments, a file handed over by the desktop made an --open=.
    std::vector<std::string> given;
    // `given`'s characters, null-ended, as Qt takes them (Qt takes its own
    // arguments out) and as they were, for a start made again.
    std::vector<char*> argv;
    std::vector<char*> startArguments;
    // Without the program's path.
    std::vector<std::string> arguments;
    Options options;
    std::optional<CommandLineSetup> setup;

    ProgramStart() = default;
    ProgramStart(const ProgramStart&) = delete;
    ProgramStart& operator=(const ProgramStart&) = delete;
};

// Reads main's arguments into `start`: the language first, so that every
// text is made in it, from the usage text on (`tellLanguage`: a catalogue that
// could not be loaded is said); the options; the setup to open, before
// anything starts. Answers --help, --version, a wrong option, a file name
// refused and a setup that cannot be read, returning the exit code; -1 when
// the program goes on.
int StartProgram(int argc, char** argv, bool tellLanguage, ProgramStart& start);

// Whether the run needs the windows' library: a window, or a picture drawn.
bool RunNeedsFace(const Options& options);

// The run without a window: the application object is the least the run
// needs (`pictures`' where a picture is drawn, else a QCoreApplication), the
// texts' catalogue installed in it, the arguments read as Qt reads them
// (Unicode on every system). `argc`, `argv`: as main has them.
int RunWithoutWindow(int& argc, char** argv, const Options& options, const CommandLineSetup* setup,
                     HeadlessPictures* pictures);
