// The per-satellite angles table.
#include "core/views/satellite_table.h"

#include "core/sessions/main_session.h"
#include "base/text_catalogue.h"

namespace {

// East or west for a memo's angle, as the results say it; none for an empty
// line (no results shown).
std::string SideOf(const std::string& shown, MeridianSide side) {
    if (shown.empty() || side == MeridianSide::None)
        return {};
    return side == MeridianSide::East ? TrText("RoofView", "В") : TrText("RoofView", "З");
}

} // namespace

SatelliteAnglesTable SatelliteAngles(const MainSession& session) {
    SatelliteAnglesTable table;
    table.title = session.MemoTekstTop.Line(0);
    const MemoState* const memos[3] = {&session.Memo1, &session.Memo2, &session.Memo3};
    for (int row = 0; row < 4; ++row) {
        std::vector<std::string> cells{row == 0 ? std::string() : session.MemoTekst.Line(row - 1)};
        for (const MemoState* memo : memos)
            cells.push_back(memo->Line(row));
        table.rows.push_back(std::move(cells));
    }
    // Made the same shape as `rows`, so that one pair of indexes serves both; cells not set below
    // stay empty.
    table.sides.assign(4, std::vector<std::string>(4));
    for (std::size_t i = 0; i < 3; ++i) {
        const SatelliteResults& results = session.Results().satellites[i];
        const std::size_t column = i + 1;
        // Column 0 holds the headings, so satellite 0 is in column 1. The shown text is passed
        // along because an empty memo line must get no side, whatever the results hold.
        table.sides[1][column] = SideOf(table.rows[1][column], results.rotationSide);
        table.sides[3][column] = SideOf(table.rows[3][column], results.azimuthSide);
    }
    return table;
}
