// What the browser build's standard library lacks, filled in for the pure
// C++ of the program. Force-included before every source of the web build
// (web/CMakeLists.txt), never by the desktop build.
//
// Debian 12's emscripten (3.1.6) ships libc++ 13, which has no std::bit_cast
// and no floating-point std::to_chars / std::from_chars (both arrived in
// libc++ 14 and later). The number texts (base/number_text.cpp) are built
// on exactly those, so here they are, written over the C library: musl's
// printf prints the exact binary value correctly rounded, and its strtod reads
// correctly rounded, which is what the standard asks of to_chars with a
// precision and of from_chars. With a libc++ that has them (a newer
// emscripten) this header adds nothing.
//
// Deliberately missing: the shortest round-trip to_chars (no precision), whose
// choice of digits and of fixed or scientific form is not a printf format, and
// from_chars into a float, which through a double could round twice. A source
// that needs either fails to compile here instead of giving other digits.
#pragma once

#include <version>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>

namespace helvarin_compat {

inline std::to_chars_result PrintTo(char* first, char* last, const char* format, int precision,
                                    double value) {
    // Measure first: the text goes out only when it fits, as to_chars does.
    const int length = std::snprintf(nullptr, 0, format, precision, value);
    if (length < 0 || length > last - first)
        return {last, std::errc::value_too_large};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, precision, value);
    std::memcpy(first, text.data(), static_cast<std::size_t>(length));
    return {first + length, std::errc{}};
}

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

inline bool StartsWithNoCase(const char* first, const char* last, const char* word) {
    const std::size_t n = std::strlen(word);
    if (static_cast<std::size_t>(last - first) < n)
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        char c = first[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i])
            return false;
    }
    return true;
}

} // namespace helvarin_compat

_LIBCPP_BEGIN_NAMESPACE_STD

template <class To, class From,
          class = enable_if_t<sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
                              is_trivially_copyable_v<From>>>
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

// printf's %e / %f / %g / %a with the given precision (6 when negative).
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision) {
    if (precision < 0)
        precision = 6;
    const char* f = format == chars_format::scientific ? "%.*e"
                    : format == chars_format::fixed    ? "%.*f"
                    : format == chars_format::hex      ? "%.*a"
                                                       : "%.*g";
    return ::helvarin_compat::PrintTo(first, last, f, precision, value);
}

inline to_chars_result to_chars(char* first, char* last, float value, chars_format format, int precision) {
    return to_chars(first, last, static_cast<double>(value), format, precision);
}

// The decimal forms of from_chars: an optional '-', digits with an optional
// point (at least one digit), an exponent unless `format` is fixed (and
// required when it is scientific); "inf", "infinity" and "nan" in any case.
// No leading blank, no '+', no hexadecimal. Out of range means the value
// overflowed to infinity or underflowed to zero; subnormals are values.
// On any error `value` is left as it was.
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format format = chars_format::general) {
    using ::helvarin_compat::IsDigit;
    using ::helvarin_compat::StartsWithNoCase;
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative)
        ++p;
    if (StartsWithNoCase(p, last, "inf") || StartsWithNoCase(p, last, "nan")) {
        const bool nan = StartsWithNoCase(p, last, "nan");
        p += 3;
        if (!nan && StartsWithNoCase(p, last, "inity"))
            p += 5;
        if (nan && p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last &&
                   (IsDigit(*q) || (*q >= 'a' && *q <= 'z') || (*q >= 'A' && *q <= 'Z') || *q == '_'))
                ++q;
            if (q != last && *q == ')')
                p = q + 1;
        }
        const double v = nan ? std::nan("") : HUGE_VAL;
        value = negative ? -v : v;
        return {p, errc{}};
    }
    bool nonzeroDigit = false;
    int digits = 0;
    for (; p != last && IsDigit(*p); ++p, ++digits)
        nonzeroDigit = nonzeroDigit || *p != '0';
    if (p != last && *p == '.') {
        ++p;
        for (; p != last && IsDigit(*p); ++p, ++digits)
            nonzeroDigit = nonzeroDigit || *p != '0';
    }
    if (digits == 0)
        return {first, errc::invalid_argument};
    bool exponent = false;
    if (format != chars_format::fixed && p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-'))
            ++q;
        if (q != last && IsDigit(*q)) {
            while (q != last && IsDigit(*q))
                ++q;
            p = q;
            exponent = true;
        }
    }
    if (format == chars_format::scientific && !exponent)
        return {first, errc::invalid_argument};
    // strtod wants a terminated text; it reads exactly the form checked above.
    const std::string text(first, p);
    const double v = std::strtod(text.c_str(), nullptr);
    if (std::isinf(v) || (v == 0.0 && nonzeroDigit))
        return {p, errc::result_out_of_range};
    value = v;
    return {p, errc{}};
}

_LIBCPP_END_NAMESPACE_STD

#endif
