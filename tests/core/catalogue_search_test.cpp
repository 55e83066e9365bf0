// The catalogue's search: by name parts whatever the letter case and the
// blanks, by an orbital position in the forms installers write it, and kept to
// what a filter (the site's horizon) shows.
#include "core/engines/catalogue_search.h"

#include "core/engines/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The rows found, by their list texts.
std::vector<std::string> Found(const std::string& query,
                               const std::function<bool(double)>& shown = {}) {
    // Rows come back as catalogue indices and are turned into texts in the order of the search, so
    // comparing with a list checks the order as well as the choice of rows.
    std::vector<std::string> texts;
    for (const int row : SearchCatalogue(query, shown))
        texts.push_back(SatelliteCatalogue()[static_cast<std::size_t>(row)].text);
    return texts;
}

// East is positive and west negative, so "0.8w" is expected as -0.8 and "30 З" as -30.0.
struct PositionCase {
    const char* query;
    double longitudeDeg;
};

class LongitudeQuery : public ::testing::TestWithParam<PositionCase> {};

TEST_P(LongitudeQuery, ReadsThePositionAsWritten) {
    const auto read = ReadLongitudeQuery(GetParam().query);
    ASSERT_TRUE(read.has_value()) << GetParam().query;
    EXPECT_DOUBLE_EQ(*read, GetParam().longitudeDeg) << GetParam().query;
}

// Decimal comma and point, an optional sign, a degree sign, a Latin or Cyrillic hemisphere letter
// in either case and surrounding blanks are accepted. "+180" is the upper end of the range; "181"
// is refused below.
INSTANTIATE_TEST_SUITE_P(Forms, LongitudeQuery,
                         ::testing::Values(PositionCase{"13", 13.0}, PositionCase{"13e", 13.0},
                                           PositionCase{"13E", 13.0}, PositionCase{"13°E", 13.0},
                                           PositionCase{"13°", 13.0},
                                           PositionCase{"13.0° E", 13.0}, PositionCase{" 19,2 ", 19.2},
                                           PositionCase{"-0.8", -0.8}, PositionCase{"0.8w", -0.8},
                                           PositionCase{"0,8 W", -0.8}, PositionCase{"0.8°W", -0.8},
                                           PositionCase{"4,8 в", 4.8}, PositionCase{"30 З", -30.0},
                                           PositionCase{"+180", 180.0}));

// Text that yields no longitude, so that the search can treat it as a name. Refused are a sign
// together with a hemisphere letter, a value past 180, a second decimal point, a letter or degree
// sign without digits, and a fraction without a leading digit.
class NotALongitude : public ::testing::TestWithParam<const char*> {};

TEST_P(NotALongitude, IsReadAsAName) {
    EXPECT_FALSE(ReadLongitudeQuery(GetParam()).has_value()) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Forms, NotALongitude,
                         ::testing::Values("", "astra 1", "-0.8W", "181", "13..0", "1.2.3", "e", "°", ".5",
                                           "hotbird"));

TEST(CatalogueSearch, ANameQueryFindsThePartWhateverTheCaseAndBlanks) {
    // Blanks do not count in the comparison, so "hotbird" is found inside "Hot Bird".
    EXPECT_EQ(Found("hotbird"), std::vector<std::string>{"Eutelsat Hot Bird 13A,B,C  13.0°E"});
    EXPECT_EQ(Found("HOT  BIRD"), std::vector<std::string>{"Eutelsat Hot Bird 13A,B,C  13.0°E"});
    // The text "astra 1" occurs in these names, so the 1 is taken as part of the name and not as
    // 1°E; otherwise the row at 55.0°E could not be listed. Name matches keep the catalogue's
    // order, here from east to west.
    EXPECT_EQ(Found("astra 1"),
              (std::vector<std::string>{"Insat 3E,G-Sat 8,Astra 1F  55.0°E", "Astra 1G  31.5°E",
                                        "Eutelsat 28A,Astra 1N,2A,2B,2D  28.2°E", "Astra 1H,1KR,1L,1M,2C  19.2°E", "Astra 1E  4.7°E", "Astra 1C  2.0°E",
                                        "Astra 1D,NSS 806  40.5°W"}));
    // A row may carry several satellites, and a match on one of them is enough: "Thor 2" brings in
    // the row that begins with Astra 3A.
    EXPECT_EQ(Found("thor"), (std::vector<std::string>{"Astra 3A,3B,Thor 2  23.5°E",
                                                       "Thor 5,6,Intelsat 10-02  0.8°W", "Thor 3  4.3°W"}));
}

TEST(CatalogueSearch, WhatNoNameHoldsFindsNothing) {
    EXPECT_TRUE(Found("no such bird").empty());
    // With both a sign and a letter this is no longitude, so it is sought as a name, and no row
    // holds it.
    EXPECT_TRUE(Found("-0.8W").empty());
}

