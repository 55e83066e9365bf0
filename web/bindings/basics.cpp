// The module's basic functions: the version, the number texts and the
// magnetic model on their own, and the start-up cone angle from the geometry
// alone, which prove that the browser gets the desktop's numbers (the tests
// of the module check them against the desktop's). The program itself is in
// program_bindings.cpp.
#include "geometry/vector.h"
#include "base/number_text.h"
#include "core/engines/magnetic_declination.h"
#include "geometry/solar_position.h"

#include <emscripten/bind.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

// The magnetic model's files inside the module (made at build time).
void ProvideEmbeddedMagneticModel();

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Where the program finds the model's files, whose bytes the module carries
// (web/CMakeLists.txt, embedded_magnetic_model.cpp).
constexpr const char* MagneticFolder = "/magnetic";

// Given before any program of the page reads them.
const bool MagneticModelProvided = (ProvideEmbeddedMagneticModel(), true);

std::string Version() {
    return HELVARIN_VERSION;
}

// The cone half-angle (radians) of the axis with equal angles to the three
// satellites of the start-up inputs: site 52°6' N 29°21' E, satellites at
// 80.0°, 28.2° and -30.0° east. The desktop shows it as 83°10'52".
double ConeOfStartUp() {
    const Vector3 site = SitePoint(DegToRad(52.0 + 6.0 / 60.0), DegToRad(29.0 + 21.0 / 60.0));
    const double longitudes[3] = {80.0, 28.2, -30.0};
    Vector3 dirs[3];
    for (int i = 0; i < 3; ++i) {
        const Vector3 sat = SatellitePoint(longitudes[i]);
        dirs[i] = Vector3{sat.x - site.x, sat.y - site.y, sat.z - site.z};
    }
    double cone = NaN;
    Vector3 axis;
    if (OsFinding(dirs[0], dirs[1], dirs[2], cone, axis) != 1)
        return NaN;
    return cone;
}

// The same angle as the main window writes it.
std::string ConeOfStartUpText() {
    return AngleToDegMinSec(ConeOfStartUp());
}

// A number as the program writes it, with the current decimal separator.
std::string FormatNumber(double value) {
    return FloatToStr(value);
}

// The decimal separator of the numbers written from now on: "," or ".".
void SetSeparator(const std::string& separator) {
    if (separator.size() == 1)
        SetDecimalSeparator(separator[0]);
}

// The magnetic declination (degrees, east positive) at the ground at a decimal
// year and a place, from the program's own reading of the embedded model
// (read once, on first use); NaN when the model cannot answer.
double DeclinationAt(double year, double latitude, double longitude) {
    const MagneticDeclination declination =
        SharedMagneticDeclinationModel(MagneticFolder)->AtDecimalYear(year, latitude, longitude);
    return declination.available ? declination.degrees : NaN;
}

// The sun seen from a site at a Unix time (seconds, UTC), the standard air:
// {"azimuth", "elevation" (refracted), "airlessElevation", "declination"},
// degrees; for comparing the program's sun with an independent one.
std::string SolarPositionOf(double unixSeconds, double latitudeDeg, double longitudeDeg, double elevationM) {
    SolarObserver site;
    site.latitudeDeg = latitudeDeg;
    site.longitudeDeg = longitudeDeg;
    site.elevationM = elevationM;
    const SolarPosition p = SolarPositionAtUnixTime(unixSeconds, site);
    char text[256];
    std::snprintf(text, sizeof text,
                  "{\"azimuth\": %.17g, \"elevation\": %.17g, \"airlessElevation\": %.17g, \"declination\": %.17g}",
                  p.azimuthDeg, p.elevationDeg, p.airlessElevationDeg, p.declinationDeg);
    return text;
}

} // namespace

EMSCRIPTEN_BINDINGS(helvarin_basics) {
    emscripten::function("version", &Version);
    emscripten::function("coneOfStartUp", &ConeOfStartUp);
    emscripten::function("coneOfStartUpText", &ConeOfStartUpText);
    emscripten::function("formatNumber", &FormatNumber);
    emscripten::function("setDecimalSeparator", &SetSeparator);
    emscripten::function("declinationAt", &DeclinationAt);
    emscripten::function("solarPosition", &SolarPositionOf);
}
