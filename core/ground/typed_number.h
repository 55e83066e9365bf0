// Numbers as people type them into a face's fields and as scripts write them
// on a command line or in a link: with a point whatever the user's locale (a
// script's numbers must not change meaning with it), a decimal comma taken
// for the point where a person types, and a longitude with its hemisphere's
// letter. Every layer above reads and writes its numbers through these.
#pragma once

#include "base/hemisphere_letter.h"

#include <optional>
#include <string>
#include <string_view>

// A number as the options write it: C-locale form with a point, an optional
// sign, an optional exponent; nothing before or after it; finite.
std::optional<double> ParseOptionNumber(std::string_view text);

// A number as a person would have written it on the command line: the
// fewest significant digits that read back as the same number, but every
// digit of its whole part ("1e-07", "0.35", "30", "180"); a point whatever
// the locale.
std::string OptionNumber(double value);

// A number typed into a face's field (an error, a reference deviation, the
// site in decimal degrees): read as the options read theirs, once the blanks a
// browser's field trims around it are left out and a decimal comma is taken
// for the point.
std::optional<double> ReadTypedNumber(std::string_view text);

// A longitude typed into a face's field or given as a preset, read as
// ReadTypedNumber reads a number, signed or with its hemisphere's letter
// after the number or before it ("0.8W" is -0.8, "В 13" is 13); nullopt for
// no number, or a letter refused.
std::optional<double> ReadLongitudeDegrees(std::string_view text);

// The same with another reader of the number beside the letter.
std::optional<double> LongitudeByLetter(std::string_view text, std::optional<double> (*read)(std::string_view));

// Why a longitude written with a letter is refused (a letter that names no
// hemisphere, or E or W beside a sign).
std::string LongitudeLetterReason(const LongitudeWriting& writing);

// `text` with its ASCII capitals in lower case (keys and language codes are
// ASCII; a folding beyond it would let "ſ1" stand for "s1").
std::string AsciiLower(std::string text);
