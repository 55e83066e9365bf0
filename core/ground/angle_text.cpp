// The angles' forms.
#include "core/ground/angle_text.h"

#include "base/number_text.h"
#include "base/text_catalogue.h"
#include "geometry/vector.h"

#include <cmath>
#include <cstdlib>

// Turns angles in radians into display text, and splits the site's angles into whole degrees and
// minutes with one sign. The decimal forms all go through DecimalDegrees, and their special cases
// compare finished texts, so the rounding shown decides and not the raw value. The minute forms
// round the whole angle to minutes before dividing by 60, so the minutes never reach 60.
std::string DecimalDegrees(double angle) {
    const double degrees = angle * DegreesPerRadian;
    // No "-0,00" for a value that rounds to zero.
    return FloatToStrF(std::fabs(degrees) < 0.005 ? 0.0 : degrees, ffFixed, 15, 2) + "°";
}

// A bearing of 359.996° is formatted like a full turn, matches the text of 2 pi and comes out as
// zero.
std::string BearingDegrees(double bearing) {
    const std::string text = DecimalDegrees(bearing);
    return text == DecimalDegrees(2.0 * PiApprox) ? DecimalDegrees(0.0) : text;
}

std::string DegreesMinutes(double angle) {
    const double degrees = angle * DegreesPerRadian;
    const long long minutes = std::llround(std::fabs(degrees) * 60.0);
    // The sign depends on the rounded minutes: -0.001° is 0.06 of a minute, rounds to 0 and gets
    // no minus.
    std::string text = minutes > 0 && degrees < 0 ? "-" : "";
    text += IntToStr(minutes / 60) + "°";
    const long long rest = minutes % 60;
    // Appended piece by piece: GCC 12's optimiser takes a C string put in
    // front of a temporary string for an overlapping copy (-Wrestrict).
    if (rest < 10)
        text += '0';
    text += IntToStr(rest) + "′";
    return text;
}

std::string EastWest(double angle) {
    const std::string value = DecimalDegrees(std::fabs(angle));
    if (value == DecimalDegrees(0.0))
        return value;
    return FillText(angle > 0 ? TrText("FieldSheet", "%1 В") : TrText("FieldSheet", "%1 З"), {value});
}

std::string LatitudeGlance(double latitude) {
    return FillText(latitude < 0 ? TrText("RoofView", "%1 ю.ш.") : TrText("RoofView", "%1 с.ш."),
                    {DegreesMinutes(std::fabs(latitude))});
}

std::string LongitudeGlance(double longitude) {
    return FillText(longitude < 0 ? TrText("RoofView", "%1 з.д.") : TrText("RoofView", "%1 в.д."),
                    {DegreesMinutes(std::fabs(longitude))});
}

std::pair<int, int> SignedDegreesMinutes(bool negative, int degrees, int minutes) {
    if (!negative)
        return {degrees, minutes};
    // An int has no negative zero, so below one degree the minutes carry the sign: 5 and 30 become
    // -5 and 30, but 0 and 30 become 0 and -30.
    return degrees != 0 ? std::pair<int, int>{-degrees, minutes} : std::pair<int, int>{0, -minutes};
}

std::pair<int, int> SiteDegreesMinutes(double degrees) {
    // Rounding first carries into the degrees: -12.999 gives 780 minutes, so -13 and 0.
    const long long total = std::llround(std::fabs(degrees) * 60.0);
    int d = static_cast<int>(total / 60);
    int m = static_cast<int>(total % 60);
    if (degrees < 0) {
        if (d != 0)
            d = -d;
        else
            m = -m;
    }
    return {d, m};
}
