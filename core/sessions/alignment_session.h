// The alignment assistant as one installation's session: the settings as the
// user types them, every round measured so far, and what the faces show of
// them, all worded here in the language in use.
//
// Settings. Each is set from the text the user typed (a decimal point or a
// comma) and answered with the refusal in the user's words, empty when the
// text was taken; a refused text changes nothing. The defaults: a dish of
// 0.90 m, Ku band (11.7 GHz), 0.5 dB, no rates known, the arc between the
// reference satellites.
//
// Rounds. A round keeps what was measured (its time, the deviations at the
// three reference satellites and the mast's lean, in the error window's
// signs) and the geometry it was measured against; what the engine makes of it
// (AlignmentRound) is assessed afresh from those whenever a setting changes,
// each round against the one before, so nothing shown is stale. A round
// measured against another geometry (the satellites or the site changed)
// starts the rounds afresh: the earlier ones were another installation.
//
// Advice. What the faces show is the advice for the deviations the error
// window holds now, as soon as they are typed (see Current); "measured again"
// keeps them as the next round, which the next deviations are judged against
// (a correction that made the arc worse is named).
//
// Signs (all degrees): a deviation is positive when peaking that satellite's
// signal takes the dish tilted toward the axis (the satellite lies inside the
// swept cone); an action's degrees are added to its error in the error
// window's convention (the corrected installation has error + degrees). The
// instructions name the way in the installer's words: see DirectionText.
#pragma once

#include "core/engines/alignment.h"
#include "core/ground/json.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class ErrorSession;
class MainSession;

// The settings' texts as last taken, for the faces' fields.
struct AlignmentSettingTexts {
    std::string dish = "0.9";                     // metres
    std::string band = "Ku";                      // "C", "Ku", "Ka" or GHz
    std::string loss = "0.5";                     // dB
    std::array<std::string, 3> rates{"", "", ""}; // axis elevation, axis azimuth, declination
    std::array<std::string, 2> arc{"", ""};       // west, east; both empty: the satellites' arc
};

// One measurement and what the engine makes of it.
struct AlignmentSessionRound {
    std::string timeUtc; // "YYYY-MM-DDTHH:MM:SSZ"; empty when not known (the command line's, a link's)
    AlignmentRound assessed;
};

class AlignmentSession {
public:
    AlignmentSession();

    // --- settings -------------------------------------------------------------------
    // The dish diameter, metres, SmallestDishM to LargestDishM.
    std::string SetDish(const std::string& metresText);
    // "C", "Ku", "Ka" (any letter case) or a frequency in GHz,
    // LowestFrequencyGHz to HighestFrequencyGHz.
    std::string SetBand(const std::string& bandText);
    // The acceptable pointing loss, dB, 0.1 to 3.
    std::string SetTargetLoss(const std::string& dbText);
    // Degrees per turn of the axis elevation, axis azimuth and declination
    // bolts (or per mark of their scales), 0 or more; an empty text or 0: not
    // known (that action then gives no turns). All three are taken or none.
    std::string SetRates(const std::array<std::string, 3>& degreesPerTurnTexts);
    // The arc in use, west and east ends as longitudes (degrees east, west
    // negative, -180 to 180), running east from the west end for less than
    // 180°; both empty: from the westmost to the eastmost reference
    // satellite. Both ends are taken or neither.
    std::string SetArc(const std::string& westText, const std::string& eastText);

    const AlignmentSettings& Settings() const { return settings_; }
    const AlignmentSettingTexts& SettingTexts() const { return texts_; }

    // --- rounds ---------------------------------------------------------------------
    // A round measured at `timeUtc` against `geometry`; the rounds start afresh
    // when the geometry differs from theirs.
    const AlignmentSessionRound& Measure(const AlignmentGeometry& geometry,
                                         const std::array<double, 3>& measuredDeg, double mastTiltDeg,
                                         const std::string& timeUtc);
    // "Measured again": a round from the error window's current reference
    // deviations and mast tilt, against its copy of the main window's geometry.
    const AlignmentSessionRound& MeasuredAgain(const ErrorSession& errors, const std::string& timeUtc);
    // A new installation: no rounds.
    void Clear();

    // Rounds another session assessed (or this one, before it was made
    // anew), offered to the rounds measured next: as long as they are measured
    // alike, in order (the same measurements against the same geometry, with
    // the same settings), each takes its assessment from the offer instead of
    // being assessed anew. A face that makes its program again (another
    // language, a setup opened again) so keeps a long record's rounds without
    // assessing them again. The first round measured otherwise ends the offer.
    struct Assessed {
        std::optional<AlignmentGeometry> geometry;
        AlignmentSettings settings;
        std::vector<AlignmentSessionRound> rounds;
    };
    void Offer(Assessed assessed);
    // The rounds with what they were assessed against, taken out (the session
    // is left without rounds).
    Assessed TakeAssessed();
    // The offer ended (what it holds is let go).
    void EndOffer();

    // The error window whose reference deviations the advice is for (null:
    // none, the advice is the last round's). It outlives the session's use.
    void Follow(const ErrorSession* errors) { errors_ = errors; }
    // The advice for the error window's reference deviations as they stand,
    // while its plot comes from them (the recovery): that measurement judged
    // against the last round measured (the last round itself when it is that
    // measurement). Empty otherwise.
    std::optional<AlignmentRound> Current() const;
    // What the faces and the reports show: Current(), else the last round,
    // else nothing.
    std::optional<AlignmentRound> Shown() const;

