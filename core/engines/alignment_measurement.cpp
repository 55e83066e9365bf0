// The measurement forms read into deviations.
#include "core/engines/alignment_measurement.h"

#include "core/ground/typed_number.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Text typed on the roof is turned here into a signed deviation in degrees with an uncertainty, or
// into the problem that prevents it. The tilt and edges readers both go through ReadTilt, which
// takes degrees or turns, while the drop reader goes through the beam's loss law. A refusal
// carries no measurement and a problem other than None, and a success carries a measurement and
// None, so a caller may test either field. Nothing is kept between calls.
constexpr std::string_view Blanks = " \t";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    // The second search cannot fail, because a character that is not blank was already found. The
    // result is a view into the caller's text and lives only as long as that does.
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

MeasurementOutcome Refused(MeasurementProblem problem) {
    return {std::nullopt, problem};
}

int SignOf(double value) {
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

// A tilt in degrees or, with the suffix t, in turns of the bolt: degrees and
// the uncertainty of the reading, or the problem.
struct Tilt {
    double degrees = 0.0;
    double uncertaintyDeg = 0.0;
    bool turns = false;
    MeasurementProblem problem = MeasurementProblem::None;
};

// When problem is set, degrees has not been filled in, so callers check problem first.
Tilt ReadTilt(std::string_view text, const MeasurementContext& context) {
    Tilt tilt;
    text = Trimmed(text);
    if (text.empty()) {
        tilt.problem = MeasurementProblem::Empty;
        return tilt;
    }
    if (text.back() == 't' || text.back() == 'T') {
        tilt.turns = true;
        text.remove_suffix(1);
    }
    const std::optional<double> value = ReadTypedNumber(text);
    if (!value) {
        tilt.problem = MeasurementProblem::NotANumber;
        return tilt;
    }
    if (!tilt.turns) {
        tilt.degrees = *value;
        tilt.uncertaintyDeg = DegreesUncertaintyDeg;
        return tilt;
    }
    // Written as a negation so that a rate that is not a number is refused along with zero and
    // negative ones. The number is parsed first, so a malformed count is reported as NotANumber
    // even when the rate is unknown.
    if (!(context.degreesPerTurn > 0)) {
        tilt.problem = MeasurementProblem::TurnsWithoutRate;
        return tilt;
    }
    if (std::fabs(*value) > MostTurns) {
        tilt.problem = MeasurementProblem::TooManyTurns;
        return tilt;
    }
    // With 0.5 degrees per turn, "1.5t" gives 0.75 degrees. The uncertainty scales with the same
    // rate, so a coarser bolt gives a less certain tilt.
    tilt.degrees = *value * context.degreesPerTurn;
    tilt.uncertaintyDeg = TurnsUncertainty * context.degreesPerTurn;
    return tilt;
}

// An edge read in degrees is where the lock drops, found to a twentieth of a
// degree; one counted in turns, to a tenth of a turn.
double EdgeUncertaintyDeg(const Tilt& edge) {
    // Only edges in degrees replace the uncertainty ReadTilt gave them; edges in turns keep
    // theirs, and one pair may mix the two.
    return edge.turns ? edge.uncertaintyDeg : EdgesUncertaintyDeg;
}

} // namespace

const char* MeasurementFormName(MeasurementForm form) {
    switch (form) {
    case MeasurementForm::Degrees: return "degrees";
    case MeasurementForm::Turns: return "turns";
    case MeasurementForm::Edges: return "edges";
    case MeasurementForm::Drop: return "drop";
    case MeasurementForm::Side: return "side";
    }
    // Reached only by a value that has no case above.
    return "degrees";
}

std::string MeasurementProblemMessage(MeasurementProblem problem) {
    switch (problem) {
    case MeasurementProblem::None: return "";
    case MeasurementProblem::Empty: return "nothing is entered";
    case MeasurementProblem::NotANumber: return "not a number of the form";
    case MeasurementProblem::TurnsWithoutRate: return "turns need the bolt's degrees per turn";
    case MeasurementProblem::TooManyTurns: return "more turns than a bolt is counted";
    case MeasurementProblem::NotTwoEdges: return "the edges are two tilts, LOW:HIGH";
    case MeasurementProblem::EdgesOnOneSide: return "both edges lie on one side of the set position";
    case MeasurementProblem::SpreadUnlikeBeam: return "the edges' spread is unlike the dish's beam";
    case MeasurementProblem::DropUnsigned: return "the drop needs the way the signal gets stronger";
    case MeasurementProblem::DropTooLarge: return "the drop is past what the beam's loss law holds";
    }
    return "";
}

MeasurementOutcome ReadTiltMeasurement(std::string_view text, const MeasurementContext& context) {
    const std::string_view trimmed = Trimmed(text);
    Measurement m;
    m.given = std::string(text);
    // A lone sign has to be caught before ReadTilt, which expects a number. The typographic minus
    // counts as "-" here.
    if (trimmed == "+" || trimmed == "-" || trimmed == "\u2212") {
        m.form = MeasurementForm::Side;
        m.side = trimmed == "+" ? 1 : -1;
        // A side gives a direction but no size: no deviation is assigned, and the infinite
        // uncertainty says so.
        m.uncertaintyDeg = std::numeric_limits<double>::infinity();
        return {m, MeasurementProblem::None};
    }
    const Tilt tilt = ReadTilt(trimmed, context);
    if (tilt.problem != MeasurementProblem::None)
        return Refused(tilt.problem);
    m.form = tilt.turns ? MeasurementForm::Turns : MeasurementForm::Degrees;
    m.deviationDeg = tilt.degrees;
    m.side = SignOf(tilt.degrees);
    m.uncertaintyDeg = tilt.uncertaintyDeg;
    return {m, MeasurementProblem::None};
}

