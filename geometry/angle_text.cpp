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

// The offset degree value of `angle`. A non-finite angle reads as 0, so no
// text ever shows nan or inf; a finite one too large for 32-bit degrees is
// held at the largest whole degree count, so the minutes stay below 60.
double OffsetDegrees(double angle, double offset) {
    if (!std::isfinite(angle))
        return offset;
    constexpr double Limit = 2147483647.0;
    const double d = angle * 180.0 * OneOverPi + offset;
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

} // namespace

std::string AngleToDegMinSec(double angle) {
    double d = OffsetDegrees(angle, HalfSecondOffset);
    std::string text = SplitSign(d);
    const int degrees = TruncToInt(d);
    const double m = (d - degrees) * 60.0;
    const int minutes = TruncToInt(m);
    const double s = (m - minutes) * 60.0;
    const int seconds = TruncToInt(s);
    text +=
        std::to_string(degrees) + DegreeMark + std::to_string(minutes) + "'" + std::to_string(seconds) + "\"";
    return text;
}

std::string AngleToDegMin(double angle) {
    double d = OffsetDegrees(angle, HalfMinuteOffset);
    std::string text = SplitSign(d);
    const int degrees = TruncToInt(d);
    const int minutes = TruncToInt((d - degrees) * 60.0);
    text += std::to_string(degrees) + DegreeMark + std::to_string(minutes) + "'";
    return text;
}
