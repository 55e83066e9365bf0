// The real-axis finder: from deviations at three reference satellites back to
// the axis and cone; its diagnostic messages and its degenerate systems.
#include "geometry/vector.h"
#include "base/message_recorder.h"
#include "base/number_text.h"
#include "start_up_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Head and Tail are the fixed text around the number in the finder's numeric diagnostics. The
// tests either join the parts with an expected value or cut both ends off by length to get at the
// number. Lengths here are string sizes in bytes, not letters, which works because all offsets
// come from these same strings.
const std::string Head = "Ищи ошибки в коде.\n\n";
const std::string Tail = ".\nФайл \"Vector\", функция \"OsFindingReal\".";

bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// GoogleTest builds a new fixture for each test, so the recorder starts empty and axis and fitted
// are back at their starting values.
class OsFindingRealTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The separator is set before any number is formatted or read back, so FloatToStr and
        // StrToFloat in these tests do not depend on what another test chose.
        SetDecimalSeparator(',');
        dirs = StartUpUnitDirections();
    }

    RecordingMessageHook recorder;
    std::array<Vector3, 3> dirs;
    // No component of a unit vector can be 9, so an axis the finder failed to write cannot pass
    // the component checks.
    Vector3 axis{9, 9, 9};
    // Starts false so that an expected true must come from the call; the coplanar test presets
    // true for the opposite reason.
    bool fitted = false;
};

// With no deviations the angles to all three directions must be equal, which is the problem
// OsFinding solves, so its answer serves as the reference.
TEST_F(OsFindingRealTest, ZeroDeviationsGiveTheEqualAngleAxis) {
    double cone = 0.0;
    Vector3 equalAngleAxis;
    ASSERT_EQ(OsFinding(dirs[0], dirs[1], dirs[2], cone, equalAngleAxis), 1);

    const double r = OsFindingReal(dirs[0], dirs[1], dirs[2], 0.0f, 0.0f, 0.0f, axis, &fitted);
    EXPECT_TRUE(fitted);
    EXPECT_NEAR(r, cone, 1e-12);
    EXPECT_NEAR(axis.x, equalAngleAxis.x, 1e-12);
    EXPECT_NEAR(axis.y, equalAngleAxis.y, 1e-12);
    EXPECT_NEAR(axis.z, equalAngleAxis.z, 1e-12);
    EXPECT_TRUE(recorder.Messages().empty());
}

// The near side of the coplanarity limit: the same longitudes at latitude 0 are reported as
// coplanar below, while 1/60 of a degree must still give a fit. Nearly coplanar directions magnify
// rounding, hence 1e-9 here instead of 1e-12.
TEST_F(OsFindingRealTest, SiteAMinuteOffTheEquatorIsNotCoplanar) {
    const Vector3 site = SitePoint(DegToRad(1.0 / 60.0), DegToRad(29.35));
    Vector3 s[3];
    const double longitudes[3] = {80.0, 28.2, -30.0};
    for (int i = 0; i < 3; ++i) {
        const Vector3 sat = SatellitePoint(longitudes[i]);
        s[i] = Vector3{sat.x - site.x, sat.y - site.y, sat.z - site.z};
        VectorNormalize(s[i]);
    }
    double cone = 0.0;
    Vector3 equalAngleAxis;
    ASSERT_EQ(OsFinding(s[0], s[1], s[2], cone, equalAngleAxis), 1);
    const double r = OsFindingReal(s[0], s[1], s[2], 0.0f, 0.0f, 0.0f, axis, &fitted);
    EXPECT_TRUE(fitted);
    EXPECT_NEAR(r, cone, 1e-9);
    EXPECT_NEAR(axis.z, equalAngleAxis.z, 1e-9);
    EXPECT_TRUE(recorder.Messages().empty());
}

