// Timings of the error window's two full drawings on the start-up geometry
// (site 52°6' N 29°21' E, satellites at 80.0°, 28.2° and -30.0°): clearing,
// grid, geostationary arc, swept arc and the plot shown. Goal: each under 5 ms.
#include "error_window/faindeor.h"
#include "error_window/headless.h"
#include "main_window/helvarin.h"
#include "base/message_hook.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

TForm2* errorWindow = nullptr;

void BM_SimulateInstalledAxis(benchmark::State& state) {
    ApplyInstallationErrors(*errorWindow, 0.2, 0.3, -0.5, 0.2);
    for (auto _ : state) {
        errorWindow->Session().SimulateInstalledAxis();
        errorWindow->ShowSession();
        benchmark::DoNotOptimize(errorWindow->Session().ReferenceDeviation[0]);
    }
}
BENCHMARK(BM_SimulateInstalledAxis)->Unit(benchmark::kMillisecond);

void BM_RecoverAxisFromReference(benchmark::State& state) {
    ApplyInstallationErrors(*errorWindow, 0.2, 0.3, -0.5, 0.2); // the reference edits now hold deviations
    for (auto _ : state) {
        errorWindow->Session().RecoverAxisFromReference();
        errorWindow->ShowSession();
        benchmark::DoNotOptimize(errorWindow->Session().DeclinationError);
    }
}
BENCHMARK(BM_RecoverAxisFromReference)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetMessageHook([](const std::string&, const std::string&, MessageIcon) {}); // none expected
    TForm1 main;
    TForm2 form(&main.Session(), &main);
    main.SetErrorWindowOpener([&] { form.Open(); });
    errorWindow = &form;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
