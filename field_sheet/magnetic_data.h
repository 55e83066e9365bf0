// The World Magnetic Model the program ships, found where the program is.
#pragma once

#include <string>

// The folder of the model's files: share/helvarin/magnetic beside the
// program's bin/, as installed (the build tree places a copy the same way).
// Nothing else is looked at: the program reads the data it was installed
// with, never a folder of the machine it was built on. Empty when there is
// no model there.
std::string MagneticDataDirectory();
