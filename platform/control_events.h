// The designed control events of the windows, and where each lives on Qt.
//
// | designed event          | Qt                                              |
// |-------------------------|-------------------------------------------------|
// | edit OnChange           | QLineEdit::textChanged (edit_events.h)          |
// | edit OnKeyUp            | WatchKeyUp(edit) -> EditKeyUp::keyUp            |
// | up-down OnClick         | TUpDown::clicked (up_down.h)                    |
// | up-down OnMouseUp       | TUpDown::mouseReleased                          |
// | combo box OnChange      | WatchComboChange(combo) -> ComboChange::changed |
// | combo box ItemIndex     | ComboItemIndex(combo)                           |
// | check box OnClick       | QCheckBox::toggled                              |
//
// A check box's OnClick fires whenever its state changes: by a click, by the
// space key, and also when code sets the state with setChecked() to a
// different value. That is QCheckBox::toggled as it stands, so it needs no
// helper; connect to it directly (not to clicked(), which code never raises).
#pragma once

#include "platform/combo_events.h"
#include "platform/edit_events.h"
#include "platform/up_down.h"
