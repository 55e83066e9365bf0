// The built-in satellite catalogue of the three satellite lists, and the two
// ways a longitude becomes whole tenths of a degree.
//
// Each row holds the text the list shows and, beside it, the longitude the
// calculation uses (degrees, east positive). Rows are matched to longitudes
// only through that longitude column, never by reading the text.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

struct CatalogueRow {
    const char* text; // name part, two spaces, longitude part ("180.0°E"); UTF-8
    double longitude; // degrees east, west negative
};

inline constexpr std::size_t CatalogueSize = 176;

// The rows in list order, from 180.0°E westward, 177.0°W last.
const std::array<CatalogueRow, CatalogueSize>& SatelliteCatalogue();

// The up-down's tenths: 10 * longitude truncated towards zero (saturating).
int PositionTenths(double longitude);

// The tenths a longitude is matched by: truncated, plus one when the rest is
// above a half (so only positive longitudes round up). Empty when the value is
// too far out to match any row.
std::optional<long long> MatchingTenths(double longitude);

// The catalogue row whose longitude has the same matching tenths, or -1.
int CatalogueRowOf(double longitude);