TEST(CatalogueSearch, AnEmptyQueryListsTheWholeCatalogueInOrder) {
    for (const char* query : {"", "   "}) {
        const std::vector<int> rows = SearchCatalogue(query);
        // A query of blanks counts as empty. The size is asserted first, so the loop then proves
        // that row i stands at place i with none missing or repeated.
        ASSERT_EQ(rows.size(), CatalogueSize) << '"' << query << '"';
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i], static_cast<int>(i));
    }
}

// Just the head of the result is compared; further rows within the window may follow.
struct NearestCase {
    const char* query;
    std::vector<std::string> first; // the first rows, nearest first
};

class PositionQuery : public ::testing::TestWithParam<NearestCase> {};

TEST_P(PositionQuery, ListsTheNearestFirst) {
    const std::vector<std::string> found = Found(GetParam().query);
    // Stops the test before the iterator below is advanced past the end of a shorter result.
    ASSERT_GE(found.size(), GetParam().first.size()) << GetParam().query;
    EXPECT_EQ(std::vector<std::string>(found.begin(), found.begin() + static_cast<long>(GetParam().first.size())),
              GetParam().first)
        << GetParam().query;
}

// For "-0.8" the distances are 0 for 0.8°W, 2.2 for 3.0°W and 2.8 for 2.0°E, so the order follows
// distance on both sides of Greenwich.
INSTANTIATE_TEST_SUITE_P(
    Forms, PositionQuery,
    ::testing::Values(
        NearestCase{"13", {"Eutelsat Hot Bird 13A,B,C  13.0°E"}},
        NearestCase{"13°E", {"Eutelsat Hot Bird 13A,B,C  13.0°E"}},
        NearestCase{"-0.8", {"Thor 5,6,Intelsat 10-02  0.8°W", "ABS 3  3.0°W", "Astra 1C  2.0°E"}},
        NearestCase{"0,8 W", {"Thor 5,6,Intelsat 10-02  0.8°W"}},
        NearestCase{"0.8°W", {"Thor 5,6,Intelsat 10-02  0.8°W"}},
        // Across the antimeridian: 180°E lies 2° from 178°W.
        NearestCase{"178w", {"NSS 9  177.0°W", "Intelsat 18  180.0°E"}}));

TEST(CatalogueSearch, APositionListsOnlyTheSatellitesWithinTheWindow) {
    for (const std::string& text : Found("13")) {
        const auto& rows = SatelliteCatalogue();
        // The text came from this same catalogue, so the lookup finds a row and the result can be
        // dereferenced. A plain difference of longitudes is enough here, since 13°E is far from
        // the antimeridian.
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const CatalogueRow& r) { return text == r.text; });
        EXPECT_LE(std::abs(row->longitude - 13.0), LongitudeQueryWindowDeg) << text;
    }
    // 16.0 and 10.0 lie 3 degrees off, at the window's edge; 9.0 beyond it.
    EXPECT_EQ(Found("13"), (std::vector<std::string>{"Eutelsat Hot Bird 13A,B,C  13.0°E", "Eutelsat 16B  15.8°E",
                                                     "Eutelsat 16A  16.0°E", "Eutelsat 10A  10.0°E"}));
}

TEST(CatalogueSearch, AFilterKeepsOnlyTheRowsItShows) {
    const auto eastOnly = [](double longitudeDeg) { return longitudeDeg > 0.0; };
    EXPECT_EQ(Found("thor", eastOnly), std::vector<std::string>{"Astra 3A,3B,Thor 2  23.5°E"});
    // The filter hides 0.8°W and 3.0°W, which leaves 2.0°E, 2.8 degrees off, as the nearest row.
    EXPECT_EQ(Found("-0.8", eastOnly).front(), "Astra 1C  2.0°E");
    // This count depends on the catalogue's contents and changes when a satellite with a positive
    // longitude is added or removed.
    EXPECT_EQ(SearchCatalogue("", eastOnly).size(), 99u);
}

