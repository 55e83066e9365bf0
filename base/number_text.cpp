// Number <-> text conversions: exact digits, half-away rounding, one separator.
//
// Digits come from std::to_chars, which rounds the exact binary value half to
// even. The two rules differ only when the exact value lies precisely halfway
// between two candidates, which a little integer arithmetic on the double's
// binary mantissa and exponent detects; such a tie is then rounded away from
// zero by hand. Reading builds a C-locale text and hands it to std::from_chars.
#include "base/number_text.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <system_error>

namespace {

std::atomic<char> separatorSetting{','};

constexpr int kMaxPrecision = 18;
constexpr int kMaxFixedDecimals = 18;
constexpr int kMaxExponentDigits = 4;

// ---------------------------------------------------------------------------
// Exact ties

// |x| = mantissa * 2^exponent with an odd mantissa (or a zero one for zero).
struct BinaryValue {
    std::uint64_t mantissa;
    int exponent;
};

BinaryValue Decompose(double magnitude) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent = -1074;
    if (biased != 0) {
        mantissa |= std::uint64_t{1} << 52;
        exponent = biased - 1075;
    }
    if (mantissa == 0)
        return {0, 0};
    const int zeros = std::countr_zero(mantissa);
    return {mantissa >> zeros, exponent + zeros};
}

template <std::uint64_t Base, int Count> constexpr auto PowerTable() {
    std::array<std::uint64_t, Count> table{};
    table[0] = 1;
    for (int i = 1; i < Count; ++i)
        table[i] = table[i - 1] * Base;
    return table;
}

// Every digit count up to kMaxPrecision + 1 fits: 10^19 < 2^64. Powers of
// five beyond 5^22 exceed any 53-bit mantissa and so cannot divide one.
constexpr auto kPowersOf10 = PowerTable<10, kMaxPrecision + 2>();
constexpr auto kPowersOf5 = PowerTable<5, 23>();

// The exact decimal expansion of a double ends in the digit 5 exactly when its
// binary exponent is negative (m * 2^-k = m * 5^k / 10^k, m odd), or when it
// is an integer m * 2^k whose odd mantissa m holds more fives than k. In both
// cases the decimal significand is c = m * 5^k or m / 5^k. Rounding to n
// significant digits is a tie precisely when c has n + 1 digits.
bool TieAtSignificantDigits(const BinaryValue& binary, int n) {
    if (binary.mantissa == 0)
        return false;
    const std::uint64_t low = kPowersOf10[n];
    const std::uint64_t high = kPowersOf10[n + 1];
    if (binary.exponent < 0) {
        std::uint64_t significand = binary.mantissa;
        for (int i = 0; i < -binary.exponent; ++i) {
            if (significand >= high / 5)
                return false;
            significand *= 5;
        }
        return significand >= low;
    }
    if (binary.exponent + 1 >= static_cast<int>(kPowersOf5.size()) ||
        binary.mantissa % kPowersOf5[binary.exponent + 1] != 0)
        return false;
    const std::uint64_t significand = binary.mantissa / kPowersOf5[binary.exponent];
    return significand >= low && significand < high;
}

// Rounding to d decimals is a tie when the expansion's last digit, a 5, sits
// at the (d + 1)-th decimal; an integer's expansion has no decimals at all.
bool TieAtDecimals(const BinaryValue& binary, int decimals) {
    return binary.mantissa != 0 && binary.exponent == -decimals - 1;
}

// ---------------------------------------------------------------------------
// Rounded digits

// A decimal value d1.d2d3... * 10^exponent; no digits at all for zero.
struct DecimalDigits {
    char digit[48];
    int count = 0;
    int exponent = 0;
};

// Adds one unit in the last place; true when it carries out of the first digit.
bool IncrementLastDigit(DecimalDigits& d) {
    for (int i = d.count - 1; i >= 0; --i) {
        if (d.digit[i] != '9') {
            ++d.digit[i];
            return false;
        }
        d.digit[i] = '0';
    }
    return true;
}

// Rounds a tie away from zero: drops the final 5 and carries upward.
void RoundTieUp(DecimalDigits& d) {
    --d.count;
    if (IncrementLastDigit(d)) {
        // 99..9|5 became 00..0: the value is the next power of ten.
        d.digit[0] = '1';
        ++d.exponent;
    }
}

int ReadExponent(const char* first, const char* last) {
    int value = 0;
    std::from_chars(*first == '+' ? first + 1 : first, last, value);
    return value;
}

// |x| to n significant digits, trailing zeros included.
DecimalDigits RoundToSignificant(double magnitude, int n) {
    DecimalDigits d;
    const bool tie = TieAtSignificantDigits(Decompose(magnitude), n);
    char text[64];
    const auto end =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, tie ? n : n - 1)
            .ptr;
    const char* p = text;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            d.digit[d.count++] = *p;
    d.exponent = ReadExponent(p + 1, end);
    if (tie)
        RoundTieUp(d);
    return d;
}

