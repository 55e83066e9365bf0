// Where the error window's rows of text and inputs go when their texts are
// longer than their designed places (a longitude of five characters, a wider
// face, a wider threshold): the pieces keep their designed places where the
// texts fit and move along only as far as a text needs, so no text is ever
// covered by the edit beside it or cut at the window's edge.
#pragma once

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QWidget;

// One reference input: the label naming the satellite, its edit and up-down.
struct ReferenceInput {
    QLabel* label;
    QLineEdit* edit;
    QWidget* upDown;
};

// The bottom row: the three reference inputs from left to right.
void LayOutReferenceRow(const std::array<ReferenceInput, 3>& inputs);

// The strip below the designed window, `top` to `bottom`: the picture of the
// deviations' sign, its rule beside it, then the mast tilt's sign; each text
// on one line, or both on two when one line cannot hold them.
void LayOutSignStrip(QLabel* picture, QLabel* deviationRule, QLabel* mastTiltRule, int top, int bottom,
                     int windowWidth);

// A line of the zone legend: its bar, its caption ("Менее", or the one holding
// the green threshold), the threshold's edit and its degree sign, inside a box
// whose inner right edge is `innerRight`. A caption too long for one line
// before the edit takes two, and the bar moves up above it.
void LayOutZoneLine(QFrame* bar, QLabel* caption, QLineEdit* edit, QLabel* degrees, int innerRight);

// A label's width (or, word-wrapped, its height) grown to its text, never
// shrunk below its designed size; a single-line label that would then reach
// past its parent's right edge moves left to end a few pixels inside it.
void FitLabelToItsText(QLabel* label);
