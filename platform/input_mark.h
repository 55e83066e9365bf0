// The mark of an input whose text is not what the calculation uses (a number
// out of range, a letter, nothing at all): a light red field and a tooltip
// that names what is accepted, until the text is valid again. The window's
// own behaviour behind it (the previous value stands) is unchanged.
#pragma once

#include <QString>

class QWidget;

// Marks `input` (an edit, or a combo box's field) as holding text the
// calculation does not use, with `accepted` as its tooltip; or clears the
// mark and the tooltip. Only the field's background changes, so the
// control's own colours (a green font, say) stay.
void MarkInvalidInput(QWidget& input, bool invalid, const QString& accepted = QString());

// Whether `input` carries the mark.
bool IsMarkedInvalid(const QWidget& input);
