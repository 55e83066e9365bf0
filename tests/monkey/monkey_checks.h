// What must hold in the two windows after every action of the monkey test.
// Each check returns the violations it found, as readable sentences; none
// means the windows are sound.
#pragma once

#include "base/message_recorder.h"

#include <string>
#include <vector>

class QWidget;
class TForm1;
class TForm2;

using Violations = std::vector<std::string>;

// No text of the window (labels, edits, memos, list fields, captions) shows
// "nan" or "inf"; every up-down stands within its range.
Violations CheckShownTexts(const QWidget& window);
Violations CheckUpDownRanges(const QWidget& window);

// The main window's model against itself and its controls. `typedInList[k]`
// says the user last changed group k through the text of its list field,
// which may then name no row while the longitude stays.
Violations CheckMainWindow(const TForm1& form, const bool (&typedInList)[3]);

// The error window's model, and its copy of the main window's geometry while
// it is open.
Violations CheckErrorWindow(const TForm2& form, const TForm1& main);

// Where a message box may come from.
enum class MessageSource {
    MainWindow,  // any input of the main window: only the solver's error
    ErrorRedraw, // opening, activating, up-downs, check boxes: the solvers' messages
    StepBox,     // the step box: its two messages, no redraw
    Thresholds,  // the threshold edits: their messages and the solvers' ones
    Quiet,       // closing the error window: none
};

// The messages that `source` may not show.
Violations CheckMessages(const std::vector<RecordedMessage>& messages, MessageSource source);
