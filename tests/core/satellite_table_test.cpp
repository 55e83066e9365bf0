// The per-satellite angles table: the memos side by side under the headings,
// as every face lists them.
#include "core/main_session.h"
#include "core/satellite_table.h"

#include <gtest/gtest.h>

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
