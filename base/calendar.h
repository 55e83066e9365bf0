// The proleptic Gregorian calendar: a date, its ISO 8601 text, and the day
// count from 1970-01-01 that the sun's instants and the magnetic model's
// decimal years are reckoned from. Pure C++, beneath every layer that knows
// a date.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct CalendarDate {
    int year = 2025;
    int month = 1;
    int day = 1;
};

bool IsLeapYear(int year);
// The days of `month` (1..12) in `year`.
int DaysInMonth(int year, int month);
// 1 for 1 January.
int DayOfYear(int year, int month, int day);
// Whether the month lies within 1..12 and the day within it.
bool DateExists(int year, int month, int day);

// "YYYY-MM-DD" of a date that exists; nothing for any other text.
std::optional<CalendarDate> ParseIsoDate(std::string_view text);
std::string IsoDate(const CalendarDate& date);

// The day count from 1970-01-01 of a date, and back.
long long DaysFromCivil(const CalendarDate& date);
CalendarDate CivilFromDays(long long days);
