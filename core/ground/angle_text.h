// Angles as the faces write them, and the site's angles as its controls hold
// them (whole degrees and minutes, the sign on the degrees or, below one
// degree, on the minutes), in the language in use and with the user's decimal
// separator. The sheets, the views and the site's inputs share these forms.
#pragma once

#include <string>
#include <utility>

// Angle forms of the sheet (radians in): "83,18°", "83°11′" (to the nearest
// minute, the sign in front), and an east-west one "12,34° E".
std::string DecimalDegrees(double angle);
// A bearing in [0, 2 pi) in decimal degrees, "0,00°" for one that would
// round up to a full turn ("360,00°").
std::string BearingDegrees(double bearing);
std::string DegreesMinutes(double angle);
std::string EastWest(double angle);

// One angle of the site as a glance takes it (radians in): "52°06′ с.ш.",
// "29°21′ в.д.".
std::string LatitudeGlance(double latitude);
std::string LongitudeGlance(double longitude);

// The signed controls' degrees and minutes of an unsigned angle in its
// hemisphere: the sign on the degrees, or on the minutes below one degree.
std::pair<int, int> SignedDegreesMinutes(bool negative, int degrees, int minutes);

// A site angle in decimal degrees as the site controls hold it: whole
// degrees and whole minutes, to the nearest minute, the sign on the degrees,
// or on the minutes below one degree (-0.5 is 0 and -30).
std::pair<int, int> SiteDegreesMinutes(double degrees);
