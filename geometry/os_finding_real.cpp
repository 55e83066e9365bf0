// The real axis from measured deviations: the unit axis a and cone half-angle
// r with angle(a, S_i) = r - d_i for the three reference directions S_i.
//
// For a given r the three conditions S_i . a = cos(r - d_i) are linear in a:
// a = (k1*e1 + k2*e2 + k3*e3) / A with e1 = S2 x S3, e2 = S3 x S1, e3 = S1 x S2
// and A = S1 . (S2 x S3). Writing cos(r - d_i) = cos r*c_i + sin r*s_i, the
// unit length of a becomes a quadratic in t = tan r; cos r = 0, lost by the
// division, is tried on its own as r = pi/2.
#include "geometry/vector.h"
#include "base/message_hook.h"
#include "base/number_text.h"
#include "base/text_catalogue.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double HalfPi = 1.5707963267948966;
constexpr double LengthTolerance = 1e-8;
constexpr double ResidualTolerance = 1e-9;
constexpr double CoplanarLimit = 1e-14; // |S1 . (S2 x S3)| of unit directions

double Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The fixed quantities of the three directions and deviations.
struct System {
    const Vector3* S[3];
    double d[3];
    double A;
    Vector3 e[3];
};

// One candidate half-angle with its axis and its residuals.
struct Candidate {
    double r = 0.0;
    Vector3 axis;
    double residual[3] = {0.0, 0.0, 0.0};
    double worst = 0.0;
};

double TripleProduct(const Vector3& S1, const Vector3& S2, const Vector3& S3) {
    return S1.x * S2.y * S3.z + S1.y * S2.z * S3.x + S1.z * S2.x * S3.y - S1.x * S2.z * S3.y -
           S1.y * S2.x * S3.z - S1.z * S2.y * S3.x;
}

System MakeSystem(const Vector3& S1, const Vector3& S2, const Vector3& S3, float d1, float d2, float d3) {
    System sys{{&S1, &S2, &S3}, {d1, d2, d3}, TripleProduct(S1, S2, S3), {}};
    sys.e[0] = Vector3{S2.y * S3.z - S2.z * S3.y, S2.z * S3.x - S2.x * S3.z, S2.x * S3.y - S2.y * S3.x};
    sys.e[1] = Vector3{S1.z * S3.y - S1.y * S3.z, S1.x * S3.z - S1.z * S3.x, S1.y * S3.x - S1.x * S3.y};
    sys.e[2] = Vector3{S1.y * S2.z - S1.z * S2.y, S1.z * S2.x - S1.x * S2.z, S1.x * S2.y - S1.y * S2.x};
    return sys;
}

// The axis for half-angle r and its residuals |angle(a, S_i) + d_i - r|.
Candidate Evaluate(const System& sys, double r) {
    Candidate c;
    c.r = r;
    const double k1 = std::cos(r - sys.d[0]);
    const double k2 = std::cos(r - sys.d[1]);
    const double k3 = std::cos(r - sys.d[2]);
    const Vector3(&e)[3] = sys.e;
    c.axis = Vector3{(k1 * e[0].x + k2 * e[1].x + k3 * e[2].x) / sys.A,
                     (k1 * e[0].y + k2 * e[1].y + k3 * e[2].y) / sys.A,
                     (k1 * e[0].z + k2 * e[1].z + k3 * e[2].z) / sys.A};
    for (int i = 0; i < 3; ++i)
        c.residual[i] = std::fabs(CornerVectorVector(c.axis, *sys.S[i]) + sys.d[i] - r);
    c.worst = std::max({c.residual[0], c.residual[1], c.residual[2]});
    return c;
}

bool ResidualsPass(const Candidate& c) {
    return c.residual[0] < ResidualTolerance && c.residual[1] < ResidualTolerance &&
           c.residual[2] < ResidualTolerance;
}

double RootAngle(double t) {
    const double r = std::atan(t);
    return r < 0.0 ? r + Pi : r; // into 0..pi
}

void ReportBug(const std::string& what, double value) {
    ShowMessage(TrText("Vector", "Ищи ошибки в коде.\n\n") + what + FloatToStr(value) +
                TrText("Vector", ".\nФайл \"Vector\", функция \"OsFindingReal\"."));
}

