// Reading the command-line presets.
//
// The digit after a separator is a tenth of a degree for a satellite
// (s1=28,2 is 28.2) but whole minutes for the site (b=52,30 is 52°30').
#include "core/startup/presets.h"

#include "core/ground/typed_number.h"
#include "base/number_text.h"
#include "base/text_catalogue.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>

namespace {

struct Split {
    bool valid = true;                  // false when both a comma and a point appear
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
    return AsciiLower(parameter.substr(0, length)) == key;
}

// Whether `text` is a whole number as a person writes one: a sign when
// `sign` allows it, then from 1 to `mostDigits` decimal digits.
bool IsPlainNumber(const std::string& text, bool sign, std::size_t mostDigits) {
    const std::size_t from = sign && !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    const std::size_t digits = text.size() - from;
    if (digits == 0 || digits > mostDigits)
        return false;
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
    }
    return true;
}

// The whole part as read: at most this many characters of it.
constexpr std::size_t WholeCharacters = 8;
constexpr std::size_t AnyDigits = std::string::npos;

// Whether a value without a separator is read as written: a plain number
// that the window of WholeCharacters does not cut.
bool WholeAsWritten(const std::string& value) {
    return value.size() <= WholeCharacters && IsPlainNumber(value, true, AnyDigits);
}

// s1=80, s1=-0,8, s1=28.2: the value in tenths. The explicit minus test keeps
// values between 0 and -1 right, whose whole part reads as 0.
Preset ParseSatellite(const std::string& parameter, int group) {
    constexpr std::size_t Value = 3;
    const Split split = FindSeparator(parameter);
    if (!split.valid)
        return {};
    if (split.at == std::string::npos)
        return SatellitePreset{group,
                               static_cast<long long>(ToInt(Part(parameter, Value, WholeCharacters))) * 10,
                               WholeAsWritten(Part(parameter, Value)), std::nullopt};
    const std::string wholeText = Part(parameter, Value, split.at - Value);
    const std::string tenthText = Part(parameter, split.at + 1);
    const long long whole = ToInt(wholeText);
    const long long digit = ToInt(Part(tenthText, 0, 1));
    const bool negative = Part(parameter, Value, 1) == "-";
    return SatellitePreset{group, negative ? whole * 10 - digit : whole * 10 + digit,
                           IsPlainNumber(wholeText, true, AnyDigits) && IsPlainNumber(tenthText, false, 1),
                           std::nullopt};
}

// b=52, b=52,30, b=-33.55, b=0,-30: degrees and whole minutes.
Preset ParseSite(const std::string& parameter, bool latitude) {
    constexpr std::size_t Value = 2;
    const Split split = FindSeparator(parameter);
    if (!split.valid)
        return {};
    if (split.at == std::string::npos)
        return SitePreset{latitude, ToInt(Part(parameter, Value, WholeCharacters)), 0,
                          WholeAsWritten(Part(parameter, Value))};
    const std::string degreesText = Part(parameter, Value, split.at - Value);
    const std::string minutesText = Part(parameter, split.at + 1);
    const int degrees = ToInt(degreesText);
    // Two digits of minutes, after the sign they carry below one degree
    // (b=0,-30 is 30' south; b=0,-3 is 3').
    const bool signedMinutes = Part(minutesText, 0, 1) == "-";
    int minutes = ToInt(Part(minutesText, 0, signedMinutes ? 3 : 2));
    // A minus on 0 degrees is the hemisphere: l=-0,7 is 7' west, which the
    // controls hold as 0 degrees and -7 minutes.
    if (degrees == 0 && degreesText[0] == '-' && minutes > 0)
        minutes = -minutes;
    // One digit of minutes is read as whole minutes (b=52,5 is 52°05'), which
    // a decimal fraction would not be: named, so that it is never silent
    // (b=52,0 reads the same either way).
    const std::string minuteDigits = signedMinutes ? minutesText.substr(1) : minutesText;
    const bool asWritten = IsPlainNumber(degreesText, true, AnyDigits) && IsPlainNumber(minuteDigits, false, 2) &&
                           (minuteDigits.size() == 2 || minuteDigits == "0");
    return SitePreset{latitude, degrees, minutes, asWritten};
}

