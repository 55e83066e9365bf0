// The hemisphere letter of a longitude's text.
#include "base/hemisphere_letter.h"

#include <string_view>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// The length of the letter at the start of `s`: an ASCII letter (1 byte) or
// a Cyrillic one (2 bytes, U+0400..U+04FF); 0 when `s` starts with none.
std::size_t LetterAtStart(std::string_view s) {
    if (s.empty())
        return 0;
    const auto first = static_cast<unsigned char>(s[0]);
    if ((first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z'))
        return 1;
    if ((first == 0xD0 || first == 0xD1 || first == 0xD2 || first == 0xD3) && s.size() >= 2 &&
        (static_cast<unsigned char>(s[1]) & 0xC0) == 0x80)
        return 2;
    return 0;
}

// The same at the end of `s`.
std::size_t LetterAtEnd(std::string_view s) {
    if (s.empty())
        return 0;
    if (LetterAtStart(s.substr(s.size() - 1)) == 1)
        return 1;
    if (s.size() >= 2 && LetterAtStart(s.substr(s.size() - 2)) == 2)
        return 2;
    return 0;
}

HemisphereLetter LetterMeaning(std::string_view letter) {
    if (letter == "E" || letter == "e" || letter == "В" || letter == "в")
        return HemisphereLetter::East;
    if (letter == "W" || letter == "w" || letter == "З" || letter == "з")
        return HemisphereLetter::West;
    return HemisphereLetter::Other;
}

// The number beside the letter, its blanks and a degree sign before the
// letter left out ("19.2° E").
std::string_view NumberBeside(std::string_view rest) {
    rest = Trimmed(rest);
    constexpr std::string_view Degree = "°";
    if (rest.size() >= Degree.size() && rest.substr(rest.size() - Degree.size()) == Degree)
        rest = Trimmed(rest.substr(0, rest.size() - Degree.size()));
    return rest;
}

bool HasSign(std::string_view number) {
    return !number.empty() && (number.front() == '-' || number.front() == '+');
}

// An optional sign, digits and at most one separator, at least one digit.
bool IsPlainDecimal(std::string_view number) {
    if (HasSign(number))
        number.remove_prefix(1);
    int digits = 0;
    int separators = 0;
    for (const char c : number) {
        if (IsDigit(c))
            ++digits;
        else if (c == '.' || c == ',')
            ++separators;
        else
            return false;
    }
    return digits > 0 && separators <= 1;
}

} // namespace

LongitudeWriting ReadLongitudeLetter(const std::string& text) {
    const std::string_view s = Trimmed(text);
    std::string_view letter;
    std::string_view rest;
    if (const std::size_t length = LetterAtEnd(s); length != 0) {
        letter = s.substr(s.size() - length);
        rest = s.substr(0, s.size() - length);
    } else if (const std::size_t first = LetterAtStart(s); first != 0) {
        letter = s.substr(0, first);
        rest = s.substr(first);
    } else {
        return {HemisphereLetter::None, text, {}};
    }
    const std::string_view number = NumberBeside(rest);
    const HemisphereLetter meaning = LetterMeaning(letter);
    // A lone letter is a hemisphere waiting for its number; anything but a
    // plain number beside a letter is no longitude of this form.
    if (number.empty() ? meaning == HemisphereLetter::Other : !IsPlainDecimal(number))
        return {HemisphereLetter::None, text, {}};
    if (meaning != HemisphereLetter::Other && HasSign(number))
        return {HemisphereLetter::WithSign, std::string(number), std::string(letter)};
    return {meaning, std::string(number), std::string(letter)};
}