    const std::vector<AlignmentSessionRound>& Rounds() const { return rounds_; }
    const AlignmentSessionRound* Last() const { return rounds_.empty() ? nullptr : &rounds_.back(); }

    // --- what the faces show --------------------------------------------------------
    // The report's "Alignment" object of Shown() (null without it):
    // {"Beamwidth", "TargetLoss", "Arc": [west, east] or null, "Errors":
    // {"MastTilt", "AxisElevation", "AxisAzimuth", "Declination"} (the
    // recovery's fitted errors, null without a fit), "WorstDeviation",
    // "WorstLoss", "Done", "Sensitivity" (the largest move of a fitted error
    // per 0.1° of measuring error, null when a probe finds no fit),
    // "Reliable", "SuggestedSatellites" ([three longitudes] or null),
    // "Actions": [{"Adjust", "Degrees", "Turns" (or null), "Text"}]}.
    Json ReportJson() const;

    // The texts the faces show, all in the language in use:
    // {"settings": {"dish", "band", "loss", "rates": [3], "arc": [2]} (the texts taken),
    //  "dish": "Beamwidth ...; tolerance ..." (one line),
    //  "howToMeasure": how a deviation is measured and signed,
    //  "mastTiltSign": which way a positive mast tilt leans the mast's top
    //                  (empty without the error window's geometry),
    //  "measuredAgain": the caption of the button that adds a round,
    //  "state": "none" (no round yet) | "noFit" | "done" | "actions" | "noAdvice",
    //  "headline": the advice's first line (Done in plain words, or the worst deviation and loss),
    //  "actions": [{"adjust": "MastTilt" | ..., "text": the instruction}] in the order to make them,
    //  "warnings": [texts: no fit, unreliable fit and suggested satellites,
    //               the combination left alone, wrong way, beyond reach],
    //  "notes": [what the actions' words mean where they could be read two
    //            ways: which end of the axis "turn the mount east" moves],
    //  "rounds": {"columns": [7 captions], "rows": [[7 texts] per round], "count": rounds},
    //  "chart": {"caption", "target": dB, "points": [[round number, worst loss dB or null]]}}
    // The rows and points of the `latest` rounds only, when given (the count
    // is of all). Without `withRounds`, "rounds" and "chart" are null (a face
    // that shows them already, see RoundsVersion).
    Json TextsJson(bool withRounds = true, std::size_t latest = SIZE_MAX) const;
    // A number that changes whenever the rounds, their assessments or the
    // settings change (never the same for two sessions): while it and the
    // language stay, the rounds' table and chart stay as they are.
    unsigned long RoundsVersion() const { return roundsVersion_; }

    // Shown()'s advice as lines for the text report: the dish line, the
    // headline, the numbered actions, the notes, the warnings.
    std::vector<std::string> AdviceLines() const;
    // The rounds' table (the captions and rows of TextsJson's "rounds").
    std::vector<std::string> RoundColumns() const;
    // The `latest` rounds' rows (all of them unless given), each made once in
    // a language and kept while the round and the language stay.
    std::vector<std::vector<std::string>> RoundRows(std::size_t latest = SIZE_MAX) const;
    const std::vector<std::string>& RoundRow(std::size_t index) const;

private:
    void Reassess();
    // The rounds from `first` on changed (or are gone): their rows are made anew.
    void RoundsChanged(std::size_t first);

    AlignmentSettings settings_;
    AlignmentSettingTexts texts_;
    std::optional<AlignmentGeometry> geometry_;
    const ErrorSession* errors_ = nullptr;
    std::vector<AlignmentSessionRound> rounds_;
    std::optional<Assessed> offer_;
    std::size_t offerNext_ = 0; // the offer's round the next one measured may take
    unsigned long roundsVersion_ = 0;
    // The rows of RoundRow, of the rounds as they are (empty: not made yet),
    // in the language of the translator generation and decimal separator they
    // were made in.
    mutable std::vector<std::vector<std::string>> rows_;
    mutable unsigned long rowsTranslator_ = 0;
    mutable char rowsSeparator_ = 0;
};

// The printed page holds this many rounds, the latest ones.
inline constexpr std::size_t SheetRounds = 6;
// The session on the field sheet, once a round has been measured: the dish
// and its tolerance, the last round's verdict (Done, or the worst deviation),
// a line naming the rounds left out, and the rounds' table (the last
// SheetRounds of them); all empty before the first round.
struct AlignmentSheetPart {
    std::vector<std::string> lines;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};
AlignmentSheetPart SheetPartOf(const AlignmentSession& session);

// The main window's geometry as the error window copies it.
AlignmentGeometry GeometryOf(const MainSession& main);
// The geometry the error window copied from the main window at its opening.
AlignmentGeometry GeometryOfErrorWindow(const ErrorSession& errors);

// The instruction for an action, in the installer's words and the language in
// use: which adjustment, which way, how far (0.01°) and, when its rate is
// known, how many turns (0.1): "Raise the axis by 0.25° (1.3 turns)".
std::string InstructionText(const AlignmentAction& action);
// The way alone ("raise the axis", "turn the mount west", ...).
std::string DirectionText(TurnDirection direction);
// The adjustment's name ("axis elevation").
std::string AdjustmentName(Adjustment adjustment);
// The key the report names it by ("AxisElevation").
const char* AdjustmentKey(Adjustment adjustment);

// The current time, UTC, as a round's time.
std::string CurrentUtcTime();
