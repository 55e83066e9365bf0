// The equal-angle axis solver: the start-up geometry, the pivot exchanges,
// the singular systems with their message, a known axis and scaling.
#include "geometry/vector.h"
#include "base/message_recorder.h"
#include "start_up_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const char* const CollinearText = "Невозможно произвести вычисления матрицы - указаны калинеарные вектора";

// The solver's result must make the same angle with every input.
void ExpectEqualAngles(const Vector3 (&dirs)[3], double cone, const Vector3& axis) {
    // The angle check alone would not notice a wrong length, so the unit length is checked
    // separately.
    EXPECT_NEAR(std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z), 1.0, 1e-15);
    for (const Vector3& d : dirs)
        EXPECT_NEAR(CornerVectorVector(axis, d), cone, 1e-12);
}

// The tolerances are half a unit in the last digit written, so 1.45178 is held to 5e-6 radians,
// about one arc second.
TEST(OsFinding, StartUpGeometry) {
    RecordingMessageHook recorder;
    const auto dirs = StartUpDirections();
    double cone = 0.0;
    Vector3 axis;
    ASSERT_EQ(OsFinding(dirs[0], dirs[1], dirs[2], cone, axis), 1);
    EXPECT_NEAR(cone, 1.45178, 5e-6);
    EXPECT_EQ(AngleToDegMinSec(cone), "83°10'52\"");
    EXPECT_NEAR(axis.x, -0.01027, 5e-6);
    EXPECT_NEAR(axis.y, -0.005755, 5e-7);
    EXPECT_NEAR(axis.z, -0.99993, 5e-6);
    // The opposite axis with a cone of pi minus this one would pass this check too; the bound on
    // the cone below rules it out.
    ExpectEqualAngles({dirs[0], dirs[1], dirs[2]}, cone, axis);
    // The axis is on the satellites' side: acute angles, a cone below 90 degrees.
    EXPECT_LT(cone, 1.5707963267948966);
    EXPECT_TRUE(recorder.Messages().empty());
}

// Shared by the solvable and the singular suites; the directions need not have unit length.
struct PivotCase {
    const char* name;
    Vector3 dirs[3];
};

class OsFindingPivotTest : public ::testing::TestWithParam<PivotCase> {};

TEST_P(OsFindingPivotTest, ExchangesRowsAndSolves) {
    RecordingMessageHook recorder;
    const PivotCase& c = GetParam();
    double cone = 0.0;
    Vector3 axis;
    ASSERT_EQ(OsFinding(c.dirs[0], c.dirs[1], c.dirs[2], cone, axis), 1);
    ExpectEqualAngles(c.dirs, cone, axis);
    EXPECT_TRUE(recorder.Messages().empty());
}

