// Rounds of measurements in their forms at any number of satellites: how far
// the fit is trusted, what is set aside before any advice, done with the
// measuring margin, and advice that converges where the satellites leave
// combinations of errors unresolved (near the equator).
#include "core/engines/alignment.h"
#include "core/engines/alignment_measurement.h"
#include "core/engines/alignment_trial.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

AlignmentGeometry Geometry(double lat, double lon, const std::array<double, 3>& sats) {
    const auto g = GeometryFor(lat, lon, sats);
    EXPECT_TRUE(g.has_value());
    return g.value_or(AlignmentGeometry{});
}

// The deviation the installed dish leaves at a satellite at `longitudeDeg`.
double DeviationAt(const AlignmentGeometry& g, const ErrorsDeg& truth, double longitudeDeg) {
    const ArcDeviation d = ArcDeviationFor(g, ArcInUse{false, longitudeDeg, longitudeDeg}, truth);
    EXPECT_TRUE(d.valid);
    return d.valid ? d.samples.front().second : 0.0;
}

SatelliteMeasurement Degrees(double longitudeDeg, double deviationDeg,
                             double uncertaintyDeg = DegreesUncertaintyDeg) {
    Measurement m;
    m.form = MeasurementForm::Degrees;
    m.deviationDeg = deviationDeg;
    m.side = deviationDeg > 0 ? 1 : deviationDeg < 0 ? -1 : 0;
    m.uncertaintyDeg = uncertaintyDeg;
    return {longitudeDeg, m};
}

std::vector<SatelliteMeasurement> Measured(const AlignmentGeometry& g, const ErrorsDeg& truth,
                                           const std::vector<double>& longitudes,
                                           double uncertaintyDeg = DegreesUncertaintyDeg) {
    std::vector<SatelliteMeasurement> out;
    for (double lon : longitudes)
        out.push_back(Degrees(lon, DeviationAt(g, truth, lon), uncertaintyDeg));
    return out;
}

const SatelliteResult* At(const AlignmentRound& r, double longitudeDeg) {
    for (const SatelliteResult& s : r.satellites)
        if (s.longitudeDeg == longitudeDeg)
            return &s;
    return nullptr;
}

// The start-up site, 52°06' N 29°21' E, its three reference satellites and two more.
constexpr double StartLatitude = 52.1;
constexpr double StartLongitude = 29.35;
const std::array<double, 3> StartSatellites{80.0, 28.2, -30.0};
const std::vector<double> FiveSatellites{80.0, 55.0, 28.2, 0.0, -30.0};

TEST(AlignmentFit, FiveConsistentSatellitesFitWellAndAdviseTheTrueErrors) {
    const AlignmentGeometry g = Geometry(StartLatitude, StartLongitude, StartSatellites);
    const ErrorsDeg truth{0.3, 1.2, -0.8, 0.6};
    const AlignmentRound r = AssessRound(g, AlignmentSettings{}, Measured(g, truth, FiveSatellites), truth[0]);
    ASSERT_TRUE(r.estimated);
    EXPECT_EQ(r.verdict, FitVerdict::Good);
    EXPECT_STREQ(FitVerdictName(r.verdict), "good");
    EXPECT_FALSE(r.worstLongitudeDeg.has_value());
    EXPECT_FALSE(r.doubted);
    EXPECT_LT(r.fitRmsDeg, 0.001);
    ASSERT_EQ(r.satellites.size(), 5u);
    for (const SatelliteResult& s : r.satellites) {
        ASSERT_TRUE(s.residualDeg.has_value());
        EXPECT_NEAR(*s.residualDeg, 0.0, 0.001);
        EXPECT_EQ(s.doubt, MeasurementDoubt::None);
    }
    for (int k = 1; k < AdjustmentCount; ++k)
        EXPECT_NEAR(r.estimatedDeg[k], truth[k], 0.01) << k;
    EXPECT_FALSE(r.done);
    EXPECT_FALSE(r.actions.empty());
    // The three reference satellites' deviations fill the round's own fields.
    for (int j = 0; j < 3; ++j)
        EXPECT_NEAR(r.measuredDeg[j], DeviationAt(g, truth, StartSatellites[j]), 1e-12);
}

