// Timings of the geometry core on the start-up geometry (site 52°6' N 29°21' E,
// satellites at 80.0°, 28.2° and -30.0°). Goal: each well under a microsecond.
#include "geometry/vector.h"
#include "tests/geometry/start_up_geometry.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

void BM_OsFinding(benchmark::State& state) {
    const auto dirs = StartUpDirections();
    double cone = 0.0;
    Vector3 axis;
    for (auto _ : state) {
        benchmark::DoNotOptimize(OsFinding(dirs[0], dirs[1], dirs[2], cone, axis));
        benchmark::DoNotOptimize(axis);
    }
}
BENCHMARK(BM_OsFinding);

void BM_VectorPloskostCornerVector1(benchmark::State& state) {
    // The general branch: neither vector lies along an axis of the frame.
    const Vector3 V{1, 2, 3}, N{3, 1, 2};
    const double angle = DegToRad(70.0);
    Vector3 R1, R2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(VectorPloskostCornerVector1(V, N, angle, R1, R2));
        benchmark::DoNotOptimize(R1);
        benchmark::DoNotOptimize(R2);
    }
}
BENCHMARK(BM_VectorPloskostCornerVector1);

void BM_OsFindingReal(benchmark::State& state) {
    auto dirs = StartUpDirections();
    for (Vector3& d : dirs)
        VectorNormalize(d);
    Vector3 axis;
    for (auto _ : state) {
        benchmark::DoNotOptimize(OsFindingReal(dirs[0], dirs[1], dirs[2], 0.002f, -0.001f, 0.0015f, axis));
        benchmark::DoNotOptimize(axis);
    }
}
BENCHMARK(BM_OsFindingReal);

void BM_CornerVectorVector(benchmark::State& state) {
    const auto dirs = StartUpDirections();
    for (auto _ : state)
        benchmark::DoNotOptimize(CornerVectorVector(dirs[0], dirs[2]));
}
BENCHMARK(BM_CornerVectorVector);

void BM_AngleToDegMinSec(benchmark::State& state) {
    const double cone = 1.4517835567035042;
    for (auto _ : state)
        benchmark::DoNotOptimize(AngleToDegMinSec(cone));
}
BENCHMARK(BM_AngleToDegMinSec);

} // namespace
