// Reading the numbers people type and scripts write, and writing them back.
#include "core/ground/typed_number.h"

#include "base/text_catalogue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

// A number as a person would have written it on the command line: the
// fewest significant digits that read back as the same number, but every
// digit of its whole part ("1e-07", "0.35", "30", "180").
std::string OptionNumber(double value) {
    char text[40];
    const double magnitude = std::fabs(value);
    // Counts the digits before the point: log10(180) is about 2.26, so 180 has 3. Values below 1
    // count as 1, and so do infinities and NaN, whose logarithm could not be cast to int.
    const int wholeDigits = magnitude >= 1.0 && std::isfinite(value) ? static_cast<int>(std::log10(magnitude)) + 1 : 1;
    for (int precision = 1;; ++precision) {
        // The whole part's digits set the lowest precision: at 2 digits 180 would come out as
        // "1.8e+02", which also reads back equal, so the first pass already asks for 3 and gives
        // "180".
        const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general,
                                           std::max(precision, std::min(wholeDigits, 17)));
        double back = 0.0;
        std::from_chars(text, written.ptr, back);
        // Seventeen significant digits identify any double, so the loop ends there at the latest.
        // NaN never equals itself, so a value that is not finite leaves on the first pass.
        if (back == value || precision >= 17 || !std::isfinite(value))
            return std::string(text, written.ptr);
    }
}

std::optional<double> ParseOptionNumber(std::string_view text) {
    // from_chars takes a minus but no plus; a plus is as good a sign here.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // from_chars stops quietly at the first character it cannot use, so "12abc" is caught by `stop
    // != end`. It also accepts "inf" and "nan", which the finite check turns away.
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

namespace {

// The blanks a browser's field trims (ECMAScript's white space and line
// terminators), in UTF-8.
constexpr std::string_view Blanks[] = {
    "\t", "\n", "\v", "\f", "\r", " ", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003",
    "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F",
    "\u205F", "\u3000", "\uFEFF"};

// Returns the blank's length in bytes, as one may take up to three; 0 means none and ends the
// caller's loop.
std::size_t BlankAtStart(std::string_view text) {
    for (const std::string_view blank : Blanks) {
        if (text.substr(0, blank.size()) == blank)
            return blank.size();
    }
    return 0;
}

std::size_t BlankAtEnd(std::string_view text) {
    for (const std::string_view blank : Blanks) {
        // The size is compared first, because the unsigned subtraction would wrap round on a text
        // shorter than the blank.
        if (text.size() >= blank.size() && text.substr(text.size() - blank.size()) == blank)
            return blank.size();
    }
    return 0;
}

} // namespace

std::optional<double> LongitudeByLetter(std::string_view text, std::optional<double> (*read)(std::string_view)) {
    const LongitudeWriting writing = ReadLongitudeLetter(std::string(text));
    if (writing.letter == HemisphereLetter::None)
        return read(text);
    if (writing.letter == HemisphereLetter::Other || writing.letter == HemisphereLetter::WithSign)
        return std::nullopt;
    const std::optional<double> degrees = read(writing.number);
    // Subtracting from 0.0 instead of negating keeps "0W" at plain 0, not -0.
    if (degrees && writing.letter == HemisphereLetter::West)
        return 0.0 - *degrees;
    return degrees;
}

std::optional<double> ReadLongitudeDegrees(std::string_view text) {
    return LongitudeByLetter(text, ReadTypedNumber);
}

std::optional<double> ReadTypedNumber(std::string_view text) {
    while (const std::size_t blank = BlankAtStart(text))
        text.remove_prefix(blank);
    while (const std::size_t blank = BlankAtEnd(text))
        text.remove_suffix(blank);
    std::string written(text);
    // Only the first comma becomes a point: "12,5" reads as 12.5, while "1,234,5" becomes
    // "1.234,5" and is refused at the second comma.
    if (const std::size_t comma = written.find(','); comma != std::string::npos)
        written[comma] = '.';
    return ParseOptionNumber(written);
}

std::string LongitudeLetterReason(const LongitudeWriting& writing) {
    if (writing.letter == HemisphereLetter::WithSign)
        return FillText(TrText("helvarin", "у долготы и знак, и буква полушария %1: нужно что-то одно"),
                        {writing.written});
    return FillText(TrText("helvarin", "полушарие долготы - буква В или З (E или W), а не %1"), {writing.written});
}

std::string AsciiLower(std::string text) {
    // Bytes of multi-byte UTF-8 characters lie outside A to Z and pass unchanged, whatever the
    // locale.
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}
