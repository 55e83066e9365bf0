// What an installer measures at a reference satellite, in the form the
// instruments on the roof give it, turned into the deviation the assistant
// fits (degrees, + toward the axis: the tilt of the dish from its set
// position to the signal's peak) with the uncertainty of that form:
//  - degrees: the tilt to the peak read on an inclinometer ("0.4", "-0,4");
//  - turns: the turns of the bolt that tilts the dish toward the axis, to the
//    peak ("1.5t"), times that bolt's degrees per turn;
//  - edges: the tilts from the set position at which the lock is lost on
//    either side ("-0.4:1.2", either value in turns too); the peak is their
//    middle, and their spread must be one the dish's main beam can have;
//  - drop: how many dB the signal at the set position lies below its peak,
//    signed by the way it gets stronger ("+1.5", "-0,8"); its angle from the
//    beam's loss law, theta = theta3dB * sqrt(dB / 12);
//  - side: only which way the signal gets stronger ("+" or "-").
#pragma once

#include "core/engines/alignment.h"

#include <optional>
#include <string>
#include <string_view>

// The form's name in reports and setup files: "degrees", "turns", "edges",
// "drop", "side".
const char* MeasurementFormName(MeasurementForm form);

// The loss law holds near the peak: a larger drop is measured by its edges.
inline constexpr double LargestDropDb = 10.0;
// The edges' spread against the half-power beamwidth: the lock is lost where
// the signal falls by the receiver's margin, 2 theta3dB sqrt(margin / 12)
// apart, which for any margin from about 0.2 dB to the main lobe's nulls
// (some 2.4 beamwidths apart) lies within these.
inline constexpr double SmallestSpreadBeams = 0.25;
inline constexpr double LargestSpreadBeams = 2.5;
// A turn of a bolt is some degrees; more than this many turns to a peak is
// no count a person makes.
inline constexpr double MostTurns = 50.0;

struct MeasurementContext {
    Dish dish;                   // its beam sizes the drop and checks the edges
    double degreesPerTurn = 0.0; // of the bolt that tilts the dish toward the axis; 0 unknown
};

enum class MeasurementProblem {
    None,
    Empty,             // nothing entered
    NotANumber,        // no number of the form
    TurnsWithoutRate,  // turns given, and the bolt's degrees per turn unknown
    TooManyTurns,      // more than MostTurns
    NotTwoEdges,       // edges not as two tilts, "LOW:HIGH"
    EdgesOnOneSide,    // both edges on one side of the set position: it had no lock
    SpreadUnlikeBeam,  // a spread no main beam of this dish has (a side lobe, another satellite, a slip)
    DropUnsigned,      // a drop without the way it gets stronger
    DropTooLarge,      // past LargestDropDb
};

// A plain description for logs and tests; the faces word these themselves.
std::string MeasurementProblemMessage(MeasurementProblem problem);

struct MeasurementOutcome {
    std::optional<Measurement> measurement;
    MeasurementProblem problem = MeasurementProblem::None;
};

// A tilt in degrees, turns with the suffix t, or the side only ("+", "-").
MeasurementOutcome ReadTiltMeasurement(std::string_view text, const MeasurementContext& context);
// The two edges, "LOW:HIGH" (each in degrees or turns).
MeasurementOutcome ReadEdgesMeasurement(std::string_view text, const MeasurementContext& context);
// The drop, dB, signed by the way the signal gets stronger.
MeasurementOutcome ReadDropMeasurement(std::string_view text, const MeasurementContext& context);
