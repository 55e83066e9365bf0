// The gazetteer of towns and its search.
#include "core/engines/gazetteer.h"

#include "base/text_catalogue.h"
#include "base/whole_file.h"
#include "core/engines/catalogue_search.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

namespace {

// Turns a tab-separated text of countries, regions and towns into a gazetteer held in memory, and
// finds towns in it by the start of their name. Load reads the file and hands its text to Read,
// which refuses the whole text at the first fault and otherwise stores two search keys per town.
// SearchPlaces passes the query through the same PlaceKey as the stored names, so both sides
// compare alike. Its results are indices into the gazetteer's places, so they hold only for the
// gazetteer that was searched.
constexpr std::string_view Signature = "helvarin-places";
constexpr std::string_view FormatVersion = "1";

// The tab-separated fields of one line.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    // Empty fields are kept: two tabs in a row give an empty field between them, and an empty line
    // gives one empty field, so f[0] in Read always exists.
    for (std::size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t', at)) {
        fields.push_back(line.substr(at, tab - at));
        at = tab + 1;
    }
    fields.push_back(line.substr(at));
    return fields;
}

// from_chars, not stod: the C library's locale may write a comma.
template <typename Number>
bool ReadNumber(std::string_view text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The number must fill the whole field: "12x" or a trailing carriage return fails, since
    // from_chars stops before the end.
    return error == std::errc() && stop == end && !text.empty();
}

std::string LineError(std::size_t line, std::string_view what) {
    return "line " + std::to_string(line) + ": " + std::string(what);
}

