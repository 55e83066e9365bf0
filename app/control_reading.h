// A window's controls as the text report writes them, read off the session's
// control states (base/control_model.h): what the window shows, without a
// widget in between.
#pragma once

#include "base/control_model.h"

#include <QString>

// A label's caption on one line (its line breaks become blanks).
QString LabelText(const LabelState& label);
QString EditText(const EditState& edit);
// The list field's text, its alignment blanks squeezed back to two.
QString ComboText(const ComboState& combo);
// Line `index` of a memo, or an empty text.
QString MemoLine(const MemoState& memo, int index);
