// The per-satellite angles table.
#include "core/satellite_table.h"

#include "core/main_session.h"

// Pairs the memos by line number alone, with the headings running one line behind.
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
    return table;
}
