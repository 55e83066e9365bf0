// Reading a window's controls by their designed names, for the text report:
// the texts exactly as the window shows them (a missing control reads empty).
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// A label's caption on one line (its line breaks become blanks).
QString LabelText(const QWidget& form, const char* name);
bool LabelShown(const QWidget& form, const char* name);
QString EditText(const QWidget& form, const char* name);
// The combo box's field, its alignment blanks squeezed back to two.
QString ComboText(const QWidget& form, const char* name);
QStringList MemoLines(const QWidget& form, const char* name);
