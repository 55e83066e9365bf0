// Timings of the main window on the offscreen platform: one click on a
// satellite up-down through the whole chain (handler, solve, presentation),
// and the arc deviation scan alone.
#include "main_window/helvarin.h"
#include "platform/command_line.h"
#include "base/number_text.h"
#include "platform/up_down.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <benchmark/benchmark.h>

namespace {

TForm1& Window() {
    static TForm1* form = [] {
        SetCommandLine(std::vector<std::string>{"helvarin"});
        auto* window = new TForm1;
        window->show();
        return window;
    }();
    return *form;
}

// Alternately up and down, so the satellite stays near its start.
void SatelliteClick(benchmark::State& state) {
    TUpDown* upDown = Window().findChild<TUpDown*>(QStringLiteral("UpDown1"));
    bool up = true;
    for (auto _ : state) {
        QTest::mouseClick(up ? upDown->UpButton() : upDown->DownButton(), Qt::LeftButton);
        up = !up;
    }
}
BENCHMARK(SatelliteClick)->Unit(benchmark::kMicrosecond);

void ShowConeDeviation(benchmark::State& state) {
    TForm1& form = Window();
    for (auto _ : state)
        benchmark::DoNotOptimize(form.Session().ShowConeDeviation());
}
BENCHMARK(ShowConeDeviation)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetDecimalSeparator(',');
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete &Window();
    return 0;
}
