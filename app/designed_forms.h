// The windows' designed controls as the program without a face takes them
// (core/program.h): the JSON that tools/web-forms makes from the windows'
// form descriptions at build time, built into the program.
#pragma once

#include <string_view>

std::string_view DesignedFormsJson();
