// Timings of the program without a face (what the browser's page runs as
// WebAssembly): a satellite step through the recalculation chain, the report
// the page keeps after it, the error window's plot recorded and written, and
// the field sheet with its plot.
#include "core/program.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

namespace {

Program& TheProgram() {
    static Program* program = [] {
        std::ifstream file(HELVARIN_FORMS_JSON);
        std::stringstream text;
        text << file.rdbuf();
        auto* made = new Program(Json::Parse(text.str()).value_or(Json()), HELVARIN_MAGNETIC_DIR, {2026, 12, 16});
        made->Start({});
        made->OpenErrorWindow();
        made->CloseErrorWindow();
        return made;
    }();
    return *program;
}

// Alternately up and down, so the satellite stays near its start.
void SatelliteStep(benchmark::State& state) {
    Program& program = TheProgram();
    int delta = 1;
    for (auto _ : state) {
        program.StepSatellite(Side::Left, delta);
        delta = -delta;
    }
}
BENCHMARK(SatelliteStep)->Unit(benchmark::kMicrosecond);

void ReportText(benchmark::State& state) {
    Program& program = TheProgram();
    for (auto _ : state)
        benchmark::DoNotOptimize(program.Report().Dump(false));
}
BENCHMARK(ReportText)->Unit(benchmark::kMicrosecond);

void PlotText(benchmark::State& state) {
    Program& program = TheProgram();
    for (auto _ : state)
        benchmark::DoNotOptimize(program.Plot().Dump(false));
}
BENCHMARK(PlotText)->Unit(benchmark::kMicrosecond);

void SheetWithPlot(benchmark::State& state) {
    Program& program = TheProgram();
    for (auto _ : state) {
        benchmark::DoNotOptimize(program.SheetTextJson().Dump(false));
        benchmark::DoNotOptimize(program.SheetPlot().Dump(false));
    }
}
BENCHMARK(SheetWithPlot)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
