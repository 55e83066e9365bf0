// The sun's part of the field sheet as texts, in the language in use (TrText)
// and with the user's decimal separator, and as the report's JSON. Every face
// shows, prints and copies these same texts.
#pragma once

#include "core/views/field_sheet_text.h"
#include "core/ground/json.h"
#include "core/engines/sun_sheet.h"

#include <array>
#include <string>
#include <vector>

struct SunSheetText {
    std::string title;
    std::vector<std::string> lines; // the local time, what the moments mean
    SheetTable moments;             // the shadow and the sun over each satellite's bearing
    std::string transitsTitle;
    SheetTable transits; // a row for each run of days the sun passes through a beam
    std::vector<std::string> arcLines;
};

// `satelliteNames`: as for the field sheet (its satellite table's headings).
SunSheetText MakeSunSheetText(const SunSheet& sun, const CalendarDate& date,
                              const std::array<std::string, 3>& satelliteNames);

// The part as plain text, the tables in aligned columns.
std::string SunSheetPlainText(const SunSheetText& text);

// The report's "Sun":
//   {"UtcOffset": "+HH:MM",
//    "Dish": {"Diameter" (m), "Frequency" (GHz), "Beamwidth"}: the beam of the passages,
//    "Satellites": [{"ShadowTime", "ShadowSunElevation", "ShadowMoments": [{"Time", "SunElevation"}],
//                    "SunOverTime", "SunOverElevation", "SunOverMoments": [...],
//                    "Transits": [{"Start", "Peak", "End", "Separation"}]} x 3],
//    "ArcDays": ["YYYY-MM-DD", ...]}
// Times are local, ISO 8601 with the offset; a time is null when the sun is
// below the horizon then, or so near the zenith that its bearing turns by
// more than 0.015° at the second (its elevation is still given), or never
// there that day (the elevation null too). The moments' lists hold every
// moment the sheet names (SunMoments: each one offered, else the one named);
// ShadowTime and SunOverTime are the first of them. Angles in degrees.
Json SunJson(const SunSheet& sun);
