// Texts in a colour of their own (a warning's red, a zone's green, the
// assistant's advice) kept legible on the ground they stand on, in a light
// and in a dark palette alike: a contrast of at least 4.5:1, the given colour
// where it already has it, else the nearest shade of it that has (darker on a
// light ground, lighter on a dark one).
#pragma once

#include <QColor>

class QWidget;

// The contrast of two colours as the eye weighs it: 1 (the same) to 21
// (black on white), from their relative luminances.
double ContrastRatio(const QColor& a, const QColor& b);

// `colour`, or its nearest shade that stands out from `ground` by `ratio`.
QColor LegibleOn(const QColor& colour, const QColor& ground, double ratio = 4.5);

// Shows `widget`'s text in `colour`, made legible on the widget's ground (the
// window's colour, an edit's base), now and whenever the palette changes.
void ShowTextIn(QWidget& widget, const QColor& colour);

// Every child of `window` whose style sheet sets a text colour ("color:
// #008000;") shows it through ShowTextIn instead; the rest of its style sheet
// stays.
void KeepColouredTextsLegible(QWidget& window);
