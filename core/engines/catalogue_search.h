// Finding satellites in the built-in catalogue as an installer asks for them:
// by a part of the name ("hotbird", "astra 1", in Latin or Cyrillic letters,
// with or without diacritics: "ямал", "türksat"), by the orbital position in
// any of the forms people write it (13, 13E, 13°E, 0,8 W, -0.8), or by both
// ("astra 19.2").
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How far from an asked longitude a satellite is still listed, degrees: the
// neighbours an installer might mean, and no half of the sky.
inline constexpr double LongitudeQueryWindowDeg = 3.0;

// A query that is an orbital position, in degrees east (west negative): an
// optional sign, a number with a point or a comma, an optional degree sign,
// an optional E or W (Russian В or З, either case); blanks anywhere between.
// A sign and a W together, or a value beyond 180, is no position.
std::optional<double> ReadLongitudeQuery(std::string_view query);

// A name as names are compared: lower case, blanks and diacritics left out,
// Cyrillic written in Latin letters, and the few sounds the two alphabets
// write differently made one (x and кс, h and х, th and т, w and в), so that
// "Экспресс" and "Express", "Türksat" and "turksat" compare equal.
std::string ComparableName(std::string_view text);

// Whether `name` holds `query` when both are compared as above.
bool NameHolds(std::string_view name, std::string_view query);

// The catalogue rows a query finds, as indexes into SatelliteCatalogue():
//  - an empty query (blanks only): every row, in catalogue order;
//  - a position: the rows within LongitudeQueryWindowDeg of it along the
//    orbit, nearest first (rows as near keep catalogue order);
//  - anything else: the rows whose name holds the query (NameHolds), in
//    catalogue order;
//  - else a name with a position at either end ("astra 19", "13 hot"): the
//    rows of that name within the window of the position, nearest first;
//  - else, for a query of several words, the rows of the nearest name: the
//    last word shortened a letter at a time ("express am7" finds the Express
//    AM rows), never below its first letter.
// `shown`, when given, keeps only the rows whose longitude (degrees east) it
// accepts, e.g. the satellites above the site's horizon.
std::vector<int> SearchCatalogue(std::string_view query,
                                 const std::function<bool(double longitudeDeg)>& shown = {});
