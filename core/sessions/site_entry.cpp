// The site entered by hemisphere and unsigned parts.
#include "core/sessions/site_entry.h"

#include "core/ground/angle_text.h"
#include "core/sessions/main_session.h"
#include "base/number_text.h"
#include "base/text_catalogue.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

constexpr int MostMinutes = 59;

std::size_t Index(SiteAngle angle) {
    return angle == SiteAngle::Latitude ? 0 : 1;
}

bool IsLatitude(SiteAngle angle) {
    return angle == SiteAngle::Latitude;
}

// The most degrees of the angle: a pole, or the antimeridian.
int MostDegrees(SiteAngle angle) {
    return IsLatitude(angle) ? 90 : 180;
}

const UpDownModel& DegreesControl(const MainSession& main, SiteAngle angle) {
    return IsLatitude(angle) ? main.UpDownBreadthPlaceGradus : main.UpDownLongitudePlaceGradus;
}

const UpDownModel& MinutesControl(const MainSession& main, SiteAngle angle) {
    return IsLatitude(angle) ? main.UpDownBreadthPlaceMinut : main.UpDownLongitudePlaceMinut;
}

// A whole number without a sign, as a field holds it (blanks around it
// aside), from 0 to `most`.
std::optional<int> UnsignedWhole(const std::string& text, int most) {
    const std::size_t from = text.find_first_not_of(" \t");
    if (from == std::string::npos)
        return std::nullopt;
    const std::string digits = text.substr(from, text.find_last_not_of(" \t") - from + 1);
    if (digits.size() > 3 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int value = std::atoi(digits.c_str());
    return value <= most ? std::optional<int>(value) : std::nullopt;
}

std::string RangeMark(int most) {
    return FillText(TrText("Program", "Целое число без знака, от 0 до %1"), {IntToStr(most)});
}

// A whole number, with a sign or without: what a signed control could take
// for another site than the one meant (a lone minus on 0, minutes at a pole).
bool AnyWhole(const std::string& text) {
    const std::size_t from = text.find_first_not_of(" \t");
    const bool sign = from != std::string::npos && (text[from] == '-' || text[from] == '+');
    return UnsignedWhole(sign ? text.substr(from + 1) : text, 999).has_value();
}

// Unusable parts go into the designed edits as typed, where the desktop would
// hold them too (their up-downs keep the site in force): all but a whole
// number, which the edit might take.
void KeepUnusable(MainSession& main, SiteAngle angle, const std::optional<std::string>& degreesText,
                  const std::optional<std::string>& minutesText) {
    const bool latitude = IsLatitude(angle);
    if (degreesText && !AnyWhole(*degreesText))
        (latitude ? main.EditBreadthPlaceGradus : main.EditLongitudePlaceGradus).SetText(*degreesText);
    if (minutesText && !AnyWhole(*minutesText))
        (latitude ? main.EditBreadthPlaceMinut : main.EditLongitudePlaceMinut).SetText(*minutesText);
}

} // namespace

bool SiteEntry::Negative(const MainSession& main, SiteAngle angle) const {
    const int degrees = DegreesControl(main, angle).StoredPosition();
    const int minutes = MinutesControl(main, angle).StoredPosition();
    if (degrees == 0 && minutes == 0)
        return negative_[Index(angle)];
    return degrees < 0 || (degrees == 0 && minutes < 0);
}

void SiteEntry::Type(MainSession& main, SiteAngle angle, bool negative, const std::string& degreesText,
                     const std::string& minutesText) {
    const int most = MostDegrees(angle);
    const std::optional<int> degrees = UnsignedWhole(degreesText, most);
    // At a pole (or the antimeridian) no minutes lie beyond.
    const int mostMinutes = degrees == most ? 0 : MostMinutes;
    const std::optional<int> minutes = UnsignedWhole(minutesText, mostMinutes);
    Typed& typed = typed_[Index(angle)];
    typed = Typed{true, negative, degreesText, minutesText, degrees ? "" : RangeMark(most),
                  minutes ? "" : RangeMark(mostMinutes)};
    if (degrees && minutes) {
        negative_[Index(angle)] = negative;
        const auto [d, m] = SignedDegreesMinutes(negative, *degrees, *minutes);
        main.PlaceSite(IsLatitude(angle), d, m);
    } else {
        KeepUnusable(main, angle, degrees ? std::nullopt : std::optional<std::string>(degreesText),
                     minutes ? std::nullopt : std::optional<std::string>(minutesText));
    }
    typed.degreesPosition = DegreesControl(main, angle).StoredPosition();
    typed.minutesPosition = MinutesControl(main, angle).StoredPosition();
}

void SiteEntry::Step(MainSession& main, SiteAngle angle, bool minutes, int delta) {
    const bool negative = Negative(main, angle);
    int d = std::abs(DegreesControl(main, angle).StoredPosition());
    int m = std::abs(MinutesControl(main, angle).StoredPosition());
    const int step = delta < 0 ? -1 : 1;
    if (minutes)
        m = std::clamp(m + step, 0, MostMinutes);
    else
        d = std::clamp(d + step, 0, MostDegrees(angle));
    negative_[Index(angle)] = negative;
    typed_[Index(angle)].given = false;
    const auto [signedDegrees, signedMinutes] = SignedDegreesMinutes(negative, d, m);
    main.PlaceSite(IsLatitude(angle), signedDegrees, signedMinutes);
}

SiteAngleEntry SiteEntry::Entry(const MainSession& main, SiteAngle angle) const {
    const int degrees = DegreesControl(main, angle).StoredPosition();
    const int minutes = MinutesControl(main, angle).StoredPosition();
    const Typed& typed = typed_[Index(angle)];
    // What was typed stays shown until the site changes otherwise.
    if (typed.given && typed.degreesPosition == degrees && typed.minutesPosition == minutes)
        return {typed.negative, typed.degrees, typed.minutes, typed.degreesMark, typed.minutesMark};
    return {Negative(main, angle), IntToStr(std::abs(degrees)), IntToStr(std::abs(minutes)), {}, {}};
}

Json SiteEntry::ToJson(const MainSession& main) const {
    Json::Object out;
    for (const auto& [name, angle] : {std::pair<const char*, SiteAngle>{"latitude", SiteAngle::Latitude},
                                      {"longitude", SiteAngle::Longitude}}) {
        const SiteAngleEntry entry = Entry(main, angle);
        out[name] = Json::Object{{"negative", entry.negative},
                                 {"degrees", entry.degrees},
                                 {"minutes", entry.minutes},
                                 {"degreesMark", entry.degreesMark},
                                 {"minutesMark", entry.minutesMark}};
    }
    return out;
}
