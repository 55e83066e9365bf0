/*
 * Turns orbital elements typed or pasted as text into ElementSet values, from two-line sets or
 * from OMM messages in JSON, XML or CSV. ReadElementSets picks one reader from the first
 * characters or lines. The two-line reader cuts fixed columns itself, while the three OMM readers
 * reduce each message to a map of field names and texts that FromOmmFields checks and converts, so
 * their ranges and required fields agree. Reading is all or nothing: the first fault returns a
 * refusal with no sets, even when earlier sets were good. Line numbers and set indexes in refusals
 * count from 1, and 0 means that none applies.
 */
#include "core/engines/element_sets.h"

#include "base/calendar.h"
#include "core/ground/json.h"
#include "core/ground/typed_number.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>

namespace {

using Fields = std::map<std::string, std::string>;

// Builds a reading that holds a refusal and an empty list of sets. Callers return it at once, so
// sets gathered before the fault are dropped with their local reading.
ElementsReading Refused(ElementsFormat format, ElementsRefusalReason reason, std::size_t line = 0,
                        std::string field = {}, std::size_t index = 0) {
    ElementsReading reading;
    reading.format = format;
    reading.refusal = ElementsRefusal{reason, line, std::move(field), index};
    return reading;
}

// Returns a view into the caller's text, so it lives no longer than that text. The cast to
// unsigned char is needed because isspace is undefined for negative values, which bytes of UTF-8
// letters have where char is signed.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

// The text's lines without their line ends, a byte-order mark left out.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // The bound is inclusive so that a text ending in a line break yields one last empty line, and
    // an empty text yields one empty line. Without a final break, start becomes size + 1 and the
    // loop ends.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Accepts digits with blanks around them and nothing else. Since from_chars reads an unsigned type
// here, a sign is refused, as are an overflow and trailing characters: " 42 " gives 42, while
// "+42" and "42a" give nothing. Callers that must not accept blanks have to check for them
// separately.
std::optional<std::uint64_t> ParseWhole(std::string_view text) {
    text = Trim(text);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ParseNumber(std::string_view text) {
    return ParseOptionNumber(Trim(text));
}

// ----- two-line element sets ---------------------------------------------

constexpr std::size_t TwoLineLength = 69;

// The catalogue number of columns 3-7: five digits, or the "Alpha-5" form
// whose first letter (A-Z without I and O) stands for 10..33 ten-thousands.
std::optional<std::uint64_t> TwoLineCatalogueNumber(std::string_view field) {
    if (field.size() != 5) {
        return std::nullopt;
    }
    const char first = field.front();
    if (first >= 'A' && first <= 'Z' && first != 'I' && first != 'O') {
        // The two skipped letters close the gaps they leave in the count: A gives 10, H gives 17,
        // J gives 19 - 1 = 18, P gives 25 - 2 = 23 and Z gives 35 - 2 = 33. So "J1234" is 18 *
        // 10000 + 1234 = 181234.
        int lead = first - 'A' + 10;
        if (first > 'I') {
            --lead;
        }
        if (first > 'O') {
            --lead;
        }
        const auto rest = ParseWhole(field.substr(1));
        // ParseWhole trims blanks, so "A 123" would pass it as 123. The digit test keeps the four
        // places after the letter strictly filled.
        if (!rest || field.substr(1).find_first_not_of("0123456789") != std::string_view::npos) {
            return std::nullopt;
        }
        return static_cast<std::uint64_t>(lead) * 10000u + *rest;
    }
    // Blanks are let through here for numbers padded to five places. A blank between digits still
    // fails, because ParseWhole trims only the ends.
    if (field.find_first_not_of(" 0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    return ParseWhole(field);
}

// A field with an assumed point before its digits and a power of ten after
// them: " 12345-3" is 0.12345e-3.
std::optional<double> ParseAssumedPoint(std::string_view field) {
    field = Trim(field);
    // A blank field counts as zero and not as a fault, so a set that leaves these columns empty is
    // still read.
    if (field.empty()) {
        return 0.0;
    }
    std::string mantissa;
    std::size_t at = 0;
    if (field[at] == '-' || field[at] == '+') {
        if (field[at] == '-') {
            mantissa += '-';
        }
        ++at;
    }
    // The search starts after the mantissa's own sign, otherwise the minus of "-11606-4" would be
    // taken for the exponent's. That field becomes "-0.11606e-4", which is -0.000011606.
    const std::size_t digits = field.find_first_of("+-", at);
    if (digits == std::string_view::npos) {
        // With no second sign there is no exponent, and the digits are simply the fraction:
        // "12345" becomes 0.12345.
        mantissa += "0." + std::string(field.substr(at));
        return ParseNumber(mantissa);
    }
    mantissa += "0." + std::string(field.substr(at, digits - at)) + "e" + std::string(field.substr(digits));
    return ParseNumber(mantissa);
}

// Whether a line reads as one of OMM's formats rather than as a name.
bool LooksLikeAnotherFormat(std::string_view line) {
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty()) {
        return false;
    }
    const char first = trimmed.front();
    return first == '<' || first == '{' || first == '[' || trimmed.find("OBJECT_NAME") != std::string_view::npos ||
           trimmed.find("NORAD_CAT_ID") != std::string_view::npos ||
           trimmed.find("MEAN_MOTION") != std::string_view::npos;
}

// Tests the start of the line as it stands, without trimming, since the columns are counted from
// its first character. An indented element line is therefore not recognised as one.
bool IsFirstLine(std::string_view line) {
    return line.size() >= 2 && line[0] == '1' && line[1] == ' ';
}

bool IsSecondLine(std::string_view line) {
    return line.size() >= 2 && line[0] == '2' && line[1] == ' ';
}

struct Column {
    std::size_t from; // 1-based, as the format counts
    std::size_t to;
    const char* name;
};

std::string_view ColumnOf(std::string_view line, const Column& column) {
    // Both ends are inclusive: columns 3 to 7 become substr(2, 5). substr throws when the start
    // lies past the end of the line, so lines must have passed CheckTwoLine, which fixes their
    // length at 69, before they get here.
    return line.substr(column.from - 1, column.to - column.from + 1);
}

// The line checked for its length and checksum; nothing when it passes.
std::optional<ElementsRefusalReason> CheckTwoLine(std::string_view& line) {
    // Blanks after the checksum are cut from the caller's view as well, since the line is passed
    // by reference. Blanks at the front are kept, because dropping them would shift every column.
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) {
        line.remove_suffix(1);
    }
    if (line.size() != TwoLineLength) {
        return ElementsRefusalReason::LineLength;
    }
    const char last = line[TwoLineLength - 1];
    // The digit test comes first so that a letter or blank in column 69 is refused and not
    // compared as a number.
    if (last < '0' || last > '9' || last - '0' != TwoLineChecksum(line)) {
        return ElementsRefusalReason::Checksum;
    }
    return std::nullopt;
}

// Walks the lines as a small state machine: an optional name line is held in pendingName until a
// first line follows, and the line right after that must be the second line. Blank lines may stand
// between sets or after a name, but not between the two element lines.
ElementsReading ReadTwoLine(std::string_view text) {
    const std::vector<std::string_view> lines = Lines(text);
    ElementsReading reading;
    reading.format = ElementsFormat::TwoLine;
    std::string pendingName;
    // Zero means that no name is waiting, which works because line numbers start at 1. The number
    // is kept so that a name without elements can be reported at its own line.
    std::size_t pendingNameLine = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        const std::size_t lineNumber = i + 1;
        if (Trim(line).empty()) {
            continue;
        }
        // A set's second line is consumed together with its first, so one met here has no first
        // line before it.
        if (IsSecondLine(line)) {
            return Refused(ElementsFormat::TwoLine, ElementsRefusalReason::StrayLine, lineNumber);
        }
        if (!IsFirstLine(line)) {
            if (LooksLikeAnotherFormat(line)) {
                return Refused(ElementsFormat::TwoLine, ElementsRefusalReason::MixedFormats, lineNumber);
            }
            if (pendingNameLine != 0) {
                // Two names in a row: the first names nothing.
                return Refused(ElementsFormat::TwoLine, ElementsRefusalReason::StrayLine, pendingNameLine);
            }
            std::string_view name = Trim(line);
            if (name.size() >= 2 && name[0] == '0' && name[1] == ' ') {
                name = Trim(name.substr(2));
            }
            pendingName = std::string(name);
            pendingNameLine = lineNumber;
            continue;
        }
        // The set being read is counted from 1. Each earlier set was either stored or ended the
        // reading, so the number stored plus one is its place in the text.
        const std::size_t index = reading.sets.size() + 1;
        if (auto fault = CheckTwoLine(line)) {
            return Refused(ElementsFormat::TwoLine, *fault, lineNumber, {}, index);
        }
        // The bound is tested first, since a text may end with a first line.
        if (i + 1 >= lines.size() || !IsSecondLine(lines[i + 1])) {
            return Refused(ElementsFormat::TwoLine, ElementsRefusalReason::MissingSecondLine, lineNumber, {}, index);
        }
        std::string_view second = lines[i + 1];
        if (auto fault = CheckTwoLine(second)) {
            return Refused(ElementsFormat::TwoLine, *fault, lineNumber + 1, {}, index);
        }

        ElementSet set;
        set.name = pendingName;
        auto bad = [&](std::size_t at, const char* field) {
            return Refused(ElementsFormat::TwoLine, ElementsRefusalReason::BadField, at, field, index);
        };
        constexpr Column catalogue{3, 7, "catalogue number"};
        const auto number = TwoLineCatalogueNumber(ColumnOf(line, catalogue));
        if (!number) {
            return bad(lineNumber, catalogue.name);
        }
        const auto secondNumber = TwoLineCatalogueNumber(ColumnOf(second, catalogue));
        if (!secondNumber) {
            return bad(lineNumber + 1, catalogue.name);
        }
        // Numbers are compared and not the column texts, so a difference in padding between the
        // two lines does not count as a mismatch.
        if (*secondNumber != *number) {
            return Refused(ElementsFormat::TwoLine, ElementsRefusalReason::CatalogueMismatch, lineNumber + 1,
                           catalogue.name, index);
        }
        set.catalogueNumber = *number;
        // The column name is left empty because this field is copied without a check, so no
        // refusal ever quotes it.
        set.internationalDesignator = std::string(Trim(ColumnOf(line, {10, 17, ""})));

        // The epoch: a two-digit year (57..99 the 1900s) and the day of the
        // year with its fraction.
        constexpr Column year{19, 20, "epoch year"};
        constexpr Column day{21, 32, "epoch day"};
        const auto yy = ParseWhole(ColumnOf(line, year));
        // ParseWhole would read " 8" as 8, so a blank in the two columns is refused explicitly.
        // Both digits are needed to place the year in its century.
        if (!yy || ColumnOf(line, year).find(' ') != std::string_view::npos) {
            return bad(lineNumber, year.name);
        }
        // The split falls at 57: 56 becomes 2056, while 57 becomes 1957.
        const int fullYear = static_cast<int>(*yy) + (*yy < 57 ? 2000 : 1900);
        const auto dayOfYear = ParseNumber(ColumnOf(line, day));
        // Day 1.0 is the start of January 1, so the last valid moment lies just below 366 in an
        // ordinary year and just below 367 in a leap year. The upper end is exclusive because it
        // already belongs to the next year.
        if (!dayOfYear || *dayOfYear < 1.0 || *dayOfYear >= 1.0 + (IsLeapYear(fullYear) ? 366 : 365)) {
            return bad(lineNumber, day.name);
        }
        // Day counting starts at 1, so one is subtracted: day 1.5 adds 0.5 to January 1, which is
        // noon.
        set.elements.epochUnixDays =
            static_cast<double>(DaysFromCivil(CalendarDate{fullYear, 1, 1})) + (*dayOfYear - 1.0);

        constexpr Column ndot{34, 43, "mean motion's first derivative"};
        constexpr Column nddot{45, 52, "mean motion's second derivative"};
        constexpr Column bstar{54, 61, "drag term"};
        const auto ndotValue = ParseNumber(ColumnOf(line, ndot));
        if (!ndotValue) {
            return bad(lineNumber, ndot.name);
        }
        const auto nddotValue = ParseAssumedPoint(ColumnOf(line, nddot));
        if (!nddotValue) {
            return bad(lineNumber, nddot.name);
        }
        const auto bstarValue = ParseAssumedPoint(ColumnOf(line, bstar));
        if (!bstarValue) {
            return bad(lineNumber, bstar.name);
        }
        // The values are stored as the columns give them, with no factor applied.
        set.meanMotionDotRevPerDay2 = *ndotValue;
        set.meanMotionDdotRevPerDay3 = *nddotValue;
        set.elements.bstar = *bstarValue;

        // One row for each angle of the second line. The pointer leads into the local set, so the
        // table must be used before that set is moved into the reading.
        struct Angle {
            Column column;
            double* into;
            double limit;
        };
        const Angle angles[] = {
            {{9, 16, "inclination"}, &set.elements.inclinationDeg, 180.0},
            {{18, 25, "ascending node"}, &set.elements.ascendingNodeDeg, 360.0},
            {{35, 42, "argument of perigee"}, &set.elements.argumentOfPerigeeDeg, 360.0},
            {{44, 51, "mean anomaly"}, &set.elements.meanAnomalyDeg, 360.0},
        };
        for (const Angle& angle : angles) {
            const auto value = ParseNumber(ColumnOf(second, angle.column));
            // The limits themselves are allowed, so 360.0 passes and is stored unchanged, not
            // wrapped to 0.
            if (!value || *value < 0.0 || *value > angle.limit) {
                return bad(lineNumber + 1, angle.column.name);
            }
            *angle.into = *value;
        }
        constexpr Column eccentricity{27, 33, "eccentricity"};
        const std::string_view eccentricityDigits = ColumnOf(second, eccentricity);
        // The format leaves out the leading "0.", so "0006703" is 0.0006703. The digit test below
        // refuses blanks, signs and exponents, and with digits alone after the point the value
        // stays below 1.
        const auto eccentricityValue = ParseNumber("0." + std::string(eccentricityDigits));
        if (!eccentricityValue || eccentricityDigits.find_first_not_of("0123456789") != std::string_view::npos) {
            return bad(lineNumber + 1, eccentricity.name);
        }
        set.elements.eccentricity = *eccentricityValue;
        constexpr Column meanMotion{53, 63, "mean motion"};
        const auto meanMotionValue = ParseNumber(ColumnOf(second, meanMotion));
        // Zero is refused as well as negative values, since a mean motion of zero would describe
        // no orbit with a period.
        if (!meanMotionValue || *meanMotionValue <= 0.0) {
            return bad(lineNumber + 1, meanMotion.name);
        }
        set.elements.meanMotionRevPerDay = *meanMotionValue;

        reading.sets.push_back(std::move(set));
        // The name belongs to this set alone. Without the reset the next set would inherit it, and
        // the check after the loop would report a stray line.
        pendingName.clear();
        pendingNameLine = 0;
        // Steps over the second line, which would otherwise be met as a stray line in the next
        // round.
        ++i;
    }
    // A name at the very end has no elements after it.
    if (pendingNameLine != 0) {
        return Refused(ElementsFormat::TwoLine, ElementsRefusalReason::StrayLine, pendingNameLine);
    }
    if (reading.sets.empty()) {
        return Refused(ElementsFormat::TwoLine, ElementsRefusalReason::Empty);
    }
    return reading;
}

// ----- OMM: the fields of one message, whatever its format ---------------

// One message's fields as an element set, or why not. `line` is where the
// message stands in its text, for the refusal.
ElementsReading FromOmmFields(const Fields& fields, ElementsFormat format, std::size_t line, std::size_t index,
                              ElementSet& set) {
    // A field that is present but blank is treated like an absent one. A blank required field is
    // thus reported as missing and not as bad, and a blank optional one leaves the set's own
    // default in place.
    auto find = [&](const char* name) -> const std::string* {
        const auto it = fields.find(name);
        return it == fields.end() || Trim(it->second).empty() ? nullptr : &it->second;
    };
    auto missing = [&](const char* name) {
        return Refused(format, ElementsRefusalReason::MissingField, line, name, index);
    };
    auto bad = [&](const char* name) { return Refused(format, ElementsRefusalReason::BadField, line, name, index); };

    if (const std::string* name = find("OBJECT_NAME")) {
        set.name = std::string(Trim(*name));
    }
    if (const std::string* id = find("OBJECT_ID")) {
        set.internationalDesignator = std::string(Trim(*id));
    }
    const std::string* catalogue = find("NORAD_CAT_ID");
    if (!catalogue) {
        return missing("NORAD_CAT_ID");
    }
    const auto number = ParseWhole(*catalogue);
    if (!number) {
        return bad("NORAD_CAT_ID");
    }
    set.catalogueNumber = *number;
    const std::string* epoch = find("EPOCH");
    if (!epoch) {
        return missing("EPOCH");
    }
    const auto epochDays = ParseOmmEpoch(Trim(*epoch));
    if (!epochDays) {
        return bad("EPOCH");
    }
    set.elements.epochUnixDays = *epochDays;

    // One row for each numeric field, with an inclusive range and whether it must be present. Rows
    // are checked in table order, so with several faults the first row's is the one reported.
    struct Number {
        const char* name;
        double* into;
        double low;
        double high;
        bool required;
    };
    const Number numbers[] = {
        {"MEAN_MOTION", &set.elements.meanMotionRevPerDay, 0.0, 1.0e3, true},
        {"ECCENTRICITY", &set.elements.eccentricity, 0.0, 1.0, true},
        {"INCLINATION", &set.elements.inclinationDeg, 0.0, 180.0, true},
        {"RA_OF_ASC_NODE", &set.elements.ascendingNodeDeg, -360.0, 360.0, true},
        {"ARG_OF_PERICENTER", &set.elements.argumentOfPerigeeDeg, -360.0, 360.0, true},
        {"MEAN_ANOMALY", &set.elements.meanAnomalyDeg, -360.0, 360.0, true},
        {"BSTAR", &set.elements.bstar, -1.0e3, 1.0e3, false},
        {"MEAN_MOTION_DOT", &set.meanMotionDotRevPerDay2, -1.0e3, 1.0e3, false},
        {"MEAN_MOTION_DDOT", &set.meanMotionDdotRevPerDay3, -1.0e3, 1.0e3, false},
    };
    for (const Number& n : numbers) {
        const std::string* text = find(n.name);
        if (!text) {
            if (n.required) {
                return missing(n.name);
            }
            continue;
        }
        const auto value = ParseNumber(*text);
        if (!value || *value < n.low || *value > n.high) {
            return bad(n.name);
        }
        *n.into = *value;
    }
    // The table's ranges include their ends, so a mean motion of exactly 0 and an eccentricity of
    // exactly 1 get past it and are refused here.
    if (set.elements.meanMotionRevPerDay <= 0.0) {
        return bad("MEAN_MOTION");
    }
    if (set.elements.eccentricity >= 1.0) {
        return bad("ECCENTRICITY");
    }
    // An empty reading has no refusal, which is how the callers recognise success. They take the
    // values from set, and drop it when a refusal comes back, since it may be half filled.
    return {};
}

// ----- OMM in JSON --------------------------------------------------------

ElementsReading ReadOmmJson(std::string_view text) {
    const std::optional<Json> value = Json::Parse(text);
    if (!value) {
        return Refused(ElementsFormat::OmmJson, ElementsRefusalReason::NotJson);
    }
    // Pointers into the parsed value, which outlives the loop below. They let a single object and
    // an array of objects go through the same path without copying.
    std::vector<const Json*> messages;
    if (value->IsObject()) {
        messages.push_back(&*value);
    } else if (value->IsArray()) {
        for (const Json& item : value->AsArray()) {
            messages.push_back(&item);
        }
    } else {
        return Refused(ElementsFormat::OmmJson, ElementsRefusalReason::UnknownFormat);
    }
    ElementsReading reading;
    reading.format = ElementsFormat::OmmJson;
    for (const Json* message : messages) {
        const std::size_t index = reading.sets.size() + 1;
        if (!message->IsObject()) {
            return Refused(ElementsFormat::OmmJson, ElementsRefusalReason::UnknownFormat, 0, {}, index);
        }
        // Numbers (CelesTrak) and strings of numbers (Space-Track) alike.
        Fields fields;
        for (const auto& [key, member] : message->AsObject()) {
            if (member.IsString()) {
                fields[key] = member.AsString();
            } else if (member.IsNumber()) {
                // Numbers are written back to text so that FromOmmFields applies the same parsing
                // and ranges whichever form the source uses.
                fields[key] = JsonNumber(member.AsNumber());
            } else if (!member.IsNull()) {
                // An array or object where a value belongs: read as no number.
                static const std::string notAValue(1, '?');
                fields.insert_or_assign(key, notAValue);
            }
        }
        ElementSet set;
        // The line is given as 0 because the parsed JSON is walked by value and not by position.
        // The index alone tells which message is at fault.
        ElementsReading fault = FromOmmFields(fields, ElementsFormat::OmmJson, 0, index, set);
        if (fault.refusal) {
            return fault;
        }
        reading.sets.push_back(std::move(set));
    }
    if (reading.sets.empty()) {
        return Refused(ElementsFormat::OmmJson, ElementsRefusalReason::Empty);
    }
    return reading;
}

// ----- OMM in XML ---------------------------------------------------------

// The few entities an OMM's texts carry, and numeric references.
std::optional<std::string> XmlText(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        const std::size_t end = text.find(';', i);
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view entity = text.substr(i + 1, end - i - 1);
        if (entity == "amp") {
            out += '&';
        } else if (entity == "lt") {
            out += '<';
        } else if (entity == "gt") {
            out += '>';
        } else if (entity == "quot") {
            out += '"';
        } else if (entity == "apos") {
            out += '\'';
        } else if (entity.size() > 1 && entity[0] == '#') {
            // Reads "#176" as decimal and "#xB0" as hexadecimal; only a small x marks the latter.
            // The whole entity must be digits, and zero or a value above U+10FFFF is refused.
            unsigned long code = 0;
            const bool hex = entity[1] == 'x';
            const std::string_view digits = entity.substr(hex ? 2 : 1);
            const auto [stop, error] =
                std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
            if (digits.empty() || error != std::errc() || stop != digits.data() + digits.size() || code == 0 ||
                code > 0x10FFFF) {
                return std::nullopt;
            }
            // UTF-8.
            if (code < 0x80) {
                out += static_cast<char>(code);
            } else if (code < 0x800) {
                // For "&#xB0;" the code is 0xB0: the upper bits give 0xC0 | 2 = 0xC2 and the lower
                // six give 0x80 | 0x30 = 0xB0, the two bytes of the degree sign.
                out += static_cast<char>(0xC0 | (code >> 6));
                out += static_cast<char>(0x80 | (code & 0x3F));
            } else if (code < 0x10000) {
                out += static_cast<char>(0xE0 | (code >> 12));
                out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (code & 0x3F));
            } else {
                out += static_cast<char>(0xF0 | (code >> 18));
                out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
                out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (code & 0x3F));
            }
        } else {
            return std::nullopt;
        }
        // Leaves i on the semicolon, and the loop's own step moves past it.
        i = end;
    }
    return out;
}

