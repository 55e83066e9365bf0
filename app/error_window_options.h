// The error-window options applied to the error window, through its own
// controls and rules, as a person would apply them.
#pragma once

#include "app/options.h"

#include <optional>
#include <string>

class TForm2;

// Why the options could not all be taken, and the program's exit code for it.
struct OptionFailure {
    int exitCode = 1;
    std::string message;
};

// Opens the window (when any option is given) as the main window's button
// does, then applies the step, the thresholds, the errors and the reference
// deviations, in that order, and saves the plot last. Messages the window
// raises go to the installed message hook. A step the window refuses is a
// bad option value (exit code 2, its designed message); a plot that cannot
// be written is a failure of the run (exit code 1). Thresholds the window
// corrects are no failure: the correction and its message stand, as they
// would for a person typing them.
std::optional<OptionFailure> ApplyErrorWindowOptions(TForm2& form, const ErrorWindowOptions& options);
