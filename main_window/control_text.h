// Writing texts into the window's display controls as the designed ones
// behave: labels that size themselves to their text, and memos whose lines
// are replaced one at a time.
#pragma once

#include <QString>

class QLabel;
class QPlainTextEdit;

// Sizes the label to its text, keeping its left edge (its right edge when it
// is right-aligned) and at least its height.
void FitLabelToText(QLabel& label);

// Sets the text (when it differs) and fits the label to it.
void SetLabelText(QLabel& label, const QString& text);

// Replaces line `index` (0 = the first); missing lines are added empty first.
void SetMemoLine(QPlainTextEdit& memo, int index, const QString& text);

// Line `index`, or an empty text when the memo has fewer lines.
QString MemoLine(const QPlainTextEdit& memo, int index);
