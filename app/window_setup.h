// An opened setup and the error-window options given to the windows, as the
// program without a face takes them (app/setup_command_line.h).
#pragma once

#include "app/setup_command_line.h"

#include <optional>
#include <string>
#include <vector>

class ProgramWindows;
class TForm2;

// As ApplyErrorWindowOptions on the window, one field at a time.
std::optional<OptionFailure> ApplyErrorWindowOptions(TForm2& form, const SourcedErrorWindowOptions& options,
                                                     std::vector<std::string>* notes);

// The opened setup's alignment given to the windows' assistant, after the
// error-window options (`errorWindowOpened`: they opened the window); a
// refused value is exit code 2.
std::optional<OptionFailure> ApplySetupAlignment(ProgramWindows& windows, bool errorWindowOpened,
                                                 const CommandLineSetup& setup);
