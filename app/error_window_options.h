// The error-window options applied to the error window, through its own
// controls and rules, as a person would apply them.
#pragma once

#include "app/options.h"

#include <optional>
#include <string>
#include <vector>

class TForm2;

// Why the options could not all be taken, and the program's exit code for it.
struct OptionFailure {
    int exitCode = 1;
    std::string message;
};

// Opens the window (when any option is given) as the main window's button
// does, then applies the step, the thresholds, the errors and the reference
// deviations, in that order, and saves the plot last. The command line is as
// strict as the window it drives:
//  - values the window refuses are a bad option value (exit code 2) with the
//    window's own message: a step out of its range, thresholds its rules
//    correct with a message, errors and deviations beyond the reach of the
//    up-downs (+-30 deg, or less where 16-bit notches of a small step end);
//  - values the window corrects without a word are taken as corrected, and
//    the correction goes to `notes` (a typed step of 0 is the smallest step,
//    1e-7; a pink threshold stops at 180 deg);
//  - the window cannot open while the main window has no axis (exit code 2);
//  - a plot that cannot be written is a failure of the run (exit code 1).
// Messages the window raises otherwise go to the installed message hook.
std::optional<OptionFailure> ApplyErrorWindowOptions(TForm2& form, const ErrorWindowOptions& options,
                                                     std::vector<std::string>* notes = nullptr);
