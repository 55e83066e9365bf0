// The row layout of the satellite lists: every longitude part is pushed with
// spaces towards one right-hand mark, so the longitudes line up in the list.
#pragma once

#include <functional>
#include <string>

// Pixel width of a (UTF-8) text in the list's font, as a label sizes itself
// to it: an empty text measures as one space.
using TextWidth = std::function<int(const std::string& text)>;

// Where the longitude parts end, in pixels from the row's left edge.
inline constexpr int SatelliteListMark = 162;

// The width of one space: (width of ten spaces - width of one) / 9.
int SpaceWidth(const TextWidth& width);

// One row, padded: the name part (up to and including the first space of its
// first run of two or more spaces) gets as many spaces as fit before `mark`
// in whole `spaceWidth`s; then the longitude part (the text from the first
// non-space after that run). A row too wide keeps a single space; a row
// without such a run splits into all its characters but the last, and its
// last.
std::string PadSatelliteRow(const std::string& row, const TextWidth& width, int spaceWidth,
                            int mark = SatelliteListMark);
