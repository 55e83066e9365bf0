// Fuzz target: the number texts.
//
// Properties, for any input:
//  - StrToInt on arbitrary bytes gives exactly what a plain reading of its
//    documented form gives (blanks, sign, decimal digits or "$" / "0x" hex,
//    nothing after, value within 32 bits), or EConvertError; nothing else
//    escapes.
//  - StrToFloat on arbitrary bytes gives a finite double or EConvertError. A
//    text of the documented form gives the double nearest to its decimal
//    value (a value too large for a double is refused, one too small may read
//    as zero); any other text is refused.
//  - FloatToStr of a finite double reads back with StrToFloat to within 15
//    significant digits, and writing that again gives the same text; with
//    either separator. Non-finite values write as NAN, INF, -INF.
//  - FloatToStrF of a finite double, in every format, precision and digit
//    count, reads back to within the digits it shows and never shows "-0".
//  - IntToStr -> StrToInt gives the integer back inside 32 bits and refuses
//    it outside.
#include "fuzz_support.h"

#include "base/number_text.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

bool Blank(char c) {
    return c == ' ' || c == '\t';
}
bool Digit(char c) {
    return c >= '0' && c <= '9';
}
int HexValue(char c) {
    if (Digit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// StrToInt's documented form, read plainly: nullopt where it must refuse.
std::optional<int> ReferenceInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && Blank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i == text.size())
        return std::nullopt;
    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = base == 16 ? HexValue(text[i]) : (Digit(text[i]) ? text[i] - '0' : -1);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > 2147483648LL)
            return std::nullopt;
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

// StrToFloat's documented form with `separator`, rewritten as a C-locale
// number for strtod; nullopt when the text is not of that form.
std::optional<std::string> ReferenceFloatForm(const std::string& text, char separator) {
    std::size_t i = 0;
    while (i < text.size() && Blank(text[i]))
        ++i;
    std::string c;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        c += text[i++];
    int digits = 0;
    for (; i < text.size() && Digit(text[i]); ++i, ++digits)
        c += text[i];
    if (i < text.size() && text[i] == separator) {
        c += '.';
        for (++i; i < text.size() && Digit(text[i]); ++i, ++digits)
            c += text[i];
    }
    if (digits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        c += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            c += text[i++];
        int exponentDigits = 0;
        for (; i < text.size() && Digit(text[i]); ++i, ++exponentDigits)
            c += text[i];
        if (exponentDigits == 0)
            return std::nullopt;
    }
    while (i < text.size() && Blank(text[i]))
        ++i;
    if (i != text.size())
        return std::nullopt;
    return c;
}

void CheckStrToInt(const std::string& text) {
    const std::optional<int> expected = ReferenceInt(text);
    try {
        const int value = StrToInt(text);
        Require(expected && *expected == value,
                "StrToInt(\"" + text + "\") gave " + std::to_string(value) +
                    (expected ? ", the form says " + std::to_string(*expected) : ", the form refuses it"));
    } catch (const EConvertError&) {
        Require(!expected, "StrToInt(\"" + text + "\") refused a text of the documented form");
    }
}

void CheckStrToFloat(const std::string& text, char separator) {
    SetDecimalSeparator(separator);
    const std::optional<std::string> form = ReferenceFloatForm(text, separator);
    std::optional<double> nearest;
    bool tooSmall = false;
    if (form) {
        errno = 0;
        const double parsed = std::strtod(form->c_str(), nullptr);
        if (!(errno == ERANGE && std::isinf(parsed)))
            nearest = parsed;
        tooSmall = errno == ERANGE && std::fabs(parsed) < DBL_MIN;
    }
    try {
        const double value = StrToFloat(text);
        Require(std::isfinite(value), "StrToFloat(\"" + text + "\") gave " + Show(value));
        Require(nearest.has_value(), "StrToFloat(\"" + text + "\") accepted a text outside its form");
        Require(value == *nearest || (tooSmall && value == 0.0),
                "StrToFloat(\"" + text + "\") gave " + Show(value) + ", nearest is " + Show(*nearest));
    } catch (const EConvertError&) {
        Require(!nearest.has_value(), "StrToFloat(\"" + text + "\") refused " + Show(nearest.value_or(0)));
    }
}

