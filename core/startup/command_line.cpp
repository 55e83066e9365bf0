// Applying the command line's presets, and the notes on them.
#include "core/startup/command_line.h"

#include "core/sessions/main_session.h"
#include "core/startup/presets.h"
#include "core/startup/program_options.h"
#include "core/ground/typed_number.h"
#include "base/text_catalogue.h"

#include <algorithm>
#include <map>
#include <optional>
#include <variant>

namespace {

// How a preset was taken, as the controls now hold it: "52°05'", "-0.8".
std::string PresetTaken(MainSession& session, const std::string& parameter) {
    const Preset preset = ParsePreset(parameter);
    if (const auto* site = std::get_if<SitePreset>(&preset)) {
        const bool latitude = site->latitude;
        const UpDownModel& degrees = latitude ? session.UpDownBreadthPlaceGradus : session.UpDownLongitudePlaceGradus;
        const UpDownModel& minutes = latitude ? session.UpDownBreadthPlaceMinut : session.UpDownLongitudePlaceMinut;
        return SiteAngleText(degrees.StoredPosition(), minutes.StoredPosition());
    }
    const int group = parameter[1] - '1';
    std::string taken = SatelliteEditText(session.Group(group).upDown.StoredPosition() / 10.0);
    std::replace(taken.begin(), taken.end(), ',', '.');
    return taken;
}

void ApplyPreset(MainSession& session, const std::string& parameter, std::vector<std::string>& notes) {
    const Preset preset = ParsePreset(parameter);
    if (const auto* satellite = std::get_if<SatellitePreset>(&preset); satellite && satellite->typed) {
        session.Group(satellite->group).edit.SetText(*satellite->typed);
        session.TypeSatellite(satellite->group);
    } else if (satellite) {
        UpDownModel& upDown = session.Group(satellite->group).upDown;
        upDown.SetPosition(satellite->tenths);
        session.StepSatellite(satellite->group);
        if (upDown.Position() != satellite->tenths || !satellite->asWritten)
            notes.push_back(FillText(TrText("TForm1", "'%1' принят как %2"), {parameter, PresetTaken(session, parameter)}));
    } else if (const auto* site = std::get_if<SitePreset>(&preset)) {
        UpDownModel& degrees = site->latitude ? session.UpDownBreadthPlaceGradus : session.UpDownLongitudePlaceGradus;
        UpDownModel& minutes = site->latitude ? session.UpDownBreadthPlaceMinut : session.UpDownLongitudePlaceMinut;
        session.PlaceSite(site->latitude, site->degrees, site->minutes);
        if (degrees.Position() != site->degrees || minutes.Position() != site->minutes || !site->asWritten)
            notes.push_back(FillText(TrText("TForm1", "'%1' принят как %2"), {parameter, PresetTaken(session, parameter)}));
    } else if (const std::optional<std::string> refusal = PresetRefusal(parameter)) {
        notes.push_back(FillText(TrText("TForm1", "'%1' пропущен: %2"), {parameter, *refusal}));
    } else if (parameter.rfind("--", 0) != 0) {
        notes.push_back(
            BeginsWithPresetKey(parameter)
                ? FillText(TrText("TForm1", "'%1' пропущен: его значение - не число в форме ключа (s1=28.2, b=52,6)"),
                    {parameter})
                : FillText(TrText("TForm1", "'%1' пропущен: это не предустановка (s1=, s2=, s3=, b=, l=) и не "
                                     "параметр (см. --help)"),
                    {parameter}));
    }
}

// The key that makes parameters repeats of one another, when the parameter is
// taken: a preset's key in lower case, an option's name; empty otherwise.
std::string RepeatKey(const std::string& parameter) {
    const std::string name = parameter.substr(0, parameter.find('='));
    if (parameter.rfind("--", 0) == 0)
        return TakenOption(parameter) ? name : std::string();
    const Preset preset = ParsePreset(parameter);
    if (std::holds_alternative<std::monostate>(preset))
        return {};
    // A site's angle, whichever form it is written in, is one preset; so is
    // a satellite's.
    if (const auto* site = std::get_if<SitePreset>(&preset))
        return site->latitude ? "b" : "l";
    if (const auto* satellite = std::get_if<SatellitePreset>(&preset)) {
        // Appended, not prefixed: GCC 12's optimiser takes a literal put in
        // front of a temporary for an overlapping copy (-Wrestrict).
        std::string key = "s";
        key += std::to_string(satellite->group + 1);
        return key;
    }
    return AsciiLower(name);
}

} // namespace

std::vector<std::string> RepeatNotes(const std::vector<std::string>& parameters) {
    std::map<std::string, const std::string*> last;
    for (const std::string& parameter : parameters) {
        if (std::string key = RepeatKey(parameter); !key.empty())
            last[key] = &parameter;
    }
    std::vector<std::string> notes;
    for (const std::string& parameter : parameters) {
        const std::string key = RepeatKey(parameter);
        if (!key.empty() && last[key] != &parameter)
            notes.push_back(RepeatNote(parameter, *last[key]));
    }
    return notes;
}

std::string RepeatNote(const std::string& earlier, const std::string& inForce) {
    return FillText(TrText("helvarin", "'%1' повторен: действует '%2', данный последним"),
                    {earlier, inForce});
}

std::vector<std::string> ApplyCommandLine(MainSession& session, const std::vector<std::string>& parameters) {
    std::vector<std::string> notes;
    if (parameters.size() <= 1)
        return notes;
    // Parameter 0, the program's path, takes part too: it names no preset
    // (and is no parameter a user wrote, so nothing is noted of it).
    ApplyPreset(session, parameters[0], notes);
    notes.clear();
    for (std::size_t i = 1; i < parameters.size(); ++i)
        ApplyPreset(session, parameters[i], notes);
    for (std::string& note : RepeatNotes({parameters.begin() + 1, parameters.end()}))
        notes.push_back(std::move(note));
    return notes;
}