// Drops leading zeros so that the first digit is significant.
void Normalize(DecimalDigits& d) {
    int zeros = 0;
    while (zeros < d.count && d.digit[zeros] == '0')
        ++zeros;
    std::copy(d.digit + zeros, d.digit + d.count, d.digit);
    d.count -= zeros;
    d.exponent -= zeros;
    if (d.count == 0)
        d.exponent = 0;
}

// |x| rounded at the given decimal; only for values below 10^kMaxPrecision.
DecimalDigits RoundToDecimals(double magnitude, int decimals) {
    DecimalDigits d;
    const bool tie = TieAtDecimals(Decompose(magnitude), decimals);
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::fixed,
                                   tie ? decimals + 1 : decimals)
                         .ptr;
    int integerDigits = 0;
    bool inFraction = false;
    for (const char* p = text; p != end; ++p) {
        if (*p == '.') {
            inFraction = true;
            continue;
        }
        d.digit[d.count++] = *p;
        integerDigits += inFraction ? 0 : 1;
    }
    d.exponent = integerDigits - 1;
    if (tie)
        RoundTieUp(d);
    Normalize(d);
    return d;
}

void TrimTrailingZeros(DecimalDigits& d) {
    while (d.count > 0 && d.digit[d.count - 1] == '0')
        --d.count;
    if (d.count == 0)
        d.exponent = 0;
}

// ---------------------------------------------------------------------------
// Writing

// The digit of weight 10^position, zero outside the digits held.
char DigitAt(const DecimalDigits& d, int position) {
    const int index = d.exponent - position;
    return index >= 0 && index < d.count ? d.digit[index] : '0';
}

// Plain notation with exactly `decimals` digits after the separator.
void AppendPlain(std::string& out, const DecimalDigits& d, int decimals) {
    for (int position = std::max(d.exponent, 0); position >= 0; --position)
        out += DigitAt(d, position);
    if (decimals > 0) {
        out += DecimalSeparator();
        for (int position = -1; position >= -decimals; --position)
            out += DigitAt(d, position);
    }
}

// Mantissa d1[,d2...] then "E", the exponent's sign and at least minDigits digits.
void AppendScientific(std::string& out, const DecimalDigits& d, int minDigits, bool plusSign) {
    out += d.digit[0];
    if (d.count > 1) {
        out += DecimalSeparator();
        out.append(d.digit + 1, d.digit + d.count);
    }
    out += 'E';
    if (d.exponent < 0)
        out += '-';
    else if (plusSign)
        out += '+';
    char text[8];
    const auto end = std::to_chars(text, text + sizeof text, std::abs(d.exponent)).ptr;
    out.append(std::max<std::ptrdiff_t>(minDigits - (end - text), 0), '0');
    out.append(text, end);
}

std::string NonFiniteText(double value) {
    if (std::isnan(value))
        return "NAN";
    return value > 0 ? "INF" : "-INF";
}

std::string SignText(double value) {
    return value < 0 ? "-" : "";
}

std::string FormatGeneral(double value, int precision, int exponentDigits) {
    if (value == 0)
        return "0";
    DecimalDigits d = RoundToSignificant(std::fabs(value), precision);
    TrimTrailingZeros(d);
    std::string out = SignText(value);
    // Decided on the rounded value: 9.99..95E14 that rounds to 1E15 is scientific.
    if (d.exponent >= precision || d.exponent < -5)
        AppendScientific(out, d, exponentDigits, false);
    else
        AppendPlain(out, d, std::max(d.count - 1 - d.exponent, 0));
    return out;
}

std::string FormatExponent(double value, int precision, int exponentDigits) {
    DecimalDigits d;
    if (value == 0) {
        d.count = precision;
        std::fill_n(d.digit, precision, '0');
    } else {
        d = RoundToSignificant(std::fabs(value), precision);
    }
    std::string out = SignText(value);
    AppendScientific(out, d, exponentDigits, true);
    return out;
}

std::string FormatFixed(double value, int precision, int decimals) {
    const double magnitude = std::fabs(value);
    DecimalDigits d;
    if (value != 0) {
        d = RoundToSignificant(magnitude, precision);
        if (d.exponent + 1 > precision)
            return FormatGeneral(value, precision, std::min(decimals, kMaxExponentDigits));
        // The precision-th digit lies left of the last decimal: it bounds the
        // rounding and the decimals after it are zeros. Otherwise round at the
        // last decimal itself.
        if (d.exponent + 1 + decimals < precision)
            d = RoundToDecimals(magnitude, decimals);
    }
    std::string out = d.count > 0 ? SignText(value) : "";
    AppendPlain(out, d, decimals);
    return out;
}

// ---------------------------------------------------------------------------
// Reading

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

[[noreturn]] void RefuseFloat(const std::string& text) {
    throw EConvertError("'" + text + "' is not a valid floating point value");
}

[[noreturn]] void RefuseInteger(const std::string& text) {
    throw EConvertError("'" + text + "' is not a valid integer value");
}

