// The sun's part of the field sheet: its texts and its JSON.
#include "core/views/sun_sheet_text.h"

#include "base/number_text.h"
#include "base/text_catalogue.h"
#include "geometry/vector.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Gives a SunSheet two forms: texts for people and JSON for the report. MakeSunSheetText builds
// the headings, the two tables and the closing lines, and SunSheetPlainText joins them into one
// string. SunJson reads the SunSheet directly and does not pass through those texts. Both take
// local time from the sheet's own UTC offset, so their times agree. A missing value becomes a dash
// or a few words in the texts, and null in the JSON.
constexpr double SecondsPerDay = 86400.0;

// A number of the report: a zero without its sign, null when not finite.
Json Number(double value) {
    // JSON has no way to write NaN or infinity.
    if (!std::isfinite(value))
        return nullptr;
    // Negative zero compares equal to 0.0, so it is replaced by the plain zero here; other values
    // pass unchanged.
    return value == 0.0 ? 0.0 : value;
}

// The sheet's angles are in degrees while DecimalDegrees takes radians, so the value is converted
// first.
std::string Degrees(double degrees) {
    return DecimalDegrees(degrees * RadiansPerDegree);
}

// The time of day of an instant, "HH:MM:SS" or "HH:MM", `offsetMinutes`
// ahead of UTC.
std::string ClockTime(double unixSeconds, int offsetMinutes, bool withSeconds) {
    // Rounded to a whole second before it is split, so that 59.6 seconds carries into the next
    // minute instead of showing as 59.
    const double local = std::round(unixSeconds) + offsetMinutes * 60.0;
    // floor, unlike a cast, also works below zero: a local time of -3600 belongs to day -1 and
    // leaves 82800 seconds, which is 23:00:00.
    const double day = std::floor(local / SecondsPerDay);
    // The clamp holds the result within 0 to 86399, so the hour cannot show as 24 or go negative.
    const int second = static_cast<int>(std::clamp(local - day * SecondsPerDay, 0.0, SecondsPerDay - 1.0));
    char text[32];
    // The short form drops the seconds without rounding: second 45296 is 12:34:56 in the long form
    // and 12:34 in the short one.
    if (withSeconds)
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", second / 3600, second / 60 % 60, second % 60);
    else
        std::snprintf(text, sizeof text, "%02d:%02d", second / 3600, second / 60 % 60);
    return text;
}

// The moment's time, or why there is none to offer.
std::string MomentTime(const SunMoment& moment, int offsetMinutes) {
    // The horizon is tested first, so that reason is the one given if both apply.
    if (!moment.sunUp)
        return TrText("Sun", "солнце под горизонтом");
    if (moment.nearZenith)
        return TrText("Sun", "солнце почти в зените");
    // One instant formatted twice. The UTC time carries no date and may fall on the neighbouring
    // day: with an offset of 180 minutes, 01:30:00 local is 22:30:00 UTC of the day before.
    return FillText(TrText("Sun", "%1 (%2 UTC)"), {ClockTime(moment.unixSeconds, offsetMinutes, true),
                                                   ClockTime(moment.unixSeconds, 0, true)});
}

// The day's moments in one cell, in order.
std::string MomentTimes(const SunMoments& moments, int offsetMinutes) {
    if (moments.empty())
        return TrText("Sun", "не бывает в этот день");
    std::string text;
    for (const SunMoment& moment : moments)
        text += (text.empty() ? "" : "; ") + MomentTime(moment, offsetMinutes);
    return text;
}

// Keeps the order and the separator of MomentTimes, so the second elevation belongs to the second
// time. A moment whose time is replaced by a reason still has its elevation here.
std::string MomentElevations(const SunMoments& moments) {
    if (moments.empty())
        return "—";
    std::string text;
    for (const SunMoment& moment : moments)
        text += (text.empty() ? "" : "; ") + Degrees(moment.sunElevationDeg);
    return text;
}

// The order left, centre, right must match that of the sheet's satellites, since MomentsTable puts
// these over their columns.
std::vector<std::string> SatelliteHeadings(const std::array<std::string, 3>& names) {
    const std::string positions[3] = {TrText("FieldSheet", "Левый"), TrText("FieldSheet", "Центральный"),
                                      TrText("FieldSheet", "Правый")};
    std::vector<std::string> headings;
    for (std::size_t i = 0; i < 3; ++i)
        headings.push_back(names[i].empty() ? positions[i] : positions[i] + ": " + names[i]);
    return headings;
}

