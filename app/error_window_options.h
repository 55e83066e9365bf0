// The error-window options applied to the error window on the desktop: the
// rules are the core's (core/startup/program_options.h); here the window is opened
// as its button opens it, shown, and its plot saved last.
#pragma once

#include "app/options.h"

#include <optional>
#include <string>
#include <vector>

class TForm2;

// As ApplyErrorWindowOptions of the core, then the plot saved when asked for:
// a plot that cannot be written is a failure of the run (exit code 1).
std::optional<OptionFailure> ApplyErrorWindowOptions(TForm2& form, const ErrorWindowOptions& options,
                                                     std::vector<std::string>* notes = nullptr);
