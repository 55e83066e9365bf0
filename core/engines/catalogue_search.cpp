// The catalogue's search.
#include "core/engines/catalogue_search.h"

#include "core/engines/catalogue.h"
#include "base/utf8_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// The query's letters in lower case (ASCII, and the two Cyrillic letters a
// position may end with) and without blanks, so that "Hot Bird" and
// "hotbird" are one query.
std::string Folded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '\t')
            continue;
        if (text.substr(i, 2) == "\u00A0") {
            ++i;
            continue;
        }
        out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    for (const auto& [capital, small] : {std::pair<std::string_view, std::string_view>{"В", "в"}, {"З", "з"}}) {
        for (std::size_t at = out.find(capital); at != std::string::npos; at = out.find(capital, at))
            out.replace(at, capital.size(), small);
    }
    return out;
}

bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Takes `end` off the end of `text` when it is there.
bool TakeEnd(std::string& text, std::string_view end) {
    if (!EndsWith(text, end))
        return false;
    text.erase(text.size() - end.size());
    return true;
}

// A plain decimal number: digits with at most one point among them.
std::optional<double> PlainNumber(const std::string& text) {
    if (text.empty() || text.front() == '.' || text.back() == '.' ||
        std::count(text.begin(), text.end(), '.') > 1 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); }))
        return std::nullopt;
    // from_chars, not stod: the C library's locale may write a comma.
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The name part of a row's text: what comes before its two spaces.
std::string_view NameOf(const CatalogueRow& row) {
    const std::string_view text = row.text;
    return text.substr(0, text.find("  "));
}

// Degrees between two longitudes along the orbit (0..180).
double OrbitDistance(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

// The Latin letters of a letter with a diacritic (Latin-1 and Latin
// Extended-A, U+00C0..U+017F), one entry per code point; "" for the two signs
// among them (× and ÷), which stay as they are.
constexpr std::string_view AccentedLatin[] = {
    // U+00C0
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "y",
    // U+0100
    "a", "a", "a", "a", "a", "a", "c", "c", "c", "c", "c", "c", "c", "c", "d", "d",
    "d", "d", "e", "e", "e", "e", "e", "e", "e", "e", "e", "e", "g", "g", "g", "g",
    "g", "g", "g", "g", "h", "h", "h", "h", "i", "i", "i", "i", "i", "i", "i", "i",
    "i", "i", "ij", "ij", "j", "j", "k", "k", "k", "l", "l", "l", "l", "l", "l", "l",
    "l", "l", "l", "n", "n", "n", "n", "n", "n", "n", "n", "n", "o", "o", "o", "o",
    "o", "o", "oe", "oe", "r", "r", "r", "r", "r", "r", "s", "s", "s", "s", "s", "s",
    "s", "s", "t", "t", "t", "t", "t", "t", "u", "u", "u", "u", "u", "u", "u", "u",
    "u", "u", "u", "u", "w", "w", "y", "y", "y", "z", "z", "z", "z", "z", "z", "s",
};

// The Latin letters of a Cyrillic small letter а..я (U+0430..U+044F), as a
// Russian name is written in Latin letters.
constexpr std::string_view CyrillicLatin[] = {
    "a", "b", "v", "g", "d", "e", "zh", "z", "i", "y", "k", "l", "m", "n", "o", "p",
    "r", "s", "t", "u", "f", "h", "ts", "ch", "sh", "sch", "", "y", "", "e", "yu", "ya",
};

// One code point as the names are compared: lower case, without its
// diacritic, Cyrillic in Latin letters; blanks and combining marks drop out.
void AppendComparable(std::string& out, char32_t point) {
    if (point == ' ' || point == '\t' || point == 0xA0 || (point >= 0x300 && point <= 0x36F))
        return;
    if (point >= 'A' && point <= 'Z')
        point += 'a' - 'A';
    if (point >= 0xC0 && point <= 0x17F && !AccentedLatin[point - 0xC0].empty()) {
        out += AccentedLatin[point - 0xC0];
        return;
    }
    if (point >= 0x410 && point <= 0x42F)
        point += 0x20; // Cyrillic capitals
    if (point >= 0x430 && point <= 0x44F) {
        out += CyrillicLatin[point - 0x430];
        return;
    }
    switch (point) {
    case 0x401: case 0x451: out += "e"; return;                // Ё ё
    case 0x404: case 0x454: out += "ye"; return;               // Є є
    case 0x406: case 0x456: out += "i"; return;                // І і
    case 0x407: case 0x457: out += "yi"; return;               // Ї ї
    case 0x40E: case 0x45E: out += "u"; return;                // Ў ў
    case 0x490: case 0x491: out += "g"; return;                // Ґ ґ
    case 0x218: case 0x219: out += "s"; return;                // Ș ș
    case 0x21A: case 0x21B: out += "t"; return;                // Ț ț
    default: AppendUtf8(out, point);
    }
}

// `text` with every `from` in it replaced by `to` (what is put in is not
// searched again). Written anew rather than replaced in place, which GCC 12's
// optimiser takes for an overlapping copy (a false -Wrestrict in Release).
std::string ReplacedAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    for (std::size_t found = text.find(from); found != std::string_view::npos; found = text.find(from, at)) {
        out.append(text.substr(at, found - at));
        out.append(to);
        at = found + from.size();
    }
    out.append(text.substr(at));
    return out;
}

// The blank-separated words of a query.
std::vector<std::string_view> Words(std::string_view query) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < query.size()) {
        const std::size_t start = query.find_first_not_of(" \t", at);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = std::min(query.find_first_of(" \t", start), query.size());
        words.push_back(query.substr(start, end - start));
        at = end;
    }
    return words;
}

