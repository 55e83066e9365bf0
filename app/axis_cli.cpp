// Prints the mount axis and cone angle for the start-up site and satellites.
#include "geometry/vector.h"
#include "platform/number_text.h"

#include <cstdio>

// Takes the directions from one fixed site to three satellites, has OsFinding derive the axis and
// the cone angle from them, and prints both; any result of OsFinding but 1 ends the run with code
// 1 and no output.
int main() {
    SetDecimalSeparator('.');
    // Minutes are sixtieths of a degree: 52 + 6/60 = 52.1 degrees.
    const double latitude = DegToRad(52.0 + 6.0 / 60.0);
    const double longitude = DegToRad(29.0 + 21.0 / 60.0);
    const Vector3 site = SitePoint(latitude, longitude);
    const double satellites[3] = {80.0, 28.2, -30.0};
    Vector3 dirs[3];
    for (int i = 0; i < 3; ++i) {
        const Vector3 sat = SatellitePoint(satellites[i]);
        dirs[i] = {sat.x - site.x, sat.y - site.y, sat.z - site.z};
    }
    double cone = 0.0;
    Vector3 axis;
    if (OsFinding(dirs[0], dirs[1], dirs[2], cone, axis) != 1)
        return 1;
    std::printf("Site 52°6' N 29°21' E; satellites 80.0°, 28.2°, -30.0°\n");
    std::printf("Axis: X=%s Y=%s Z=%s\n", FloatToStr(axis.x).c_str(), FloatToStr(axis.y).c_str(),
                FloatToStr(axis.z).c_str());
    std::printf("Cone angle: %s (%s rad)\n", AngleToDegMinSec(cone).c_str(), FloatToStr(cone).c_str());
    return 0;
}
