// The user's decimal separator, from the system locale into the number texts.
#include "platform/locale_setup.h"

#include "base/number_text.h"

#include <QLocale>

char DecimalSeparatorOf(const QLocale& locale) {
    const QString point = locale.decimalPoint();
    if (point == QLatin1String(","))
        return ',';
    return '.';
}

char UseSystemDecimalSeparator() {
    const char separator = DecimalSeparatorOf(QLocale::system());
    SetDecimalSeparator(separator);
    return separator;
}
