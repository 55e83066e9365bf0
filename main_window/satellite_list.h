// The row layout of the satellite lists: every longitude part is pushed with
// spaces towards one right-hand mark, so the longitudes line up in the list.
#pragma once

#include <QString>

#include <functional>

class QComboBox;
class QLabel;

// Pixel width of a text in the list's font.
using TextWidth = std::function<int(const QString& text)>;

// Where the longitude parts end, in pixels from the row's left edge.
inline constexpr int SatelliteListMark = 162;

// The width of one space: (width of ten spaces - width of one) / 9.
int SpaceWidth(const TextWidth& width);

// One row, padded: the name part (up to and including the first space of its
// first run of two or more spaces) gets as many spaces as fit before `mark`
// in whole `spaceWidth`s; then the longitude part (the text from the first
// non-space after that run). A row too wide keeps a single space.
QString PadSatelliteRow(const QString& row, const TextWidth& width, int spaceWidth,
                        int mark = SatelliteListMark);

// The width of a text as a label in `font` sizes itself: an empty text
// measures as one space.
int LabelTextWidth(const QLabel& label, const QString& text);

// Gives `testlabel` the list's font and rewrites every row of `combo`.
void PadSatelliteList(QComboBox& combo, QLabel& testlabel);
