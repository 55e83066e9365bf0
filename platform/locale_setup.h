// The user's decimal separator, taken from the system locale at start-up.
#pragma once

class QLocale;

// The separator the number texts use for `locale`: its decimal point when
// that is a point or a comma; a point for any other mark (the number texts
// write ASCII only).
char DecimalSeparatorOf(const QLocale& locale);

// Sets the number texts' separator from QLocale::system() (LC_ALL,
// LC_NUMERIC, LANG on Unix) and returns it.
char UseSystemDecimalSeparator();
