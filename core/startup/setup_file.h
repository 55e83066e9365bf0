// A setup: the installation a user keeps and opens again — the site, the
// three satellites, the error window's values, the sheet's date, the
// alignment's dish and rounds, a name and free notes — and its file, a UTF-8
// JSON text (".helvarin.json") that every face writes byte for byte alike.
//
// A setup is applied through the same rules as the command line: its site and
// satellites are presets, its error-window values the error-window options,
// its date the --date option. A file can therefore never set a value the
// windows would refuse; one that it tries to is an error naming the field.
#pragma once

#include "core/engines/field_sheet.h"
#include "core/ground/json.h"
#include "core/startup/program_options.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AlignmentSession;
class ErrorSession;
class MainSession;
struct AlignmentGeometry;

// The version this program writes and reads; a file of a later version is
// refused (its meaning may have changed), unknown fields of this one are kept.
inline constexpr int SetupFormatVersion = 1;
inline constexpr const char* SetupFormatName = "helvarin-setup";
// What the file's name ends with.
inline constexpr const char* SetupFileSuffix = ".helvarin.json";
// The largest file read as a setup or one of the program's lists: a setup is
// a few kilobytes, and a device or a damaged file could be endless.
inline constexpr std::size_t LargestSetupFileBytes = 10 * 1024 * 1024;
// What a setup may hold: far beyond a real installation's, and small enough
// that opening stays quick (each round is measured again).
inline constexpr std::size_t LargestSetupRounds = 10000;
inline constexpr std::size_t LargestSetupNameCharacters = 1000;
inline constexpr std::size_t LargestSetupTextCharacters = 1000000; // the notes, and any other text

// A site angle as the site's up-downs hold it: whole degrees with the sign,
// whole minutes (carrying the sign below one degree: 0 and -30 is 30' south).
struct SetupAngle {
    int degrees = 0;
    int minutes = 0;
};

// The error window's values, present once the window has been opened.
struct SetupErrorWindow {
    double step = 0.1;                  // degrees per notch
    std::array<double, 2> thresholds{}; // green, pink, degrees
    std::array<double, 4> errors{};     // mast tilt, axis elevation, axis azimuth, declination
    std::array<double, 3> reference{};  // deviations at the left, centre, right satellite
    bool plotFromErrors = true;         // which of the two the plot came from (is applied)
};

struct Setup {
    std::string name;
    std::string notes;
    std::array<double, 3> satellitesDeg{}; // left, centre, right; degrees east, in tenths
    SetupAngle latitude;
    SetupAngle longitude;
    std::optional<SetupErrorWindow> errorWindow;
    CalendarDate date;
    // The alignment's dish, tolerance and rounds, as the file holds them
    // (null when there are none); checked when read.
    Json alignment;
    // The file's whole object as it was read: what this version does not
    // know is written back with the setup.
    Json kept;
};

// Reads a setup file's text; `fileName` names the file in the error. Either
// the setup, or a message that names the file and what is wrong: not UTF-8
// JSON, not a setup, a later version, a field missing or refused.
struct SetupReading {
    std::optional<Setup> setup;
    std::string error;
};
SetupReading ReadSetup(std::string_view text, const std::string& fileName);
// The same for the file's JSON already read (or made: SetupJson), with every
// check of its fields.
SetupReading ReadSetupJson(const Json& file, const std::string& fileName);

// The file's text: keys in sorted order, indented by two, numbers with a
// point in their shortest form that reads back as the same number, a line
// break at the end.
std::string SetupText(const Setup& setup);
// The file's JSON, as its text writes it.
Json SetupJson(const Setup& setup);

// The state a setup is made of. `errors` is the error window's session once
// the window has been opened (else null); `previous` the setup opened or saved
// last, whose name, notes and unknown fields are kept; `alignment` the
// assistant's session (null: the previous setup's alignment is kept as it is).
struct SetupState {
    const MainSession& main;
    const ErrorSession* errors = nullptr;
    CalendarDate date;
    const Setup* previous = nullptr;
    const AlignmentSession* alignment = nullptr;
};
Setup SetupOf(const SetupState& state);
// What a save says of the error window's state (`errors`, null when it was
// not opened): deviations typed that could not be fitted are written as
// typed. Empty when there is nothing to say.
std::string SetupSaveNote(const ErrorSession* errors);

