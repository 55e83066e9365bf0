// The catalogue's search.
#include "core/catalogue_search.h"

#include "core/catalogue.h"

#include <algorithm>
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
    return std::stod(text);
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

} // namespace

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

std::vector<int> SearchCatalogue(std::string_view query, const std::function<bool(double longitudeDeg)>& shown) {
    const auto& rows = SatelliteCatalogue();
    std::vector<int> found;
    const std::optional<double> position = ReadLongitudeQuery(query);
    const std::string words = Folded(query);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const CatalogueRow& row = rows[static_cast<std::size_t>(i)];
        if (shown && !shown(row.longitude))
            continue;
        if (position ? OrbitDistance(row.longitude, *position) <= LongitudeQueryWindowDeg
                     : Folded(NameOf(row)).find(words) != std::string::npos)
            found.push_back(i);
    }
    if (position) {
        std::stable_sort(found.begin(), found.end(), [&](int a, int b) {
            return OrbitDistance(rows[static_cast<std::size_t>(a)].longitude, *position) <
                   OrbitDistance(rows[static_cast<std::size_t>(b)].longitude, *position);
        });
    }
    return found;
}
