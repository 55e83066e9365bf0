// Timings of the sun on the start-up site (52°6' N 29°21' E, satellites at
// 80.0°, 28.2° and -30.0°, all above its horizon). Goal: the whole sun sheet
// in a few milliseconds, so that the field sheet follows every step of an
// up-down, in the browser too.
#include "core/engines/alignment.h"
#include "core/engines/sun_sheet.h"
#include "geometry/field_geometry.h"
#include "geometry/solar_position.h"
#include "geometry/vector.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

constexpr double LatitudeDeg = 52.1;
constexpr double LongitudeDeg = 29.35;

std::array<SunSatelliteInput, 3> StartUpSatellites() {
    const double latitude = LatitudeDeg * RadiansPerDegree;
    const double longitude = LongitudeDeg * RadiansPerDegree;
    const Vector3 site = SitePoint(latitude, longitude);
    std::array<SunSatelliteInput, 3> satellites;
    const double longitudes[3] = {80.0, 28.2, -30.0};
    for (std::size_t i = 0; i < 3; ++i) {
        const Vector3 satellite = SatellitePoint(longitudes[i]);
        const Vector3 dir{satellite.x - site.x, satellite.y - site.y, satellite.z - site.z};
        satellites[i] = {TrueAzimuth(latitude, longitude, dir), SatelliteElevation(site, dir),
                         AboveHorizon(site, satellite)};
    }
    return satellites;
}

void BM_SolarPosition(benchmark::State& state) {
    SolarObserver site;
    site.latitudeDeg = LatitudeDeg;
    site.longitudeDeg = LongitudeDeg;
    double t = 1797400000.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolarPositionAtUnixTime(t, site));
        t += 61.0;
    }
}
BENCHMARK(BM_SolarPosition);

void BM_SunSheet(benchmark::State& state) {
    const auto satellites = StartUpSatellites();
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeSunSheet(LatitudeDeg * RadiansPerDegree,
                                                 LongitudeDeg * RadiansPerDegree, satellites,
                                                 CalendarDate{2026, 12, 16}, 180, Dish{}));
}
BENCHMARK(BM_SunSheet)->Unit(benchmark::kMillisecond);

} // namespace
