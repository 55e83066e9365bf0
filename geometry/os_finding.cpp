// The equal-angle axis: the unit direction that makes the same angle with the
// three directions from the site to the satellites, and that angle.
//
// With u_i the unit directions, the solution X of u_i . X = 1 makes the angle
// arccos(1 / |X|) with each of them, so the axis is X / |X|. The system is
// solved by elimination with exact-zero pivot tests; only exactly dependent
// directions fail, a nearly singular system gives a cone close to 90 degrees.
#include "geometry/vector.h"
#include "base/message_hook.h"
#include "base/text_catalogue.h"

#include <cmath>
#include <utility>

namespace {

// One equation p*x + q*y + r*z = b.
struct Row {
    double p;
    double q;
    double r;
    double b;
};

Row UnitRow(const Vector3& dir) {
    const double l = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
    return Row{dir.x / l, dir.y / l, dir.z / l, 1.0};
}

// Exchanges the coefficients of two rows; the right-hand sides stay.
void SwapCoefficients(Row& a, Row& b) {
    std::swap(a.p, b.p);
    std::swap(a.q, b.q);
    std::swap(a.r, b.r);
}

// Divides a row with a non-zero x coefficient by it.
void ScaleByX(Row& row) {
    row.q = row.q / row.p;
    row.r = row.r / row.p;
    row.b = row.b / row.p;
    row.p = 1.0;
}

// Brings a non-zero x coefficient into the first row; false when none has one.
bool PivotX(Row& r1, Row& r2, Row& r3) {
    if (r1.p != 0.0)
        return true;
    if (r2.p != 0.0) {
        SwapCoefficients(r1, r2);
        return true;
    }
    if (r3.p != 0.0) {
        SwapCoefficients(r1, r3);
        return true;
    }
    return false;
}

// Removes x from rows 2 and 3 (a row without an x term is left as it is).
void EliminateX(Row& r1, Row& r2, Row& r3) {
    ScaleByX(r1);
    if (r2.p != 0.0)
        ScaleByX(r2);
    if (r3.p != 0.0)
        ScaleByX(r3);
    if (r2.p != 0.0) {
        r2.q = r2.q - r1.q;
        r2.r = r2.r - r1.r;
        r2.b = r2.b - r1.b;
    }
    if (r3.p != 0.0) {
        r3.q = r3.q - r1.q;
        r3.r = r3.r - r1.r;
        r3.b = r3.b - r1.b;
    }
}

// Brings a non-zero y coefficient into row 2 and removes y from row 3. The
// pivot test is for an exact zero, like the x pivot: a nearly singular system
// is not detected and gives a long X, that is a cone close to 90 degrees.
bool EliminateY(Row& r2, Row& r3) {
    if (r2.q == 0.0) {
        if (r3.q == 0.0)
            return false;
        std::swap(r2.q, r3.q);
        std::swap(r2.r, r3.r);
        std::swap(r2.b, r3.b);
    }
    r2.b = r2.b / r2.q;
    r2.r = r2.r / r2.q;
    r2.q = 1.0;
    if (r3.q != 0.0) {
        r3.b = r3.b / r3.q;
        r3.r = r3.r / r3.q;
        r3.q = 1.0;
        r3.r = r3.r - r2.r;
        r3.b = r3.b - r2.b;
    }
    return true;
}

int ReportCollinear() {
    ShowMessageBox(TrText("Vector", "Невозможно произвести вычисления матрицы - указаны калинеарные вектора"),
                   TrText("Vector", "Ошибка вычислений"), MessageIcon::Error);
    return -1;
}

} // namespace

int OsFinding(const Vector3& dir1, const Vector3& dir2, const Vector3& dir3, double& coneAngle,
              Vector3& axis) {
    Row r1 = UnitRow(dir1);
    Row r2 = UnitRow(dir2);
    Row r3 = UnitRow(dir3);

    if (!PivotX(r1, r2, r3))
        return ReportCollinear();
    EliminateX(r1, r2, r3);
    if (!EliminateY(r2, r3))
        return ReportCollinear();
    if (r3.r == 0.0)
        return ReportCollinear();
    r3.b = r3.b / r3.r;
    r3.r = 1.0;

    // Back-substitution: X = (b1, b2, b3).
    r1.b = r1.b - r1.r * r3.b;
    r2.b = r2.b - r2.r * r3.b;
    r1.b = r1.b - r1.q * r2.b;

    const double length = std::sqrt(r1.b * r1.b + r2.b * r2.b + r3.b * r3.b);
    const double k = 1.0 / length;
    coneAngle = std::acos(k);
    axis = Vector3{r1.b * k, r2.b * k, r3.b * k};
    return 1;
}
