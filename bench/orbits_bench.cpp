// 500 geostationary objects: their element sets read from text, propagated
// over one day at ten-minute steps (145 positions each), and assessed from a
// site as the field sheet would.
#include "core/element_sets.h"
#include "core/geostationary_objects.h"
#include "core/sgp4.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

constexpr int Objects = 500;

// 500 two-line sets of objects spread along the arc, their inclinations from
// 0 to 5 degrees, as a catalogue of the geostationary belt has them.
std::string Catalogue() {
    std::string text;
    for (int k = 0; k < Objects; ++k) {
        char line1[80];
        char line2[80];
        std::snprintf(line1, sizeof line1, "1 %05dU 05008A   26350.46683397 -.00000205  00000-0  10000-3 0  219", 30000 + k);
        std::snprintf(line2, sizeof line2, "2 %05d %8.4f %8.4f 0000335  13.7918 %8.4f  1.00270176  489", 30000 + k,
                      (k % 50) * 0.1, (k * 7.3) - 360.0 * static_cast<int>(k * 7.3 / 360.0),
                      (k * 0.72) - 360.0 * static_cast<int>(k * 0.72 / 360.0));
        std::string l1 = line1;
        std::string l2 = line2;
        l1 += static_cast<char>('0' + TwoLineChecksum(l1));
        l2 += static_cast<char>('0' + TwoLineChecksum(l2));
        text += "GEO " + std::to_string(k) + "\n" + l1 + "\n" + l2 + "\n";
    }
    return text;
}

const std::string& CatalogueText() {
    static const std::string text = Catalogue();
    return text;
}

const std::vector<ElementSet>& Sets() {
    static const std::vector<ElementSet> sets = ReadElementSets(CatalogueText()).sets;
    return sets;
}

void BM_Read500ElementSets(benchmark::State& state) {
    for (auto _ : state) {
        ElementsReading reading = ReadElementSets(CatalogueText());
        benchmark::DoNotOptimize(reading);
        if (reading.sets.size() != Objects) {
            state.SkipWithError("the catalogue was refused");
        }
    }
}
BENCHMARK(BM_Read500ElementSets)->Unit(benchmark::kMillisecond);

void BM_Propagate500OverADay(benchmark::State& state) {
    const double midnight = 20803.0; // 2026-12-16
    for (auto _ : state) {
        double sum = 0.0;
        for (const ElementSet& set : Sets()) {
            Sgp4 model(set.elements);
            for (int k = 0; k <= 144; ++k) {
                const auto position = model.PropagateAt(midnight + k / 144.0);
                sum += position ? position->positionKm[0] : 0.0;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Propagate500OverADay)->Unit(benchmark::kMillisecond);

void BM_Assess500FromASite(benchmark::State& state) {
    for (auto _ : state) {
        auto objects = GeostationaryObjects(Sets(), CalendarDate{2026, 12, 16}, ObserverSite{52.1, 29.35}, 1.99);
        benchmark::DoNotOptimize(objects);
        if (objects.size() != Objects) {
            state.SkipWithError("objects were left out");
        }
    }
}
BENCHMARK(BM_Assess500FromASite)->Unit(benchmark::kMillisecond);

} // namespace
