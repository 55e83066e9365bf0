// The satellite catalogue as stored, the two longitude -> tenths conversions
// and the row layout of the lists.
#include "main_window_fixture.h"

#include "core/catalogue.h"
#include "core/satellite_rows.h"
#include "main_window/satellite_list.h"

#include <QFontMetrics>

#include <cstdint>
#include <set>
#include <string>

namespace {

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
        return static_cast<int>(text.empty() ? 1 : QString::fromStdString(text).size());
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
        EXPECT_EQ(PadSatelliteRow(c.row, width, c.spaceWidth, c.mark), c.padded)
            << c.row;
}

TEST_F(MainWindowTest, ListLongitudesLineUpAtTheMark) {
    Start();
    const QFontMetrics metrics(Combo("ComboBox1")->font());
    const int space = metrics.horizontalAdvance(QString(10, ' ')) / 10;
    ASSERT_GT(space, 0);
    const auto& rows = SatelliteCatalogue();
    for (int i = 0; i < 176; ++i) {
        const QString shown = Combo("ComboBox1")->itemText(i);
        const QString text = QString::fromUtf8(rows[static_cast<std::size_t>(i)].text);
        const qsizetype gap = text.indexOf("  ");
        // The name part and the longitude part are kept; only spaces went in.
        EXPECT_TRUE(shown.startsWith(text.left(gap + 1))) << i;
        EXPECT_TRUE(shown.endsWith(" " + text.mid(gap + 2))) << i;
        EXPECT_EQ(shown.simplified(), text.simplified()) << i;
        const int end = metrics.horizontalAdvance(shown);
        const int unpadded = metrics.horizontalAdvance(text.left(gap + 1) + text.mid(gap + 2));
        if (unpadded + space <= SatelliteListMark) {
            EXPECT_LE(end, SatelliteListMark) << shown.toStdString();
            EXPECT_GT(end, SatelliteListMark - space) << shown.toStdString();
        } else {
            EXPECT_EQ(end, unpadded) << shown.toStdString();
        }
        EXPECT_EQ(Combo("ComboBox2")->itemText(i), shown);
        EXPECT_EQ(Combo("ComboBox3")->itemText(i), shown);
    }
}

// A closed list whose row is too wide for its field shows the start of the
// name, then "…", then the longitude whole: the name's end gives way, never
// its start or the longitude the installer reads.
TEST_F(MainWindowTest, AClosedListShortensTheEndOfTheNameAndKeepsTheLongitude) {
    Start();
    QComboBox* list = Combo("ComboBox3");
    const auto* field = qobject_cast<const SatelliteListField*>(list->lineEdit());
    ASSERT_NE(field, nullptr);
    const QString ellipsis(QChar(0x2026));
    int shortened = 0;
    for (int row = 0; row < list->count(); ++row) {
        list->setCurrentIndex(row);
        const QString text = list->currentText();
        const QString shown = field->ShownText();
        if (shown == text)
            continue;
        ++shortened;
        const QString longitude = text.split(' ', Qt::SkipEmptyParts).last();
        const QString start = shown.section(ellipsis, 0, 0);
        EXPECT_FALSE(start.isEmpty()) << shown.toStdString();
        EXPECT_TRUE(text.startsWith(start)) << shown.toStdString();
        EXPECT_EQ(shown, start + ellipsis + " " + longitude) << text.toStdString();
    }
    EXPECT_GT(shortened, 0) << "no row is wider than the field";
    // The start-up row of the right satellite, as the installer first sees it.
    list->setCurrentIndex(116);
    EXPECT_TRUE(field->ShownText().startsWith("Hispasat 1C")) << field->ShownText().toStdString();
    EXPECT_TRUE(field->ShownText().endsWith(" 30.0°W")) << field->ShownText().toStdString();
}

} // namespace