// The most degrees of a site's angle either way: a pole, the antimeridian.
double MostSiteDegrees(bool latitude) {
    return latitude ? 90.0 : 180.0;
}

// lat=48.1374, lon=-0,8: decimal degrees, either separator, within the
// angle's range.
Preset ParseDecimalSite(const std::string& value, bool latitude) {
    const std::optional<double> degrees = ReadTypedNumber(value);
    if (!degrees || std::fabs(*degrees) > MostSiteDegrees(latitude))
        return {};
    return SitePresetOfDegrees(latitude, *degrees);
}

// A west longitude of a preset read without its letter.
Preset ToTheWest(Preset preset) {
    if (auto* satellite = std::get_if<SatellitePreset>(&preset))
        satellite->tenths = -satellite->tenths;
    if (auto* site = std::get_if<SitePreset>(&preset)) {
        const auto [degrees, minutes] = SignedDegreesMinutes(true, std::abs(site->degrees), std::abs(site->minutes));
        site->degrees = degrees;
        site->minutes = minutes;
    }
    return preset;
}

// The parameter with the blanks around its value left out: the numbers'
// reading skips leading ones, and trailing ones are no more a part of it.
std::string WithoutBlanks(const std::string& parameter, std::size_t keyLength) {
    std::size_t from = keyLength;
    std::size_t to = parameter.size();
    while (from < to && (parameter[from] == ' ' || parameter[from] == '\t'))
        ++from;
    while (to > from && (parameter[to - 1] == ' ' || parameter[to - 1] == '\t'))
        --to;
    return parameter.substr(0, keyLength) + parameter.substr(from, to - from);
}

} // namespace

namespace {

// sat1=13.99, sat3=-0,85, sat2=0.8W: the longitude typed into the edit, as
// the edit takes it; beyond its range or no number, no preset.
Preset ParseTypedSatellite(const std::string& parameter, int group) {
    const std::string value = WithoutBlanks(parameter, 5).substr(5);
    const std::optional<double> degrees = ReadLongitudeDegrees(value);
    if (!degrees || !(std::fabs(*degrees) <= MostSiteDegrees(false)))
        return {};
    return SatellitePreset{group, static_cast<long long>(*degrees * 10.0), true, value};
}

// The key of a longitude's preset ("s1=", "l=", "lon="), or null.
const char* LongitudeKey(const std::string& parameter) {
    for (const char* key : {"s1=", "s2=", "s3=", "l=", "lon="}) {
        if (StartsWithKey(parameter, key))
            return key;
    }
    return nullptr;
}

// The letter of a longitude preset's value (its blanks aside).
LongitudeWriting PresetLetter(const std::string& parameter, const char* key) {
    const std::size_t length = std::strlen(key);
    return ReadLongitudeLetter(WithoutBlanks(parameter, length).substr(length));
}

Preset ParseWritten(const std::string& parameter);

} // namespace

Preset ParsePreset(const std::string& parameter) {
    // A longitude with its hemisphere's letter is the signed one: "s1=0.8W"
    // is s1=-0.8 and "l=0,7 з" is 7' west. A letter that names no hemisphere,
    // or a sign beside one, makes no preset (and the refusal says why).
    if (const char* key = LongitudeKey(parameter)) {
        const LongitudeWriting writing = PresetLetter(parameter, key);
        if (writing.letter == HemisphereLetter::Other || writing.letter == HemisphereLetter::WithSign ||
            (writing.letter != HemisphereLetter::None && writing.number.empty()))
            return {};
        if (writing.letter != HemisphereLetter::None) {
            const Preset preset = ParseWritten(key + writing.number);
            return writing.letter == HemisphereLetter::West ? ToTheWest(preset) : preset;
        }
    }
    return ParseWritten(parameter);
}

