// Setups on the command line: --open=FILE read and merged with the presets
// and options given around it (those after it override it, those before it
// it overrides), and --save=FILE written from the final state, whole or not
// at all.
#pragma once

#include "core/startup/setup_file.h"

#include <QStringList>

#include <optional>
#include <string>
#include <vector>

struct CommandLineSetup {
    std::string fileName;
    Setup setup;
    // The setup's presets that no preset after --open overrides.
    std::vector<std::string> presets;
    GivenAfterSetup after;
};

// Reads a file the user keeps (a setup, the named sites), whole: only a
// regular file (a device such as /dev/zero never ends, a named pipe blocks)
// of at most LargestSetupFileBytes. False, with the reason, otherwise.
bool ReadKeptFile(const QString& fileName, QByteArray* bytes, std::string* reason);
// Why `fileName` cannot be the target of a save: it is there and is no
// regular file (a folder, a device, a named pipe). Empty when it can be.
std::string SaveTargetProblem(const QString& fileName);

// Reads the setup `fileName` names; `arguments` (without the program's path)
// tell what comes after its --open. The error (exit code 2) names the file
// and what is wrong, a file that cannot be read with the system's reason.
std::optional<CommandLineSetup> ReadCommandLineSetup(const std::vector<std::string>& arguments,
                                                     const std::string& fileName, std::string* error);

// The command line as the windows read it: the setup's presets put in at its
// --open, where the later ones given override them.
QStringList WithSetupPresets(QStringList commandLine, const CommandLineSetup& setup);

// The error-window options in force: the command line's merged with the
// setup's (when one is opened), each named by where it came from.
SourcedErrorWindowOptions StartErrorWindowOptions(const ErrorWindowOptions& commandLine,
                                                  const CommandLineSetup* setup);

// The sheet's date: --date, or the opened setup's unless a --date follows it.
std::optional<CalendarDate> StartSheetDate(const std::optional<CalendarDate>& commandLine,
                                           const CommandLineSetup* setup);

// Writes the setup of the sessions' state to `fileName`, whole or not at
// all; the state's errors are null unless the error window's values are part
// of it, its previous is the opened setup. Its name is the opened setup's,
// else the file's. The failure (exit code 1) gives the system's reason;
// `notes` get what the save says beside (SetupSaveNote, HardLinkNote).
std::optional<OptionFailure> SaveCommandLineSetup(const SetupState& state, const CommandLineSetup* opened,
                                                  const std::string& fileName, std::vector<std::string>* notes);
// What a save says of a file that had other names: they keep the old setup.
std::string HardLinkNote(const std::string& fileName);
