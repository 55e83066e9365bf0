// The windows' library found and loaded from the executable's own place, never
// from the library path or the current folder: the build tree has it beside
// the executable (BUILD/app/), an installation in its private folder beside
// bin/ (lib/helvarin/, lib/<triplet>/helvarin/).
#pragma once

#include <string>
#include <vector>

// Where the library is looked for, in order, for the executable at
// `executable` (an absolute path).
std::vector<std::string> FaceLibraryPlaces(const std::string& executable);

// Loads the library and runs its half of main with main's arguments; when it
// cannot be loaded, says why on standard error and returns 1.
int RunFace(int argc, char** argv);
