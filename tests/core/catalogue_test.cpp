// The satellite catalogue as stored, the two longitude -> tenths conversions
// and the row layout of the lists.
#include "core/engines/catalogue.h"
#include "core/ground/satellite_rows.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <string>

namespace {

// The characters of a UTF-8 text (every byte but the continuation ones).
int CodePoints(const std::string& text) {
    int count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

TEST(Catalogue, HoldsTheDesignedRowsInOrder) {
    const auto& rows = SatelliteCatalogue();
    ASSERT_EQ(rows.size(), 176u);
    // A fingerprint of every text (FNV-1a over the texts, each ended by a
    // newline) and the sum of the longitudes in tenths.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    long long tenths = 0;
    for (const CatalogueRow& row : rows) {
        for (const char* c = row.text; *c; ++c)
            hash = (hash ^ static_cast<unsigned char>(*c)) * 0x100000001b3ULL;
        hash = (hash ^ '\n') * 0x100000001b3ULL;
        tenths += PositionTenths(row.longitude);
    }
    EXPECT_EQ(hash, 0x320ae18879c95710ULL);
    EXPECT_EQ(tenths, 22499);
    EXPECT_STREQ(rows[0].text, "Intelsat 18  180.0°E");
    EXPECT_STREQ(rows[99].text, "Thor 5,6,Intelsat 10-02  0.8°W");
    EXPECT_STREQ(rows[175].text, "NSS 9  177.0°W");
    EXPECT_EQ(rows[175].longitude, -177.0);
}

TEST(Catalogue, LongitudesAgreeWithTheirTextsAndDiffer) {
    std::set<long long> seen;
    for (const CatalogueRow& row : SatelliteCatalogue()) {
        // The text's longitude part, read here only to check the column.
        const std::string text = row.text;
        const std::string part = text.substr(text.rfind("  ") + 2);
        const double value = std::stod(part) * (part.back() == 'W' ? -1.0 : 1.0);
        EXPECT_EQ(row.longitude, value) << text;
        EXPECT_TRUE(seen.insert(*MatchingTenths(row.longitude)).second) << text;
    }
}

TEST(Catalogue, LongitudesBecomeTenths) {
    const struct {
        double longitude;
        int position;
        long long matching;
    } cases[] = {{28.26, 282, 283}, {-28.26, -282, -282}, {4.36, 43, 44},   {4.35, 43, 43},
                 {-4.36, -43, -43}, {28.2, 282, 282},     {-4.3, -43, -43}, {0.0, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(PositionTenths(c.longitude), c.position) << c.longitude;
        EXPECT_EQ(MatchingTenths(c.longitude), c.matching) << c.longitude;
    }
    // Every whole tenth of the orbit gives exactly its own number.
    for (int t = -1800; t <= 1800; ++t) {
        ASSERT_EQ(PositionTenths(t / 10.0), t);
        ASSERT_EQ(MatchingTenths(t / 10.0), t);
    }
    EXPECT_EQ(MatchingTenths(1e300), std::nullopt);
    EXPECT_EQ(PositionTenths(1e300), INT_MAX);
}

TEST(Catalogue, RowsAreFoundByLongitude) {
    const struct {
        double longitude;
        int row;
    } cases[] = {{80.0, 45},   {28.2, 80},  {-30.0, 116}, {74.9, 49}, {75.0, 48}, {-85.1, 144},
                 {-4.36, 102}, {28.26, -1}, {-180.0, -1}, {180.0, 0}, {1e300, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(CatalogueRowOf(c.longitude), c.row) << c.longitude;
}

TEST(SatelliteList, RowsArePaddedToTheMark) {
    // One pixel per character, so widths read as lengths.
    const TextWidth width = [](const std::string& text) {
        return static_cast<int>(text.empty() ? 1 : CodePoints(text));
    };
    EXPECT_EQ(SpaceWidth(width), 1);
    const struct {
        const char* row;
        int mark;
        int spaceWidth;
        const char* padded;
    } cases[] = {
        {"AB  1.0°E", 12, 1, "AB     1.0°E"},
        {"AB  1.0°E", 12, 2, "AB   1.0°E"},    // (12 - 8) / 2 = 2 spaces more
        {"AB   1.0°E", 12, 1, "AB     1.0°E"}, // a wider gap is one run
        {"A B  1°E", 5, 1, "A B 1°E"},         // too wide: one space left
        {"ABC", 6, 1, "AB   C"},               // no gap: the last character
        {"AB  1.0°E", 12, 0, "AB 1.0°E"},      // a space of no width adds none
    };
    for (const auto& c : cases)
        EXPECT_EQ(PadSatelliteRow(c.row, width, c.spaceWidth, c.mark), c.padded) << c.row;
}

} // namespace
