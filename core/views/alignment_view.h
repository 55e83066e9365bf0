// What the alignment assistant's faces draw beside the rounds' table: the
// small chart of the worst pointing loss per round against the tolerated
// loss. The faces only place what this gives on their own canvas (the
// desktop's painter, the page's SVG), so both show the same chart.
//
// The losses of a session span decades (tens of dB before the first turn, a
// few tenths at the end), so the chart's scale is logarithmic, one decade
// per tick, and a loss below its bottom stands on the bottom line.
#pragma once

#include "core/ground/json.h"
#include "core/startup/program_options.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

struct LossChartTick {
    double height = 0.0; // 0 at the bottom of the chart, 1 at its top
    std::string text;    // the loss there, "0,1", "1", "10"
};

struct LossChartBar {
    std::string round;   // the round's number, "1", "2", ...
    bool known = false;  // the round was fitted: it has a loss
    double height = 0.0; // as the ticks (0 when not known)
    bool within = false; // the loss is within the tolerance
};

struct LossChart {
    std::string title;                // the session's caption of the chart
    std::vector<LossChartTick> ticks; // bottom to top
    double targetHeight = 0.0;        // the tolerated loss's line
    std::string targetText;           // "допуск 0,5 дБ"
    std::vector<LossChartBar> bars;   // one per round, the first first
};

// The chart of `worstLossDb` (one per round, empty for a round without a fit)
// against `targetLossDb`.
LossChart LossChartOf(const std::string& title, const std::vector<std::optional<double>>& worstLossDb,
                      double targetLossDb);
// The same from the alignment session's "chart" ({"caption", "target",
// "points": [[round, worst loss dB or null]]}, AlignmentSession::TextsJson).
LossChart LossChartOf(const Json& sessionChart);

// {"Title", "Ticks": [{"Height", "Text"}], "TargetHeight", "TargetText",
//  "Bars": [{"Round", "Known", "Height", "Within"}]}
Json LossChartJson(const LossChart& chart);

// The error window's options that set its mast tilt to the level's reading
// `tiltText` (degrees, either decimal separator) and keep the rest as it
// stands: the other three errors, and the measured deviations while the plot
// comes from them (fitted again with the new tilt), as the page's program
// sets it. Empty, with the window's
// "not a number" in `refusal`, when the text is no number.
std::optional<ErrorWindowOptions> MastTiltOptions(const ErrorSession& errors, const std::string& tiltText,
                                                  std::string& refusal);

struct AlignmentRound;
// A round's installation errors for the error window to simulate: the mast's
// lean as measured and the fitted axis elevation, axis azimuth and
// declination, each to 0.01° as the rounds' table shows them (degrees); empty
// when the round has no fit.
std::optional<std::array<double, 4>> RoundErrorsForPlot(const AlignmentRound& round);
