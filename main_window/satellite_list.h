// The satellite lists on the desktop: the field that keeps a long row's
// longitude in view, the drop-down as wide as its rows, and the measure the
// rows are laid out with.
#pragma once

#include <QLineEdit>
#include <QString>


class QComboBox;
class QLabel;

// The width of a text as a label in `font` sizes itself: an empty text
// measures as one space. The lists' layout measures with it.
int LabelTextWidth(const QLabel& label, const QString& text);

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
