// Reading the command-line presets: s1= s2= s3= (satellite longitudes in
// tenths of a degree) and b= l= (site latitude / longitude in degrees and
// minutes). A malformed value gives no preset; nothing is reported.
// Parameters are UTF-8 texts, read byte by byte: every key and every number
// is ASCII, so nothing else can make a preset.
#pragma once

#include <string>
#include <variant>

struct SatellitePreset {
    int group = 0;        // 0 left, 1 centre, 2 right
    long long tenths = 0; // may lie beyond any up-down's range
};

struct SitePreset {
    bool latitude = true; // b= (latitude) or l= (longitude)
    int degrees = 0;
    int minutes = 0;
};

using Preset = std::variant<std::monostate, SatellitePreset, SitePreset>;

// The preset a parameter names, or monostate when it names none or its value
// does not convert.
Preset ParsePreset(const std::string& parameter);

// Whether the parameter begins with one of the keys (its value aside).
bool BeginsWithPresetKey(const std::string& parameter);
