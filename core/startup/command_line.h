// The command line's presets applied to the main window, each through the
// controls and handlers it names as a person would set them (s1= moves the
// left satellite's up-down, sat1= types into its edit, b= and l= place the
// site), in the order given, after the window's designed start; and what the
// program says of the parameters it did not take as written.
#pragma once

#include <string>
#include <vector>

class MainSession;

// Applies `parameters` (`parameters[0]` is the program's path) to the
// started session; the notes on what was not taken as written (a preset
// read otherwise, a parameter left out, a repeat), one line each for the
// user, in the language in use.
std::vector<std::string> ApplyCommandLine(MainSession& session, const std::vector<std::string>& parameters);

// What the command line gives more than once: presets of one key (s1= and
// S1= alike), options of one name (--report and --report=json alike). Each
// one put out of force by a later one is named with the one in force, the
// last given; a preset or option not taken at all (malformed) takes no part.
std::vector<std::string> RepeatNotes(const std::vector<std::string>& parameters);

// The note on `earlier`, put out of force by `inForce`.
std::string RepeatNote(const std::string& earlier, const std::string& inForce);
