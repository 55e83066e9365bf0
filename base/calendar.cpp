// The calendar's arithmetic: the day count is H. Hinnant's days_from_civil
// and civil_from_days, exact over the proleptic Gregorian calendar's 400-year
// eras.
#include "base/calendar.h"

#include <charconv>
#include <cstdio>
#include <system_error>

namespace {

bool ReadNumber(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "1x" parses as 1 but stops early and is refused.
    return error == std::errc() && end == text.data() + text.size();
}

// Needed beside ReadNumber, since from_chars would accept a minus sign, as in "-123" for the year.
bool IsDigits(std::string_view text) {
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return !text.empty();
}

} // namespace

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // `month` indexes the table unchecked, so callers must keep it within 1..12.
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

int DayOfYear(int year, int month, int day) {
    int dayOfYear = day;
    for (int m = 1; m < month; ++m)
        dayOfYear += DaysInMonth(year, m);
    return dayOfYear;
}

bool DateExists(int year, int month, int day) {
    // The month is checked first, as DaysInMonth may only be called with a valid one.
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

std::optional<CalendarDate> ParseIsoDate(std::string_view text) {
    // The length test comes first and keeps the fixed positions below within the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const std::string_view year = text.substr(0, 4);
    const std::string_view month = text.substr(5, 2);
    const std::string_view day = text.substr(8, 2);
    CalendarDate date;
    if (!IsDigits(year) || !IsDigits(month) || !IsDigits(day) || !ReadNumber(year, date.year) ||
        !ReadNumber(month, date.month) || !ReadNumber(day, date.day))
        return std::nullopt;
    if (!DateExists(date.year, date.month, date.day))
        return std::nullopt;
    return date;
}

std::string IsoDate(const CalendarDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

long long DaysFromCivil(const CalendarDate& date) {
    // Years are counted from March, which puts the leap day last: January and February belong to
    // the year before.
    const long long y = date.year - (date.month <= 2 ? 1 : 0);
    // Rounds down for negative years too: y = -1 gives era -1 and yearOfEra 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yearOfEra = y - era * 400;
    // March to July and August to December each have 153 days. April, month 1 from March, starts
    // at (153 + 2) / 5 = 31.
    const long long dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era has 146097 days, and 719468 of them lie between 0000-03-01 and 1970-01-01.
    return era * 146097 + dayOfEra - 719468;
}

CalendarDate CivilFromDays(long long days) {
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing. On the era's last day, 146096, this gives 145999 /
    // 365 = 399; without the last term it would be 400.
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula: day 30 gives 152 / 153 = 0, March, and day 31 gives 157 / 153 =
    // 1, April.
    const long long mp = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}
