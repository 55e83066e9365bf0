// The page's link, read and written.
#include "core/startup/link.h"

#include "core/sessions/alignment_session.h"
#include "core/startup/command_line.h"
#include "core/sessions/error_inputs.h"
#include "core/sessions/error_session.h"
#include "core/sessions/main_session.h"
#include "core/startup/presets.h"
#include "core/startup/program_options.h"
#include "core/engines/sun_sheet.h"
#include "base/text_catalogue.h"
#include "geometry/vector.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// The longest link the program takes, in characters of its keys and values
// with their '=' and '&'. The link of any state is far shorter: eleven keys
// whose values are at most four numbers of at most 22 characters each make
// under 400 characters; a hand-written link with long decimals has ten times
// that. A longer one is no state of the program (and reading and naming its
// faults would only keep the page busy): it is left out as a whole.
constexpr std::size_t LongestLink = 4096;

// A value named in a note is shown up to this many characters, then "…".
constexpr std::size_t ShownCharacters = 40;

std::size_t LinkLength(const LinkQuery& query) {
    std::size_t length = query.empty() ? 0 : query.size() - 1; // the '&'s
    for (const auto& [key, value] : query)
        length += Utf8Characters(key) + 1 + Utf8Characters(value);
    return length;
}

// A number for a link: a point whatever the locale, at most 15 significant
// digits (a value that is a whole number of steps, 0.30000000000000004,
// comes out as the 0.3 the user read).
std::string LinkNumber(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", value);
    std::string out = text;
    for (char& c : out) {
        if (c == ',')
            c = '.';
    }
    return out == "-0" ? "0" : out;
}

// An error or a deviation in degrees that the error window reads back as the
// same radians: the fewest significant digits from 15 (a typed 0.4 stays
// 0.4) that do, or the 17 digits of a neighbour that does (a value the
// window computed itself).
std::string LinkDegrees(double radians) {
    const double degrees = radians * DegreesPerRadian;
    char text[40];
    for (int digits = 15; digits <= 17; ++digits) {
        const auto written = std::to_chars(text, text + sizeof text, degrees, std::chars_format::general, digits);
        double back = 0.0;
        std::from_chars(text, written.ptr, back);
        if (ErrorSession::SetterRadians(back) == radians)
            return back == 0.0 ? "0" : std::string(text, written.ptr);
    }
    double candidate = radians / ErrorSession::SetterRadians(1.0);
    for (int i = 0; i < 4; ++i)
        candidate = std::nextafter(candidate, -HUGE_VAL);
    for (int i = 0; i < 9; ++i, candidate = std::nextafter(candidate, HUGE_VAL)) {
        if (ErrorSession::SetterRadians(candidate) == radians)
            return OptionNumber(candidate);
    }
    return LinkNumber(degrees);
}

// Angles in radians, written in degrees one after another.
std::string JoinedDegrees(const std::vector<double>& radians) {
    std::string out;
    for (std::size_t i = 0; i < radians.size(); ++i) {
        if (i)
            out += ',';
        out += LinkDegrees(radians[i]);
    }
    return out;
}


// Degrees and minutes (as the controls hold them) in decimal degrees, as a
// map writes them and lat= and lon= read them: the fewest decimals that come
// back to the same minute (52°06' is 52.1, 29°21' is 29.35, 0°07' west is
// -0.12), so that a person reads the site as a map shows it.
std::string DecimalSiteText(bool latitude, int degrees, int minutes) {
    const double value = degrees < 0 ? degrees - minutes / 60.0 : degrees + minutes / 60.0;
    char text[32];
    for (int decimals = 0;; ++decimals) {
        const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
        const std::string out(text, written.ptr);
        double back = 0.0;
        std::from_chars(text, written.ptr, back);
        const SitePreset read = SitePresetOfDegrees(latitude, back);
        if ((read.degrees == degrees && read.minutes == minutes) || decimals >= 6)
            return out == "-0" ? "0" : out;
    }
}

// Separators compared as one: the designed start is written with the user's.
bool SameNumberText(std::string a, std::string b) {
    std::replace(a.begin(), a.end(), ',', '.');
    std::replace(b.begin(), b.end(), ',', '.');
    return a == b;
}