std::string_view Joined(std::string_view query, const std::vector<std::string_view>& words, std::size_t from,
                        std::size_t to) {
    const std::size_t start = static_cast<std::size_t>(words[from].data() - query.data());
    const std::size_t end = static_cast<std::size_t>(words[to - 1].data() - query.data()) + words[to - 1].size();
    return query.substr(start, end - start);
}

// A name and an orbital position asked together ("astra 19.2", "13e hot"):
// the position at either end, the name the rest.
struct NameAtPosition {
    std::string_view name;
    double longitudeDeg = 0.0;
};

std::vector<NameAtPosition> NamesAtPositions(std::string_view query) {
    const std::vector<std::string_view> words = Words(query);
    std::vector<NameAtPosition> readings;
    // The shortest position first: "astra 1 19" is Astra 1 at 19, not Astra at 119.
    for (std::size_t split = words.size(); split-- > 1;) {
        if (const auto position = ReadLongitudeQuery(Joined(query, words, split, words.size())))
            readings.push_back({Joined(query, words, 0, split), *position});
    }
    for (std::size_t split = 1; split < words.size(); ++split) {
        if (const auto position = ReadLongitudeQuery(Joined(query, words, 0, split)))
            readings.push_back({Joined(query, words, split, words.size()), *position});
    }
    return readings;
}

} // namespace

std::string ComparableName(std::string_view text) {
    std::string out;
    for (const std::string_view word : Words(text)) {
        std::string letters;
        for (std::size_t at = 0, length = 0; at < word.size(); at += length)
            AppendComparable(letters, CodePointAt(word, at, length));
        // Sounds that the two alphabets write differently, within a word:
        // Latin x is Cyrillic кс, Cyrillic х is Latin h or kh, т is t or th, в
        // is v or w.
        letters = ReplacedAll(letters, "x", "ks");
        letters = ReplacedAll(letters, "kh", "h");
        letters = ReplacedAll(letters, "th", "t");
        letters = ReplacedAll(letters, "w", "v");
        out += letters;
    }
    return out;
}

std::optional<double> ReadLongitudeQuery(std::string_view query) {
    std::string text = Folded(query);
    std::replace(text.begin(), text.end(), ',', '.');
    const bool west = TakeEnd(text, "w") || TakeEnd(text, "з");
    const bool east = !west && (TakeEnd(text, "e") || TakeEnd(text, "в"));
    TakeEnd(text, "°");
    const bool minus = !text.empty() && text.front() == '-';
    const bool plus = !text.empty() && text.front() == '+';
    if (minus || plus)
        text.erase(0, 1);
    if ((minus || plus) && (west || east))
        return std::nullopt; // -0.8W: which way was meant?
    const std::optional<double> magnitude = PlainNumber(text);
    if (!magnitude || *magnitude > 180.0)
        return std::nullopt;
    return minus || west ? -*magnitude : *magnitude;
}

bool NameHolds(std::string_view name, std::string_view query) {
    return ComparableName(name).find(ComparableName(query)) != std::string::npos;
}

namespace {

// The catalogue's rows whose names hold `comparable` (a ComparableName), within
// `window` degrees of `longitudeDeg` when a position is given, nearest first.
std::vector<int> RowsNamed(const std::string& comparable, std::optional<double> longitudeDeg, double window) {
    const auto& rows = SatelliteCatalogue();
    std::vector<int> found;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const CatalogueRow& row = rows[static_cast<std::size_t>(i)];
        if (longitudeDeg && OrbitDistance(row.longitude, *longitudeDeg) > window)
            continue;
        if (ComparableName(NameOf(row)).find(comparable) != std::string::npos)
            found.push_back(i);
    }
    if (longitudeDeg) {
        std::stable_sort(found.begin(), found.end(), [&](int a, int b) {
            return OrbitDistance(rows[static_cast<std::size_t>(a)].longitude, *longitudeDeg) <
                   OrbitDistance(rows[static_cast<std::size_t>(b)].longitude, *longitudeDeg);
        });
    }
    return found;
}

} // namespace

std::vector<int> SearchCatalogue(std::string_view query, const std::function<bool(double longitudeDeg)>& shown) {
    // What a query means is read against the whole catalogue; the filter then
    // only hides rows: "intelsat 18" below the horizon finds nothing, not
    // another Intelsat.
    const auto shownOf = [&](std::vector<int> rows) {
        if (shown) {
            const auto& all = SatelliteCatalogue();
            rows.erase(std::remove_if(rows.begin(), rows.end(),
                                      [&](int row) { return !shown(all[static_cast<std::size_t>(row)].longitude); }),
                       rows.end());
        }
        return rows;
    };
    if (const std::optional<double> position = ReadLongitudeQuery(query))
        return shownOf(RowsNamed({}, position, LongitudeQueryWindowDeg));
    const std::string name = ComparableName(query);
    if (std::vector<int> found = RowsNamed(name, std::nullopt, 0.0); !found.empty())
        return shownOf(std::move(found));
    for (const NameAtPosition& asked : NamesAtPositions(query)) {
        std::vector<int> found = RowsNamed(ComparableName(asked.name), asked.longitudeDeg, LongitudeQueryWindowDeg);
        if (!found.empty())
            return shownOf(std::move(found));
    }
    // A model no row names ("express am7"): the rows of the nearest names,
    // the last word shortened a letter at a time, never to nothing.
    const std::vector<std::string_view> words = Words(query);
    if (words.size() < 2)
        return {};
    const std::size_t kept = ComparableName(Joined(query, words, 0, words.size() - 1)).size() + 1;
    for (std::string shorter = name; shorter.size() > kept;) {
        shorter.pop_back();
        if (std::vector<int> found = RowsNamed(shorter, std::nullopt, 0.0); !found.empty())
            return shownOf(std::move(found));
    }
    return {};
}
