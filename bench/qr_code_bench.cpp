// The QR code of a 300-byte link, as the page asks for it after every change:
// the symbol (eight masks tried) and its path, and the largest symbol.
#include "core/qr_code.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A link of the page with its settings, padded to the length wanted.
std::string LinkOf(std::size_t length) {
    std::string link = "http://127.0.0.1:8080/?s1=80&s2=28.2&s3=-30&b=52,6&l=29,21&lang=ru&errors=0,0,0,0.5";
    for (int i = 0; link.size() < length; ++i)
        link += "&n" + std::to_string(i) + "=" + std::to_string(i * 37 % 1000);
    link.resize(length);
    return link;
}

void BM_QrCodeJson(benchmark::State& state) {
    const std::string link = LinkOf(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::string json = QrCodeJson(link);
        benchmark::DoNotOptimize(json);
    }
}
BENCHMARK(BM_QrCodeJson)->Arg(300)->Arg(1000)->Arg(2331)->Unit(benchmark::kMicrosecond);

} // namespace
