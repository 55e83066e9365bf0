// The measurement forms an installer has on the roof, read into the deviation
// the assistant fits: each form's value, side and uncertainty, and every
// refusal with its reason.
#include "core/engines/alignment_measurement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A 0.90 m dish at 11.7 GHz: a half-power beam of 1.993°; the declination
// bolt 0.8° a turn.
MeasurementContext Roof(double degreesPerTurn = 0.8) {
    return {Dish{0.90, 11.7}, degreesPerTurn};
}

constexpr double Infinite = std::numeric_limits<double>::infinity();

struct Read {
    MeasurementOutcome (*reader)(std::string_view, const MeasurementContext&);
    const char* text;
    MeasurementForm form;
    double deviationDeg; // NaN: none (the side only)
    int side;
    double uncertaintyDeg;
};

const double NoValue = std::nan("");

} // namespace

TEST(AlignmentMeasurement, EachFormGivesItsDeviationSideAndUncertainty) {
    const double beam = BeamwidthDeg(Roof().dish);
    ASSERT_NEAR(beam, 1.9929, 1e-4);
    const double drop15 = beam * std::sqrt(1.5 / 12);
    const Read cases[] = {
        {ReadTiltMeasurement, "0.4", MeasurementForm::Degrees, 0.4, 1, 0.1},
        {ReadTiltMeasurement, " -0,35 ", MeasurementForm::Degrees, -0.35, -1, 0.1},
        {ReadTiltMeasurement, "0", MeasurementForm::Degrees, 0.0, 0, 0.1},
        {ReadTiltMeasurement, "1.5t", MeasurementForm::Turns, 1.2, 1, 0.08},
        {ReadTiltMeasurement, "-0,5 T", MeasurementForm::Turns, -0.4, -1, 0.08},
        {ReadTiltMeasurement, "+", MeasurementForm::Side, NoValue, 1, Infinite},
        {ReadTiltMeasurement, "-", MeasurementForm::Side, NoValue, -1, Infinite},
        {ReadTiltMeasurement, "\u2212", MeasurementForm::Side, NoValue, -1, Infinite},
        {ReadEdgesMeasurement, "-0.4:1.2", MeasurementForm::Edges, 0.4, 1, 0.05},
        {ReadEdgesMeasurement, "1,2 : -0,4", MeasurementForm::Edges, 0.4, 1, 0.05},
        {ReadEdgesMeasurement, "-1t:0.5", MeasurementForm::Edges, -0.15, -1, (0.08 + 0.05) / 2},
        {ReadDropMeasurement, "+1.5", MeasurementForm::Drop, drop15, 1, drop15 - beam * std::sqrt(1.2 / 12)},
        {ReadDropMeasurement, "-1,5 dB", MeasurementForm::Drop, -drop15, -1, drop15 - beam * std::sqrt(1.2 / 12)},
        {ReadDropMeasurement, "0", MeasurementForm::Drop, 0.0, 0, beam * std::sqrt(0.3 / 12)},
        // The law is steepest near the peak: the reading low by its uncertainty
        // weighs the more (here down to the peak itself).
        {ReadDropMeasurement, "+0.2", MeasurementForm::Drop, beam * std::sqrt(0.2 / 12), 1,
         beam * std::sqrt(0.2 / 12)},
    };
    for (const Read& c : cases) {
        SCOPED_TRACE(c.text);
        const MeasurementOutcome read = c.reader(c.text, Roof());
        ASSERT_EQ(read.problem, MeasurementProblem::None) << MeasurementProblemMessage(read.problem);
        ASSERT_TRUE(read.measurement);
        const Measurement& m = *read.measurement;
        EXPECT_EQ(m.form, c.form);
        EXPECT_EQ(m.given, c.text);
        if (std::isnan(c.deviationDeg)) {
            EXPECT_FALSE(m.deviationDeg);
        } else {
            ASSERT_TRUE(m.deviationDeg);
            EXPECT_NEAR(*m.deviationDeg, c.deviationDeg, 1e-12);
        }
        EXPECT_EQ(m.side, c.side);
        if (std::isinf(c.uncertaintyDeg))
            EXPECT_TRUE(std::isinf(m.uncertaintyDeg));
        else
            EXPECT_NEAR(m.uncertaintyDeg, c.uncertaintyDeg, 1e-12);
    }
    EXPECT_NEAR(*ReadEdgesMeasurement("-0.4:1.2", Roof()).measurement->spreadDeg, 1.6, 1e-12);
    EXPECT_STREQ(MeasurementFormName(MeasurementForm::Edges), "edges");
}

TEST(AlignmentMeasurement, WhatNoInstrumentGivesIsRefusedWithItsReason) {
    const struct {
        MeasurementOutcome (*reader)(std::string_view, const MeasurementContext&);
        const char* text;
        double degreesPerTurn;
        MeasurementProblem problem;
    } cases[] = {
        {ReadTiltMeasurement, "", 0.8, MeasurementProblem::Empty},
        {ReadTiltMeasurement, "  ", 0.8, MeasurementProblem::Empty},
        {ReadTiltMeasurement, "abc", 0.8, MeasurementProblem::NotANumber},
        {ReadTiltMeasurement, "0.4°", 0.8, MeasurementProblem::NotANumber},
        {ReadTiltMeasurement, "1.5t", 0.0, MeasurementProblem::TurnsWithoutRate},
        {ReadTiltMeasurement, "60t", 0.8, MeasurementProblem::TooManyTurns},
        {ReadEdgesMeasurement, "", 0.8, MeasurementProblem::Empty},
        {ReadEdgesMeasurement, "0.4", 0.8, MeasurementProblem::NotTwoEdges},
        {ReadEdgesMeasurement, "-0.4:", 0.8, MeasurementProblem::NotTwoEdges},
        {ReadEdgesMeasurement, "-0.4:0.2:1", 0.8, MeasurementProblem::NotTwoEdges},
        {ReadEdgesMeasurement, "-0.4:x", 0.8, MeasurementProblem::NotANumber},
        {ReadEdgesMeasurement, "-1t:1", 0.0, MeasurementProblem::TurnsWithoutRate},
        // No lock at the set position: both edges on one side, or one at it.
        {ReadEdgesMeasurement, "0.3:1.2", 0.8, MeasurementProblem::EdgesOnOneSide},
        {ReadEdgesMeasurement, "0:1.2", 0.8, MeasurementProblem::EdgesOnOneSide},
        // A spread of a quarter of the beam or less (a slip, a flicker), or of
        // more than the main lobe (a side lobe, the next satellite).
        {ReadEdgesMeasurement, "-0.2:0.2", 0.8, MeasurementProblem::SpreadUnlikeBeam},
        {ReadEdgesMeasurement, "-2.5:2.6", 0.8, MeasurementProblem::SpreadUnlikeBeam},
        {ReadDropMeasurement, "", 0.8, MeasurementProblem::Empty},
        {ReadDropMeasurement, "1.5", 0.8, MeasurementProblem::DropUnsigned},
        {ReadDropMeasurement, "1.5 dB", 0.8, MeasurementProblem::DropUnsigned},
        {ReadDropMeasurement, "+12", 0.8, MeasurementProblem::DropTooLarge},
        {ReadDropMeasurement, "+dB", 0.8, MeasurementProblem::NotANumber},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const MeasurementOutcome read = c.reader(c.text, Roof(c.degreesPerTurn));
        EXPECT_EQ(read.problem, c.problem) << MeasurementProblemMessage(read.problem);
        EXPECT_FALSE(read.measurement);
        EXPECT_FALSE(MeasurementProblemMessage(c.problem).empty());
    }
}
