// The geostationary objects of imported element sets: their longitude, drift,
// inclination and daily excursion from a site against satellite.js's
// propagation turned into look angles (tools/orbits/reference_values.mjs),
// and the verdict for a dish.
#include "core/engines/geostationary_objects.h"
#include "orbit_reference_values.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Turns stored two-line texts into element sets, assesses each for a date, a site and a beam
// width, and checks the object or the fault that comes back. The tests get their sets through
// VerificationSet, by index or by way of SetNumbered, which looks the index up by catalogue
// number. VerificationSet returns an empty set when nothing could be read, so a bad text shows up
// in the checks that follow. An assessment's object is optional, so the tests assert it is there
// before reading its fields. VerdictFor is also tried alone, with plain numbers on either side of
// its limits.
ElementSet VerificationSet(int index) {
    const auto& lines = orbit_reference::VerificationSets[index];
    const ElementsReading reading = ReadElementSets(std::string(lines[0]) + "\n" + lines[1] + "\n");
    return reading.sets.empty() ? ElementSet{} : reading.sets.front();
}

// Compares the five characters after the first two of line one, so the number must be given with
// its leading zero, as "08195". An unknown number marks the test failed but does not stop it: the
// caller goes on with an empty set.
ElementSet SetNumbered(const char* catalogue) {
    int index = 0;
    for (const auto& lines : orbit_reference::VerificationSets) {
        if (std::string(lines[0]).substr(2, 5) == catalogue) {
            return VerificationSet(index);
        }
        ++index;
    }
    ADD_FAILURE() << catalogue;
    return {};
}

// A 0.90 m dish at 11.7 GHz.
constexpr double Beamwidth = 1.99;

TEST(GeostationaryObjectsTest, DayFromTheSiteMatchesSatelliteJsLookAngles) {
    for (const auto& day : orbit_reference::Days) {
        const ElementSet set = VerificationSet(day.set);
        const auto assessment = AssessGeostationary(set, CalendarDate{day.year, day.month, day.day},
                                                    ObserverSite{day.latitudeDeg, day.longitudeDeg, 0.0}, Beamwidth);
        // Stops the test here, since the next line dereferences the optional.
        ASSERT_TRUE(assessment.object.has_value()) << set.catalogueNumber;
        const GeostationaryObject& o = *assessment.object;
        const std::string what = std::to_string(set.catalogueNumber) + " on " + std::to_string(day.month) + "-" +
                                 std::to_string(day.day);
        // The angles seen from the site get a wider tolerance (1e-4 deg) than the longitude and
        // drift (1e-5) and the inclination (1e-6).
        EXPECT_NEAR(o.longitudeDeg, day.longitudeAtNoonDeg, 1.0e-5) << what;
        EXPECT_NEAR(o.driftDegPerDay, day.driftDegPerDay, 1.0e-5) << what;
        EXPECT_NEAR(o.inclinationDeg, day.inclinationDeg, 1.0e-6) << what;
        EXPECT_NEAR(o.excursionEastWestDeg, day.excursionEastWestDeg, 1.0e-4) << what;
        EXPECT_NEAR(o.excursionNorthSouthDeg, day.excursionNorthSouthDeg, 1.0e-4) << what;
        EXPECT_NEAR(o.excursionDeg, day.excursionDeg, 1.0e-4) << what;
        EXPECT_NEAR(o.lowestElevationDeg, day.lowestElevationDeg, 1.0e-4) << what;
    }
}

TEST(GeostationaryObjectsTest, AStationkeptSatelliteHolds) {
    // 28626 (inclination 0.002 deg) from Chicago the day after its epoch.
    const auto assessment =
        AssessGeostationary(SetNumbered("28626"), CalendarDate{2006, 6, 26}, ObserverSite{41.88, -87.63}, Beamwidth);
    ASSERT_TRUE(assessment.object.has_value());
    EXPECT_EQ(assessment.object->verdict, HoldVerdict::Holds);
    EXPECT_LT(assessment.object->excursionDeg, 0.01);
    EXPECT_NEAR(assessment.object->longitudeDeg, -85.12, 0.01);
    EXPECT_LT(assessment.object->inclinationDeg, 0.01);
    EXPECT_FALSE(assessment.object->old);
}

