// The program's own command-line options, read before the application object
// exists (so that a report can choose the offscreen platform first).
//
// Only "--" options are the program's own. Every other argument — the presets
// s1= s2= s3= b= l= in either letter case, Qt's single-dash options, any other
// text — is left for the windows, which read the whole command line through
// ParamStr and ignore what they do not know.
//
// The error-window options carry numbers written with a point whatever the
// user's locale (a script's numbers must not change meaning with it), several
// of them separated by commas.
#pragma once

#include "core/startup/program_options.h"
#include "platform/language.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class RunMode { Window, TextReport, JsonReport, FilesOnly, Help, Version, Error };

struct Options {
    RunMode mode = RunMode::Window;
    std::string error; // set with RunMode::Error
    ErrorWindowOptions errorWindow;
    std::optional<Language> language; // --lang=ru|en, when given
    SheetOptions sheet;
    std::optional<std::string> openFile; // --open=FILE: a setup applied first (the last one given)
    std::optional<std::string> saveFile; // --save=FILE: the final state's setup
    AlignmentOptions alignment;
};

// `arguments` without the program's path. An unknown "--" option or a
// malformed value is an error; otherwise --help wins over --version, and that
// over a report (the last --report given decides its form). --plot without a
// report writes the picture only, and so does --sheet the PDF
// (RunMode::FilesOnly), and --save the setup.
Options ParseOptions(const std::vector<std::string>& arguments);

// A setup handed over by a file manager (the desktop entry runs "helvarin
// FILE"): an argument that names a .helvarin.json file and is neither an
// option nor a preset becomes --open=FILE; any other argument is kept as it is.
std::string AsOpenOption(const std::string& argument);

// The language --lang=ru|en names (the last one given), read before anything
// else so that every text, the errors of the other options included, is
// made in it; nothing when none is given or the value is no language (which
// ParseOptions then reports).
std::optional<Language> LanguageOption(const std::vector<std::string>& arguments);

std::string UsageText();
std::string VersionText(); // "Helvarin 3.0.0"

// What plain `helvarin` says on standard error when it prints the text report
// for want of a display.
std::string NoDisplayHint();

// The one line on standard error when DISPLAY names an X server that does
// not answer; the program then ends with exit code 1.
std::string UnreachableDisplayMessage(const std::string& display);
