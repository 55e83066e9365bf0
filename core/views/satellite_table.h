// The per-satellite angles as the main window shows them: the three memos
// (left, centre, right) side by side under the headings of MemoTekst, with
// MemoTekstTop's line above. Every face that lists them (the text report, the
// page) takes this table, so they cannot drift apart.
#pragma once

#include <string>
#include <vector>

class MainSession;

struct SatelliteAnglesTable {
    std::string title; // MemoTekstTop's first line
    // Four rows of four cells: the heading (empty in the first row, which
    // holds the memos' first lines), then the left, centre and right memo's
    // line of that row.
    std::vector<std::vector<std::string>> rows;
    // Beside a rotation (row 1) and an azimuth (row 3): the side of the
    // meridian it turns to ("В" or "З", "E" or "W"), which the window's narrow
    // memos have no room for; empty for an angle that reads zero and in the
    // other cells. The same shape as `rows`.
    std::vector<std::vector<std::string>> sides;
};

SatelliteAnglesTable SatelliteAngles(const MainSession& session);
