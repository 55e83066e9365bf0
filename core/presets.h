// Reading the command-line presets: s1= s2= s3= (satellite longitudes in
// tenths of a degree), b= l= (site latitude / longitude in degrees and
// minutes) and lat= lon= (the same in decimal degrees, as a map gives them,
// north and east positive, to the nearest minute). A malformed value gives no preset; a value read otherwise than
// written (digits beyond the tenth or the minutes' two, a hexadecimal number)
// keeps its designed reading and is marked, for the caller to name.
// Blanks around the value are no part of it.
// Parameters are UTF-8 texts, read byte by byte: every key and every number
// is ASCII, so nothing else can make a preset.
#pragma once

#include <string>
#include <variant>
#include <vector>

struct SatellitePreset {
    int group = 0;         // 0 left, 1 centre, 2 right
    long long tenths = 0;  // may lie beyond any up-down's range
    bool asWritten = true; // false: the reading dropped or changed some of the value
};

struct SitePreset {
    bool latitude = true; // b= or lat= (latitude), l= or lon= (longitude)
    int degrees = 0;
    int minutes = 0;
    bool asWritten = true; // false: the reading dropped or changed some of the value
};

using Preset = std::variant<std::monostate, SatellitePreset, SitePreset>;

// The preset a parameter names, or monostate when it names none or its value
// does not convert.
Preset ParsePreset(const std::string& parameter);

// A site angle in decimal degrees as the site controls hold it: whole
// degrees and whole minutes, to the nearest minute, the sign on the degrees,
// or on the minutes below one degree (-0.5 is 0 and -30).
SitePreset SitePresetOfDegrees(bool latitude, double degrees);

// For a b= or l= preset whose minutes look like a decimal fraction (more than
// two digits, or 60 and more: b=48.1374, b=52.60), the decimal-degrees preset
// the user most likely meant ("lat=48.1374"); empty otherwise.
std::string DecimalDegreesSuggestion(const std::string& parameter);

// Whether the parameter begins with one of the keys (its value aside).
bool BeginsWithPresetKey(const std::string& parameter);

// What the command line gives more than once: presets of one key (s1= and
// S1= alike), options of one name (--report and --report=json alike). Each
// one put out of force by a later one is named with the one in force, the
// last given; a preset or option not taken at all (malformed) takes no part.
std::vector<std::string> RepeatNotes(const std::vector<std::string>& parameters);

// The note on `earlier`, put out of force by `inForce`.
std::string RepeatNote(const std::string& earlier, const std::string& inForce);
