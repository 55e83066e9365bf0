// SGP4/SDP4 against the revised model's published verification values and,
// for every verification set over two days (the geostationary ones over 30),
// against satellite.js (tools/orbits/reference_values.mjs).
#include "core/engines/element_sets.h"
#include "core/engines/sgp4.h"
#include "orbit_reference_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Joins the two stored lines with newlines, because ReadElementSets takes them as one text. A
// refusal is recorded without stopping the test, so an empty reading gives a default ElementSet:
// front() on an empty vector would be undefined. The index is not checked here and must come from
// the reference tables or from SetNumbered.
ElementSet VerificationSet(int index) {
    const auto& lines = orbit_reference::VerificationSets[index];
    const ElementsReading reading = ReadElementSets(std::string(lines[0]) + "\n" + lines[1] + "\n");
    EXPECT_FALSE(reading.refusal.has_value()) << lines[0];
    return reading.sets.empty() ? ElementSet{} : reading.sets.front();
}

// Compares the five characters from the third one of a set's first line, so the catalogue number
// must be written with its leading zeros: "06251" matches, "6251" would not. The first match wins.
// When nothing matches, the failure is recorded and 0 returned, which keeps the index usable;
// later failures in that test then concern the first set.
int SetNumbered(const char* catalogue) {
    int index = 0;
    for (const auto& lines : orbit_reference::VerificationSets) {
        if (std::string(lines[0]).substr(2, 5) == catalogue) {
            return index;
        }
        ++index;
    }
    ADD_FAILURE() << catalogue;
    return 0;
}

// The reference to an array of exactly three lets the compiler reject a shorter or longer one,
// which a plain pointer would accept.
double DistanceKm(const OrbitState& state, const double (&position)[3]) {
    return std::hypot(state.positionKm[0] - position[0], state.positionKm[1] - position[1],
                      state.positionKm[2] - position[2]);
}

double SpeedDifference(const OrbitState& state, const double (&velocity)[3]) {
    return std::hypot(state.velocityKmPerS[0] - velocity[0], state.velocityKmPerS[1] - velocity[1],
                      state.velocityKmPerS[2] - velocity[2]);
}

// The verification run's published positions (km, TEME), to the
// millimetre they are printed with.
struct Published {
    const char* catalogue;
    double minutes;
    double position[3];
};

constexpr Published PublishedStates[] = {
    {"06251", 120.0, {-3935.69800083, 409.10980837, 5471.33577327}},
    {"08195", 120.0, {15223.91713658, -17852.95881713, 25280.39558224}},  // 12-hour resonance
    {"23333", 120.0, {-44672.91239680, -6213.11996581, -1738.80131727}},  // eccentricity 0.97
    {"24208", 0.0, {7534.10987189, 41266.39266843, -0.10801028}},         // one-day resonance, 3.9 deg
    {"24208", 120.0, {-14289.19940414, 39469.05530051, 1428.62838591}},
    {"24208", 720.0, {-6874.77975542, -41530.38329422, -46.60245459}},
    {"24208", 1440.0, {5501.08137100, 41590.27784405, 138.32522930}},
    {"26900", 9300.0, {40968.68133298, -9905.99156086, 11.84946837}},     // geostationary, low inclination
    {"28129", 0.0, {21707.46412351, -15318.61752390, 0.13551152}},        // GPS, 12 hours, not resonant
    {"28129", 720.0, {21858.23838148, -15101.51661554, 387.34517048}},
    {"28129", 1440.0, {22002.20074562, -14879.72595593, 774.32827099}},
};

TEST(Sgp4Test, MatchesThePublishedVerificationPositions) {
    for (const Published& row : PublishedStates) {
        // A new model for each row, so that no result depends on the times asked before it.
        Sgp4 model(VerificationSet(SetNumbered(row.catalogue)).elements);
        const auto state = model.Propagate(row.minutes);
        // Fatal, since the next check dereferences the state; the rows after a missing one are not
        // tried.
        ASSERT_TRUE(state.has_value()) << row.catalogue;
        // Within a few millimetres of the printed values.
        EXPECT_LT(DistanceKm(*state, row.position), 1.0e-5) << row.catalogue << " at " << row.minutes;
    }
}

