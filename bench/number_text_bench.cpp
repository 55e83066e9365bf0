// Number texts: writing the values the windows show and reading typed ones.
#include "base/number_text.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A satellite longitude, an axis component as the solver leaves it, a tiny
// component that needs scientific notation.
void BM_FloatToStr(benchmark::State& state, double value) {
    // Set before the timed loop, so the result does not depend on which benchmark ran earlier.
    SetDecimalSeparator(',');
    for (auto _ : state) {
        // Makes the value opaque to the optimiser, which could otherwise compute the conversion of
        // a constant once, outside the loop.
        benchmark::DoNotOptimize(value);
        std::string text = FloatToStr(value);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK_CAPTURE(BM_FloatToStr, longitude, 28.2);
// Sixteen significant digits, one more than FloatToStr keeps: the text is "-0,00575528154062921",
// the same one BM_StrToFloat reads back as full_digits.
BENCHMARK_CAPTURE(BM_FloatToStr, axis_component, -0.005755281540629214);
// Below 0.00001, so it is written in scientific notation as "1,5E-6".
BENCHMARK_CAPTURE(BM_FloatToStr, tiny, 1.5e-6);
BENCHMARK_CAPTURE(BM_FloatToStr, exact_half, 0.125);

void BM_FloatToStrF_General6(benchmark::State& state) {
    SetDecimalSeparator(',');
    double value = 28.2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        // Gives "28,2"; the last argument pads only an exponent, and none is written here.
        std::string text = FloatToStrF(value, ffGeneral, 6, 1);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FloatToStrF_General6);

void BM_FloatToStrF_Fixed4(benchmark::State& state) {
    SetDecimalSeparator(',');
    double value = 0.3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        // Gives "0,30": two decimals, well within the four significant digits.
        std::string text = FloatToStrF(value, ffFixed, 4, 2);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FloatToStrF_Fixed4);

void BM_StrToFloat(benchmark::State& state, const char* text) {
    SetDecimalSeparator(',');
    // Built once outside the loop, so constructing the string is not part of the timing.
    const std::string input = text;
    for (auto _ : state) {
        double value = StrToFloat(input);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK_CAPTURE(BM_StrToFloat, longitude, "28,2");
BENCHMARK_CAPTURE(BM_StrToFloat, full_digits, "-0,00575528154062921");
BENCHMARK_CAPTURE(BM_StrToFloat, exponent, "1,5E-6");

// The point is not the current separator, so each pass throws; the time covers raising and
// catching EConvertError as well as the parsing.
void BM_StrToFloatRefused(benchmark::State& state) {
    SetDecimalSeparator(',');
    const std::string input = "0.1";
    for (auto _ : state) {
        try {
            double value = StrToFloat(input);
            benchmark::DoNotOptimize(value);
        } catch (const EConvertError&) {
        }
    }
}
BENCHMARK(BM_StrToFloatRefused);

// Integers contain no decimal separator, so none is set here.
void BM_StrToInt(benchmark::State& state) {
    const std::string input = "-300";
    for (auto _ : state) {
        int value = StrToInt(input);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_StrToInt);

} // namespace
