// Reading the command-line presets.
//
// The digit after a separator is a tenth of a degree for a satellite
// (s1=28,2 is 28.2) but whole minutes for the site (b=52,30 is 52°30').
#include "core/presets.h"

#include "platform/number_text.h"

#include <cstring>

namespace {

struct Split {
    bool valid = true;                   // false when both a comma and a point appear
    std::size_t at = std::string::npos; // the separator's index, npos when there is none
};

// The decimal separator of a parameter: a comma or a point, not both.
Split FindSeparator(const std::string& parameter) {
    const std::size_t comma = parameter.find(',');
    const std::size_t point = parameter.find('.');
    if (comma != std::string::npos && point != std::string::npos)
        return {false, std::string::npos};
    return {true, comma != std::string::npos ? comma : point};
}

// The characters of `text` from `from`, at most `count` of them (none past
// the end).
std::string Part(const std::string& text, std::size_t from, std::size_t count = std::string::npos) {
    return from < text.size() ? text.substr(from, count) : std::string();
}

int ToInt(const std::string& text) {
    return StrToInt(text);
}

// The key's letter in either case, as on any keyboard: a plain ASCII
// comparison. (A case folding beyond ASCII would also let the long s "ſ"
// stand for "s" and apply "ſ1=13" as a preset.)
bool StartsWithKey(const std::string& parameter, const char* key) {
    const std::size_t length = std::strlen(key);
    if (parameter.size() < length)
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        const char c = parameter[i];
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != key[i])
            return false;
    }
    return true;
}

// s1=80, s1=-0,8, s1=28.2: the value in tenths. The explicit minus test keeps
// values between 0 and -1 right, whose whole part reads as 0.
Preset ParseSatellite(const std::string& parameter, int group) {
    constexpr std::size_t Value = 3;
    const Split split = FindSeparator(parameter);
    if (!split.valid)
        return {};
    if (split.at == std::string::npos)
        return SatellitePreset{group, static_cast<long long>(ToInt(Part(parameter, Value, 8))) * 10};
    const long long whole = ToInt(Part(parameter, Value, split.at - Value));
    const long long digit = ToInt(Part(parameter, split.at + 1, 1));
    const bool negative = Part(parameter, Value, 1) == "-";
    return SatellitePreset{group, negative ? whole * 10 - digit : whole * 10 + digit};
}

// b=52, b=52,30, b=-33.55, b=0,-30: degrees and whole minutes.
Preset ParseSite(const std::string& parameter, bool latitude) {
    constexpr std::size_t Value = 2;
    const Split split = FindSeparator(parameter);
    if (!split.valid)
        return {};
    if (split.at == std::string::npos)
        return SitePreset{latitude, ToInt(Part(parameter, Value, 8)), 0};
    const int degrees = ToInt(Part(parameter, Value, split.at - Value));
    // Two digits of minutes, after the sign they carry below one degree
    // (b=0,-30 is 30' south; b=0,-3 is 3').
    const bool signedMinutes = Part(parameter, split.at + 1, 1) == "-";
    const int minutes = ToInt(Part(parameter, split.at + 1, signedMinutes ? 3 : 2));
    return SitePreset{latitude, degrees, minutes};
}

} // namespace

Preset ParsePreset(const std::string& parameter) {
    try {
        if (StartsWithKey(parameter, "s1="))
            return ParseSatellite(parameter, 0);
        if (StartsWithKey(parameter, "s2="))
            return ParseSatellite(parameter, 1);
        if (StartsWithKey(parameter, "s3="))
            return ParseSatellite(parameter, 2);
        if (StartsWithKey(parameter, "b="))
            return ParseSite(parameter, true);
        if (StartsWithKey(parameter, "l="))
            return ParseSite(parameter, false);
    } catch (const EConvertError&) {
        // A value that does not convert changes nothing.
    }
    return {};
}

bool BeginsWithPresetKey(const std::string& parameter) {
    for (const char* key : {"s1=", "s2=", "s3=", "b=", "l="}) {
        if (StartsWithKey(parameter, key))
            return true;
    }
    return false;
}