// The loop goes by satellite while the table is held by row: each satellite adds one cell to each
// of the four rows. The rows fit the columns only while `headings` and `sun.satellites` have the
// same length and order.
SheetTable MomentsTable(const SunSheet& sun, const std::vector<std::string>& headings) {
    SheetTable table;
    table.columns.push_back(TrText("Sun", "Солнце в этот день"));
    table.columns.insert(table.columns.end(), headings.begin(), headings.end());
    std::vector<std::string> shadow{TrText("Sun", "Тень отвеса указывает на спутник")};
    std::vector<std::string> shadowElevation{TrText("Sun", "Высота солнца тогда")};
    std::vector<std::string> over{TrText("Sun", "Солнце над азимутом спутника")};
    std::vector<std::string> overElevation{TrText("Sun", "Высота солнца тогда")};
    for (const SunSatellite& s : sun.satellites) {
        shadow.push_back(MomentTimes(s.shadow, sun.utcOffsetMinutes));
        shadowElevation.push_back(MomentElevations(s.shadow));
        over.push_back(MomentTimes(s.over, sun.utcOffsetMinutes));
        overElevation.push_back(MomentElevations(s.over));
    }
    table.rows = {shadow, shadowElevation, over, overElevation};
    return table;
}

// The passages of one season: days in a row.
std::vector<std::vector<SunTransit>> Seasons(const std::vector<SunTransit>& transits) {
    std::vector<std::vector<SunTransit>> seasons;
    for (const SunTransit& t : transits) {
        // The gap is measured from the last passage, not the first, so a run of daily passages
        // stays together however long it is: peaks on days 1, 2, 3 and 200 make two seasons. The
        // passages must come in order of time. The test for empty must stay first, as back() needs
        // an element.
        if (seasons.empty() ||
            t.peakUnixSeconds - seasons.back().back().peakUnixSeconds > 2.0 * SecondsPerDay)
            seasons.emplace_back();
        // Each season gets a passage as soon as it is opened, so callers may use front() and
        // back() on it freely.
        seasons.back().push_back(t);
    }
    return seasons;
}

// The passages' rows name each satellite by its place alone: the moments'
// table above gives its name.
SheetTable TransitsTable(const SunSheet& sun) {
    const std::string headings[3] = {TrText("FieldSheet", "Левый"), TrText("FieldSheet", "Центральный"),
                                     TrText("FieldSheet", "Правый")};
    const int offset = sun.utcOffsetMinutes;
    SheetTable table;
    table.columns = {TrText("Sun", "Спутник"), TrText("Sun", "Дни"), TrText("Sun", "Ближе всего (пик шума)"),
                     TrText("Sun", "В луче"), TrText("Sun", "Расстояние")};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto seasons = Seasons(sun.satellites[i].transits);
        // A satellite without passages still gets a row, so that its absence is stated and not
        // left to be noticed.
        if (seasons.empty())
            table.rows.push_back({headings[i], TrText("Sun", "нет"), "—", "—", "—"});
        for (const auto& season : seasons) {
            // The rest of the row describes this one passage, the closest of its season; among
            // equals the earliest in the list is taken. A season is not empty, so the result can
            // be dereferenced.
            const SunTransit& best =
                *std::min_element(season.begin(), season.end(), [](const SunTransit& a, const SunTransit& b) {
                    return a.separationDeg < b.separationDeg;
                });
            // Local dates of the first and last peaks. A season of one day shows the same date at
            // both ends.
            const std::string days = IsoDate(LocalDate(season.front().peakUnixSeconds, offset)) + " – " +
                                     IsoDate(LocalDate(season.back().peakUnixSeconds, offset));
            // The date is the local one and does not belong to the UTC time in brackets, which may
            // fall on the day before or after.
            const std::string peak =
                FillText(TrText("Sun", "%1 %2 (%3 UTC)"), {IsoDate(LocalDate(best.peakUnixSeconds, offset)),
                                                           ClockTime(best.peakUnixSeconds, offset, false),
                                                           ClockTime(best.peakUnixSeconds, 0, false)});
            // The stay in the beam on the closest day alone, not over the whole season.
            const std::string within = ClockTime(best.startUnixSeconds, offset, false) + "–" +
                                       ClockTime(best.endUnixSeconds, offset, false);
            table.rows.push_back({headings[i], days, peak, within, Degrees(best.separationDeg)});
        }
    }
    return table;
}

// Gives one line when there are no such days and two when there are, so callers must not count on
// a fixed number.
std::vector<std::string> ArcLines(const SunSheet& sun) {
    if (sun.arcDays.empty())
        return {
            FillText(TrText("Sun", "Склонение солнца не доходит до склонения дуги (%1) в эти 12 месяцев."),
                     {Degrees(sun.arcDeclinationDeg)})};
    std::string days;
    for (const CalendarDate& day : sun.arcDays)
        days += (days.empty() ? "" : ", ") + IsoDate(day);
    return {
        FillText(TrText("Sun", "Солнце идет по дуге спутников (его склонение равно склонению дуги, %1): %2."),
                 {Degrees(sun.arcDeclinationDeg), days}),
        TrText("Sun", "В эти дни верно выставленный полярный подвес следит за солнцем весь день.")};
}

// Takes a pointer so that "no moment at all" and "a moment that cannot be offered" both end as
// null.
Json TimeOrNull(const SunMoment* moment, int offsetMinutes) {
    if (!moment || !moment->Offered())
        return nullptr;
    return LocalIsoTime(moment->unixSeconds, offsetMinutes);
}

