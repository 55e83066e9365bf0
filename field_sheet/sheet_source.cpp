// The system's time zone for the field sheet.
#include "field_sheet/sheet_source.h"

#include <QDateTime>
#include <QTimeZone>

int SystemUtcOffsetMinutes(const CalendarDate& date) {
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QDateTime noon(QDate(date.year, date.month, date.day), QTime(12, 0), zone);
    return zone.offsetFromUtc(noon) / 60;
}