void AddSatellites(const LinkState& state, LinkQuery& query) {
    // A satellite edit that still shows its designed start is left out: the
    // start's text ("80,0") is kept only without a preset, which would write
    // the number anew ("80").
    const EditState* edits[3] = {&state.main.Edit1, &state.main.Edit2, &state.main.Edit3};
    for (int i = 0; i < 3; ++i) {
        const auto& designed = state.designedSatelliteTexts[static_cast<std::size_t>(i)];
        if (designed && SameNumberText(edits[i]->Text(), *designed))
            continue;
        // s1= carries whole tenths; a longitude typed finer (13.99) goes as
        // typed, which s1= would read as 13.9.
        const double longitude = state.main.SatLongitude[i];
        const long long tenths = std::llround(longitude * 10.0);
        const bool inTenths = static_cast<double>(tenths) / 10.0 == longitude;
        std::string key = inTenths ? "s" : "sat"; // appended, not prefixed: GCC 12 takes the latter for an overlapping copy
        key += std::to_string(i + 1);
        query.emplace_back(key, inTenths ? PresetTenthsText(tenths) : OptionNumber(longitude));
    }
}

void AddErrorSearch(const ErrorSession& e, LinkQuery& query) {
    query.emplace_back("step", LinkNumber(e.SliderStep));
    const ZoneThresholds thresholds = TakenThresholds(e);
    query.emplace_back("thresholds", LinkNumber(thresholds.green) + "," + LinkNumber(thresholds.pink));
    if (e.PlotFromErrors)
        query.emplace_back("errors", JoinedDegrees({e.MastTilt, e.AxisElevationError, e.AxisAzimuthError,
                                                    e.DeclinationError}));
    else {
        query.emplace_back("reference", JoinedDegrees({e.ReferenceDeviation[0], e.ReferenceDeviation[1],
                                                       e.ReferenceDeviation[2]}));
        // The deviations were fitted with the mast's lean: without it the
        // link would give other errors.
        if (e.MastTilt != 0.0)
            query.emplace_back("mast-tilt", JoinedDegrees({e.MastTilt}));
    }
}

// The assistant's settings that are not the defaults, as its options write them.
void AddAlignment(const AlignmentSession& a, LinkQuery& query) {
    const AlignmentSettings& s = a.Settings();
    const AlignmentSettings defaults;
    if (s.dish.diameterM != defaults.dish.diameterM)
        query.emplace_back("dish", LinkNumber(s.dish.diameterM));
    if (s.dish.frequencyGHz != defaults.dish.frequencyGHz) {
        double named = 0.0;
        const bool isName = ReadFrequency(a.SettingTexts().band, named) == SettingsProblem::None &&
                            !ReadTypedNumber(a.SettingTexts().band);
        query.emplace_back("band", isName ? a.SettingTexts().band : LinkNumber(s.dish.frequencyGHz));
    }
    if (s.targetLossDb != defaults.targetLossDb)
        query.emplace_back("loss", LinkNumber(s.targetLossDb));
    if (s.ratesDegPerTurn != defaults.ratesDegPerTurn)
        query.emplace_back("rates", LinkNumber(s.ratesDegPerTurn[0]) + "," + LinkNumber(s.ratesDegPerTurn[1]) + "," +
                                        LinkNumber(s.ratesDegPerTurn[2]));
    if (s.arc)
        query.emplace_back("arc", LinkNumber(s.arc->first) + "," + LinkNumber(s.arc->second));
}

// b= and l= are degrees and minutes; a value pasted from a map in decimal
// degrees (b=48.1374) would put the site elsewhere without a word.
void NoteDecimalDegrees(const std::string& parameter, std::vector<std::string>& notes) {
    const std::string suggestion = DecimalDegreesSuggestion(parameter);
    if (!suggestion.empty())
        notes.push_back(FillText(TrText("helvarin", "'%1' - это градусы и минуты; десятичные градусы "
                                                    "записываются так: %2"),
                                 {ShownText(parameter), ShownText(suggestion)}));
}

} // namespace