// Coplanar directions leave the linear system singular: no axis can be fitted.
// The polar axis with a right cone is what a site on the equator (the one real
// case) would sweep with all deviations zero, so the caller gets that, finite.
double ReportCoplanar(Vector3& Axis, bool* fitted) {
    ShowMessage(
        TrText("Vector", "Невозможно подобрать ось: направления на три спутника лежат в одной плоскости."));
    Axis = PolarAxis;
    if (fitted)
        *fitted = false;
    return HalfPi;
}

} // namespace

double OsFindingReal(const Vector3& S1, const Vector3& S2, const Vector3& S3, float d1, float d2, float d3,
                     Vector3& Axis, bool* fitted) {
    if (fitted)
        *fitted = true;
    const System sys = MakeSystem(S1, S2, S3, d1, d2, d3);
    const double A = sys.A;
    // Every candidate axis divides by A. Exactly coplanar unit directions (a
    // site on the equator, two satellites alike) leave at most rounding noise
    // of about 1e-16 here, while a site one minute off the equator with three
    // satellites a tenth of a degree apart still gives some 2e-13.
    if (!(std::fabs(A) > CoplanarLimit))
        return ReportCoplanar(Axis, fitted);

    const Vector3(&e)[3] = sys.e;
    const double G11 = Dot(e[0], e[0]), G22 = Dot(e[1], e[1]), G33 = Dot(e[2], e[2]);
    const double G12 = Dot(e[0], e[1]), G13 = Dot(e[0], e[2]), G23 = Dot(e[1], e[2]);
    const double c1 = std::cos(static_cast<double>(d1)), c2 = std::cos(static_cast<double>(d2)),
                 c3 = std::cos(static_cast<double>(d3));
    const double s1 = std::sin(static_cast<double>(d1)), s2 = std::sin(static_cast<double>(d2)),
                 s3 = std::sin(static_cast<double>(d3));
    // |P|^2, 2 P.Q and |Q|^2 for P = sum c_i e_i and Q = sum s_i e_i.
    const double Ps = G11 * (c1 * c1) + G22 * (c2 * c2) + G33 * (c3 * c3) + 2 * G12 * c1 * c2 +
                      2 * G13 * c1 * c3 + 2 * G23 * c2 * c3;
    const double PQ2 = 2 * (G11 * c1 * s1 + G22 * c2 * s2 + G33 * c3 * s3 + G12 * (c1 * s2 + c2 * s1) +
                            G13 * (c1 * s3 + c3 * s1) + G23 * (c2 * s3 + c3 * s2));
    const double Qs = G11 * (s1 * s1) + G22 * (s2 * s2) + G33 * (s3 * s3) + 2 * G12 * s1 * s2 +
                      2 * G13 * s1 * s3 + 2 * G23 * s2 * s3;

    // (Qs - A^2) t^2 + PQ2 t + (Ps - A^2) = 0, t = tan r.
    const double D = PQ2 * PQ2 - 4 * (A * A - Ps) * (A * A - Qs);
    double W = 0.0;
    if (D >= 0.0)
        W = std::sqrt(D);
    else
        ReportBug(TrText("Vector", "Отрицательный дискриминант D= "), D);
    const double N = 2 * (A * A - Qs);
    const bool haveRoots = N != 0.0;
    if (!haveRoots)
        ReportBug(TrText("Vector", "Делим на ноль A*A-Qs= "), A * A - Qs); // only r = pi/2 is left

    double result = 0.0; // 0 stands for "no candidate accepted yet"
    const Candidate c0 = Evaluate(sys, HalfPi);
    const double length0 = std::sqrt(Dot(c0.axis, c0.axis));
    if (std::fabs(length0 - 1.0) < LengthTolerance && ResidualsPass(c0)) {
        Axis = c0.axis;
        result = c0.r;
    }
    if (!haveRoots) {
        if (result == 0.0) {
            // Nothing fits: hand back the pi/2 axis, the only one there is.
            Axis = c0.axis;
            result = c0.r;
            if (fitted)
                *fitted = false;
        }
        return result;
    }

    // The later root wins: r2 is the cone below 90 degrees with the axis on the
    // satellites' side, the orientation of the equal-angle axis.
    const Candidate c1r = Evaluate(sys, RootAngle((PQ2 - W) / N));
    const Candidate c2r = Evaluate(sys, RootAngle((PQ2 + W) / N));
    for (const Candidate* c : {&c1r, &c2r}) {
        if (ResidualsPass(*c)) {
            Axis = c->axis;
            result = c->r;
        }
    }
    if (result == 0.0) {
        const Candidate& best = c1r.worst < c2r.worst ? c1r : c2r;
        Axis = best.axis;
        result = best.r;
    }
    return result;
}