// One satellite misread by some tenths: the verdict and the satellite named.
TEST(AlignmentFit, TheSatelliteThatDisagreesIsNamed) {
    const AlignmentGeometry g = Geometry(StartLatitude, StartLongitude, StartSatellites);
    const ErrorsDeg truth{0.0, 0.8, 0.5, -0.4};
    const struct {
        double offDeg;
        FitVerdict verdict;
    } cases[] = {{0.05, FitVerdict::Good}, {0.6, FitVerdict::Doubtful}, {2.0, FitVerdict::Poor}};
    for (const auto& c : cases) {
        auto measured = Measured(g, truth, FiveSatellites);
        *measured[1].measurement.deviationDeg += c.offDeg; // the satellite at 55° E
        const AlignmentRound r = AssessRound(g, AlignmentSettings{}, measured, truth[0]);
        EXPECT_EQ(r.verdict, c.verdict) << c.offDeg;
        EXPECT_GT(r.fitRmsDeg, 0.0);
        if (c.verdict == FitVerdict::Good) {
            EXPECT_FALSE(r.worstLongitudeDeg.has_value());
            continue;
        }
        ASSERT_TRUE(r.worstLongitudeDeg.has_value()) << c.offDeg;
        EXPECT_EQ(*r.worstLongitudeDeg, 55.0);
        if (c.verdict == FitVerdict::Poor) {
            EXPECT_TRUE(r.doubted);
            EXPECT_EQ(At(r, 55.0)->doubt, MeasurementDoubt::Disagrees);
            EXPECT_TRUE(r.actions.empty());
            EXPECT_FALSE(r.done);
        }
    }
}

// 20.8 typed for 2.08 with the 0.9 m dish's 1.99° beam: no errors within the
// mount's reach give it, so nothing is advised and the satellite is named.
TEST(AlignmentFit, ASlipOfTheDecimalPointGivesNoAdvice) {
    const AlignmentGeometry g = Geometry(StartLatitude, StartLongitude, StartSatellites);
    EXPECT_NEAR(BeamwidthDeg(Dish{}), 1.99, 0.005);
    const std::vector<SatelliteMeasurement> measured{Degrees(80.0, 0.31), Degrees(28.2, 20.8),
                                                     Degrees(-30.0, -0.52)};
    const AlignmentRound r = AssessRound(g, AlignmentSettings{}, measured, 0.0);
    EXPECT_TRUE(r.doubted);
    EXPECT_EQ(r.verdict, FitVerdict::Poor);
    ASSERT_TRUE(r.worstLongitudeDeg.has_value());
    EXPECT_EQ(*r.worstLongitudeDeg, 28.2);
    EXPECT_EQ(At(r, 28.2)->doubt, MeasurementDoubt::BeyondReach);
    EXPECT_EQ(At(r, 80.0)->doubt, MeasurementDoubt::None);
    EXPECT_TRUE(r.actions.empty());
    EXPECT_FALSE(r.done);
    EXPECT_EQ(r.worstLossDb, 0.0); // no loss of 1307 dB is worked out from it

    // The same reading as meant is advised on.
    const AlignmentRound meant = AssessRound(
        g, AlignmentSettings{}, {Degrees(80.0, 0.31), Degrees(28.2, 2.08), Degrees(-30.0, -0.52)}, 0.0);
    EXPECT_FALSE(meant.doubted);
    EXPECT_FALSE(meant.actions.empty());
}

// Done only when the worst loss with the measuring margin is within the
// tolerance: the same deviations are done when read with a twentieth of a
// degree's certainty and not with an inclinometer's tenth.
TEST(AlignmentFit, DoneWithTheMeasuringMargin) {
    const AlignmentGeometry g = Geometry(StartLatitude, StartLongitude, StartSatellites);
    const ErrorsDeg truth{0.0, 0.0, 0.0, 0.33}; // 0.33° everywhere: 0.33 dB of the 0.5 tolerated
    const std::vector<double> sats(StartSatellites.begin(), StartSatellites.end());
    const AlignmentRound inclinometer = AssessRound(g, AlignmentSettings{}, Measured(g, truth, sats), 0.0);
    const AlignmentRound fine = AssessRound(g, AlignmentSettings{}, Measured(g, truth, sats, 0.01), 0.0);
    EXPECT_NEAR(inclinometer.worstLossDb, 0.33, 0.01);
    EXPECT_NEAR(fine.worstLossDb, inclinometer.worstLossDb, 1e-9);
    EXPECT_GT(inclinometer.lossMarginDb, 0.17);
    EXPECT_FALSE(inclinometer.done);
    EXPECT_FALSE(inclinometer.actions.empty());
    EXPECT_LT(fine.lossMarginDb, 0.1);
    EXPECT_GT(fine.lossMarginDb, 0.0);
    EXPECT_TRUE(fine.done);
    // The error window's three deviations are judged without a margin, as before.
    const AlignmentRound plain = AssessRound(g, AlignmentSettings{}, inclinometer.measuredDeg, 0.0);
    EXPECT_TRUE(plain.done);
    EXPECT_EQ(plain.lossMarginDb, 0.0);
}

