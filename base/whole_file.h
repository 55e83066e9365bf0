// A file's bytes, for the data the program ships beside it (the magnetic
// model, the gazetteer of towns). Read with C's stdio, not a C++ stream: the
// browser's module then carries none of the streams' machinery.
#pragma once

#include <optional>
#include <string>

// The whole of the file at `path`; nullopt when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::string& path);