TEST(GeostationaryObjectsTest, AnInclinedSatelliteCannotBeHeld) {
    // Italsat 2 at 3.9 deg wanders over 4 deg a day seen from Tokyo.
    const auto assessment = AssessGeostationary(SetNumbered("24208"), CalendarDate{2006, 6, 27},
                                                ObserverSite{35.68, 139.69}, Beamwidth);
    ASSERT_TRUE(assessment.object.has_value());
    EXPECT_EQ(assessment.object->verdict, HoldVerdict::CannotHold);
    EXPECT_NEAR(assessment.object->inclinationDeg, 3.87, 0.01);
    // The set was read from its two element lines alone, with no name line before them.
    EXPECT_EQ(assessment.object->name, "");
    EXPECT_EQ(assessment.object->catalogueNumber, 24208u);
    // A dish with a beam wider than the wander loses it only part of the day.
    const double wide = assessment.object->excursionDeg * 2.0;
    // The wander is now half the beam width, like 1.0 against 2.0: above the limit for Holds,
    // below the one for CannotHold.
    EXPECT_EQ(AssessGeostationary(SetNumbered("24208"), CalendarDate{2006, 6, 27}, ObserverSite{35.68, 139.69}, wide)
                  .object->verdict,
              HoldVerdict::PartOfDay);
}

TEST(GeostationaryObjectsTest, VerdictsAtTheirLimits) {
    // For a 2.0 deg beam the limits are 0.5 and 2.0, and a value exactly on a limit still gets the
    // milder verdict.
    struct Case {
        double excursion;
        HoldVerdict verdict;
    } const cases[] = {
        {0.0, HoldVerdict::Holds},        {0.5, HoldVerdict::Holds},       {0.51, HoldVerdict::PartOfDay},
        {2.0, HoldVerdict::PartOfDay},    {2.01, HoldVerdict::CannotHold}, {40.0, HoldVerdict::CannotHold},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VerdictFor(c.excursion, 2.0), c.verdict) << c.excursion;
    }
}

TEST(GeostationaryObjectsTest, OldAndUnsupportedDates) {
    const ElementSet set = SetNumbered("28626"); // epoch 2006-06-25 11:12 UTC
    const ObserverSite site{41.88, -87.63};
    const auto month = AssessGeostationary(set, CalendarDate{2006, 7, 24}, site, Beamwidth);
    ASSERT_TRUE(month.object.has_value());
    EXPECT_FALSE(month.object->old);
    // The age runs to 12:00 UTC of the date: 29 days and 48 minutes after the epoch is 29.03.
    EXPECT_NEAR(month.object->ageDays, 29.03, 0.01);
    const auto later = AssessGeostationary(set, CalendarDate{2006, 7, 26}, site, Beamwidth);
    ASSERT_TRUE(later.object.has_value());
    EXPECT_TRUE(later.object->old);
    // About 36 days before the epoch: the age is negative, yet the elements count as old, so
    // distance matters in both directions.
    const auto before = AssessGeostationary(set, CalendarDate{2006, 5, 20}, site, Beamwidth);
    ASSERT_TRUE(before.object.has_value());
    EXPECT_TRUE(before.object->old);
    EXPECT_LT(before.object->ageDays, 0.0);
    // Some 190 days after the epoch and 206 before it: here no object is given at all, rather than
    // one marked old.
    for (const CalendarDate date : {CalendarDate{2007, 1, 1}, CalendarDate{2005, 12, 1}}) {
        const auto beyond = AssessGeostationary(set, date, site, Beamwidth);
        EXPECT_FALSE(beyond.object.has_value());
        EXPECT_EQ(beyond.fault, GeostationaryFault::DateBeyondElements);
    }
}

TEST(GeostationaryObjectsTest, OnlyGeostationaryObjectsAreAssessed) {
    for (const char* catalogue : {"28057", "28129", "08195", "23599"}) {
        const auto assessment =
            AssessGeostationary(SetNumbered(catalogue), CalendarDate{2006, 6, 27}, ObserverSite{52.1, 29.35}, 2.0);
        EXPECT_FALSE(assessment.object.has_value()) << catalogue;
        EXPECT_EQ(assessment.fault, GeostationaryFault::NotGeostationary) << catalogue;
    }
    // The list drops unsuitable sets without a fault and keeps the input order here: 28626 stays
    // ahead of 24208.
    const std::vector<ElementSet> sets = {SetNumbered("28057"), SetNumbered("28626"), SetNumbered("08195"),
                                          SetNumbered("24208")};
    const auto objects = GeostationaryObjects(sets, CalendarDate{2006, 6, 27}, ObserverSite{52.1, 29.35}, 2.0);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].catalogueNumber, 28626u);
    EXPECT_EQ(objects[1].catalogueNumber, 24208u);
}

} // namespace