// Unlike NearestCase, the whole result is compared, so an extra row fails the test.
struct AskedCase {
    const char* query;
    std::vector<std::string> found; // every row found, in order
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AskedCase. Failures then show the query as the parameter.
void PrintTo(const AskedCase& c, std::ostream* out) {
    *out << c.query;
}

class AskedAsInstallersWrite : public ::testing::TestWithParam<AskedCase> {};

TEST_P(AskedAsInstallersWrite, FindsTheRowsMeant) {
    EXPECT_EQ(Found(GetParam().query), GetParam().found) << GetParam().query;
}

// Expected for both the Latin and the Cyrillic spelling of a missing model. Express A2 and A4 are
// absent because their names lack the "AM".
const std::vector<std::string> ExpressAmRows{"Express AM3  140.0°E", "Express AM33  96.5°E",
                                             "Express AM2,MD1  80.0°E",  "Express AM22  53.0°E",
                                             "Express AM1  40.0°E",  "Express AM44  11.0°W"};

// A number after a name that no row holds as written narrows the name by position. "astra 28"
// keeps 28.2°E but drops Astra 1G at 31.5°E, 3.5 degrees off and so outside the window of 3. "Тор
// 3" is held by the name Thor 3 and is found although that satellite stands at 4.3°W.
INSTANTIATE_TEST_SUITE_P(
    Queries, AskedAsInstallersWrite,
    ::testing::Values(
        // A name with a position: the rows of the name near it.
        AskedCase{"astra 19", {"Astra 1H,1KR,1L,1M,2C  19.2°E"}},
        AskedCase{"astra 19.2", {"Astra 1H,1KR,1L,1M,2C  19.2°E"}},
        AskedCase{"Astra 19,2°E", {"Astra 1H,1KR,1L,1M,2C  19.2°E"}},
        AskedCase{"astra 28", {"Eutelsat 28A,Astra 1N,2A,2B,2D  28.2°E"}},
        AskedCase{"19.2 astra", {"Astra 1H,1KR,1L,1M,2C  19.2°E"}},
        AskedCase{"hot 13e", {"Eutelsat Hot Bird 13A,B,C  13.0°E"}},
        // Cyrillic names of Latin rows.
        AskedCase{"ямал", {"Yamal 201  90.0°E", "Yamal 202  49.0°E"}},
        AskedCase{"Ямал 90", {"Yamal 201  90.0°E"}},
        AskedCase{"экспресс ам 40", {"Express AM1  40.0°E"}},
        AskedCase{"экспресс", {"Express AM3  140.0°E", "Express A2  103.0°E", "Express AM33  96.5°E",
                               "Express AM2,MD1  80.0°E", "Express AM22  53.0°E", "Express AM1  40.0°E",
                               "Express AM44  11.0°W", "Express A4  14.0°W"}},
        AskedCase{"Тор 3", {"Thor 3  4.3°W"}},
        AskedCase{"турксат", {"Turksat 2A,3A  42.0°E"}},
        // Diacritics folded, composed or not.
        AskedCase{"türksat", {"Turksat 2A,3A  42.0°E"}},
        AskedCase{"TÜRKSAT 42", {"Turksat 2A,3A  42.0°E"}},
        AskedCase{"tu\u0308rksat", {"Turksat 2A,3A  42.0°E"}},
        AskedCase{"Simón Bolívar", {"Simon Bolivar  78.0°W"}},
        // A model no row names: the rows of the nearest name.
        AskedCase{"express am7", ExpressAmRows},
        AskedCase{"экспресс ам7", ExpressAmRows}));

// Both the name and the query are brought to a comparable form, so either side may be Cyrillic.
// The model number still counts: "Astra 1KR" does not hold "astra 2".
TEST(ComparableNames, LatinAndCyrillicNamesMatchEitherWay) {
    struct Case {
        const char* name;
        const char* query;
        bool holds;
    };
    for (const Case& c : {Case{"Ямал 401", "yamal", true}, Case{"Ямал 401", "YAMAL 4", true},
                          Case{"Экспресс АМ7", "express am7", true}, Case{"Экспресс-АМ5", "Express", true},
                          Case{"Хот Берд", "hot", true}, Case{"Тор 5", "thor 5", true},
                          Case{"Türksat 4A", "turksat", true}, Case{"Astra 1KR", "астра", true},
                          Case{"Ямал 401", "express", false}, Case{"Astra 1KR", "astra 2", false}})
        EXPECT_EQ(NameHolds(c.name, c.query), c.holds) << c.name << " / " << c.query;
}

// What the query means is settled before the filter can lead it elsewhere. Astra 1D at 40.5°W
// would pass this filter, yet it must not replace the hidden row at 19.2°E.
TEST(CatalogueSearch, AFilterHidesTheRowsMeantWithoutFindingOthers) {
    const auto westOnly = [](double longitudeDeg) { return longitudeDeg < 0.0; };
    // Astra at 19.2 E is meant; the filter hides it, and no other Astra is offered.
    EXPECT_TRUE(Found("astra 19", westOnly).empty());
    // The fallback to the nearest name is filtered too: of the six Express AM rows just 11.0°W
    // remains, and Express A4 at 14.0°W is not offered, though it lies in the west.
    EXPECT_EQ(Found("express am7", westOnly), std::vector<std::string>{"Express AM44  11.0°W"});
}

} // namespace