// A tag's local name (a namespace's prefix left out).
std::string_view LocalName(std::string_view name) {
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Scans tag by tag without building a tree. The stack of open names checks the nesting, and each
// element's text is filed under its local name in one flat map for the current omm element. Where
// the element sits inside the message is not considered, and attributes are ignored.
ElementsReading ReadOmmXml(std::string_view text) {
    ElementsReading reading;
    reading.format = ElementsFormat::OmmXml;
    std::vector<std::string> open; // the elements open at this point
    std::size_t line = 1;
    std::size_t at = 0;
    std::size_t messageLine = 0;
    bool inMessage = false;
    bool seenRoot = false;
    Fields fields;
    std::string pendingText;
    // Moves the line count forward to a position, counting each line break once. It has to run
    // before notXml is called, because the refusal takes whatever line stands at that moment.
    auto lineAt = [&](std::size_t to) {
        for (; at < to; ++at) {
            if (text[at] == '\n') {
                ++line;
            }
        }
    };
    auto notXml = [&]() { return Refused(ElementsFormat::OmmXml, ElementsRefusalReason::NotXml, line); };
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t lt = text.find('<', pos);
        const std::string_view between = text.substr(pos, (lt == std::string_view::npos ? text.size() : lt) - pos);
        if (open.empty() && !Trim(between).empty()) {
            lineAt(pos);
            return notXml(); // text outside the document's element
        }
        // Appended rather than assigned, because comments and processing instructions do not clear
        // it: "12<!-- x -->34" gives the text "1234".
        pendingText += std::string(between);
        if (lt == std::string_view::npos) {
            break;
        }
        lineAt(lt);
        if (text.compare(lt, 4, "<!--") == 0) {
            const std::size_t end = text.find("-->", lt + 4);
            if (end == std::string_view::npos) {
                return notXml();
            }
            pos = end + 3;
            continue;
        }
        if (text.compare(lt, 2, "<?") == 0 || text.compare(lt, 2, "<!") == 0) {
            const std::size_t end = text.find('>', lt);
            // Inside an element only "<?" is skipped. A "<!" there, such as a CDATA section,
            // refuses the text, while a DOCTYPE before the root passes.
            if (end == std::string_view::npos || (!open.empty() && text.compare(lt, 2, "<?") != 0)) {
                return notXml();
            }
            pos = end + 1;
            continue;
        }
        const std::size_t gt = text.find('>', lt);
        if (gt == std::string_view::npos) {
            return notXml();
        }
        std::string_view tag = text.substr(lt + 1, gt - lt - 1);
        const bool closing = !tag.empty() && tag.front() == '/';
        if (closing) {
            tag.remove_prefix(1);
        }
        // "</>" is neither: its one slash is the closing one.
        const bool selfClosing = !closing && !tag.empty() && tag.back() == '/';
        if (selfClosing) {
            tag.remove_suffix(1);
        }
        const std::size_t nameEnd = tag.find_first_of(" \t\r\n");
        const std::string name(Trim(tag.substr(0, nameEnd)));
        // A second "<" inside the tag means that its closing ">" was missing, as in "<a <b>".
        if (name.empty() || tag.find('<') != std::string_view::npos) {
            return notXml();
        }
        const std::string local(LocalName(name));
        if (closing) {
            // The full name is compared, prefix included, so "ndm:omm" must be closed by "ndm:omm"
            // even though only "omm" matters for its meaning.
            if (open.empty() || open.back() != name) {
                return notXml();
            }
            open.pop_back();
            if (inMessage && local != "omm") {
                const auto value = XmlText(pendingText);
                if (!value) {
                    return notXml();
                }
                // An element that only holds others has nothing but blanks since its last child's
                // tag, so it adds no field. An empty element is left out the same way and later
                // counts as missing.
                if (!Trim(*value).empty()) {
                    fields[local] = *value;
                }
            }
            if (inMessage && local == "omm") {
                ElementSet set;
                const std::size_t index = reading.sets.size() + 1;
                ElementsReading fault = FromOmmFields(fields, ElementsFormat::OmmXml, messageLine, index, set);
                if (fault.refusal) {
                    return fault;
                }
                reading.sets.push_back(std::move(set));
                inMessage = false;
                fields.clear();
            }
        } else {
            if (open.empty() && seenRoot) {
                return notXml(); // a second document's element
            }
            seenRoot = true;
            if (local == "omm") {
                // Messages cannot be nested: the inner one would wipe the fields already gathered
                // for the outer one.
                if (inMessage) {
                    return notXml();
                }
                inMessage = true;
                messageLine = line;
                fields.clear();
            }
            if (!selfClosing) {
                open.push_back(name);
            }
        }
        // Each tag starts the text afresh, so a closing tag sees only what came after the tag
        // before it.
        pendingText.clear();
        pos = gt + 1;
    }
    lineAt(text.size());
    // Catches a text that breaks off with elements still open, and one that holds only comments or
    // declarations.
    if (!open.empty() || !seenRoot) {
        return notXml();
    }
    if (reading.sets.empty()) {
        return Refused(ElementsFormat::OmmXml, ElementsRefusalReason::Empty);
    }
    return reading;
}

