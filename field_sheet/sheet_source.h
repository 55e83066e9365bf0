// What the field sheet takes from the desktop itself: the system's time zone,
// in which the sun's moments are told.
#pragma once

#include "core/engines/field_sheet.h"

// The system's time zone on a date (at its noon), minutes ahead of UTC.
int SystemUtcOffsetMinutes(const CalendarDate& date);