// Three reference satellites and no more: every fit is exact, and the verdict
// is the conditioning the error window's recovery gives the same deviations.
TEST(AlignmentFit, WithThreeSatellitesTheVerdictIsTheConditioning) {
    const AlignmentGeometry start = Geometry(StartLatitude, StartLongitude, StartSatellites);
    const AlignmentGeometry equator = Geometry(-1.2, -(117.0 + 40.0 / 60.0), {-143.3, -141.4, -138.6});
    const struct {
        const AlignmentGeometry* g;
        FitVerdict verdict;
    } cases[] = {{&start, FitVerdict::Good}, {&equator, FitVerdict::Doubtful}};
    const ErrorsDeg truth{0.2, 0.9, -0.6, 0.4};
    for (const auto& c : cases) {
        const std::vector<double> sats(c.g->satLongitude.begin(), c.g->satLongitude.end());
        const AlignmentRound r = AssessRound(*c.g, AlignmentSettings{}, Measured(*c.g, truth, sats), truth[0]);
        const AlignmentRound today = AssessRound(*c.g, AlignmentSettings{}, r.measuredDeg, truth[0]);
        EXPECT_EQ(r.verdict, c.verdict);
        EXPECT_EQ(r.reliable, today.reliable);
        EXPECT_EQ(r.reliable, c.verdict == FitVerdict::Good);
        EXPECT_EQ(r.fitted, today.fitted);
        EXPECT_EQ(r.sensitivityDeg, today.sensitivityDeg);
        EXPECT_FALSE(r.worstLongitudeDeg.has_value());
    }
}

// Near the equator, with satellites a few degrees apart far to the west, the
// smallest errors that explain the deviations are far from the true ones, and
// an advice built on them alone works against itself (lowering the axis moves
// the deviations the other way at these errors than at none): the installer
// of the site went 0.72° -> 0.47° in five rounds and never reached
// the 0.41° tolerance.
TEST(AlignmentFit, TheEquatorsNarrowArcConvergesInAFewRounds) {
    const AlignmentGeometry g = Geometry(-1.2, -(117.0 + 40.0 / 60.0), {-143.3, -141.4, -138.6});
    ErrorsDeg truth{0.44, 1.82, -0.70, -0.92};
    const std::vector<double> sats{-143.3, -141.4, -138.6};
    const AlignmentRound* previous = nullptr;
    std::vector<AlignmentRound> rounds;
    rounds.reserve(5);
    double worst = HUGE_VAL;
    for (int round = 1; round <= 5; ++round) {
        std::vector<SatelliteMeasurement> measured = Measured(g, truth, sats);
        for (SatelliteMeasurement& m : measured)
            *m.measurement.deviationDeg = std::round(*m.measurement.deviationDeg * 1000.0) / 1000.0;
        rounds.push_back(AssessRound(g, AlignmentSettings{}, measured, 0.43, previous));
        const AlignmentRound& r = rounds.back();
        previous = &r;
        ASSERT_TRUE(r.estimated);
        if (r.done)
            break;
        EXPECT_LE(r.deviation.worstDeg, worst + 0.02) << round;
        worst = r.deviation.worstDeg;
        for (const AlignmentAction& a : r.actions)
            truth[static_cast<int>(a.adjustment)] += a.degrees;
    }
    EXPECT_TRUE(rounds.back().done);
    EXPECT_LE(rounds.size(), 3u);
    const double trueWorst = ArcDeviationFor(g, rounds.back().arc, truth).worstDeg;
    EXPECT_LE(PointingLossDb(trueWorst, Dish{}), DefaultTargetLossDb);
}

} // namespace

// The simulated installer measuring in each form (sites 60° S to 70° N, a
// sixth of them within 3° of the equator; errors within ±2°, the mast within
// ±1°, every turn 10% off, each form's reading noise), advised by the rounds
// of measurements in their forms and done with the measuring margin.
TEST(AlignmentFormTrials, DoneWithinThreeRoundsInEveryNumericForm) {
#ifdef __EMSCRIPTEN__
    constexpr int Installations = 100; // the browser's build runs the same loop, smaller
#else
    constexpr int Installations = 1000;
#endif
    const struct {
        MeasurementForm form;
        int mostGrown; // installations whose true worst grew after an advice
    } cases[] = {
        // An inclinometer read with 0.05° of noise at each of three
        // satellites: a few advices made from the noise go a little the
        // wrong way (by 0.11° at most here).
        {MeasurementForm::Degrees, Installations / 50},
        {MeasurementForm::Turns, 0},
        {MeasurementForm::Edges, 0},
    };
    for (const auto& c : cases) {
        const FormTrials t = RunFormTrials(Installations, 20261216, c.form, 0.15);
        SCOPED_TRACE(MeasurementFormName(c.form));
        EXPECT_GE(t.doneWithin3, Installations * 98 / 100);
        EXPECT_EQ(t.roundsToDone[0], 0);
        EXPECT_LE(t.grewAfterAdvice, c.mostGrown) << t.largestGrowthDeg;
        // The true loss when done is within the tolerance in 99.5% of them.
        EXPECT_LE(t.doneButTrulyOff, Installations * 5 / 1000) << t.largestTrueLossWhenDoneDb;
    }
}
