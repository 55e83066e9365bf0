// Reading the command-line presets.
//
// The digit after a separator is a tenth of a degree for a satellite
// (s1=28,2 is 28.2) but whole minutes for the site (b=52,30 is 52°30').
#include "main_window/presets.h"

#include "platform/number_text.h"

namespace {

struct Split {
    bool valid = true; // false when both a comma and a point appear
    qsizetype at = -1; // index of the separator, -1 when there is none
};

// The decimal separator of a parameter: a comma or a point, not both.
Split FindSeparator(const QString& parameter) {
    const qsizetype comma = parameter.indexOf(QLatin1Char(','));
    const qsizetype point = parameter.indexOf(QLatin1Char('.'));
    if (comma >= 0 && point >= 0)
        return {false, -1};
    return {true, comma >= 0 ? comma : point};
}

int ToInt(const QString& text) {
    return StrToInt(text.toStdString());
}

// The key's letter in either case, as on any keyboard: a plain ASCII
// comparison. (Unicode case folding would also let the long s "ſ" stand for
// "s" and apply "ſ1=13" as a preset.)
bool StartsWithKey(const QString& parameter, const char* key) {
    const auto length = static_cast<qsizetype>(qstrlen(key));
    if (parameter.size() < length)
        return false;
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t c = parameter.at(i).unicode();
        const char16_t lower = c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
        if (lower != static_cast<unsigned char>(key[i]))
            return false;
    }
    return true;
}

// s1=80, s1=-0,8, s1=28.2: the value in tenths. The explicit minus test keeps
// values between 0 and -1 right, whose whole part reads as 0.
Preset ParseSatellite(const QString& parameter, int group) {
    constexpr qsizetype Value = 3;
    const Split split = FindSeparator(parameter);
    if (!split.valid)
        return {};
    if (split.at < 0)
        return SatellitePreset{group, static_cast<long long>(ToInt(parameter.mid(Value, 8))) * 10};
    const long long whole = ToInt(parameter.mid(Value, split.at - Value));
    const long long digit = ToInt(parameter.mid(split.at + 1, 1));
    const bool negative = parameter.mid(Value, 1) == QLatin1String("-");
    return SatellitePreset{group, negative ? whole * 10 - digit : whole * 10 + digit};
}

// b=52, b=52,30, b=-33.55: degrees and whole minutes.
Preset ParseSite(const QString& parameter, bool latitude) {
    constexpr qsizetype Value = 2;
    const Split split = FindSeparator(parameter);
    if (!split.valid)
        return {};
    if (split.at < 0)
        return SitePreset{latitude, ToInt(parameter.mid(Value, 8)), 0};
    const int degrees = ToInt(parameter.mid(Value, split.at - Value));
    const int minutes = ToInt(parameter.mid(split.at + 1, 2));
    return SitePreset{latitude, degrees, minutes};
}

} // namespace

Preset ParsePreset(const QString& parameter) {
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

bool BeginsWithPresetKey(const QString& parameter) {
    for (const char* key : {"s1=", "s2=", "s3=", "b=", "l="}) {
        if (StartsWithKey(parameter, key))
            return true;
    }
    return false;
}
