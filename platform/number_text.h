// Number <-> text conversions with one program-wide decimal separator.
//
// The windows read and write every number in the user's decimal convention
// (a comma in a Russian locale, a point in C). The separator is set once at
// start-up from the locale; tests set it explicitly. Pure C++: no Qt here, so
// the geometry can format the numbers of its diagnostic messages.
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
void SetDecimalSeparator(char separator);
char DecimalSeparator();

// General format, 15 significant digits (see FloatToStrF with ffGeneral, 15, 0).
std::string FloatToStr(double value);

// ffGeneral: shortest of fixed and scientific with `precision` significant
// digits, `digits` = minimum exponent digits. ffExponent: scientific with
// `precision` digits. ffFixed: `digits` decimals (scientific when the integer
// part needs more than `precision` digits).
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits);

// A finite double written with the current separator; EConvertError otherwise.
double StrToFloat(const std::string& text);

std::string IntToStr(long long value);

// A 32-bit decimal integer (or $1F / 0x1F hex); EConvertError otherwise.
int StrToInt(const std::string& text);