TEST(Sgp4Test, MatchesSatelliteJsOverEveryVerificationSet) {
    double worstKm = 0.0;
    for (const auto& row : orbit_reference::States) {
        Sgp4 model(VerificationSet(row.set).elements);
        const auto state = model.Propagate(row.minutes);
        ASSERT_TRUE(state.has_value()) << orbit_reference::VerificationSets[row.set][0] << " at " << row.minutes;
        const double km = DistanceKm(*state, row.position);
        worstKm = std::max(worstKm, km);
        // 1.0e-5 km is one centimetre, and the 1.0e-7 km/s below is a tenth of a millimetre per
        // second.
        EXPECT_LT(km, 1.0e-5) << orbit_reference::VerificationSets[row.set][0] << " at " << row.minutes;
        EXPECT_LT(SpeedDifference(*state, row.velocity), 1.0e-7)
            << orbit_reference::VerificationSets[row.set][0] << " at " << row.minutes;
    }
    // Goes into the test report in metres, to show how much of the tolerance is used: 1.0e-5 km
    // would read "0.010000".
    RecordProperty("worst_difference_m", std::to_string(worstKm * 1000.0));
}

TEST(Sgp4Test, GivesNoPositionWhereSatelliteJsGivesNone) {
    // Decaying orbits of the verification sets (22312, 28872, 29141).
    for (const auto& row : orbit_reference::Failures) {
        Sgp4 model(VerificationSet(row.set).elements);
        // Starts at None so that the last check proves Propagate wrote a reason as well as
        // returning no state.
        OrbitFault fault = OrbitFault::None;
        EXPECT_FALSE(model.Propagate(row.minutes, &fault).has_value())
            << orbit_reference::VerificationSets[row.set][0] << " at " << row.minutes;
        EXPECT_NE(fault, OrbitFault::None);
    }
}

TEST(Sgp4Test, GeostationaryObjectsAreDeepSpace) {
    for (const char* catalogue : {"24208", "25954", "26900", "28626", "14128"}) {
        Sgp4 model(VerificationSet(SetNumbered(catalogue)).elements);
        EXPECT_TRUE(model.DeepSpace()) << catalogue;
    }
    // The counterexample: without it a DeepSpace() that answered true for everything would pass.
    Sgp4 nearEarth(VerificationSet(SetNumbered("28057")).elements);
    EXPECT_FALSE(nearEarth.DeepSpace());
}

TEST(Sgp4Test, TheOrderOfTimesDoesNotChangeAResonantOrbit) {
    // The resonance integrator keeps its last step: backwards, forwards and
    // from scratch must agree.
    const MeanElements elements = VerificationSet(SetNumbered("24208")).elements;
    Sgp4 fresh(elements);
    const auto direct = fresh.Propagate(20000.0);
    Sgp4 walked(elements);
    // Thirty days ahead, then about two days before the epoch, then forward again. The results are
    // dropped; the calls are there for the state they leave in the model.
    walked.Propagate(43200.0);
    walked.Propagate(-3000.0);
    walked.Propagate(5000.0);
    const auto after = walked.Propagate(20000.0);
    ASSERT_TRUE(direct && after);
    for (int k = 0; k < 3; ++k) {
        // Equal to within four units in the last place, far tighter than the centimetre allowed
        // against the reference values: both paths must do the same arithmetic.
        EXPECT_DOUBLE_EQ(direct->positionKm[k], after->positionKm[k]);
    }
}

TEST(Sgp4Test, RefusesElementsThatAreNoOrbit) {
    MeanElements elements = VerificationSet(SetNumbered("24208")).elements;
    elements.meanMotionRevPerDay = 0.0;
    EXPECT_FALSE(Sgp4(elements).Valid());
    // Read afresh to bring back the mean motion, so that the eccentricity alone is what makes the
    // elements unusable.
    elements = VerificationSet(SetNumbered("24208")).elements;
    elements.eccentricity = 1.2;
    EXPECT_FALSE(Sgp4(elements).Valid());
    // Every ordered comparison with NaN is false, so a test such as "eccentricity >= 1" would let
    // it through. The model must still refuse, and here Propagate has to name the fault itself.
    elements.eccentricity = std::nan("");
    Sgp4 model(elements);
    OrbitFault fault = OrbitFault::None;
    EXPECT_FALSE(model.Propagate(10.0, &fault).has_value());
    EXPECT_EQ(fault, OrbitFault::NotAnOrbit);
}

} // namespace
