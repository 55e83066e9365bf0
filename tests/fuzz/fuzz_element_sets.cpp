// Fuzz target: arbitrary bytes as an imported file of element sets.
//
// For every input:
//  - reading it never crashes; it is either refused, with nothing taken and
//    a line within the text, or taken with at least one set and no refusal;
//  - every set taken is an orbit the model can start from: finite elements,
//    an eccentricity in 0..1, a mean motion above zero, an inclination within
//    0..180 degrees;
//  - propagated a day either side of its epoch it gives finite positions or
//    a named fault, and a geostationary one assessed on its epoch's date gives
//    finite figures and one of the three verdicts.
#include "fuzz_support.h"

#include "core/engines/element_sets.h"
#include "core/engines/geostationary_objects.h"
#include "core/engines/sgp4.h"

#include <algorithm>
#include <cmath>
#include <string>

// Nothing to prepare: the readers depend on no locale or catalogue.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const ElementsReading reading = ReadElementSets(text);
    if (reading.refusal) {
        Require(reading.sets.empty(), "a refused text gives no set");
        const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
        Require(reading.refusal->line <= lines, "a refusal's line lies within the text");
        return 0;
    }
    Require(!reading.sets.empty(), "a text taken gives a set");
    for (const ElementSet& set : reading.sets) {
        const MeanElements& e = set.elements;
        Require(std::isfinite(e.epochUnixDays) && std::isfinite(e.bstar) && std::isfinite(e.ascendingNodeDeg) &&
                    std::isfinite(e.argumentOfPerigeeDeg) && std::isfinite(e.meanAnomalyDeg),
                "the elements are finite");
        Require(e.eccentricity >= 0.0 && e.eccentricity < 1.0, "the eccentricity lies in 0..1");
        Require(e.meanMotionRevPerDay > 0.0 && std::isfinite(e.meanMotionRevPerDay), "the mean motion is positive");
        Require(e.inclinationDeg >= 0.0 && e.inclinationDeg <= 180.0, "the inclination lies in 0..180");

        Sgp4 model(e);
        for (const double minutes : {-1440.0, 0.0, 720.0, 1440.0}) {
            OrbitFault fault = OrbitFault::None;
            const auto state = model.Propagate(minutes, &fault);
            if (state) {
                Require(fault == OrbitFault::None, "a position comes without a fault");
                for (const double x : state->positionKm) {
                    Require(std::isfinite(x), "a position is finite");
                }
            } else {
                Require(fault != OrbitFault::None, "no position comes with its fault");
            }
        }
        if (HasGeostationaryPeriod(set)) {
            const CalendarDate date = CivilFromDays(static_cast<long long>(std::floor(e.epochUnixDays)));
            const auto assessment = AssessGeostationary(set, date, ObserverSite{52.1, 29.35, 0.0}, 1.99);
            if (assessment.object) {
                const GeostationaryObject& o = *assessment.object;
                Require(std::isfinite(o.longitudeDeg) && o.longitudeDeg >= -180.0 && o.longitudeDeg <= 180.0,
                        "the longitude lies in -180..180");
                Require(std::isfinite(o.driftDegPerDay) && std::isfinite(o.inclinationDeg) &&
                            std::isfinite(o.excursionDeg) && std::isfinite(o.lowestElevationDeg),
                        "the figures are finite");
                Require(o.verdict == VerdictFor(o.excursionDeg, 1.99), "the verdict is the excursion's");
            }
        }
    }
    return 0;
}