struct RoundTripCase {
    const char* name;
    Vector3 axisShift; // added to the equal-angle axis before normalising
    double coneShift;  // radians, added to the equal-angle cone
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from the fixture.
class OsFindingRealRoundTripTest : public OsFindingRealTest,
                                   public ::testing::WithParamInterface<RoundTripCase> {};

// Works backwards: choose an axis and cone, derive the deviations they imply, and expect the
// finder to recover both. For ConeOnly the axis stays put, so each angle equals the old cone and
// each deviation is 0.003 before rounding to float.
TEST_P(OsFindingRealRoundTripTest, GivesBackAKnownAxisAndCone) {
    double cone = 0.0;
    Vector3 known;
    ASSERT_EQ(OsFinding(dirs[0], dirs[1], dirs[2], cone, known), 1);
    known = Vector3{known.x + GetParam().axisShift.x, known.y + GetParam().axisShift.y,
                    known.z + GetParam().axisShift.z};
    // The shift changes the length, and the result is later compared component by component with a
    // unit axis.
    VectorNormalize(known);
    const double r = cone + GetParam().coneShift;
    float d[3];
    for (int i = 0; i < 3; ++i)
        d[i] = static_cast<float>(r - CornerVectorVector(known, dirs[i]));

    const double found = OsFindingReal(dirs[0], dirs[1], dirs[2], d[0], d[1], d[2], axis, &fitted);
    EXPECT_TRUE(fitted);
    // Only the single-precision deviations stand between the two.
    EXPECT_NEAR(found, r, 1e-6);
    EXPECT_NEAR(axis.x, known.x, 1e-6);
    EXPECT_NEAR(axis.y, known.y, 1e-6);
    EXPECT_NEAR(axis.z, known.z, 1e-6);
    // Angle plus deviation must give the same cone for each direction. This uses the rounded
    // deviations the finder itself received, so their rounding drops out and the tolerance can be
    // 1e-9 rather than 1e-6.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(CornerVectorVector(axis, dirs[i]) + d[i], found, 1e-9);
    EXPECT_TRUE(recorder.Messages().empty());
}

// ConeOnly moves just the cone and AxisEast just the axis; the other two move both, AxisUp with a
// narrower cone. The names become part of the test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Cases, OsFindingRealRoundTripTest,
                         ::testing::Values(RoundTripCase{"ConeOnly", {0, 0, 0}, 0.003},
                                           RoundTripCase{"AxisEast", {0.004, -0.002, 0}, 0.0},
                                           RoundTripCase{"AxisUp", {0, 0.001, 0.006}, -0.002},
                                           RoundTripCase{"Both", {-0.01, 0.005, 0.002}, 0.01}),
                         [](const auto& info) { return std::string(info.param.name); });

// The deviations ask for angles of r + 1, r + 1 and r - 0.1, a spread of 1.1 radians. The test
// leaves the value of fitted open and requires only a finite axis and a cone strictly between 0
// and pi.
TEST_F(OsFindingRealTest, NegativeDiscriminantWarnsOnceAndStillAnswers) {
    // No cone passes the three directions at these deviations.
    const double r = OsFindingReal(dirs[0], dirs[1], dirs[2], -1.0f, -1.0f, 0.1f, axis, &fitted);
    EXPECT_TRUE(std::isfinite(r));
    EXPECT_GT(r, 0.0);
    EXPECT_LT(r, 3.141592653589793);
    EXPECT_TRUE(IsFinite(axis));
    ASSERT_EQ(recorder.Messages().size(), 1u);
    const std::string& text = recorder.Messages()[0].text;
    const std::string head = Head + "Отрицательный дискриминант D= ";
    // This must stop the test on failure: with a shorter text the length subtraction below would
    // wrap around, and substr could throw. The strict comparison also leaves at least one byte for
    // the number.
    ASSERT_GT(text.size(), head.size() + Tail.size());
    EXPECT_EQ(text.substr(0, head.size()), head);
    EXPECT_EQ(text.substr(text.size() - Tail.size()), Tail);
    EXPECT_LT(StrToFloat(text.substr(head.size(), text.size() - head.size() - Tail.size())), 0.0);
    EXPECT_EQ(recorder.Messages()[0].caption, ApplicationTitle());
}

