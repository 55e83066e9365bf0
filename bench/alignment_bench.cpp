// The alignment assistant on the start-up geometry (site 52°6' N 29°21' E,
// satellites at 80.0°, 28.2° and -30.0°): the time of one round, and then how
// many rounds a simulated installer (errors within ±2°, 0.02° of measuring
// noise, every turn 10% off) needs over 1,000 installations.
#include "core/engines/alignment.h"
#include "core/engines/alignment_measurement.h"
#include "core/engines/alignment_trial.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Times single calls of AssessRound and batches of simulated installations, then prints how many
// rounds such installations take. The AssessRound benchmarks prepare geometry and measurements
// before their timing loops, so only the assessment is timed, and every result goes through
// DoNotOptimize so that the compiler cannot drop the call. main runs the registered benchmarks
// first and prints the tables afterwards, with fixed seeds.
void BM_AssessRound(benchmark::State& state) {
    const AlignmentGeometry g = *GeometryFor(52.1, 29.35, {80.0, 28.2, -30.0});
    const std::array<double, 3> measured = *SimulatedDeviationsDeg(g, {0.3, 1.2, -0.8, 0.6});
    for (auto _ : state)
        benchmark::DoNotOptimize(AssessRound(g, AlignmentSettings{}, measured, 0.3));
}
BENCHMARK(BM_AssessRound)->Unit(benchmark::kMicrosecond);

// Five satellites measured in degrees, least squares over all of them.
void BM_AssessRoundFiveSatellites(benchmark::State& state) {
    const AlignmentGeometry g = *GeometryFor(52.1, 29.35, {80.0, 28.2, -30.0});
    const ErrorsDeg truth{0.3, 1.2, -0.8, 0.6};
    std::vector<SatelliteMeasurement> measured;
    // 55.0 and 0.0 join the three satellites the geometry was built on, so five readings stand
    // against the four values in `truth`.
    for (double lon : {80.0, 55.0, 28.2, 0.0, -30.0}) {
        // The same longitude is passed twice, and the first sample's second value is taken as the
        // deviation at that satellite.
        const ArcDeviation d = ArcDeviationFor(g, ArcInUse{false, lon, lon}, truth);
        Measurement m;
        m.deviationDeg = d.samples.front().second;
        m.uncertaintyDeg = DegreesUncertaintyDeg;
        measured.push_back({lon, m});
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(AssessRound(g, AlignmentSettings{}, measured, 0.3));
}
BENCHMARK(BM_AssessRoundFiveSatellites)->Unit(benchmark::kMicrosecond);

// Near the equator, three satellites a few degrees apart: two combinations of
// errors unresolved, and the advice tried against every explanation of them.
void BM_AssessRoundNarrowArcNearTheEquator(benchmark::State& state) {
    // 117°40' in decimal degrees, negative for west: about -117.667. The floating-point literals
    // matter, because an integer 40 / 60 would be 0.
    const AlignmentGeometry g = *GeometryFor(-1.2, -(117.0 + 40.0 / 60.0), {-143.3, -141.4, -138.6});
    const std::array<double, 3> deviations = *SimulatedDeviationsDeg(g, {0.44, 1.82, -0.70, -0.92});
    std::vector<SatelliteMeasurement> measured;
    for (int j = 0; j < 3; ++j) {
        Measurement m;
        m.deviationDeg = deviations[j];
        m.uncertaintyDeg = DegreesUncertaintyDeg;
        // Deviation j belongs to satellite j of the geometry, so both arrays must be read with the
        // same index.
        measured.push_back({g.satLongitude[j], m});
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(AssessRound(g, AlignmentSettings{}, measured, 0.43));
}
BENCHMARK(BM_AssessRoundNarrowArcNearTheEquator)->Unit(benchmark::kMicrosecond);

void BM_InstallerTrials(benchmark::State& state) {
    // One iteration is a batch of 100 installations, so the reported time is for the batch, not
    // for one installation. The seed stays at 1, which gives each iteration the same arguments.
    for (auto _ : state)
        benchmark::DoNotOptimize(RunInstallerTrials(100, 1));
}
BENCHMARK(BM_InstallerTrials)->Unit(benchmark::kMillisecond);

void PrintRounds(int installations, unsigned seed) {
    const InstallerTrials t = RunInstallerTrials(installations, seed);
    std::printf("Simulated installer, %d installations (seed %u): rounds until done\n", installations, seed);
    // The index into roundsToDone is the number of rounds taken, and slot 0 counts the
    // installations that never finished. The loop therefore starts at 1, skips empty slots, and
    // leaves slot 0 to the line after it.
    for (int n = 1; n <= InstallerTrials::MaxRounds; ++n)
        if (t.roundsToDone[n] > 0)
            std::printf("  %d round%s: %5d (%.1f%%)\n", n, n == 1 ? " " : "s", t.roundsToDone[n],
                        100.0 * t.roundsToDone[n] / installations);
    std::printf("  not done in %d: %d\n", InstallerTrials::MaxRounds, t.roundsToDone[0]);
    // Multiplying by 100.0 first makes the division a floating-point one: 950 of 1000 prints as
    // 95.0%.
    std::printf("  done within 3 rounds: %.1f%%; worse after advice: %d (largest growth %.4f°)\n",
                100.0 * t.doneWithin3 / installations, t.grewAfterAdvice, t.largestGrowthDeg);
    std::printf("  called done while truly over the tolerance: %d (largest true loss when done %.3f dB)\n",
                t.doneButTrulyOff, t.largestTrueLossWhenDoneDb);
}

// The same installer measuring in each form, a sixth of the sites near the equator.
void PrintFormRounds(int installations, unsigned seed) {
    for (MeasurementForm form :
         {MeasurementForm::Degrees, MeasurementForm::Turns, MeasurementForm::Edges, MeasurementForm::Drop}) {
        const FormTrials t = RunFormTrials(installations, seed, form, 0.15);
        // Summed from slots 1 to 4; slot 0 stays out because it holds the unfinished
        // installations. Slots of 500, 300, 100 and 50 give 950, or 95.0% of 1000.
        int within4 = 0;
        for (int n = 1; n <= 4; ++n)
            within4 += t.roundsToDone[n];
        std::printf("Measured as %s, %d installations (seed %u): done within 3 rounds %.1f%%, within 4 %.1f%%, "
                    "not done in %d: %d; worse after advice: %d (largest growth %.3f°); called done while truly "
                    "over the tolerance: %d (largest true loss when done %.3f dB); readings in degrees instead: %d\n",
                    MeasurementFormName(form), installations, seed, 100.0 * t.doneWithin3 / installations,
                    100.0 * within4 / installations, InstallerTrials::MaxRounds, t.roundsToDone[0],
                    t.grewAfterAdvice, t.largestGrowthDeg, t.doneButTrulyOff, t.largestTrueLossWhenDoneDb,
                    t.readInDegreesInstead);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Initialize takes the flags it knows out of argv, so whatever is left counts as unrecognized
    // and ends the program with 1 before anything is timed.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // These tables are not registered benchmarks, so a benchmark filter on the command line does
    // not hold them back. The two seeds give two separate samples of 1000 installations.
    PrintRounds(1000, 20261216);
    PrintRounds(1000, 7);
    PrintFormRounds(1000, 20261216);
    return 0;
}
