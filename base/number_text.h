// Number <-> text conversions with one program-wide decimal separator.
//
// The windows read and write every number in the user's decimal convention
// (a comma in a Russian locale, a point in C). The separator is set once at
// start-up from the locale; tests set it explicitly. Pure C++: no Qt here, so
// the geometry can format the numbers of its diagnostic messages.
//
// Nothing here depends on the C library's locale. Every function may be called
// from any thread; the separator is one atomic setting shared by all of them.
#pragma once

#include <stdexcept>
#include <string>

// Raised by StrToFloat / StrToInt for a text that is not a valid number.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum TFloatFormat { ffGeneral, ffExponent, ffFixed };

// The decimal separator used for reading and writing numbers (',' or '.').
// It starts as ','. A character that would make a number text ambiguous (a
// digit, a sign, 'e' / 'E', a blank or NUL) is refused: the separator stays.
void SetDecimalSeparator(char separator);
char DecimalSeparator();

// General format, 15 significant digits (see FloatToStrF with ffGeneral, 15, 0).
// 28.2 -> "28,2"; 0.0000099 -> "9,9E-6"; 1e15 -> "1E15"; 0 and -0 -> "0".
std::string FloatToStr(double value);

// Digits are always those of the exact binary value, rounded half away from
// zero (0.125 at two digits is "0,13", 2.675 at two decimals "2,67" since the
// double is a hair below 2.675). `precision` is clamped to 1..18.
//
// ffGeneral: `precision` significant digits, trailing zeros and a bare
//   separator dropped. Fixed notation unless the rounded value is below
//   0.00001 or needs more than `precision` integer digits; then scientific:
//   mantissa, "E", "-" for a negative exponent only, the exponent padded with
//   zeros to at least `digits` (0..4) digits: (1234567, 6, 1) -> "1,23457E6".
// ffExponent: always scientific, exactly `precision` mantissa digits (zeros
//   kept), the exponent always signed and padded to `digits` (0..4) digits:
//   (123.456, 4, 2) -> "1,235E+02".
// ffFixed: exactly `digits` (0..18) decimals. The value is rounded at that
//   decimal, but no finer than its `precision`-th significant digit; decimals
//   beyond the precision come out as zeros: (345.6789, 5, 3) -> "345,680",
//   (0.3, 4, 2) -> "0,30". When the rounded value has more than `precision`
//   integer digits the result is that of ffGeneral with the same arguments.
//   A value that rounds to zero has no minus sign.
// Non-finite values give "NAN", "INF" and "-INF" in every format.
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits);

// A finite double written with the current separator; EConvertError otherwise.
// Form: blanks (spaces, tabs), an optional sign, digits with at most one
// separator (digits may be missing on one side of it: "5," and ",5" are 5 and
// 0.5), an optional exponent ("e" or "E", optional sign, digits), blanks.
// Anything else is refused: an empty text, a lone sign, the other separator,
// thousands separators, inner blanks, trailing junk, "NAN" / "INF", and a
// value too large for a double. A value too small for one reads as zero.
// The result is the double nearest to the exact decimal value.
double StrToFloat(const std::string& text);

std::string IntToStr(long long value);

// A 32-bit integer; EConvertError otherwise. Form: leading blanks (spaces,
// tabs), an optional sign, then decimal digits or hexadecimal ones after "$",
// "0x" or "0X" ("-$1F" is -31). Nothing may follow, not even a blank. The
// value itself must lie in -2147483648..2147483647, hexadecimal ones too
// ("$FFFFFFFF" is refused, not read as -1).
int StrToInt(const std::string& text);