TEST_F(OsFindingRealTest, DegenerateQuadraticLeavesOnlyTheRightCone) {
    // With the frame's axes as directions, these deviations make A^2 - Qs
    // exactly 0: the quadratic in tan r loses its leading term. Its roots
    // count as not found; the pi/2 candidate, the only one left, misses here
    // by rounding, so the answer is that candidate, marked as not fitted.
    const float d1 = 0x1.7aa10ep-25f;
    // The float nearest pi/2 is about 4.4e-8 too large. At r = pi/2 the second angle, r - d2, is
    // therefore almost zero, which puts the axis along the second direction and explains the
    // expected axis.y of 1.
    const float d2 = static_cast<float>(1.5707963267948966);
    const double r = OsFindingReal({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, d1, d2, 0.0f, axis, &fitted);
    EXPECT_FALSE(fitted);
    EXPECT_EQ(r, 1.5707963267948966);
    EXPECT_TRUE(IsFinite(axis));
    EXPECT_NEAR(axis.y, 1.0, 1e-12);
    ASSERT_EQ(recorder.Messages().size(), 1u);
    EXPECT_EQ(recorder.Messages()[0].text, Head + "Делим на ноль A*A-Qs= " + FloatToStr(0.0) + Tail);
}

struct CoplanarCase {
    const char* name;
    double latitude; // degrees
    double satellites[3];
};

class OsFindingRealCoplanarTest : public OsFindingRealTest,
                                  public ::testing::WithParamInterface<CoplanarCase> {};

TEST_P(OsFindingRealCoplanarTest, ReportsAndReturnsAFiniteAxis) {
    const CoplanarCase& c = GetParam();
    const Vector3 site = SitePoint(DegToRad(c.latitude), DegToRad(29.35));
    Vector3 s[3];
    for (int i = 0; i < 3; ++i) {
        const Vector3 sat = SatellitePoint(c.satellites[i]);
        s[i] = Vector3{sat.x - site.x, sat.y - site.y, sat.z - site.z};
        VectorNormalize(s[i]);
    }
    // Preset to true so that the check below proves the finder clears the flag.
    fitted = true;
    const double r = OsFindingReal(s[0], s[1], s[2], 0.01f, -0.02f, 0.0f, axis, &fitted);
    EXPECT_FALSE(fitted);
    EXPECT_EQ(r, 1.5707963267948966);
    // The fallback is fixed: axis (0, 0, 1) with a cone of pi/2, whatever the deviations, hence
    // the exact comparisons.
    EXPECT_EQ(axis.x, 0.0);
    EXPECT_EQ(axis.y, 0.0);
    EXPECT_EQ(axis.z, 1.0);
    ASSERT_EQ(recorder.Messages().size(), 1u);
    EXPECT_EQ(recorder.Messages()[0].text,
              "Невозможно подобрать ось: направления на три спутника лежат в одной плоскости.");
    // Without a flag to set, the answer is the same.
    Vector3 again;
    EXPECT_EQ(OsFindingReal(s[0], s[1], s[2], 0.01f, -0.02f, 0.0f, again), r);
    EXPECT_EQ(again.z, 1.0);
}

// Two routes to one plane. At latitude 0 the site lies in the plane of the satellites; at 52.1 the
// longitude 28.2 appears twice, and two equal directions plus a third never span more than a
// plane.
INSTANTIATE_TEST_SUITE_P(Cases, OsFindingRealCoplanarTest,
                         ::testing::Values(CoplanarCase{"SiteOnTheEquator", 0.0, {80.0, 28.2, -30.0}},
                                           CoplanarCase{"TwoSatellitesAlike", 52.1, {80.0, 28.2, 28.2}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
