// The state of a window's controls, found generically: every label, edit,
// up-down, combo box, memo and check box that the form names, keyed by its
// object name.
//
// Only controls the form itself names count: the parts Qt builds inside a
// control (a combo box's own line edit and list, an up-down's arrows, a memo's
// viewport) are never visited, nor are names Qt gives ("qt_..."), nor other
// windows that the form owns (each window reports its own controls). A label
// that holds a picture is the window's image, not a label.
#pragma once

#include <QJsonObject>

class QWidget;

// label {"text", "visible"}, edit {"text"}, up-down {"position", "min",
// "max"}, combo box {"itemIndex", "text"}, memo {"lines": [...]}, check box
// {"checked"}. "visible" is the control's own flag (hidden or not), whether or
// not its window is on the screen.
QJsonObject ControlStates(QWidget* form);