// ----- OMM in CSV ---------------------------------------------------------

// One record's fields; a quoted field may hold commas, doubled quotes and
// line breaks. `pos` moves past the record and `line` past its lines.
std::optional<std::vector<std::string>> CsvRecord(std::string_view text, std::size_t& pos, std::size_t& line) {
    // Starts with one empty field, so a blank line comes back as a single empty field, which is
    // how the caller recognises it. The record "A ""B"", C",5 gives the two fields A "B", C and 5.
    std::vector<std::string> fields(1);
    bool quoted = false;
    while (pos < text.size()) {
        const char c = text[pos++];
        if (quoted) {
            if (c == '"') {
                if (pos < text.size() && text[pos] == '"') {
                    fields.back() += '"';
                    ++pos;
                } else {
                    quoted = false;
                }
            } else {
                if (c == '\n') {
                    // A line break inside quotes belongs to the field but still counts as a line,
                    // so later refusals point to the right place.
                    ++line;
                }
                fields.back() += c;
            }
        } else if (c == '"' && Trim(fields.back()).empty()) {
            // Blanks before an opening quote are dropped. A quote after other characters does not
            // come here and is kept as an ordinary character.
            fields.back().clear();
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else if (c == '\n') {
            ++line;
            break;
        } else if (c != '\r') {
            fields.back() += c;
        }
    }
    // The text ended inside a quoted field, so where the record should have ended cannot be known.
    if (quoted) {
        return std::nullopt;
    }
    return fields;
}

ElementsReading ReadOmmCsv(std::string_view text) {
    ElementsReading reading;
    reading.format = ElementsFormat::OmmCsv;
    std::size_t pos = 0;
    std::size_t line = 1;
    // Blank lines before the header.
    while (pos < text.size() && (text[pos] == '\n' || text[pos] == '\r')) {
        line += text[pos] == '\n' ? 1 : 0;
        ++pos;
    }
    const std::size_t headerLine = line;
    const auto header = CsvRecord(text, pos, line);
    if (!header) {
        return Refused(ElementsFormat::OmmCsv, ElementsRefusalReason::CsvColumns, headerLine);
    }
    std::vector<std::string> names;
    // Columns are found by name, so their order is free and columns that FromOmmFields does not
    // ask for are ignored.
    for (const std::string& name : *header) {
        names.emplace_back(Trim(name));
    }
    while (pos < text.size()) {
        // Taken before the record is read, because a quoted line break moves line on. Refusals
        // name the line on which the record starts.
        const std::size_t recordLine = line;
        const auto record = CsvRecord(text, pos, line);
        if (!record) {
            return Refused(ElementsFormat::OmmCsv, ElementsRefusalReason::CsvColumns, recordLine);
        }
        if (record->size() == 1 && Trim((*record)[0]).empty()) {
            continue; // a blank line
        }
        const std::size_t index = reading.sets.size() + 1;
        if (record->size() != names.size()) {
            const std::string_view first = Trim((*record)[0]);
            // Element lines hold no commas, so one pasted below a CSV header arrives as a single
            // field. Telling it apart lets the refusal say that formats are mixed instead of
            // complaining about the column count.
            const bool twoLine = (IsFirstLine(first) || IsSecondLine(first)) && record->size() == 1;
            return Refused(ElementsFormat::OmmCsv,
                           twoLine || LooksLikeAnotherFormat(first) ? ElementsRefusalReason::MixedFormats
                                                                    : ElementsRefusalReason::CsvColumns,
                           recordLine, {}, index);
        }
        Fields fields;
        for (std::size_t i = 0; i < names.size(); ++i) {
            fields[names[i]] = (*record)[i];
        }
        ElementSet set;
        ElementsReading fault = FromOmmFields(fields, ElementsFormat::OmmCsv, recordLine, index, set);
        if (fault.refusal) {
            return fault;
        }
        reading.sets.push_back(std::move(set));
    }
    if (reading.sets.empty()) {
        return Refused(ElementsFormat::OmmCsv, ElementsRefusalReason::Empty);
    }
    return reading;
}

// The comma is required so that a line with just one of these words is not taken for a header. The
// names are matched in capitals, as FromOmmFields looks them up.
bool LooksLikeCsvHeader(std::string_view line) {
    return line.find(',') != std::string_view::npos &&
           (line.find("NORAD_CAT_ID") != std::string_view::npos || line.find("MEAN_MOTION") != std::string_view::npos ||
            line.find("OBJECT_NAME") != std::string_view::npos || line.find("EPOCH") != std::string_view::npos);
}

} // namespace

