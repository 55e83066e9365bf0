// The program's command line: ParamCount and ParamStr.
//
// main() stores the arguments once, before the windows are built; tests
// store their own. Texts are UTF-8.
#pragma once

#include <QStringList>

#include <string>
#include <vector>

// arguments[0] is the program's path, the rest its parameters.
void SetCommandLine(std::vector<std::string> arguments);
void SetCommandLine(int argc, const char* const* argv);
void SetCommandLine(const QStringList& arguments);

// The number of parameters after the program's path.
int ParamCount();

// Parameter `index`: 0 is the program's path, 1..ParamCount() the
// parameters; any other index gives an empty text.
std::string ParamStr(int index);