// The spacing of doubles next to |v|: the reading's own rounding.
double Ulp(double v) {
    const double a = std::fabs(v);
    return std::nextafter(a, HUGE_VAL) - a;
}

// Whether `text` is of StrToFloat's form but its value lies beyond the
// doubles: the largest doubles, rounded to the digits shown, write such a text.
bool BeyondDoubles(const std::string& text) {
    const std::optional<std::string> form = ReferenceFloatForm(text, DecimalSeparator());
    if (!form)
        return false;
    errno = 0;
    const double parsed = std::strtod(form->c_str(), nullptr);
    return errno == ERANGE && std::isinf(parsed);
}

// The value `text` reads back as, checked against `value`; nullopt when the
// text is a number too large for a double.
std::optional<double> CheckReadsBack(const std::string& text, double value, double tolerance,
                                     const std::string& what) {
    Require(!ShowsNonFinite(text), what + " of " + Show(value) + " wrote \"" + text + "\"");
    double back = 0.0;
    try {
        back = StrToFloat(text);
    } catch (const EConvertError&) {
        Require(BeyondDoubles(text),
                what + " of " + Show(value) + " wrote \"" + text + "\", which does not read back");
        return std::nullopt;
    }
    Require(std::fabs(back - value) <= tolerance + 2 * Ulp(value),
            what + " of " + Show(value) + " wrote \"" + text + "\", read back as " + Show(back));
    Require(text[0] != '-' || back != 0.0,
            what + " of " + Show(value) + " wrote a signed zero \"" + text + "\"");
    return back;
}

void CheckFloatToStr(double value) {
    const std::string text = FloatToStr(value);
    if (!std::isfinite(value)) {
        const char* expected = std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
        Require(text == expected, "FloatToStr(" + Show(value) + ") wrote \"" + text + "\"");
        return;
    }
    const std::optional<double> back = CheckReadsBack(text, value, 5e-15 * std::fabs(value), "FloatToStr");
    if (!back)
        return;
    const std::string again = FloatToStr(*back);
    Require(again == text, "FloatToStr(" + Show(value) + ") wrote \"" + text + "\", then \"" + again + "\"");
}

void CheckFloatToStrF(double value, int format, int precision, int digits) {
    const auto tf = static_cast<TFloatFormat>(format);
    const std::string text = FloatToStrF(value, tf, precision, digits);
    const std::string what = "FloatToStrF(format " + std::to_string(format) + ", precision " +
                             std::to_string(precision) + ", digits " + std::to_string(digits) + ")";
    if (!std::isfinite(value)) {
        const char* expected = std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
        Require(text == expected, what + " of " + Show(value) + " wrote \"" + text + "\"");
        return;
    }
    const int shown = std::clamp(precision, 1, 18);
    double tolerance = std::pow(10.0, 1 - shown) * std::fabs(value);
    if (tf == ffFixed)
        tolerance = std::max(tolerance, std::pow(10.0, -std::clamp(digits, 0, 18)));
    CheckReadsBack(text, value, tolerance, what);
}

void CheckIntToStr(long long value) {
    const std::string text = IntToStr(value);
    const bool fits = value >= INT_MIN && value <= INT_MAX;
    try {
        const int back = StrToInt(text);
        Require(fits && back == value,
                "StrToInt(IntToStr(" + std::to_string(value) + ")) gave " + std::to_string(back));
    } catch (const EConvertError&) {
        Require(!fits, "StrToInt(IntToStr(" + std::to_string(value) + ")) refused \"" + text + "\"");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes in(data, size);
    const std::uint8_t mode = in.Byte();
    const char separator = mode & 1 ? '.' : ',';
    switch ((mode >> 1) % 4) {
    case 0: {
        const std::string text = in.Rest();
        CheckStrToInt(text);
        CheckStrToFloat(text, separator);
        break;
    }
    case 1:
        SetDecimalSeparator(separator);
        CheckFloatToStr(in.Double());
        break;
    case 2: {
        SetDecimalSeparator(separator);
        const double value = in.Double();
        const int format = in.Byte() % 3;
        const int precision = static_cast<std::int8_t>(in.Byte());
        const int digits = static_cast<std::int8_t>(in.Byte());
        CheckFloatToStrF(value, format, precision, digits);
        break;
    }
    default:
        CheckIntToStr(in.Raw<long long>());
        break;
    }
    return 0;
}