// Read each direction as a matrix row. In the first case row one has no x term and row two can
// replace it; in the second only row three can. In the third, row two minus row one is (0, 0, 1),
// which has no y term, so row three must take its place.
INSTANTIATE_TEST_SUITE_P(
    Pivots, OsFindingPivotTest,
    ::testing::Values(PivotCase{"FirstRowWithoutX", {{0, 1, 2}, {1, 0, 1}, {2, 1, 0}}},
                      PivotCase{"FirstTwoRowsWithoutX", {{0, 1, 2}, {0, 3, 1}, {2, 1, 0}}},
                      PivotCase{"SecondRowWithoutYAfterElimination", {{1, 0, 0}, {1, 0, 1}, {0, 1, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// NoXTerm has no x in any row. NoYTermLeft keeps only z terms in its last two rows, and in
// NoZTermLeft the third row is the sum of the first two, so elimination leaves nothing.
// SiteInTheOrbitPlane shows that no two directions need be parallel: a shared plane is enough.
class OsFindingSingularTest : public ::testing::TestWithParam<PivotCase> {};

TEST_P(OsFindingSingularTest, ShowsTheMessageAndLeavesOutputs) {
    RecordingMessageHook recorder;
    const PivotCase& c = GetParam();
    // A cone of 7 exceeds pi and (1, 2, 3) is not a unit vector, so neither can be mistaken for a
    // solution. The exact comparisons below then prove that a failed call writes neither output.
    double cone = 7.0;
    Vector3 axis{1, 2, 3};
    EXPECT_EQ(OsFinding(c.dirs[0], c.dirs[1], c.dirs[2], cone, axis), -1);
    EXPECT_EQ(cone, 7.0);
    EXPECT_EQ(axis.x, 1.0);
    EXPECT_EQ(axis.y, 2.0);
    EXPECT_EQ(axis.z, 3.0);
    // Stops the test if nothing was recorded, since the lines below index the first message.
    ASSERT_EQ(recorder.Messages().size(), 1u);
    EXPECT_EQ(recorder.Messages()[0].text, CollinearText);
    EXPECT_EQ(recorder.Messages()[0].caption, "Ошибка вычислений");
    EXPECT_EQ(recorder.Messages()[0].icon, MessageIcon::Error);
}

// One case for each of the three pivot tests (x, y, z).
INSTANTIATE_TEST_SUITE_P(Singular, OsFindingSingularTest,
                         ::testing::Values(PivotCase{"NoXTerm", {{0, 1, 0}, {0, 0, 1}, {0, 1, 1}}},
                                           PivotCase{"NoYTermLeft", {{1, 0, 0}, {0, 0, 1}, {0, 0, -1}}},
                                           PivotCase{"NoZTermLeft", {{1, 0, 0}, {0, 1, 0}, {1, 1, 0}}},
                                           PivotCase{"SiteInTheOrbitPlane",
                                                     {{1, 0, 0}, {3, 4, 0}, {-1, 2, 0}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each direction is built 60 degrees from the z axis, so the answer is known without the solver.
// Azimuth 0 gives about (0.866, 0, 0.5), whose dot product with (0, 0, 1) is 0.5, the cosine of
// pi/3. The azimuths only spread the directions around the cone.
TEST(OsFinding, SixtyDegreesAboutAKnownAxis) {
    const double s = std::sin(3.141592653589793 / 3), c = std::cos(3.141592653589793 / 3);
    Vector3 dirs[3];
    const double azimuths[3] = {0.0, 1.7, 4.0};
    for (int i = 0; i < 3; ++i)
        dirs[i] = Vector3{s * std::cos(azimuths[i]), s * std::sin(azimuths[i]), c};
    double cone = 0.0;
    Vector3 axis;
    ASSERT_EQ(OsFinding(dirs[0], dirs[1], dirs[2], cone, axis), 1);
    EXPECT_NEAR(cone, 3.141592653589793 / 3, 1e-14);
    EXPECT_NEAR(axis.x, 0.0, 1e-14);
    EXPECT_NEAR(axis.y, 0.0, 1e-14);
    EXPECT_NEAR(axis.z, 1.0, 1e-14);
}

// A positive factor changes a vector's length but not its direction, so axis and cone must stay
// the same. The factors 1000 and 1e-3 leave two inputs about a million times apart in relative
// scale, which would expose any dependence on length.
TEST(OsFinding, ScalingAnInputChangesOnlyRounding) {
    const auto dirs = StartUpDirections();
    double cone = 0.0, scaledCone = 0.0;
    Vector3 axis, scaledAxis;
    ASSERT_EQ(OsFinding(dirs[0], dirs[1], dirs[2], cone, axis), 1);
    const Vector3 big{dirs[1].x * 1000, dirs[1].y * 1000, dirs[1].z * 1000};
    const Vector3 small{dirs[2].x * 1e-3, dirs[2].y * 1e-3, dirs[2].z * 1e-3};
    ASSERT_EQ(OsFinding(dirs[0], big, small, scaledCone, scaledAxis), 1);
    EXPECT_NEAR(scaledCone, cone, 1e-12);
    EXPECT_NEAR(scaledAxis.x, axis.x, 1e-12);
    EXPECT_NEAR(scaledAxis.y, axis.y, 1e-12);
    EXPECT_NEAR(scaledAxis.z, axis.z, 1e-12);
}

} // namespace