// Adds the digits at their value and each minus as 1, with letters, blanks, points and plus signs
// as 0, and keeps the last digit of the sum. "1 25544U" sums to 1 + 2 + 5 + 5 + 4 + 4 = 21 and
// gives 1. The loop stops before column 69, which holds the checksum itself.
int TwoLineChecksum(std::string_view line) {
    int sum = 0;
    for (std::size_t i = 0; i < line.size() && i < TwoLineLength - 1; ++i) {
        const char c = line[i];
        if (c >= '0' && c <= '9') {
            sum += c - '0';
        } else if (c == '-') {
            sum += 1;
        }
    }
    return sum % 10;
}

std::optional<double> ParseOmmEpoch(std::string_view text) {
    // YYYY-MM-DDThh:mm:ss[.fraction][Z]
    if (!text.empty() && (text.back() == 'Z' || text.back() == 'z')) {
        text.remove_suffix(1);
    }
    // The shortest form, "2024-01-01T12:00:00", has 19 characters, so this length test makes the
    // fixed positions read below exist. The date's own dashes are left to ParseIsoDate.
    if (text.size() < 19 || text[10] != 'T' || text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    const auto date = ParseIsoDate(text.substr(0, 10));
    const auto hours = ParseWhole(text.substr(11, 2));
    const auto minutes = ParseWhole(text.substr(14, 2));
    const std::string_view secondsText = text.substr(17);
    // Seconds must be two digits, then nothing or a point and a fraction. The character test also
    // refuses a zone offset such as "+02:00", so a time is not silently read as if it had none.
    if (!date || !hours || !minutes || *hours > 23 || *minutes > 59 || secondsText.size() < 2 ||
        secondsText.find_first_not_of("0123456789.") != std::string_view::npos ||
        (secondsText.size() > 2 && secondsText[2] != '.') || secondsText[0] == '.' || secondsText[1] == '.') {
        return std::nullopt;
    }
    const auto seconds = ParseNumber(secondsText);
    // Values from 60 up to 61 are let through for leap seconds: 23:59:60 comes out as the
    // following midnight.
    if (!seconds || *seconds >= 61.0) {
        return std::nullopt;
    }
    // The time of day is added as a fraction of 86400 seconds, so 06:00:00 adds 21600 / 86400 =
    // 0.25.
    return static_cast<double>(DaysFromCivil(*date)) +
           ((static_cast<double>(*hours) * 60.0 + static_cast<double>(*minutes)) * 60.0 + *seconds) / 86400.0;
}

// The format tests go from the most telling to the least: an opening bracket, then a CSV header,
// then an element line. The chosen reader decides alone, and no other is tried when it refuses.
ElementsReading ReadElementSets(std::string_view text) {
    if (text.size() > MaxElementsTextBytes) {
        return Refused(ElementsFormat::None, ElementsRefusalReason::TooLarge);
    }
    // The mark has to go before the tests below, since Trim does not count its bytes as blanks and
    // the first character would then match no format.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    // The trimmed view serves only to recognise the format. The readers get the untrimmed text, so
    // that the line numbers they report count blank lines at the top.
    const std::string_view trimmed = Trim(text);
    if (trimmed.empty()) {
        return Refused(ElementsFormat::None, ElementsRefusalReason::Empty);
    }
    const char first = trimmed.front();
    if (first == '{' || first == '[') {
        return ReadOmmJson(text);
    }
    if (first == '<') {
        return ReadOmmXml(text);
    }
    const std::size_t firstLineEnd = trimmed.find('\n');
    const std::string_view firstLine = trimmed.substr(0, firstLineEnd);
    if (LooksLikeCsvHeader(firstLine)) {
        return ReadOmmCsv(text);
    }
    // Two-line sets: a first line (after a name line or not) in the first
    // three lines of the text.
    const std::vector<std::string_view> lines = Lines(trimmed);
    for (std::size_t i = 0; i < lines.size() && i < 3; ++i) {
        if (IsFirstLine(lines[i])) {
            return ReadTwoLine(text);
        }
    }
    return Refused(ElementsFormat::None, ElementsRefusalReason::UnknownFormat);
}