MeasurementOutcome ReadEdgesMeasurement(std::string_view text, const MeasurementContext& context) {
    const std::string_view trimmed = Trimmed(text);
    if (trimmed.empty())
        return Refused(MeasurementProblem::Empty);
    const std::size_t colon = trimmed.find(':');
    // Exactly one colon is allowed. An empty half, as in "1:", passes this test and is refused in
    // the loop below.
    if (colon == std::string_view::npos || trimmed.find(':', colon + 1) != std::string_view::npos)
        return Refused(MeasurementProblem::NotTwoEdges);
    const Tilt first = ReadTilt(trimmed.substr(0, colon), context);
    const Tilt second = ReadTilt(trimmed.substr(colon + 1), context);
    for (const Tilt& edge : {first, second}) {
        // Something was entered, only not both edges, so an empty half is reported as NotTwoEdges
        // rather than Empty.
        if (edge.problem == MeasurementProblem::Empty)
            return Refused(MeasurementProblem::NotTwoEdges);
        if (edge.problem != MeasurementProblem::None)
            return Refused(edge.problem);
    }
    // The set position had the lock: the signal is lost on either side of it.
    const double low = std::min(first.degrees, second.degrees);
    // Sorting makes the typing order irrelevant: "1.2:-0.4" reads the same as "-0.4:1.2".
    const double high = std::max(first.degrees, second.degrees);
    // An edge at exactly 0 is refused too, since the lock must hold at the set position itself.
    if (!(low < 0 && high > 0))
        return Refused(MeasurementProblem::EdgesOnOneSide);
    const double spread = high - low;
    const double beam = BeamwidthDeg(context.dish);
    // The limits scale with the dish: a 2 degree beam accepts spreads from 0.5 to 5 degrees, both
    // ends included.
    if (spread < SmallestSpreadBeams * beam || spread > LargestSpreadBeams * beam)
        return Refused(MeasurementProblem::SpreadUnlikeBeam);
    Measurement m;
    m.form = MeasurementForm::Edges;
    m.given = std::string(text);
    // For "-0.4:1.2" the peak lies at 0.4, on the + side, with a spread of 1.6.
    m.deviationDeg = (low + high) / 2;
    m.side = SignOf(*m.deviationDeg);
    // The middle of two readings, each off by up to its own uncertainty.
    m.uncertaintyDeg = (EdgeUncertaintyDeg(first) + EdgeUncertaintyDeg(second)) / 2;
    m.spreadDeg = spread;
    return {m, MeasurementProblem::None};
}

MeasurementOutcome ReadDropMeasurement(std::string_view text, const MeasurementContext& context) {
    std::string_view trimmed = Trimmed(text);
    if (trimmed.empty())
        return Refused(MeasurementProblem::Empty);
    // A bare "dB" is not stripped, so it goes to the number reader as it stands.
    if (trimmed.size() > 2) {
        const std::string_view unit = trimmed.substr(trimmed.size() - 2);
        if ((unit[0] == 'd' || unit[0] == 'D') && (unit[1] == 'b' || unit[1] == 'B'))
            trimmed = Trimmed(trimmed.substr(0, trimmed.size() - 2));
    }
    const std::optional<double> value = ReadTypedNumber(trimmed);
    if (!value)
        return Refused(MeasurementProblem::NotANumber);
    const double db = std::fabs(*value);
    // Which way it gets stronger is what the sign says: a drop written
    // without one says nothing of it (at the peak, none is needed).
    if (db != 0 && trimmed.front() != '+' && trimmed.front() != '-')
        return Refused(MeasurementProblem::DropUnsigned);
    // Exactly LargestDropDb still passes. The sign is tested first, so an unsigned drop that is
    // also too large is reported as DropUnsigned.
    if (db > LargestDropDb)
        return Refused(MeasurementProblem::DropTooLarge);
    // The angle follows the square root of the drop, so the same error in dB moves it by unequal
    // amounts up and down; the larger one becomes the uncertainty. At a drop of 0 the lower side
    // is clamped to the peak and adds nothing, so the upper side decides.
    const double angle = PointingErrorForLossDeg(db, context.dish);
    Measurement m;
    m.form = MeasurementForm::Drop;
    m.given = std::string(text);
    m.side = db == 0 ? 0 : SignOf(*value);
    // The law gives only a size, and side supplies the direction: "-3" is sqrt(3 / 12), half a
    // beamwidth, on the - side.
    m.deviationDeg = m.side * angle;
    // The meter's reading off by its uncertainty either way, through the law.
    m.uncertaintyDeg = std::max(PointingErrorForLossDeg(db + DropUncertaintyDb, context.dish) - angle,
                                angle - PointingErrorForLossDeg(std::max(0.0, db - DropUncertaintyDb), context.dish));
    return {m, MeasurementProblem::None};
}
