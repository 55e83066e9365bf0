// The page's link, both ways: a link's query read as the command line's
// arguments (the presets and options of core/presets and core/program_options,
// which it writes in their own form), and the query that gives the current
// state back.
#pragma once

#include "core/engines/field_sheet.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class AlignmentSession;
class ErrorSession;
class MainSession;

using LinkQuery = std::vector<std::pair<std::string, std::string>>;

// A link's query string as the program's arguments: s1 s2 s3 sat1 sat2 sat3
// b l lat lon (any letter case) are presets as on the command line ("s1=13",
// "sat1=13.99", "lat=48.1374"); a
// b or l whose minutes look like decimal degrees is noted with the lat or lon
// that was likely meant; errors, reference,
// step, thresholds and date are the options of the same names ("--errors=...");
// dish, band, loss, rates, arc and mast-tilt are the alignment assistant's
// options of the same names (--mast-tilt being the error window's);
// lang is the face's (the language is chosen before the program is made):
// ru or en in any letter case, as --lang= takes them, the last one given.
// Any other key is left out with a note (a link cannot write files). A link
// longer than any state's (over 4096 characters) is left out as a whole, with
// one note.
struct LinkArguments {
    std::vector<std::string> arguments;
    std::optional<std::string> language; // "ru" or "en"
    std::vector<std::string> notes;
};
LinkArguments ArgumentsOfLink(const LinkQuery& query);

// What a state's link is made of.
struct LinkState {
    const MainSession& main;
    // The satellite edits' designed texts ("80,0"), where the form gives one.
    std::array<std::optional<std::string>, 3> designedSatelliteTexts;
    // The error window's session once the window has been opened, else null.
    const ErrorSession* errors = nullptr;
    // The sheet's date when one was given.
    std::optional<CalendarDate> date;
    // The sun's offset from UTC, minutes, when one was given.
    std::optional<int> utcOffsetMinutes;
    // The alignment assistant's session, whose settings other than the
    // defaults are written; null for none.
    const AlignmentSession* alignment = nullptr;
};

// The link's query of a state (without lang), every value as it comes back
// exactly: presets for the satellites (but those still at their designed
// start: s1= for whole tenths, sat1= for a longitude typed finer) and the
// site (lat= and lon=, in decimal degrees to the minute); the error window's step,
// thresholds and errors (or reference deviations and, when not 0, the mast
// tilt they were fitted with, when the plot came from them) once it has been
// opened; the date and the sun's offset from UTC when they were given; the
// alignment settings that differ from the defaults.
LinkQuery LinkQueryOf(const LinkState& state);

// A UTF-8 text's length in characters.
std::size_t Utf8Characters(const std::string& text);

// A text as a note names it: its first 40 characters and "…" when it is
// longer, so that a long value does not bury the note.
std::string ShownText(const std::string& text);

// A note on a link's arguments in the link's own words: each option the link
// was read as ("--errors=1,2") is named as the link wrote it ("errors=1,2"),
// since the page's user wrote a link, not a command line.
std::string InLinkWords(std::string note, const std::vector<std::string>& arguments);

// A satellite's longitude in tenths of a degree as the presets write it: 13,
// 19.2, -0.8 (the minus kept below one degree).
std::string PresetTenthsText(long long tenths);
