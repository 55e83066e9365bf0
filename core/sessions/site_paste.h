// The site as people paste it from a map, a phone or a message: a pair of
// decimal degrees ("52.1, 29.35", "-33.92 151.2", "52,1 29,35"), angles with
// their hemisphere letters ("52.1N", "33.92S", "N52.1 E29.35", Russian
// "с.ш."/"в.д." too), degrees, minutes and seconds ("52°06'N 29°21'E",
// "52° 6' 0\" N"), a geo: URI ("geo:52.1,29.35") and a map's link with the
// position in it (@52.1,29.35,15z, ?q=, ll=, mlat=/mlon=, #map=, !3d!4d, and
// the longitude-first forms of Yandex and 2GIS). What cannot be read is
// refused with the reason, in the user's language.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class MainSession;

// What a lone number with no hemisphere letter is: refused in a field for the
// whole site (which angle would it be?), the angle of a field that holds one.
enum class LoneAngle { Refused, Latitude, Longitude };

struct PastedSite {
    std::optional<double> latitudeDeg;  // north positive
    std::optional<double> longitudeDeg; // east positive
    std::string refusal;                // why nothing is read; empty when something is
};

// The angles a pasted text gives; none, with the refusal, when it cannot be
// read whole. Each angle given is within its range.
PastedSite ReadPastedSite(std::string_view text, LoneAngle lone = LoneAngle::Refused);

// Whether a text gives a whole site or an angle named by its letter, a pair
// or a link: what a field for one number takes as pasted there, where a plain
// number keeps the field's own meaning.
bool IsPastedSite(std::string_view text);

// What became of a pasted text: taken (the site's angles in force, to the
// nearest minute as the site's controls hold them) or refused.
struct SitePasteOutcome {
    bool taken = false;
    std::string text; // "Взято: 52°06′ с.ш. 29°21′ в.д.", or the refusal
};

// The angles of `site` put into the main window's site controls to the
// nearest minute (an angle not given stays as it is).
void PlaceSiteDegrees(MainSession& main, std::optional<double> latitudeDeg,
                      std::optional<double> longitudeDeg);

// Reads `text` and places what it gives; the outcome names the reading.
SitePasteOutcome PasteSite(MainSession& main, std::string_view text, LoneAngle lone = LoneAngle::Refused);

// The outcome of a reading already made: placed when it gives an angle.
SitePasteOutcome PlacePastedSite(MainSession& main, const PastedSite& site);
