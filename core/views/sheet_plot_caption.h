// What the printed sheet says under its plot: which installation errors the
// plot is drawn with (the error search's four), or that it shows none.
#pragma once

#include "core/engines/axis_fit.h"

#include <string>

// "На графике ошибки установки: наклон мачты +0,50°, склонение -0,20°", or
// "На графике установка без ошибок", in the language in use.
// `errors` in radians, as the error search holds them.
std::string SheetPlotCaption(const InstallationErrors& errors);