// Does not ask Offered(), unlike TimeOrNull, so an elevation can stand beside a null time.
Json ElevationOrNull(const SunMoment* moment) {
    if (!moment)
        return nullptr;
    return Number(moment->sunElevationDeg);
}

// The pointer leads into the caller's list and holds only while that list lives unchanged; SunJson
// uses it at once.
const SunMoment* FirstOf(const SunMoments& moments) {
    return moments.empty() ? nullptr : &moments.front();
}

// A moment that is not offered stays in the list with a null time. No moments give an empty array,
// not null.
Json MomentsJson(const SunMoments& moments, int offsetMinutes) {
    Json::Array out;
    for (const SunMoment& moment : moments)
        out.push_back(Json::Object{{"Time", TimeOrNull(&moment, offsetMinutes)},
                                   {"SunElevation", ElevationOrNull(&moment)}});
    return out;
}

} // namespace

SunSheetText MakeSunSheetText(const SunSheet& sun, const CalendarDate& date,
                              const std::array<std::string, 3>& satelliteNames) {
    const std::vector<std::string> headings = SatelliteHeadings(satelliteNames);
    SunSheetText text;
    text.title = TrText("Sun", "Солнце вместо компаса");
    text.lines.push_back(
        FillText(TrText("Sun", "Время местное (UTC%1), рядом — UTC. В миг, когда солнце стоит "
                               "напротив азимута спутника, тень отвеса указывает на спутник."),
                 {UtcOffsetText(sun.utcOffsetMinutes)}));
    text.moments = MomentsTable(sun, headings);
    // The values fill %1 to %4 in the order listed, so the list and the numbers in the text must
    // be changed together. `date` is used only here, as the start of the 12 months.
    text.transitsTitle = FillText(
        TrText("Sun", "Солнце в луче антенны (зеркало %1 м, %2 ГГц: ширина луча %3) за 12 месяцев с %4; "
                      "в пик шума антенна, наведенная верно, смотрит прямо на солнце:"),
        {FloatToStr(sun.dish.diameterM), FloatToStr(sun.dish.frequencyGHz), Degrees(sun.beamwidthDeg),
         IsoDate(date)});
    text.transits = TransitsTable(sun);
    text.arcLines = ArcLines(sun);
    return text;
}

std::string SunSheetPlainText(const SunSheetText& text) {
    // Appended piece by piece: GCC 12's optimiser takes a C string put in
    // front of a temporary string for an overlapping copy (-Wrestrict).
    std::string out = text.title;
    out += "\n\n";
    for (const std::string& line : text.lines) {
        out += line;
        out += '\n';
    }
    // The lines above end with their own breaks, so this one leaves an empty line before the
    // table.
    out += '\n';
    out += SheetTablePlainText(text.moments);
    out += '\n';
    out += text.transitsTitle;
    out += '\n';
    out += SheetTablePlainText(text.transits);
    out += '\n';
    for (const std::string& line : text.arcLines) {
        out += line;
        out += '\n';
    }
    return out;
}

// Numbers are written as JSON numbers, not as formatted text, so they do not change with the
// language or the decimal separator in use.
Json SunJson(const SunSheet& sun) {
    const int offset = sun.utcOffsetMinutes;
    Json::Array satellites;
    for (const SunSatellite& s : sun.satellites) {
        Json::Array transits;
        // Each passage is listed by itself; the grouping into seasons belongs to the printed table
        // alone.
        for (const SunTransit& t : s.transits)
            transits.push_back(Json::Object{{"Start", LocalIsoTime(t.startUnixSeconds, offset)},
                                            {"Peak", LocalIsoTime(t.peakUnixSeconds, offset)},
                                            {"End", LocalIsoTime(t.endUnixSeconds, offset)},
                                            {"Separation", Number(t.separationDeg)}});
        // The single fields repeat the first entry of the list beside them. With no moments, the
        // time and the elevation are both null.
        satellites.push_back(Json::Object{{"ShadowTime", TimeOrNull(FirstOf(s.shadow), offset)},
                                          {"ShadowSunElevation", ElevationOrNull(FirstOf(s.shadow))},
                                          {"ShadowMoments", MomentsJson(s.shadow, offset)},
                                          {"SunOverTime", TimeOrNull(FirstOf(s.over), offset)},
                                          {"SunOverElevation", ElevationOrNull(FirstOf(s.over))},
                                          {"SunOverMoments", MomentsJson(s.over, offset)},
                                          {"Transits", std::move(transits)}});
    }
    Json::Array arcDays;
    for (const CalendarDate& day : sun.arcDays)
        arcDays.push_back(IsoDate(day));
    return Json::Object{{"UtcOffset", UtcOffsetText(offset)},
                        {"Dish", Json::Object{{"Diameter", Number(sun.dish.diameterM)},
                                              {"Frequency", Number(sun.dish.frequencyGHz)},
                                              {"Beamwidth", Number(sun.beamwidthDeg)}}},
                        {"Satellites", std::move(satellites)},
                        {"ArcDays", std::move(arcDays)}};
}
