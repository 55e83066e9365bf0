// A longitude written as satellites are listed: the number with the letter of
// its hemisphere after it or before it, in Latin or Cyrillic letters, either
// case, with or without a blank ("0.8W", "5 W", "0,8 з", "E 19.2", "13 В",
// "19.2°E"). East is positive, west negative: "0.8W" is -0.8.
#pragma once

#include <string>

enum class HemisphereLetter {
    None,     // no letter at either end of a plain number: read the text as it stands
    East,     // E, e, В, в
    West,     // W, w, З, з
    Other,    // a letter that names no hemisphere of a longitude
    WithSign, // E or W beside a signed number: east or west twice over
};

struct LongitudeWriting {
    HemisphereLetter letter = HemisphereLetter::None;
    // With a letter: the number without it (nor the blanks and a degree sign
    // beside it), possibly empty while the number is still being typed;
    // without one: the text as given.
    std::string number;
    // The letter as written, for the reason a text is refused.
    std::string written;
};

// The letter of a longitude's text. A letter counts only beside a plain
// decimal number (an optional sign, digits, one point or comma), so that
// "1e5", "0x1E" and words are left to the numbers' own reading; a lone E or W
// (nothing typed beside it yet) is a letter with an empty number.
LongitudeWriting ReadLongitudeLetter(const std::string& text);
