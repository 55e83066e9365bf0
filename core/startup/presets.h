// Reading the command-line presets: s1= s2= s3= (satellite longitudes in
// tenths of a degree), sat1= sat2= sat3= (the same as typed into the
// satellite's edit, every digit kept), b= l= (site latitude / longitude in degrees and
// minutes) and lat= lon= (the same in decimal degrees, as a map gives them,
// north and east positive, to the nearest minute). A malformed value gives no preset; a value read otherwise than
// written (digits beyond the tenth or the minutes' two, a hexadecimal number)
// keeps its designed reading and is marked, for the caller to name.
// Blanks around the value are no part of it.
// Parameters are UTF-8 texts, read byte by byte: every key and every number
// is ASCII, so nothing else can make a preset.
#pragma once

#include "core/ground/angle_text.h"
#include "base/hemisphere_letter.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct SatellitePreset {
    int group = 0;         // 0 left, 1 centre, 2 right
    long long tenths = 0;  // may lie beyond any up-down's range
    bool asWritten = true; // false: the reading dropped or changed some of the value
    // sat1= sat2= sat3=: the longitude as its edit takes it typed (13.99
    // stays 13.99, where s1=13.99 is read as 13.9), this text typed into it.
    std::optional<std::string> typed;
};

struct SitePreset {
    bool latitude = true; // b= or lat= (latitude), l= or lon= (longitude)
    int degrees = 0;
    int minutes = 0;
    bool asWritten = true; // false: the reading dropped or changed some of the value
};

using Preset = std::variant<std::monostate, SatellitePreset, SitePreset>;

// The preset a parameter names, or monostate when it names none or its value
// does not convert. A longitude (s1= s2= s3= l= lon=) may carry its
// hemisphere's letter instead of a sign, after the number or before it:
// "s1=0.8W" is -0.8, "l=30,15 В" is 30°15' east.
Preset ParsePreset(const std::string& parameter);

// Why a parameter with a preset's key makes no preset, where more can be said
// than that its value is no number of the key's form: a letter that names no
// hemisphere, a sign beside one, a lat= or lon= beyond the angle's range.
std::optional<std::string> PresetRefusal(const std::string& parameter);

// Degrees and minutes as the controls hold them, as b= and l= take them as
// written: two digits of minutes, their sign below one degree ("52.06",
// "-33.55", "0.-07").
std::string SitePresetValue(int degrees, int minutes);

// Degrees and minutes as the controls hold them, as a person reads them:
// "52°05'", "-33°55'", "-0°07'" (two digits of minutes, so that 52°05' is
// never read as 52°50').
std::string SiteAngleText(int degrees, int minutes);

// A site angle in decimal degrees as a preset of the site controls
// (SiteDegreesMinutes: to the nearest minute).
SitePreset SitePresetOfDegrees(bool latitude, double degrees);

// For a b= or l= preset whose minutes look like a decimal fraction (more than
// two digits, or 60 and more: b=48.1374, b=52.60), the decimal-degrees preset
// the user most likely meant ("lat=48.1374"); empty otherwise.
std::string DecimalDegreesSuggestion(const std::string& parameter);

// Whether the parameter begins with one of the keys (its value aside).
bool BeginsWithPresetKey(const std::string& parameter);