// A country named after the query's comma: its code in either case, or its
// name in either alphabet.
int CountryNamed(const Gazetteer& gazetteer, std::string_view text) {
    const std::string key = PlaceKey(text);
    if (key.empty())
        return -1;
    const auto& countries = gazetteer.Countries();
    for (std::size_t i = 0; i < countries.size(); ++i) {
        const PlaceArea& c = countries[i];
        if (PlaceKey(c.code) == key || PlaceKey(c.name) == key ||
            (!c.russianName.empty() && PlaceKey(c.russianName) == key))
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace

std::string PlaceKey(std::string_view name) {
    std::string key = ComparableName(name);
    std::erase_if(key, [](char c) { return c == '-' || c == '\'' || c == '.' || c == '`'; });
    // The typographic apostrophes (U+2019, U+02BC) that Latin names write.
    for (const std::string_view mark : {std::string_view("\u2019"), std::string_view("\u02BC")}) {
        // The search resumes at the place of the erasure, so two marks in a row both go.
        for (std::size_t at = key.find(mark); at != std::string::npos; at = key.find(mark, at))
            key.erase(at, mark.size());
    }
    return key;
}

std::optional<Gazetteer> Gazetteer::Read(std::string text, std::string& error) {
    Gazetteer g;
    // The areas' fields and the map of country codes are views into this text, so it must stay
    // alive and unmoved; the shared pointer keeps its address when the gazetteer itself is moved
    // out.
    g.text_ = std::make_shared<const std::string>(std::move(text));
    const std::string_view all = *g.text_;
    std::unordered_map<std::string_view, int> countryAt;
    std::unordered_map<std::string, int> regionAt; // "CC\tREGION"
    const std::string notGazetteer = "not a gazetteer of this program's format (" + std::string(Signature) + " " +
                                     std::string(FormatVersion) + ")";
    if (all.empty()) {
        error = notGazetteer;
        return std::nullopt;
    }
    std::size_t expected = 0;
    std::size_t lineNumber = 0;
    for (std::size_t at = 0; at < all.size();) {
        // A last line without a newline ends at the text's end; at then passes the size and the
        // loop stops.
        const std::size_t end = std::min(all.find('\n', at), all.size());
        const std::string_view line = all.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        const std::vector<std::string_view> f = Fields(line);
        if (lineNumber == 1) {
            // The first line holds the signature, the version, the count of towns and the source,
            // as in "helvarin-places", "1", "2500" and a source text.
            if (f.size() != 4 || f[0] != Signature || f[1] != FormatVersion || !ReadNumber(f[2], expected)) {
                error = notGazetteer;
                return std::nullopt;
            }
            g.source_ = f[3];
            continue;
        }
        // Blank lines are skipped but still counted, so the line numbers in errors match the file.
        if (line.empty())
            continue;
        if (f[0] == "C" && f.size() == 4) {
            countryAt[f[1]] = static_cast<int>(g.countries_.size());
            g.countries_.push_back({f[1], f[2], f[3]});
        } else if (f[0] == "R" && f.size() == 5) {
            // The country is part of the key because two countries may use the same region code;
            // the tab cannot occur inside either field.
            regionAt[std::string(f[1]) + '\t' + std::string(f[2])] = static_cast<int>(g.regions_.size());
            g.regions_.push_back({f[2], f[3], f[4]});
        } else if (f[0] == "P" && f.size() == 8) {
            Place p;
            p.name = f[1];
            p.russianName = f[2];
            p.countryCode = f[3];
            const auto country = countryAt.find(f[3]);
            // Countries must come before their towns, as the town stores the country's index at
            // once.
            if (country == countryAt.end()) {
                error = LineError(lineNumber, "a town of a country not listed before it");
                return std::nullopt;
            }
            p.country = country->second;
            const auto region = regionAt.find(std::string(f[3]) + '\t' + std::string(f[4]));
            // Unlike an unknown country, an unknown region refuses nothing: the town keeps -1, and
            // RegionOf gives null for it. A region listed after its town counts as unknown too.
            p.region = region == regionAt.end() ? -1 : region->second;
            // The ranges are written as negated comparisons so that a NaN, which from_chars
            // accepts, is refused as well. A population of 0 passes.
            if (!ReadNumber(f[5], p.population) || !ReadNumber(f[6], p.latitudeDeg) ||
                !ReadNumber(f[7], p.longitudeDeg) || p.name.empty() || p.population < 0 ||
                !(p.latitudeDeg >= -90.0 && p.latitudeDeg <= 90.0) ||
                !(p.longitudeDeg >= -180.0 && p.longitudeDeg <= 180.0)) {
                error = LineError(lineNumber, "a town without a name, a population or coordinates");
                return std::nullopt;
            }
            g.places_.push_back(p);
        } else {
            error = LineError(lineNumber, "neither a country, a region nor a town");
            return std::nullopt;
        }
    }
    // A file cut exactly between two lines has no faulty line; only the header's count shows the
    // loss.
    if (g.places_.size() != expected) {
        error = "the gazetteer is cut short: " + std::to_string(g.places_.size()) + " of its " +
                std::to_string(expected) + " towns";
        return std::nullopt;
    }
    // Keys are made once here rather than at each search. They lie in pairs in the order of the
    // places: place 3 has its Latin key at 6 and its Russian one at 7.
    g.keys_.reserve(2 * g.places_.size());
    for (const Place& p : g.places_) {
        g.keys_.push_back(PlaceKey(p.name));
        g.keys_.push_back(PlaceKey(p.russianName));
    }
    return g;
}

std::optional<Gazetteer> Gazetteer::Load(const std::string& path, std::string& error) {
    std::optional<std::string> text = ReadWholeFile(path);
    if (!text) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    auto gazetteer = Read(std::move(*text), error);
    if (!gazetteer)
        error = path + ": " + error;
    return gazetteer;
}

const PlaceArea* Gazetteer::RegionOf(const Place& place) const {
    return place.region < 0 ? nullptr : &regions_[static_cast<std::size_t>(place.region)];
}

// Found guarantees a candidate, and the sort in SearchPlaces puts the one exact match in front.
const Place* PlaceSearch::Chosen(const Gazetteer& gazetteer) const {
    return outcome == PlaceOutcome::Found ? &gazetteer.Places()[static_cast<std::size_t>(candidates.front())]
                                          : nullptr;
}

PlaceSearch SearchPlaces(const Gazetteer& gazetteer, std::string_view query, std::size_t limit) {
    PlaceSearch search;
    int country = -1;
    // The last comma splits off the country, so earlier commas stay in the name. An unknown or
    // empty country filters nothing: candidates from all countries are still listed, but none is
    // chosen.
    if (const std::size_t comma = query.rfind(','); comma != std::string_view::npos) {
        country = CountryNamed(gazetteer, query.substr(comma + 1));
        search.unknownCountry = country < 0;
        query = query.substr(0, comma);
    }
    const std::string key = PlaceKey(query);
    // Every key starts with an empty one, so without this return an empty query would match the
    // whole gazetteer.
    if (key.empty())
        return search;

    struct Match {
        int place;
        bool exact;
    };
    std::vector<Match> found;
    const auto& places = gazetteer.Places();
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (country >= 0 && places[i].country != country)
            continue;
        const std::string& latin = gazetteer.KeyOf(i);
        const std::string& russian = gazetteer.RussianKeyOf(i);
        const bool exact = latin == key || russian == key;
        if (exact || latin.starts_with(key) || russian.starts_with(key))
            found.push_back({static_cast<int>(i), exact});
    }
    // The very name first, then the larger town; a tie keeps the file's order.
    std::stable_sort(found.begin(), found.end(), [&](const Match& a, const Match& b) {
        if (a.exact != b.exact)
            return a.exact;
        return places[static_cast<std::size_t>(a.place)].population >
               places[static_cast<std::size_t>(b.place)].population;
    });
    // Both counts are taken before the limit cuts the list, so matches may exceed the number of
    // candidates.
    search.matches = found.size();
    for (const Match& m : found) {
        if (m.exact)
            ++search.exactMatches;
    }
    for (std::size_t i = 0; i < found.size() && i < limit; ++i)
        search.candidates.push_back(found[i].place);
    // Longer names don't make an exact one ambiguous: "York" beside "Yorkton" gives two matches,
    // one exact, hence Found. Prefix matches alone give NotFound, with the candidates still
    // filled.
    search.outcome = search.exactMatches == 1   ? PlaceOutcome::Found
                     : search.exactMatches > 1  ? PlaceOutcome::Ambiguous
                                                : PlaceOutcome::NotFound;
    // A country that is none of the gazetteer's picks no town; nor does a
    // limit of 0, which leaves nothing to choose from.
    if (search.unknownCountry || search.candidates.empty())
        search.outcome = PlaceOutcome::NotFound;
    return search;
}

std::string TownCentreNote() {
    return TrText("Places", "центр города; последнюю угловую минуту уточните на крыше");
}
