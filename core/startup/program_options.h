// The program's options that reach the windows — the error window's and the
// field sheet's — read and applied by the same rules on every face: the
// command line on the desktop, the query string of the browser's page.
//
// Their numbers are written with a point whatever the user's locale (a
// script's numbers must not change meaning with it), several of them
// separated by commas.
#pragma once

#include "core/ground/typed_number.h"
#include "base/calendar.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ErrorSession;

// What the error-window options ask for; each is empty unless given (the last
// one given counts).
struct ErrorWindowOptions {
    std::optional<double> step;                      // --step=S, degrees per notch
    std::optional<std::array<double, 2>> thresholds; // --thresholds=G,P, degrees
    std::optional<std::array<double, 4>> errors;     // --errors=T,E,A,D, degrees
    std::optional<std::array<double, 3>> reference;  // --reference=D1,D2,D3, degrees
    std::optional<double> mastTilt;                  // --mast-tilt=DEG, the first error alone
    std::optional<std::string> plotFile;             // --plot=FILE

    // Any of them opens the error window.
    bool Any() const;
};

// What the alignment assistant's options ask for (its mast tilt is the error
// window's, --mast-tilt above); each is empty unless given.
struct AlignmentOptions {
    std::optional<double> dishM;                // --dish=METRES, 0.2 to 20
    std::optional<std::string> band;            // --band=C|Ku|Ka|GHZ: "C", "Ku", "Ka" or a number of GHz above 0
    std::optional<double> lossDb;               // --loss=DB, 0.1 to 3
    std::optional<std::array<double, 3>> rates; // --rates=E,A,D, degrees per turn, 0 or more (0: not known)
    std::optional<std::array<double, 2>> arc;   // --arc=WEST,EAST, longitudes -180 to 180, east of west by < 180

    bool Any() const { return dishM || band || lossDb || rates || arc; }
};

// What the field-sheet options ask for.
struct SheetOptions {
    std::optional<std::string> file;  // --sheet=FILE.pdf
    std::optional<CalendarDate> date; // --date=YYYY-MM-DD (default today)
    std::optional<int> utcOffsetMinutes; // --utc-offset=+HH:MM (default the face's time zone)

    bool Any() const { return file || date || utcOffsetMinutes; }
};

// An error-window option (--errors=, --reference=, --step=, --thresholds=,
// --plot=): `known` tells whether `argument` is one; the result is the error
// text for a malformed one, empty when it was taken into `out`.
std::string ReadErrorWindowOption(const std::string& argument, ErrorWindowOptions& out, bool& known);

// An alignment option (--dish=, --band=, --loss=, --rates=, --arc=), the same
// way: numbers with a point, each checked against what the assistant takes,
// so that a taken option always applies.
std::string ReadAlignmentOption(const std::string& argument, AlignmentOptions& out, bool& known);

class AlignmentSession;
// The taken options into the assistant's settings, in the language's number texts.
void ApplyAlignmentOptions(AlignmentSession& session, const AlignmentOptions& options);

// The dates the magnetic model and the sun's position are used for; the
// sheet of a date beyond them would be a guess. Every face takes only these.
constexpr CalendarDate EarliestDate{1900, 1, 1};
constexpr CalendarDate LatestDate{2100, 12, 31};
bool WithinDateRange(const CalendarDate& date);

// A field-sheet option (--sheet=, --date=, --utc-offset=), the same way. A date must exist
// and lie within 1900-01-01..2100-12-31, the years the magnetic model and the
// sun's position are used for.
std::string ReadSheetOption(const std::string& argument, SheetOptions& out, bool& known);

// "ru" or "en", the letter case aside: the languages --lang= and a link's
// lang= name.
bool IsLanguageCode(std::string_view code);

// Whether a "--" option is one the program takes, name and value: a report's
// form, a language, an error-window or field-sheet option read without error.
bool TakenOption(const std::string& argument);

// Why the options could not all be taken, and the program's exit code for it.
// `message` names the option as it was written ("--step=20: ..."); `reason`,
// where there is one, says the same without the option, for a value that came
// from elsewhere (a setup's field) and is named by where it came from.
struct OptionFailure {
    int exitCode = 1;
    std::string message;
    std::string reason = {};
};

// A field of the error window by the name the windows give it: one of the
// four installation errors (`fields` 4), or the deviation at one of the three
// reference satellites (`fields` 3).
std::string ErrorFieldName(std::size_t fields, std::size_t index);
// A value beyond the up-downs' reach, told in a window's words: the field,
// the value and the range it may take at the current step.
std::string BeyondReachMessage(const ErrorSession& session, const std::string& field, double value);
// The first of the errors, the mast tilt and the deviations that lies beyond
// the up-downs' reach, told so by its field; empty when all lie within. A
// window's values are refused with it before they are applied: the
// options' own refusal names the command line's option.
std::string FieldReachRefusal(const ErrorSession& session, const ErrorWindowOptions& options);

// Applies the step, the thresholds, the errors, the mast tilt and the reference
// deviations, in that order (the mast tilt as its up-down would set it, the
// other errors as they stand; so the recovery from the deviations uses it), after `open` has opened the window (as the main window's
// button does). The options are as strict as the window they drive:
//  - values the window refuses are a bad option value (exit code 2) with the
//    window's own message: a step out of its range (and one below the
//    smallest step, 1e-7, which the box would take), thresholds its rules
//    correct with a message, errors and deviations beyond the reach of the
//    up-downs (+-30 deg, or less where 16-bit notches of a small step end);
//  - values the window corrects without a word are taken as corrected, and
//    the correction goes to `notes` (a typed step of 0 is the smallest step,
//    1e-7; a pink threshold stops at 180 deg);
//  - the window cannot open while the main window has no axis (exit code 2).
// The plot file is the face's to write.
std::optional<OptionFailure> ApplyErrorWindowOptions(ErrorSession& session, const ErrorWindowOptions& options,
                                                     bool mainHasAxis, const std::function<void()>& open,
                                                     std::vector<std::string>* notes);

// The refusal of `degrees` (an error or a deviation) beyond the up-downs'
// reach at the session's step, naming the value as `named` (an option as
// typed, or a file's field) and the range; empty when it is within reach.
std::string ReachRefusal(const ErrorSession& session, const std::string& named, double degrees);
