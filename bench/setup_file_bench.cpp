// Timings of opening a setup whose alignment holds many rounds (the time per
// round is the figure to watch: opening stays linear), and of reading its
// JSON alone.
#include "core/program.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

const Json& Forms() {
    static const Json forms = [] {
        std::ifstream file(HELVARIN_FORMS_JSON);
        std::stringstream text;
        text << file.rdbuf();
        return Json::Parse(text.str()).value_or(Json());
    }();
    return forms;
}

// A setup at a northern site with `rounds` rounds of small deviations that
// change from round to round, as a long session's would.
std::string SetupWithRounds(int rounds) {
    std::string text = R"({"format": "helvarin-setup", "version": 1, "name": "bench", "notes": "",
 "satellites": [13, 19.2, -0.8], "site": {"latitude": {"degrees": 52, "minutes": 6},
 "longitude": {"degrees": 29, "minutes": 21}}, "date": "2026-12-16",
 "alignment": {"rounds": [)";
    for (int i = 0; i < rounds; ++i) {
        const double d = 0.05 + 0.01 * (i % 17);
        text += i ? ",\n" : "\n";
        text += R"({"utc": "2026-12-16T10:05:00Z", "deviationsDeg": [)" + std::to_string(d) + ", " +
                std::to_string(-d / 2) + ", " + std::to_string(d / 3) + R"(], "mastTiltDeg": 0.1})";
    }
    return text + "]}}\n";
}

void OpenSetupWithRounds(benchmark::State& state) {
    const std::string text = SetupWithRounds(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        Program program(Forms(), HELVARIN_MAGNETIC_DIR, {2026, 12, 16});
        program.Start({});
        state.ResumeTiming();
        const std::string error = program.OpenSetup(text, "bench.helvarin.json");
        if (!error.empty())
            state.SkipWithError(error.c_str());
    }
    state.counters["per round"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
BENCHMARK(OpenSetupWithRounds)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void ReadSetupJson(benchmark::State& state) {
    const std::string text = SetupWithRounds(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Json::Parse(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ReadSetupJson)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
