// What the printed sheet says under its plot: which installation errors the
// plot is drawn with (the error search's four), or that it shows none.
#pragma once

#include <string>

// The four errors in radians, as the error search holds them.
struct SheetPlotErrors {
    double mastTilt = 0.0;
    double axisElevation = 0.0;
    double axisAzimuth = 0.0;
    double declination = 0.0;
};

// "На графике ошибки установки: наклон мачты +0,50°, склонение -0,20°", or
// "На графике установка без ошибок", in the language in use.
std::string SheetPlotCaption(const SheetPlotErrors& errors);