// A satellite's tenths as the presets write them: 13, 19.2, -0.8.
std::string PresetTenthsText(long long tenths) {
    const long long magnitude = tenths < 0 ? -tenths : tenths;
    std::string out = tenths < 0 ? "-" : "";
    out += std::to_string(magnitude / 10);
    if (magnitude % 10 != 0) {
        out += '.';
        out += std::to_string(magnitude % 10);
    }
    return out;
}

std::size_t Utf8Characters(const std::string& text) {
    std::size_t characters = 0;
    for (const unsigned char c : text)
        characters += (c & 0xC0) != 0x80 ? 1 : 0;
    return characters;
}

std::string ShownText(const std::string& text) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && characters++ == ShownCharacters)
            return text.substr(0, at) + "…";
    }
    return text;
}

std::string InLinkWords(std::string note, const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        const std::size_t equals = argument.find('=');
        if (argument.rfind("--", 0) != 0 || equals == std::string::npos)
            continue;
        const std::string option = argument.substr(0, equals + 1); // "--errors="
        for (std::size_t at = note.find(option); at != std::string::npos; at = note.find(option, at))
            note.erase(at, 2);
    }
    return note;
}

LinkArguments ArgumentsOfLink(const LinkQuery& query) {
    LinkArguments out;
    if (const std::size_t length = LinkLength(query); length > LongestLink) {
        out.notes.push_back(FillText(TrText("helvarin", "ссылка длиннее любого состояния программы (%1 знаков, "
                                                        "не более %2): она пропущена целиком"),
                                     {std::to_string(length), std::to_string(LongestLink)}));
        return out;
    }
    std::string languageGiven;
    for (const auto& [key, value] : query) {
        const std::string name = AsciiLower(key);
        if (name.empty() && value.empty())
            continue; // "?&": nothing written
        if (name == "s1" || name == "s2" || name == "s3" || name == "sat1" || name == "sat2" || name == "sat3" ||
            name == "b" || name == "l" || name == "lat" || name == "lon") {
            out.arguments.push_back(key + "=" + value);
            NoteDecimalDegrees(out.arguments.back(), out.notes);
        }
        else if (name == "errors" || name == "reference" || name == "step" || name == "thresholds" ||
                 name == "date" || name == "utc-offset" || name == "mast-tilt" || name == "dish" ||
                 name == "band" || name == "loss" || name == "rates" || name == "arc")
            out.arguments.push_back("--" + name + "=" + value);
        else if (name == "lang") {
            // As --lang=EN is taken: the letter case aside, the last one given.
            const std::string parameter = key + "=" + value;
            if (!IsLanguageCode(value)) {
                out.notes.push_back(FillText(TrText("helvarin", "'%1': язык — ru или en"), {ShownText(parameter)}));
                continue;
            }
            if (!languageGiven.empty())
                out.notes.push_back(RepeatNote(languageGiven, parameter));
            languageGiven = parameter;
            out.language = AsciiLower(value);
        } else {
            out.notes.push_back(FillText(TrText("helvarin", "'%1' пропущен: ссылка знает s1, s2, s3, sat1, sat2, sat3, b, l, lat, lon, "
                                                            "errors, reference, mast-tilt, step, thresholds, date, "
                                                            "dish, band, loss, rates, arc и lang"),
                                         {ShownText(value.empty() ? key : key + "=" + value)}));
        }
    }
    return out;
}

LinkQuery LinkQueryOf(const LinkState& state) {
    LinkQuery query;
    AddSatellites(state, query);
    query.emplace_back("lat", DecimalSiteText(true, state.main.UpDownBreadthPlaceGradus.StoredPosition(),
                                              state.main.UpDownBreadthPlaceMinut.StoredPosition()));
    query.emplace_back("lon", DecimalSiteText(false, state.main.UpDownLongitudePlaceGradus.StoredPosition(),
                                              state.main.UpDownLongitudePlaceMinut.StoredPosition()));
    if (state.errors)
        AddErrorSearch(*state.errors, query);
    if (state.date)
        query.emplace_back("date", IsoDate(*state.date));
    if (state.utcOffsetMinutes)
        query.emplace_back("utc-offset", UtcOffsetText(*state.utcOffsetMinutes));
    if (state.alignment)
        AddAlignment(*state.alignment, query);
    return query;
}