// The setup's site and satellites as the command line's presets ("s1=13",
// "b=-33.55"); the options are apart (SetupOptions), as they merge with the
// command line's field by field.
std::vector<std::string> SetupPresets(const Setup& setup);

// The error-window options with where each came from: empty for the command
// line, or the file and field of a setup ("site.json: field
// \"errorWindow.step\""), so that a refusal names it.
struct SourcedErrorWindowOptions {
    ErrorWindowOptions options;
    std::string stepOrigin, thresholdsOrigin, errorsOrigin, mastTiltOrigin, referenceOrigin;
};

// What of the command line comes after --open (and so overrides the setup).
struct GivenAfterSetup {
    bool step = false, thresholds = false, errors = false, mastTilt = false, reference = false, date = false;
};

// The setup's error-window values in place of the command line's, but those
// given after it; errors or reference deviations given after it decide the
// plot, so neither of the setup's is taken then. Deviations come with the
// mast's lean they were fitted with (the first error).
SourcedErrorWindowOptions MergeSetupOptions(const ErrorWindowOptions& commandLine,
                                            const GivenAfterSetup& after, const Setup& setup,
                                            const std::string& fileName);

// Applies them one field at a time in the options' order, each through
// `apply` (the face's ApplyErrorWindowOptions); a refused one from a setup is
// named by its file and field (not by the option it is applied as). The plot
// file goes last, in a call of its own: it is the command line's.
std::optional<OptionFailure>
ApplySourcedOptions(const SourcedErrorWindowOptions& sourced,
                    const std::function<std::optional<OptionFailure>(const ErrorWindowOptions&)>& apply);

// The setup's alignment given to the assistant: its settings as the user
// would type them, then its rounds, each measured against `geometry` (the
// error window's copy of the main window's). A round's deviations and mast
// lean pass the checks of --reference and --mast-tilt (the reach of
// `errors`' up-downs at its step). A refusal names the file, the field and
// the range; the session may then hold part of it (apply it to a fresh one
// first). Without `measureRounds` the rounds are only checked.
std::optional<std::string> ApplySetupAlignment(AlignmentSession& session, const Setup& setup,
                                               const AlignmentGeometry& geometry, const ErrorSession& errors,
                                               const std::string& fileName, bool measureRounds = true);

// --- the lists the program keeps for itself ---------------------------------------

// A named site: the site and the satellites saved under a name, to be picked
// again at another installation.
struct NamedSite {
    std::string name;
    std::array<double, 3> satellitesDeg{};
    SetupAngle latitude;
    SetupAngle longitude;
};
NamedSite NamedSiteOf(const MainSession& main, const std::string& name);
// Puts the site and the satellites into the main window's session as typing
// the satellites and setting the site's up-downs would.
void PlaceNamedSite(MainSession& main, const NamedSite& site);

// The named sites' list ({"format": "helvarin-sites", "version": 1,
// "sites": [{"name", "satellites", "site"}]}) and the recent setups' list
// ({"format": "helvarin-recent", "version": 1, "files": [...]}), written as
// setups are. Reading gives nothing when the text is not such a list, of a
// later version, or has a bad entry: the list is then damaged as a whole.
std::string NamedSitesText(const std::vector<NamedSite>& sites);
std::optional<std::vector<NamedSite>> ReadNamedSites(std::string_view text);
std::string RecentFilesText(const std::vector<std::string>& files);
std::optional<std::vector<std::string>> ReadRecentFiles(std::string_view text);
// The recent list with `file` first, once, at most `most` long.
std::vector<std::string> WithRecentFile(std::vector<std::string> files, const std::string& file,
                                        std::size_t most = 8);

// A setup's name from its file's name: "Roof 3.helvarin.json" is "Roof 3".
std::string SetupNameOfFile(const std::string& fileName);
