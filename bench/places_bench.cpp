// Timings of the site by a town's name, on the gazetteer the program ships:
// reading it (once, the first time a search is asked for) and one search of
// a name as an installer types it. Goal: a typed name to its site within a
// few milliseconds, so that the list follows every key, in the browser too.
#include "base/whole_file.h"
#include "core/engines/gazetteer.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace {

const Gazetteer& Shipped() {
    static const Gazetteer gazetteer = [] {
        std::string error;
        auto read = Gazetteer::Load(HELVARIN_PLACES_FILE, error);
        if (!read)
            throw std::runtime_error(error);
        return *read;
    }();
    return gazetteer;
}

// From the file's path to the gazetteer ready to search.
void BM_LoadGazetteer(benchmark::State& state) {
    for (auto _ : state) {
        std::string error;
        auto g = Gazetteer::Load(HELVARIN_PLACES_FILE, error);
        benchmark::DoNotOptimize(g);
    }
}
BENCHMARK(BM_LoadGazetteer)->Unit(benchmark::kMillisecond);

// The same from the text in memory (as the page has it once fetched).
void BM_ReadGazetteer(benchmark::State& state) {
    const std::string text = ReadWholeFile(HELVARIN_PLACES_FILE).value();
    for (auto _ : state) {
        std::string error;
        auto g = Gazetteer::Read(text, error);
        benchmark::DoNotOptimize(g);
    }
}
BENCHMARK(BM_ReadGazetteer)->Unit(benchmark::kMillisecond);

// One search: a whole name in Latin letters, one in Cyrillic, a name's first
// letters (many towns begin so) and a name with its country.
void BM_SearchPlaces(benchmark::State& state, const char* query) {
    const Gazetteer& g = Shipped();
    for (auto _ : state) {
        PlaceSearch s = SearchPlaces(g, query);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK_CAPTURE(BM_SearchPlaces, minsk, "Minsk")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchPlaces, cyrillic, "Сан-Паулу")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchPlaces, prefix, "sa")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchPlaces, country, "Sydney,AU")->Unit(benchmark::kMicrosecond);

} // namespace
