// The World Magnetic Model the program ships, found where the program is.
#pragma once

#include "core/magnetic_declination.h"

#include <string>

// The folder of the model's files: share/helvarin/magnetic beside the
// program's bin/ (installed, or in the build tree), else the build tree's.
std::string MagneticDataDirectory();

// The model, read once for the program's life.
const MagneticDeclinationModel& ProgramMagneticModel();
