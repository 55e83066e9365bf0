// What the program writes, apart from its windows: the report a script asked
// for, written to standard output whole or failing with the system's reason;
// a failure's message; and the check that the files it would write are named
// as typed.
#pragma once

#include "app/options.h"

#include <optional>
#include <string>
#include <vector>

// Says the failure on standard error; its exit code.
int Fail(const OptionFailure& failure);

// Writes `text` to standard output and closes it, so that a report lost on
// the way (a full disk, a closed pipe) is an error with the system's reason
// rather than a silent success. 0, or 1 after saying why.
int FinishStandardOutput(const std::string& text);

// The files the options would write, refused while a name is no UTF-8 (Qt
// names files in Unicode, so bytes that are no UTF-8 would name another
// file); the refusal shows the name's bytes that are no character as \xHH.
std::optional<OptionFailure> CheckFileNames(const Options& options);
