// Fuzz target: the three solvers and the angle texts on arbitrary doubles,
// NaN and infinities included.
//
// Every routine must return (libFuzzer's -timeout catches a hang) without
// undefined behaviour (the sanitizers catch that). Beyond that, these are
// the results the routines are designed to give, and so what is checked:
//
// OsFinding (any input): the result is 1 or -1. On -1 the designed message
//   ("Ошибка вычислений", error icon) is shown once and neither output is
//   written; on 1 nothing is shown. For well-posed input it succeeds with a
//   finite result: when every component is 0 or of magnitude 1e-3..1e3, the
//   three directions lie at least 1e-3 rad apart and their unit vectors span
//   a volume (determinant) of at least 1e-6, and every pivot of its exact-zero
//   elimination stands clear of rounding (see DesignedPivotsAreClear), the cone
//   angle lies in 0..pi/2,
//   the axis has unit length and makes the cone angle with each direction.
//   NaN or infinite input may give NaN output: nothing is designed for it.
// VectorPloskostCornerVector1 (any input): a message is shown only together
//   with a false result. For V and N with components 0 or 1e-3..1e3 and an
//   angle within 1e6 rad (its message adds angles, which overflow for angles
//   near the largest double), the message shows finite numbers and a true
//   result gives finite candidates of unit length. The routine eliminates
//   with exact-zero pivots only, as designed, so its accuracy falls with
//   small pivots; for well-scaled input (the non-zero components of the unit
//   V and N at least 0.05, V at least 18 degrees from the normal) the
//   candidates also lie in the plane and make the required angle with V, to
//   1e-5 (the tangent case is solved to within the 1e-12 by which the
//   discriminant may be short of zero).
// OsFindingReal (any input): when it reports no fit, the axis and half-angle
//   it hands back are finite. For unit directions (finite, normalised here)
//   and finite deviations it returns a half-angle in 0..pi and a finite axis,
//   and shows only its designed messages, with no non-finite number in them.
// AngleToDegMinSec / AngleToDegMin (any input): the text is sign, degrees,
//   "°", minutes, "'" (and seconds, '"'), minutes and seconds within 0..59,
//   never "nan" or "inf". For finite angles within the 32-bit degree range
//   the text is the angle (plus the designed rounding offset) truncated to
//   the last unit shown.
// TruncToInt / RoundToInt (any input): the value truncated or rounded
//   (halves towards zero), saturated at the 32-bit limits, 0 for NaN.
#include "fuzz_support.h"

#include "geometry/vector.h"
#include "base/message_recorder.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <utility>

