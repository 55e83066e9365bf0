// The plane-corner vector: unit vectors in a plane through the origin at a
// given angle from a base vector, in each elimination branch, at the tangent,
// and where no such vector exists.
#include "geometry/vector.h"
#include "base/message_recorder.h"
#include "base/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

double Length(const Vector3& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}
double Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

class PlaneCornerVectorTest : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator(','); }

    // A candidate is a unit vector in the plane at the required angle from V.
    static void ExpectSolution(const Vector3& R, const Vector3& V, const Vector3& N, double angle) {
        EXPECT_NEAR(Length(R), 1.0, 1e-12);
        EXPECT_NEAR(Dot(R, N) / Length(N), 0.0, 1e-12);
        EXPECT_NEAR(CornerVectorVector(R, V), angle, 1e-9);
    }

    RecordingMessageHook recorder;
    Vector3 R1, R2;
};

struct SolvableCase {
    const char* name;
    Vector3 V;
    Vector3 N;
    double degrees;
};

class PlaneCornerVectorBranchTest : public PlaneCornerVectorTest,
                                    public ::testing::WithParamInterface<SolvableCase> {};

TEST_P(PlaneCornerVectorBranchTest, BothCandidatesSolve) {
    const SolvableCase& c = GetParam();
    const double angle = DegToRad(c.degrees);
    ASSERT_TRUE(VectorPloskostCornerVector1(c.V, c.N, angle, R1, R2));
    ExpectSolution(R1, c.V, c.N, angle);
    ExpectSolution(R2, c.V, c.N, angle);
    EXPECT_GT(Length({R1.x - R2.x, R1.y - R2.y, R1.z - R2.z}), 1e-3); // two distinct candidates
    EXPECT_TRUE(recorder.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Branches, PlaneCornerVectorBranchTest,
                         ::testing::Values(SolvableCase{"ZFixedByThePlane", {1, 2, 0.5}, {0, 0, 1}, 40.0},
                                           SolvableCase{"NoXTerm", {0, 0.6, 0.8}, {0, 1, -0.3}, 70.0},
                                           SolvableCase{"General", {1, 2, 3}, {3, 1, 2}, 70.0},
                                           SolvableCase{"GeneralObtuse", {1, 2, 3}, {3, 1, 2}, 120.0},
                                           SolvableCase{"PlaneWithoutXTerm", {2, 1, 1}, {0, 1, 1}, 50.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlaneCornerVectorTest, WithoutXTermsTheCandidatesDifferInXOnly) {
    ASSERT_TRUE(VectorPloskostCornerVector1({0, 0.6, 0.8}, {0, 1, -0.3}, DegToRad(70.0), R1, R2));
    EXPECT_EQ(R1.y, R2.y);
    EXPECT_EQ(R1.z, R2.z);
    EXPECT_EQ(R1.x, -R2.x);
    EXPECT_GT(R1.x, 0.1);
}

TEST_F(PlaneCornerVectorTest, TangentCaseGivesOneDoubleCandidate) {
    // At exactly the angle between V and the plane, rounding leaves the
    // discriminant a hair below zero; that is taken as a touching solution,
    // the projection of V onto the plane.
    const Vector3 V{1, 1, 1}, N{1, 2, 2};
    const double angle = 1.5707963267948966 - CornerVectorVector(V, N);
    ASSERT_TRUE(VectorPloskostCornerVector1(V, N, angle, R1, R2));
    EXPECT_EQ(R1.x, R2.x);
    EXPECT_EQ(R1.y, R2.y);
    EXPECT_EQ(R1.z, R2.z);
    const double k = 1.0 / std::sqrt(18.0);
    EXPECT_NEAR(R1.x, 4 * k, 1e-7);
    EXPECT_NEAR(R1.y, -k, 1e-7);
    EXPECT_NEAR(R1.z, -k, 1e-7);
    EXPECT_TRUE(recorder.Messages().empty());
}

TEST_F(PlaneCornerVectorTest, UnreachableAngleShowsTheDiagnosticMessage) {
    const Vector3 V{1, 2, 3}, N{3, 1, 2};
    const double angle = DegToRad(10.0); // V is some 52 degrees off the plane
    EXPECT_FALSE(VectorPloskostCornerVector1(V, N, angle, R1, R2));
    ASSERT_EQ(recorder.Messages().size(), 1u);
    const RecordedMessage& m = recorder.Messages()[0];
    EXPECT_EQ(m.caption, ApplicationTitle());

    const double sum = angle + (1.5707963267948966 - AcuteCorner(CornerVectorVector(V, N)));
    const std::string head = "Ищи ошибки в коде.\n\nКорень из отрицательного числа: ";
    const std::string tail = ".\nФайл \"Vector\", функция \"VectorPloskostCornerVector1\"."
                             "\n\n Сумма углов - отличие от 90° =" +
                             AngleToDegMinSec(sum) + "=" + FloatToStr(sum) + " радиан" +
                             "\n\n склярное произведение базовах векторв =" + FloatToStr(11.0) +
                             "\n отклонение от прямого угла" + FloatToStr(sum + angle) + " радиан";
    ASSERT_GT(m.text.size(), head.size() + tail.size());
    EXPECT_EQ(m.text.substr(0, head.size()), head);
    EXPECT_EQ(m.text.substr(m.text.size() - tail.size()), tail);
    const std::string discriminant = m.text.substr(head.size(), m.text.size() - head.size() - tail.size());
    EXPECT_LE(StrToFloat(discriminant), -1e-12) << discriminant;
    EXPECT_EQ(AngleToDegMinSec(sum), "61°47'12\""); // 10 + 90 - 38.21 degrees
}

struct FailingCase {
    const char* name;
    Vector3 V;
    Vector3 N;
    double degrees;
};

class PlaneCornerVectorFailTest : public PlaneCornerVectorTest,
                                  public ::testing::WithParamInterface<FailingCase> {};

TEST_P(PlaneCornerVectorFailTest, FalseWithoutMessage) {
    const FailingCase& c = GetParam();
    EXPECT_FALSE(VectorPloskostCornerVector1(c.V, c.N, DegToRad(c.degrees), R1, R2));
    EXPECT_TRUE(IsFinite(R1));
    EXPECT_TRUE(IsFinite(R2));
    EXPECT_TRUE(recorder.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, PlaneCornerVectorFailTest,
    ::testing::Values(FailingCase{"ZeroV", {0, 0, 0}, {0, 0, 1}, 40.0},
                      FailingCase{"ZeroN", {1, 2, 3}, {0, 0, 0}, 40.0},
                      FailingCase{"NParallelToV", {1, 2, 3}, {2, 4, 6}, 40.0},
                      FailingCase{"NAntiparallelToV", {1, 2, 3}, {-1, -2, -3}, 40.0},
                      // (1, 0, 3) lies 72 degrees off the plane z = 0.
                      FailingCase{"ZFixedUnreachable", {1, 0, 3}, {0, 0, 1}, 10.0},
                      FailingCase{"NoXTermUnreachable", {0, 0.6, 0.8}, {0, 1, -0.3}, 5.0},
                      // Neither row has an x term and one of them no y term: a zero
                      // pivot, answered like the others instead of dividing by it.
                      FailingCase{"ZeroPivotPlaneRow", {0, 1, 1}, {0, 0, 1}, 60.0},
                      FailingCase{"ZeroPivotBaseRow", {0, 0, 1e200}, {0, 1, 0}, 60.0},
                      FailingCase{"ZeroPivotBothRowsWithoutY", {0, 0, 1e200}, {0, 0, 1}, 60.0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
