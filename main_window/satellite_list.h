// The row layout of the satellite lists: every longitude part is pushed with
// spaces towards one right-hand mark, so the longitudes line up in the list.
#pragma once

#include <QLineEdit>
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

// The field of a closed satellite list. A row wider than the field would
// hide its longitude, the part the installer reads; so while the field does
// not have the focus it shows such a row with its name shortened ("…") and
// the longitude whole at its right end. Its text, and everything read from
// it, stays the row's; with the focus, for editing, it shows the text as it is.
class SatelliteListField : public QLineEdit {
    Q_OBJECT
public:
    explicit SatelliteListField(QWidget* parent = nullptr);

    // What the field shows without the focus.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int Room() const;
};

// Puts a SatelliteListField into the list.
void UseSatelliteListField(QComboBox& combo);

// Lets the list's drop-down be as wide as its widest row.
void WidenDropDownToRows(QComboBox& combo);
