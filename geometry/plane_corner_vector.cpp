// The two unit vectors that lie in a plane through the origin and make a given
// angle with a base vector: the installed mount axis in the plane of the
// tilted mast, at the erroneous angle from the vertical.
//
// Two linear conditions (the angle with V as a dot product, the plane as a dot
// product with its normal) are solved by elimination with exact-zero pivots;
// the unit-length condition closes the system as a quadratic.
#include "geometry/vector.h"
#include "base/message_hook.h"
#include "base/number_text.h"
#include "base/text_catalogue.h"

#include <cfloat>
#include <cmath>
#include <string>
#include <utility>

namespace {

// One condition x*X + y*Y + z*Z = rhs.
struct Row {
    double x;
    double y;
    double z;
    double rhs;
};

double Length(const Vector3& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// Shown when the required angle cannot be met inside the plane by more than
// rounding: it reports the discriminant and how the required angle compares
// with the angle between V and the plane.
void ReportNegativeRoot(double discriminant, double angleSum, double dot, double angle) {
    const std::string radians = TrText("Vector", " радиан");
    ShowMessage(TrText("Vector", "Ищи ошибки в коде.\n\n") +
                TrText("Vector", "Корень из отрицательного числа: ") + FloatToStr(discriminant) +
                TrText("Vector", ".\nФайл \"Vector\", функция \"VectorPloskostCornerVector1\".") +
                TrText("Vector", "\n\n Сумма углов - отличие от 90° =") + AngleToDegMinSec(angleSum) + "=" +
                FloatToStr(angleSum) + radians + TrText("Vector", "\n\n склярное произведение базовах векторв =") +
                FloatToStr(dot) + TrText("Vector", "\n отклонение от прямого угла") + FloatToStr(angleSum + angle) +
                radians);
}

// Neither row has an x term: y and z come from the rows, x from the unit length.
bool SolveWithoutX(Row& a, Row& b, Vector3& R1, Vector3& R2) {
    if (a.y == 0.0)
        std::swap(a, b);
    if (a.y == 0.0 && b.z == 0.0) {
        // Only a z condition is left: the result is a pole of the frame.
        if (a.z == 0.0)
            return false;
        const double z = a.rhs / a.z;
        if (z != 1.0 && z != -1.0)
            return false;
        R1 = R2 = Vector3{0.0, 0.0, z};
        return true;
    }
    if (a.y == 0.0 || b.y == 0.0)
        return false; // zero pivot: a row without a y term cannot be scaled by it
    a.z = a.z / a.y;
    a.rhs = a.rhs / a.y;
    b.z = b.z / b.y;
    b.rhs = b.rhs / b.y;
    b.z = b.z - a.z;
    b.rhs = b.rhs - a.rhs;
    if (b.z == 0.0)
        return false;
    const double z = b.rhs / b.z;
    const double y = a.rhs - a.z * z;
    const double s = 1.0 - z * z - y * y;
    if (s < 0.0)
        return false;
    R1 = Vector3{std::sqrt(s), y, z};
    R2 = Vector3{-std::sqrt(s), y, z};
    return true;
}

// Row B holds z alone (x = a.rhs - a.y*y - a.z*z): z from B, then y from the
// quadratic x^2 + y^2 = 1 - z^2.
bool SolveWithZFixed(Row& a, const Row& b, Vector3& R1, Vector3& R2) {
    if (b.z == 0.0)
        return false;
    const double z = b.rhs / b.z;
    R1.z = z;
    R2.z = z;
    a.rhs = a.rhs - a.z * z;
    const double p = 1.0 + a.y * a.y;
    const double q = -a.y * a.rhs;
    const double r = a.rhs * a.rhs - (1.0 - z * z);
    const double D = q * q - p * r;
    if (D < 0.0) {
        R1.x = R1.y = R2.x = R2.y = 0.0;
        return false;
    }
    R1.y = (-q + std::sqrt(D)) / p;
    R2.y = (-q - std::sqrt(D)) / p;
    R1.x = a.rhs - a.y * R1.y;
    R2.x = a.rhs - a.y * R2.y;
    return true;
}

// The elimination pivots on exact zeros only; when two rows are nearly alike
// a tiny pivot can turn a case without solution into "candidates" far from
// unit length. Those are no solution: the routine then fails, as it does
// where no vector makes the angle.
bool UnitCandidates(const Vector3& R1, const Vector3& R2) {
    for (const Vector3* R : {&R1, &R2}) {
        if (!(std::fabs(R->x * R->x + R->y * R->y + R->z * R->z - 1.0) <= 1e-6))
            return false;
    }
    return true;
}

} // namespace

bool VectorPloskostCornerVector1(const Vector3& V, const Vector3& N, double angle, Vector3& R1, Vector3& R2) {
    R1 = Vector3{};
    R2 = Vector3{};
    const double lv = Length(V);
    if (lv == 0.0)
        return false;
    const Vector3 v{V.x / lv, V.y / lv, V.z / lv};
    const double c = std::cos(angle);
    const double ln = Length(N);
    if (ln == 0.0)
        return false;
    // For the message only: the required angle against the angle between V and the plane.
    const double angleSum = angle + (1.5707963267948966 - AcuteCorner(CornerVectorVector(V, N)));
    const double dot = V.x * N.x + V.y * N.y + V.z * N.z;
    const Vector3 n{N.x / ln, N.y / ln, N.z / ln};
    if ((v.x == n.x && v.y == n.y && v.z == n.z) || (v.x == -n.x && v.y == -n.y && v.z == -n.z))
        return false; // V is perpendicular to the plane

    Row a{v.x, v.y, v.z, c};
    Row b{n.x, n.y, n.z, 0.0};
    if (a.x == 0.0)
        std::swap(a, b);
    if (a.x == 0.0)
        return SolveWithoutX(a, b, R1, R2) && UnitCandidates(R1, R2);

    // Row A now reads x + A.y*y + A.z*z = A.rhs; remove x from row B.
    a.y = a.y / a.x;
    a.z = a.z / a.x;
    a.rhs = a.rhs / a.x;
    if (b.x != 0.0) {
        const double by = b.y / b.x;
        b.y = by - a.y;
        b.z = b.z / b.x - a.z;
        b.rhs = b.rhs / b.x - a.rhs;
        // Equal y/x ratios of the two rows leave B.y zero in exact arithmetic,
        // but rounding may leave a trace of a few ulps of the ratios; taken as
        // a pivot below, it would give a "solution" far from unit length. Row
        // B then holds z alone.
        if (std::fabs(b.y) <= 8 * DBL_EPSILON * (std::fabs(by) + std::fabs(a.y)))
            b.y = 0.0;
    }
    if (b.y == 0.0)
        return SolveWithZFixed(a, b, R1, R2) && UnitCandidates(R1, R2);

    // y = B.rhs - B.z*z and x = A.rhs - A.z*z: a quadratic in z.
    b.z = b.z / b.y;
    b.rhs = b.rhs / b.y;
    a.rhs = a.rhs - b.rhs * a.y;
    a.z = a.z - b.z * a.y;
    const double p = a.z * a.z + b.z * b.z + 1.0;
    const double q = -(a.z * a.rhs) - b.z * b.rhs;
    const double r = a.rhs * a.rhs + b.rhs * b.rhs - 1.0;
    double D = q * q - p * r;
    if (D < 0.0) {
        if (D <= -1e-12) {
            ReportNegativeRoot(D, angleSum, dot, angle);
            return false;
        }
        D = 0.0; // a tangent case that rounding pushed just below zero
    }
    const double s = std::sqrt(D);
    R1.z = (-q - s) / p;
    R1.x = a.rhs - a.z * R1.z;
    R1.y = b.rhs - b.z * R1.z;
    R2.z = (-q + s) / p;
    R2.x = a.rhs - a.z * R2.z;
    R2.y = b.rhs - b.z * R2.z;
    return UnitCandidates(R1, R2);
}
