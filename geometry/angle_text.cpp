// The compact angle texts of the main window: 83°10'52" and 45°30'.
//
// A small offset, a little more than half of the last unit shown, is added to
// the degree value before it is cut into whole units, so the last unit comes
// out rounded up from just above its half. The offset is added before the sign
// is split off, so a negative angle loses it from its magnitude.
#include "geometry/vector.h"

#include <cmath>
#include <string>

namespace {

// The program's radians -> degrees factor: 180, then 1/pi to 15 digits.
constexpr double OneOverPi = 0.318309886183791;
constexpr double HalfSecondOffset = 0.00014544410433286065; // degrees, about 0.524"
constexpr double HalfMinuteOffset = 0.008726646259971639;   // degrees, about 0.524'
const char* const DegreeMark = "\xC2\xB0";                  // U+00B0 in UTF-8

// The offset value of `degrees`. NaN reads as 0, so no text ever shows nan;
// a value too large for 32-bit degrees is held at the largest whole degree
// count, so the minutes stay below 60.
double OffsetDegrees(double degrees, double offset) {
    if (std::isnan(degrees))
        return offset;
    constexpr double Limit = 2147483647.0;
    const double d = degrees + offset;
    if (d > Limit)
        return Limit;
    if (d < -Limit)
        return -Limit;
    return d;
}

// Splits the sign off `d`: "-" for a negative value, which is made positive.
std::string SplitSign(double& d) {
    if (d >= 0.0)
        return "";
    d = -d;
    return "-";
}

// A non-finite angle reads as 0; a finite one whose degrees overflow, as the
// largest.
double FiniteShownDegrees(double angle) {
    return std::isfinite(angle) ? ShownDegrees(angle) : std::nan("");
}

} // namespace

double ShownDegrees(double angle) {
    return angle * 180.0 * OneOverPi;
}

std::string AngleToDegMinSec(double angle) {
    return DegreesToDegMinSec(FiniteShownDegrees(angle));
}

std::string AngleToDegMin(double angle) {
    return DegreesToDegMin(FiniteShownDegrees(angle));
}

std::string DegreesToDegMinSec(double degrees) {
    double d = OffsetDegrees(degrees, HalfSecondOffset);
    std::string text = SplitSign(d);
    const int wholeDegrees = TruncToInt(d);
    const double m = (d - wholeDegrees) * 60.0;
    const int minutes = TruncToInt(m);
    const double s = (m - minutes) * 60.0;
    const int seconds = TruncToInt(s);
    text += std::to_string(wholeDegrees) + DegreeMark + std::to_string(minutes) + "'" + std::to_string(seconds) +
            "\"";
    return text;
}

std::string DegreesToDegMin(double degrees) {
    double d = OffsetDegrees(degrees, HalfMinuteOffset);
    std::string text = SplitSign(d);
    const int wholeDegrees = TruncToInt(d);
    const int minutes = TruncToInt((d - wholeDegrees) * 60.0);
    text += std::to_string(wholeDegrees) + DegreeMark + std::to_string(minutes) + "'";
    return text;
}
