// The site by a town's name, offline: the gazetteer of towns (GeoNames' towns
// of 15,000 people or more and the seats of government, with their names in
// Latin letters and, where the data has them, in Russian) that tools/places
// makes at build time, and the search an installer types into.
//
// A town's coordinates are its centre as GeoNames gives it (to a hundred
// thousandth of a degree): good for the satellites' angles to a few
// hundredths of a degree, but the site's last minute of arc is the roof's.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A country or one of its regions (GeoNames' first-order divisions).
struct PlaceArea {
    std::string_view code;             // "BY" for a country; the region's code within its country ("04")
    std::string_view name;             // in Latin letters: "Belarus", "Minsk City"
    std::string_view russianName;      // "Беларусь"; empty where the data has none
};

struct Place {
    std::string_view name;             // in Latin letters, with its diacritics: "São Paulo"
    std::string_view russianName;      // "Сан-Паулу"; empty where the data has none
    std::string_view countryCode;      // ISO 3166 alpha-2: "BR"
    int country = -1;                  // into Gazetteer::Countries()
    int region = -1;                   // into Gazetteer::Regions(); -1 when the town has none
    long long population = 0;
    double latitudeDeg = 0.0;          // the town's centre, north positive
    double longitudeDeg = 0.0;         // east positive
};

class Gazetteer {
public:
    // Reads the text tools/places writes; the reason in `error` (and nullopt)
    // when it is not one, or is cut short (fewer towns than its first line
    // counts).
    static std::optional<Gazetteer> Read(std::string text, std::string& error);
    // The same from a file (its path in the reason).
    static std::optional<Gazetteer> Load(const std::string& path, std::string& error);

    const std::vector<Place>& Places() const { return places_; }
    const std::vector<PlaceArea>& Countries() const { return countries_; }
    const std::vector<PlaceArea>& Regions() const { return regions_; }
    // Where the data came from and under which licence, as the file says.
    std::string_view Source() const { return source_; }

    const PlaceArea& CountryOf(const Place& place) const { return countries_[static_cast<std::size_t>(place.country)]; }
    // The town's region; nullptr when it has none.
    const PlaceArea* RegionOf(const Place& place) const;

    // The town's names as the search compares them (see PlaceKey).
    const std::string& KeyOf(std::size_t place) const { return keys_[2 * place]; }
    const std::string& RussianKeyOf(std::size_t place) const { return keys_[2 * place + 1]; }

private:
    std::shared_ptr<const std::string> text_; // the views above point into it
    std::string_view source_;
    std::vector<PlaceArea> countries_;
    std::vector<PlaceArea> regions_;
    std::vector<Place> places_;
    std::vector<std::string> keys_;
};

// A town's name as names are compared: as the satellites' names are
// (ComparableName: case, blanks and diacritics left out, Cyrillic in Latin
// letters), and hyphens, apostrophes and full stops left out too, so that
// "São Paulo", "sao paulo" and "Сан-Паулу"'s "сан паулу" find their town.
std::string PlaceKey(std::string_view name);

enum class PlaceOutcome {
    Found,                             // one town has the name: candidates[0]
    Ambiguous,                         // several towns have it: the candidates to choose from
    NotFound,                          // no town has it: the candidates are those whose name begins so
};

struct PlaceSearch {
    PlaceOutcome outcome = PlaceOutcome::NotFound;
    // Indexes into Places(), best first: the towns of that very name (in
    // Latin or Russian letters), then those whose name begins with the query,
    // each part by population, most first; at most the limit asked.
    std::vector<int> candidates;
    std::size_t exactMatches = 0;      // how many towns have the very name
    std::size_t matches = 0;           // how many towns were found, before the limit
    // Set when the query named a country after a comma that is none of the
    // gazetteer's: the outcome is then NotFound, and the candidates are the
    // name's towns in every country.
    bool unknownCountry = false;

    // The town found; nullptr unless the outcome is Found.
    const Place* Chosen(const Gazetteer& gazetteer) const;
};

// Finds a town by what an installer types: a name, or its beginning, in
// either alphabet ("Minsk", "Минск", "sao paulo"), optionally with its country
// after a comma, as its two-letter code or its name ("Minsk,BY",
// "Sydney, Australia", "Сидней, Австралия"). The outcome is Found when
// exactly one town (in that country, when one is named) has the very name.
PlaceSearch SearchPlaces(const Gazetteer& gazetteer, std::string_view query, std::size_t limit = 20);

// What a town's coordinates are, for the faces to say beside them.
std::string TownCentreNote();