std::optional<std::string> PresetRefusal(const std::string& parameter) {
    for (const char* key : {"s1=", "s2=", "s3=", "sat1=", "sat2=", "sat3=", "l=", "lon="}) {
        if (!StartsWithKey(parameter, key))
            continue;
        const LongitudeWriting writing = PresetLetter(parameter, key);
        if (writing.letter == HemisphereLetter::Other || writing.letter == HemisphereLetter::WithSign)
            return LongitudeLetterReason(writing);
    }
    // The keys of decimal degrees, whose numbers may lie beyond the angle.
    const std::pair<const char*, bool> decimalKeys[] = {
        {"lat=", true}, {"lon=", false}, {"sat1=", false}, {"sat2=", false}, {"sat3=", false}};
    for (const auto& [key, latitude] : decimalKeys) {
        if (!StartsWithKey(parameter, key))
            continue;
        const std::string value = parameter.substr(std::strlen(key));
        const std::optional<double> degrees = latitude ? ReadTypedNumber(value) : ReadLongitudeDegrees(value);
        if (degrees && std::fabs(*degrees) > MostSiteDegrees(latitude))
            return FillText(latitude ? TrText("helvarin", "широта от %1 до %2 градусов, северная положительная")
                                     : TrText("helvarin", "долгота от %1 до %2 градусов, восточная положительная"),
                            {FloatToStr(-MostSiteDegrees(latitude)), FloatToStr(MostSiteDegrees(latitude))});
    }
    return std::nullopt;
}

std::string SitePresetValue(int degrees, int minutes) {
    const int m = std::abs(minutes);
    std::string text = std::to_string(degrees);
    text += minutes < 0 ? ".-" : ".";
    if (m < 10)
        text += '0';
    text += std::to_string(m);
    return text;
}

std::string SiteAngleText(int degrees, int minutes) {
    const bool negative = degrees < 0 || minutes < 0;
    const int d = std::abs(degrees);
    const int m = std::abs(minutes);
    std::string text = negative ? "-" : "";
    text += std::to_string(d) + "°" + (m < 10 ? "0" : "") + std::to_string(m) + "'";
    return text;
}

namespace {

Preset ParseWritten(const std::string& parameter) {
    try {
        for (int group = 0; group < 3; ++group) {
            const std::string key = "sat" + std::to_string(group + 1) + "=";
            if (StartsWithKey(parameter, key.c_str()))
                return ParseTypedSatellite(parameter, group);
        }
        if (StartsWithKey(parameter, "s1="))
            return ParseSatellite(WithoutBlanks(parameter, 3), 0);
        if (StartsWithKey(parameter, "s2="))
            return ParseSatellite(WithoutBlanks(parameter, 3), 1);
        if (StartsWithKey(parameter, "s3="))
            return ParseSatellite(WithoutBlanks(parameter, 3), 2);
        if (StartsWithKey(parameter, "b="))
            return ParseSite(WithoutBlanks(parameter, 2), true);
        if (StartsWithKey(parameter, "l="))
            return ParseSite(WithoutBlanks(parameter, 2), false);
        if (StartsWithKey(parameter, "lat="))
            return ParseDecimalSite(parameter.substr(4), true);
        if (StartsWithKey(parameter, "lon="))
            return ParseDecimalSite(parameter.substr(4), false);
    } catch (const EConvertError&) {
        // A value that does not convert changes nothing.
    }
    return {};
}

} // namespace

bool BeginsWithPresetKey(const std::string& parameter) {
    for (const char* key : {"s1=", "s2=", "s3=", "sat1=", "sat2=", "sat3=", "b=", "l=", "lat=", "lon="}) {
        if (StartsWithKey(parameter, key))
            return true;
    }
    return false;
}

SitePreset SitePresetOfDegrees(bool latitude, double degrees) {
    const auto [d, m] = SiteDegreesMinutes(degrees);
    return SitePreset{latitude, d, m, true};
}

std::string DecimalDegreesSuggestion(const std::string& parameter) {
    const bool latitude = StartsWithKey(parameter, "b=");
    if (!latitude && !StartsWithKey(parameter, "l="))
        return {};
    const std::string value = WithoutBlanks(parameter, 2).substr(2);
    const Split split = FindSeparator(value);
    if (!split.valid || split.at == std::string::npos)
        return {};
    const std::string whole = value.substr(0, split.at);
    const std::string fraction = value.substr(split.at + 1);
    if (!IsPlainNumber(whole, true, AnyDigits) || !IsPlainNumber(fraction, false, AnyDigits))
        return {};
    if (fraction.size() <= 2 && std::stoi(fraction) < 60)
        return {};
    return (latitude ? "lat=" : "lon=") + whole + "." + fraction;
}