namespace {

constexpr double Pi = 3.141592653589793;

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

double Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

double Length(const Vector3& v) {
    return std::sqrt(Dot(v, v));
}

Vector3 Unit(const Vector3& v) {
    const double l = Length(v);
    return Vector3{v.x / l, v.y / l, v.z / l};
}

Vector3 Cross(const Vector3& a, const Vector3& b) {
    return Vector3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The angle between two non-zero vectors, accurate also for small angles.
double Angle(const Vector3& a, const Vector3& b) {
    return std::atan2(Length(Cross(a, b)), Dot(a, b));
}

using ::Show;

std::string Show(const Vector3& v) {
    // Appended piece by piece: GCC 12's optimiser takes a C string put in
    // front of a temporary string for an overlapping copy (-Wrestrict).
    std::string text = "(";
    text += ::Show(v.x) + ", " + ::Show(v.y) + ", " + ::Show(v.z) + ")";
    return text;
}

Vector3 ReadVector(FuzzBytes& in) {
    Vector3 v;
    v.x = in.Double();
    v.y = in.Double();
    v.z = in.Double();
    return v;
}

// Components 0 or of moderate size: the well-posed range of the checks.
bool Moderate(double c) {
    return c == 0.0 || (std::fabs(c) >= 1e-3 && std::fabs(c) <= 1e3);
}
bool Moderate(const Vector3& v) {
    return Moderate(v.x) && Moderate(v.y) && Moderate(v.z) && Length(v) > 0.0;
}

// Unit vectors whose non-zero components are not small: the pivots of an
// elimination that only avoids exact zeros stay away from zero.
bool WellScaled(const Vector3& u) {
    for (double c : {u.x, u.y, u.z})
        if (c != 0.0 && std::fabs(c) < 0.05)
            return false;
    return true;
}

// OsFinding eliminates as designed, testing its pivots for exact zeros only,
// so a pivot that is a rounding trace of a zero (two directions with the same
// y/x ratio) or nearly zero makes its result inaccurate: a nearly singular
// system is not detected. Its accuracy is checked only where every pivot the
// elimination takes stands clear of the terms that formed it.
bool ClearOf(double pivot, double scale) {
    return std::fabs(pivot) > 1e-8 * scale;
}

bool DesignedPivotsAreClear(const Vector3& u1, const Vector3& u2, const Vector3& u3) {
    Vector3 rows[3] = {u1, u2, u3};
    if (rows[0].x == 0.0)
        std::swap(rows[0], rows[1].x != 0.0 ? rows[1] : rows[2]);
    const Vector3& first = rows[0];
    double q[3], r[3], qScale[3], rScale[3];
    for (int i = 1; i < 3; ++i) {
        const Vector3& row = rows[i];
        if (row.x == 0.0) {
            q[i] = row.y, r[i] = row.z;
            qScale[i] = std::fabs(row.y), rScale[i] = std::fabs(row.z);
            continue;
        }
        q[i] = row.y / row.x - first.y / first.x;
        r[i] = row.z / row.x - first.z / first.x;
        qScale[i] = std::fabs(row.y / row.x) + std::fabs(first.y / first.x);
        rScale[i] = std::fabs(row.z / row.x) + std::fabs(first.z / first.x);
    }
    if (q[1] == 0.0) {
        std::swap(q[1], q[2]), std::swap(r[1], r[2]);
        std::swap(qScale[1], qScale[2]), std::swap(rScale[1], rScale[2]);
    }
    if (!ClearOf(q[1], qScale[1]) || (q[2] != 0.0 && !ClearOf(q[2], qScale[2])))
        return false;
    double zPivot = r[2], zScale = rScale[2];
    if (q[2] != 0.0) {
        zPivot = r[2] / q[2] - r[1] / q[1];
        zScale = std::fabs(r[2] / q[2]) + std::fabs(r[1] / q[1]);
    }
    return ClearOf(zPivot, zScale);
}

bool IsSolverMessage(const RecordedMessage& m, const char* routine) {
    const std::string prefix = "Ищи ошибки в коде.";
    const std::string place = std::string("Файл \"Vector\", функция \"") + routine + "\".";
    return m.text.compare(0, prefix.size(), prefix) == 0 && m.text.find(place) != std::string::npos;
}

void CheckOsFinding(FuzzBytes& in) {
    const Vector3 d1 = ReadVector(in), d2 = ReadVector(in), d3 = ReadVector(in);
    const std::string input = Show(d1) + ", " + Show(d2) + ", " + Show(d3);
    const double coneBefore = 1234.5;
    const Vector3 axisBefore{7.0, 8.0, 9.0};
    double cone = coneBefore;
    Vector3 axis = axisBefore;
    RecordingMessageHook messages;
    const int result = OsFinding(d1, d2, d3, cone, axis);

    Require(result == 1 || result == -1, "OsFinding returned " + std::to_string(result) + " for " + input);
    if (result == -1) {
        Require(messages.Messages().size() == 1, "OsFinding failed without its one message for " + input);
        const RecordedMessage& m = messages.Messages().front();
        Require(m.text == "Невозможно произвести вычисления матрицы - указаны калинеарные вектора" &&
                    m.caption == "Ошибка вычислений" && m.icon == MessageIcon::Error,
                "OsFinding failed with another message: " + m.text);
        Require(std::memcmp(&cone, &coneBefore, sizeof cone) == 0 &&
                    std::memcmp(&axis, &axisBefore, sizeof axis) == 0,
                "OsFinding failed but wrote its outputs for " + input);
        return;
    }
    Require(messages.Messages().empty(), "OsFinding succeeded with a message for " + input);

    if (!Moderate(d1) || !Moderate(d2) || !Moderate(d3))
        return;
    const Vector3 u1 = Unit(d1), u2 = Unit(d2), u3 = Unit(d3);
    if (Angle(u1, u2) < 1e-3 || Angle(u1, u3) < 1e-3 || Angle(u2, u3) < 1e-3)
        return;
    if (std::fabs(Dot(u1, Cross(u2, u3))) < 1e-6 || !DesignedPivotsAreClear(u1, u2, u3))
        return;
    const std::string got = " gave cone " + Show(cone) + ", axis " + Show(axis) + " for " + input;
    Require(std::isfinite(cone) && cone >= 0.0 && cone <= Pi / 2 + 1e-12 && Finite(axis), "OsFinding" + got);
    Require(std::fabs(Length(axis) - 1.0) < 1e-9, "OsFinding: axis not of unit length;" + got);
    for (const Vector3& u : {u1, u2, u3})
        Require(std::fabs(Angle(axis, u) - cone) < 1e-6, "OsFinding: unequal angles;" + got);
}

void CheckPlaneCornerVector(FuzzBytes& in) {
    const Vector3 V = ReadVector(in), N = ReadVector(in);
    const double angle = in.Double();
    const std::string input = "V " + Show(V) + ", N " + Show(N) + ", angle " + ::Show(angle);
    Vector3 R1{1.0, 2.0, 3.0}, R2{4.0, 5.0, 6.0};
    RecordingMessageHook messages;
    const bool found = VectorPloskostCornerVector1(V, N, angle, R1, R2);

    Require(!found || messages.Messages().empty(), "VectorPloskostCornerVector1 succeeded with a message");
    for (const RecordedMessage& m : messages.Messages())
        Require(IsSolverMessage(m, "VectorPloskostCornerVector1"), "unexpected message: " + m.text);
    const bool wellPosed = Moderate(V) && Moderate(N) && std::fabs(angle) <= 1e6;
    if (!wellPosed)
        return;
    for (const RecordedMessage& m : messages.Messages())
        Require(!ShowsNonFinite(m.text),
                "VectorPloskostCornerVector1 message with a non-finite number for " + input + ": " + m.text);
    if (!found)
        return;
    const std::string got = " gave R1 " + Show(R1) + ", R2 " + Show(R2) + " for " + input;
    Require(Finite(R1) && Finite(R2), "VectorPloskostCornerVector1" + got);
    for (const Vector3& R : {R1, R2})
        Require(std::fabs(Length(R) - 1.0) < 1e-5, "VectorPloskostCornerVector1: not of unit length;" + got);
    const Vector3 v = Unit(V), n = Unit(N);
    if (!WellScaled(v) || !WellScaled(n) || std::fabs(Dot(v, n)) > 0.95)
        return;
    for (const Vector3& R : {R1, R2}) {
        Require(std::fabs(Dot(R, n)) < 1e-5, "VectorPloskostCornerVector1: not in the plane;" + got);
        Require(std::fabs(Dot(R, v) - std::cos(angle)) < 1e-5,
                "VectorPloskostCornerVector1: not at the angle;" + got);
    }
}

void CheckOsFindingReal(FuzzBytes& in) {
    const bool normalise = in.Byte() % 2 == 0;
    Vector3 S[3] = {ReadVector(in), ReadVector(in), ReadVector(in)};
    const float d[3] = {static_cast<float>(in.Double()), static_cast<float>(in.Double()),
                        static_cast<float>(in.Double())};
    bool unitInput = true;
    for (Vector3& s : S) {
        const double l = Length(s);
        unitInput = unitInput && std::isfinite(l) && l > 1e-150;
        if (normalise && std::isfinite(l) && l > 1e-150)
            s = Unit(s);
    }
    unitInput = unitInput && normalise;
    const std::string input = Show(S[0]) + ", " + Show(S[1]) + ", " + Show(S[2]) + ", d " + ::Show(d[0]) +
                              ", " + ::Show(d[1]) + ", " + ::Show(d[2]);
    Vector3 axis{7.0, 8.0, 9.0};
    bool fitted = true;
    RecordingMessageHook messages;
    const double r = OsFindingReal(S[0], S[1], S[2], d[0], d[1], d[2], axis, &fitted);
    const std::string got = " gave r " + ::Show(r) + ", axis " + Show(axis) + " for " + input;

    if (!fitted)
        Require(std::isfinite(r) && Finite(axis), "OsFindingReal without a fit" + got);
    const bool finiteDeviations = std::isfinite(d[0]) && std::isfinite(d[1]) && std::isfinite(d[2]);
    if (!unitInput || !finiteDeviations)
        return;
    Require(std::isfinite(r) && r >= 0.0 && r <= Pi && Finite(axis), "OsFindingReal" + got);
    for (const RecordedMessage& m : messages.Messages()) {
        const bool designed =
            IsSolverMessage(m, "OsFindingReal") ||
            m.text == "Невозможно подобрать ось: направления на три спутника лежат в одной плоскости.";
        Require(designed && !ShowsNonFinite(m.text), "OsFindingReal message for " + input + ": " + m.text);
    }
}

// Reads whole digits at `at` (at most 12 of them) into `value`.
bool ReadDigits(const std::string& text, std::size_t& at, long long& value) {
    const std::size_t start = at;
    value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 12)
        value = value * 10 + (text[at++] - '0');
    return at > start && (at == text.size() || text[at] < '0' || text[at] > '9');
}

bool ReadMark(const std::string& text, std::size_t& at, const std::string& mark) {
    if (text.compare(at, mark.size(), mark) != 0)
        return false;
    at += mark.size();
    return true;
}

// The pieces of an angle text (sign, degrees, minutes and maybe seconds, each
// followed by its mark); false when it is not of the designed form.
bool SplitAngleText(const std::string& text, bool seconds, bool& negative, long long parts[3]) {
    std::size_t at = 0;
    negative = ReadMark(text, at, "-");
    if (!ReadDigits(text, at, parts[0]) || !ReadMark(text, at, "\xC2\xB0") ||
        !ReadDigits(text, at, parts[1]) || !ReadMark(text, at, "'"))
        return false;
    if (seconds && (!ReadDigits(text, at, parts[2]) || !ReadMark(text, at, "\"")))
        return false;
    return at == text.size();
}

void CheckAngleText(double angle, bool seconds) {
    const std::string text = seconds ? AngleToDegMinSec(angle) : AngleToDegMin(angle);
    const std::string what = std::string(seconds ? "AngleToDegMinSec(" : "AngleToDegMin(") + ::Show(angle) +
                             ") = \"" + text + "\"";
    bool negative = false;
    long long parts[3] = {0, 0, 0};
    Require(SplitAngleText(text, seconds, negative, parts), what + " is not of the designed form");
    Require(parts[1] <= 59 && parts[2] <= 59, what + " has minutes or seconds beyond 59");
    // The designed value: degrees (with the program's 1/pi) plus the offset.
    const double offset = seconds ? 0.00014544410433286065 : 0.008726646259971639;
    const double d = angle * 180.0 * 0.318309886183791 + offset;
    if (!std::isfinite(d) || std::fabs(d) >= 2147483647.0)
        return;
    const double unit = seconds ? 1.0 / 3600 : 1.0 / 60;
    const double shown = parts[0] + parts[1] / 60.0 + parts[2] / 3600.0;
    Require(negative == (d < 0.0), what + ": wrong sign");
    Require(shown <= std::fabs(d) * (1 + 1e-15) + 1e-12 && std::fabs(d) < shown + unit + 1e-9 * std::fabs(d),
            what + ": does not show the truncated value " + ::Show(std::fabs(d)));
}

void CheckRounding(double x) {
    const int t = TruncToInt(x);
    const int r = RoundToInt(x);
    if (std::isnan(x)) {
        Require(t == 0 && r == 0, "TruncToInt / RoundToInt of NaN");
        return;
    }
    const double limitHigh = INT_MAX, limitLow = INT_MIN;
    const double truncated = std::clamp(std::trunc(x), limitLow, limitHigh);
    Require(t == truncated, "TruncToInt(" + ::Show(x) + ") = " + std::to_string(t));
    // Nearest, halves towards zero.
    const double fraction = std::fabs(x - std::trunc(x));
    const double away = std::trunc(x) + (x < 0 ? -1.0 : 1.0);
    const double nearest = fraction > 0.5 ? away : std::trunc(x);
    Require(r == std::clamp(nearest, limitLow, limitHigh),
            "RoundToInt(" + ::Show(x) + ") = " + std::to_string(r));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes in(data, size);
    switch (in.Byte() % 5) {
    case 0:
        CheckOsFinding(in);
        break;
    case 1:
        CheckPlaneCornerVector(in);
        break;
    case 2:
        CheckOsFindingReal(in);
        break;
    case 3: {
        const double angle = in.Double();
        CheckAngleText(angle, true);
        CheckAngleText(angle, false);
        break;
    }
    default:
        CheckRounding(in.Double());
        break;
    }
    return 0;
}