// The text between its surrounding blanks.
std::string_view TrimBlanks(std::string_view s, bool trailingToo) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (trailingToo && !s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Copies a run of digits; returns how many there were.
int CopyDigits(std::string_view s, std::size_t& pos, std::string& out) {
    const std::size_t start = pos;
    while (pos < s.size() && IsDigit(s[pos]))
        out += s[pos++];
    return static_cast<int>(pos - start);
}

// Checks the form of a number text and rewrites it for std::from_chars:
// "-" kept, "+" dropped (from_chars takes none), the separator as '.'.
// Empty when the form is wrong.
std::string ToCForm(std::string_view s, char separator) {
    std::string out;
    std::size_t pos = 0;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
        if (s[pos] == '-')
            out += '-';
        ++pos;
    }
    int mantissaDigits = CopyDigits(s, pos, out);
    if (pos < s.size() && s[pos] == separator) {
        out += '.';
        ++pos;
        mantissaDigits += CopyDigits(s, pos, out);
    }
    if (mantissaDigits == 0)
        return {};
    if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
        out += 'e';
        ++pos;
        if (pos < s.size() && (s[pos] == '+' || s[pos] == '-'))
            out += s[pos++];
        if (CopyDigits(s, pos, out) == 0)
            return {};
    }
    return pos == s.size() ? out : std::string{};
}

// Whether an out-of-range C-form number is too small (rather than too large):
// the decimal weight of its first nonzero digit plus its exponent is negative.
bool IsUnderflow(std::string_view c) {
    if (!c.empty() && c.front() == '-')
        c.remove_prefix(1);
    const std::size_t e = std::min(c.find('e'), c.size());
    const std::string_view mantissa = c.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_not_of("0.");
    if (first == std::string_view::npos)
        return true;
    long long weight = static_cast<long long>(point) - static_cast<long long>(first);
    weight += first < point ? -1 : 0;
    long long exponent = 0;
    if (e < c.size()) {
        std::string_view digits = c.substr(e + 1);
        const bool negative = digits.front() == '-';
        if (digits.front() == '+' || negative)
            digits.remove_prefix(1);
        for (char digit : digits)
            exponent = std::min(exponent * 10 + (digit - '0'), 1'000'000'000'000LL);
        exponent = negative ? -exponent : exponent;
    }
    return weight + exponent < 0;
}

} // namespace

void SetDecimalSeparator(char separator) {
    const bool ambiguous = IsDigit(separator) || separator == '+' || separator == '-' || separator == 'e' ||
                           separator == 'E' || IsBlank(separator) || separator == '\0';
    if (!ambiguous)
        separatorSetting.store(separator, std::memory_order_relaxed);
}

char DecimalSeparator() {
    return separatorSetting.load(std::memory_order_relaxed);
}

std::string FloatToStr(double value) {
    return FloatToStrF(value, ffGeneral, 15, 0);
}

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits) {
    if (!std::isfinite(value))
        return NonFiniteText(value);
    precision = std::clamp(precision, 1, kMaxPrecision);
    switch (format) {
    case ffExponent:
        return FormatExponent(value, precision, std::clamp(digits, 0, kMaxExponentDigits));
    case ffFixed:
        return FormatFixed(value, precision, std::clamp(digits, 0, kMaxFixedDecimals));
    case ffGeneral:
        break;
    }
    return FormatGeneral(value, precision, std::clamp(digits, 0, kMaxExponentDigits));
}

double StrToFloat(const std::string& text) {
    const std::string c = ToCForm(TrimBlanks(text, true), DecimalSeparator());
    if (c.empty())
        RefuseFloat(text);
    double value = 0;
    const auto [end, error] = std::from_chars(c.data(), c.data() + c.size(), value);
    if (error == std::errc::result_out_of_range && IsUnderflow(c))
        return c.front() == '-' ? -0.0 : 0.0;
    if (error != std::errc{} || end != c.data() + c.size() || !std::isfinite(value))
        RefuseFloat(text);
    return value;
}

std::string IntToStr(long long value) {
    char text[24];
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

int StrToInt(const std::string& text) {
    std::string_view s = TrimBlanks(text, false);
    const bool negative = !s.empty() && s.front() == '-';
    if (!s.empty() && (s.front() == '+' || negative))
        s.remove_prefix(1);
    int base = 10;
    if (!s.empty() && s.front() == '$') {
        s.remove_prefix(1);
        base = 16;
    } else if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        s.remove_prefix(2);
        base = 16;
    }
    // from_chars takes no sign of its own for an unsigned type, so a second
    // sign or a blank after the first one is refused here.
    unsigned long long magnitude = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), magnitude, base);
    const unsigned long long limit = negative ? 2147483648ULL : 2147483647ULL;
    if (s.empty() || error != std::errc{} || end != s.data() + s.size() || magnitude > limit)
        RefuseInteger(text);
    return negative ? static_cast<int>(-static_cast<long long>(magnitude)) : static_cast<int>(magnitude);
}
