// Timings of the program without a face (what the browser's page runs as
// WebAssembly): a satellite step through the recalculation chain, the report
// the page keeps after it, the error window's plot recorded and written, the
// field sheet with its plot; and what the page does on a tap, on "measured
// again" and on a language switch (a program made anew with the setup of the
// state), each without rounds and with 1,000 of the assistant's rounds.
#include "core/program.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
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

// The page's typical link (three satellites, a site), started.
std::unique_ptr<Program> StartedProgram() {
    auto program = std::make_unique<Program>(Forms(), HELVARIN_MAGNETIC_DIR, CalendarDate{2026, 12, 16});
    program->Start({"s1=13", "s2=28,2", "s3=-30,0", "b=52,6", "l=29,21"});
    return program;
}

// The same program's setup with `rounds` rounds of small deviations that
// change from round to round, as a long session's would.
std::string SetupWithRounds(int rounds) {
    std::string text = R"({"format": "helvarin-setup", "version": 1, "name": "bench", "notes": "",
 "satellites": [13, 28.2, -30], "site": {"latitude": {"degrees": 52, "minutes": 6},
 "longitude": {"degrees": 29, "minutes": 21}}, "date": "2026-12-16", "alignment": {"rounds": [)";
    for (int i = 0; i < rounds; ++i) {
        const double d = 0.05 + 0.01 * (i % 17);
        text += i ? ",\n" : "\n";
        text += R"({"utc": "2026-12-16T10:05:00Z", "deviationsDeg": [)" + std::to_string(d) + ", " +
                std::to_string(-d / 2) + ", " + std::to_string(d / 3) + R"(], "mastTiltDeg": 0.1})";
    }
    return text + "]}}\n";
}

std::unique_ptr<Program> ProgramWithRounds(int rounds) {
    std::unique_ptr<Program> program = StartedProgram();
    if (rounds > 0)
        program->OpenSetup(SetupWithRounds(rounds), "bench.helvarin.json");
    program->TakePageState({});
    return program;
}

// A tap: a satellite's step and the state the page reads after it
// (alternately up and down, so the satellite stays near its start).
void TapAndState(benchmark::State& state) {
    const std::unique_ptr<Program> program = ProgramWithRounds(static_cast<int>(state.range(0)));
    int delta = 1;
    for (auto _ : state) {
        program->StepSatellite(Side::Left, delta);
        benchmark::DoNotOptimize(program->TakePageState({}));
        delta = -delta;
    }
}
BENCHMARK(TapAndState)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

// "Measured again" and the state after it. The rounds grow by one each time.
void MeasuredAgainAndState(benchmark::State& state) {
    const std::unique_ptr<Program> program = ProgramWithRounds(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        program->AlignmentMeasuredAgain("2026-12-16T10:05:00Z");
        benchmark::DoNotOptimize(program->TakePageState({}));
    }
}
BENCHMARK(MeasuredAgainAndState)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A language switch as the page makes it: a program made anew, started from
// the link, given the working state of the earlier one (its setup held and
// opened without its file's text, the rounds with their assessments), and
// its state read.
void LanguageSwitch(benchmark::State& state) {
    std::unique_ptr<Program> program = ProgramWithRounds(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        program->HoldWorkingSetup("bench", "");
        const std::vector<std::string> arguments = ArgumentsOfLink(program->Link()).arguments;
        auto next = std::make_unique<Program>(Forms(), HELVARIN_MAGNETIC_DIR, CalendarDate{2026, 12, 16});
        next->Start(arguments);
        next->OpenSetupOf(*program, "bench.helvarin.json");
        program = std::move(next);
        benchmark::DoNotOptimize(program->TakePageState({}));
    }
}
BENCHMARK(LanguageSwitch)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

// The same through the setup file's text, written and opened again (as the
// page switched before), for comparison in one run.
void LanguageSwitchThroughTheFile(benchmark::State& state) {
    std::unique_ptr<Program> program = ProgramWithRounds(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const std::string setup = program->SetupFileText("bench", "");
        const std::vector<std::string> arguments = ArgumentsOfLink(program->Link()).arguments;
        auto next = std::make_unique<Program>(Forms(), HELVARIN_MAGNETIC_DIR, CalendarDate{2026, 12, 16});
        next->Start(arguments);
        next->TakeAssessedRounds(*program);
        program = std::move(next);
        program->OpenSetup(setup, "bench.helvarin.json");
        benchmark::DoNotOptimize(program->TakePageState({}));
    }
}
BENCHMARK(LanguageSwitchThroughTheFile)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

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
