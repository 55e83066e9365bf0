// The per-satellite angles table.
#include "core/satellite_table.h"

#include "core/main_session.h"
#include "base/text_catalogue.h"
#include "geometry/field_geometry.h"

#include <cmath>

namespace {

// East or west for a memo's angle, as it is shown; none for a zero or an
// empty line.
std::string SideOf(const std::string& shown, double towardsEast) {
    // The comparison is with zero as it is formatted, so an angle too small to show gets no letter
    // although towardsEast is not exactly 0.
    if (shown.empty() || shown == AngleToDegMin(0.0) || towardsEast == 0.0)
        return {};
    return towardsEast > 0.0 ? TrText("RoofView", "В") : TrText("RoofView", "З");
}

} // namespace

SatelliteAnglesTable SatelliteAngles(const MainSession& session) {
    SatelliteAnglesTable table;
    table.title = session.MemoTekstTop.Line(0);
    const MemoState* const memos[3] = {&session.Memo1, &session.Memo2, &session.Memo3};
    // Row 0 is the heading with an empty corner. Rows 1 to 3 take their caption from line row - 1
    // of MemoTekst but their cells from line row of the three memos.
    for (int row = 0; row < 4; ++row) {
        std::vector<std::string> cells{row == 0 ? std::string() : session.MemoTekst.Line(row - 1)};
        for (const MemoState* memo : memos)
            cells.push_back(memo->Line(row));
        table.rows.push_back(std::move(cells));
    }
    // The same 4 by 4 shape as the rows, so one pair of indices serves both; only rows 1 and 3 get
    // letters.
    table.sides.assign(4, std::vector<std::string>(4));
    const bool south = session.MemosSouthern;
    for (int i = 0; i < 3; ++i) {
        const std::size_t column = static_cast<std::size_t>(i) + 1;
        const double rotation = SignedRotationFromMeridian(session.SitePos, session.SatPos[i], session.SatDir[i],
                                                           session.AxisDir, south);
        const double bearing = TrueAzimuth(session.SiteLatitude, session.SiteLongitude, session.SatDir[i]);
        table.sides[1][column] = SideOf(table.rows[1][column], rotation);
        // The sine is positive for bearings on the eastern half: 135° gives 0.71, east, and 225°
        // gives -0.71, west.
        table.sides[3][column] = SideOf(table.rows[3][column], std::sin(bearing));
    }
    return table;
}
