// The per-satellite angles table: the memos side by side under the headings,
// as every face lists them.
#include "core/sessions/main_session.h"
#include "core/views/satellite_table.h"
#include "started_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(SatelliteAnglesTable, MemosSideBySideUnderTheirHeadings) {
    MainSession session;
    session.MemoTekstTop.lines = {"Углы для каждого из 3 спутников:"};
    session.MemoTekst.lines = {"поворот", "угол места", "азимут"};
    session.Memo1.lines = {"Левый", "16°57'", "27°47'", "19°6'"};
    session.Memo2.lines = {"Центр", "1°16'"};
    session.Memo3.lines = {"Правый", "63°58'", "9°17'", "64°41'"};
    const SatelliteAnglesTable table = SatelliteAngles(session);
    EXPECT_EQ(table.title, "Углы для каждого из 3 спутников:");
    const std::vector<std::vector<std::string>> expected = {
        {"", "Левый", "Центр", "Правый"},
        {"поворот", "16°57'", "1°16'", "63°58'"},
        {"угол места", "27°47'", "", "9°17'"}, // a memo with fewer lines shows empty cells
        {"азимут", "19°6'", "", "64°41'"},
    };
    EXPECT_EQ(table.rows, expected);
}

// Beside each rotation and azimuth, the side of the meridian it turns to:
// north of the equator counted from the south, south of it from the north,
// none for an angle that reads zero or a column without angles.
TEST(SatelliteAnglesTable, SaysTheSideOfEachRotationAndAzimuth) {
    const struct {
        std::vector<std::string> presets;
        std::vector<std::string> rotations, azimuths; // left, centre, right
    } cases[] = {
        {{}, {"В", "З", "З"}, {"В", "З", "З"}},
        {{"b=-33,55", "l=18,25"}, {"В", "В", "З"}, {"В", "В", "З"}},
        // Two satellites at one longitude give no axis and no angles.
        {{"s1=13", "s2=13", "s3=19,2"}, {"", "", ""}, {"", "", ""}},
    };
    for (const auto& c : cases) {
        const auto session = Started(c.presets);
        const SatelliteAnglesTable table = SatelliteAngles(*session);
        ASSERT_EQ(table.sides.size(), 4u);
        const auto columns = [](const std::vector<std::string>& row) {
            return std::vector<std::string>(row.begin() + 1, row.end());
        };
        EXPECT_EQ(columns(table.sides[1]), c.rotations) << table.rows[1][1];
        EXPECT_EQ(columns(table.sides[3]), c.azimuths) << table.rows[3][1];
        EXPECT_EQ(table.sides[0], std::vector<std::string>(4));
        EXPECT_EQ(table.sides[2], std::vector<std::string>(4));
    }
}
