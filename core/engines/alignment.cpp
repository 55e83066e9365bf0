// The alignment assistant: the error window's simulation and recovery turned
// into advice for the installer.
#include "core/engines/alignment.h"

#include "base/message_recorder.h"
#include "core/engines/arc_plot.h"
#include "core/engines/arc_scan.h"
#include "core/engines/axis_fit.h"
#include "core/engines/catalogue.h"
#include "geometry/field_geometry.h"

#include <algorithm>
#include <cstdio>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;

constexpr double SpeedOfLight = 299792458.0; // m/s
constexpr double ArcStepDeg = 0.5;           // the arc in use is sampled at least this finely
constexpr double FitProbeDeg = 0.1;          // the measuring error the recovery's sensitivity is probed with
constexpr double UnreliableMoveDeg =
    0.5; // a fitted error moving more than this per probe is not to be trusted
// A combination of errors moving the deviations by less than this per degree
// is one the satellites cannot tell apart: 0.1° of measuring would move it by
// more than a degree, twice what makes the fit unreliable. Between the two the
// fit is flagged yet still followed, which measuring noise of a few hundredths
// of a degree allows.
constexpr double SmallestResolvedGain = 0.1;
// The advice aims at a quarter of the tolerated loss (half its pointing
// error), leaving room for turning by hand and for measuring.
constexpr double AdviceLossShare = 0.25;
// An error costing less than this share of the tolerance alone is not worth a turn.
constexpr double NegligibleLossShare = 0.1;
// Deviations measured with a few hundredths of a degree of noise: growth
// within that is no sign of a wrong turn.
constexpr double WrongWayMarginDeg = 0.02;
constexpr double SuggestionElevationDeg = 10.0;
// Deviations the errors leave this far unexplained are not read as errors.
constexpr double UnexplainedLimitDeg = 0.5;
// An installation error of a size a mount set by its scales has: how far the
// advice looks along what the satellites cannot tell apart.
constexpr double PlausibleErrorDeg = 2.0;
// The least uncertainty any form is read with, for a reading's weight.
constexpr double SmallestUncertaintyDeg = 0.01;
// Two explanations of the deviations that leave them this close are alike.
constexpr double ExplainedAlikeDeg = 0.15;

double Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector3 Unit(Vector3 v) {
    VectorNormalize(v);
    return v;
}

double Wrap180(double deg) {
    double w = std::fmod(deg + 180.0, 360.0);
    if (w < 0.0)
        w += 360.0;
    return w - 180.0;
}

// To a whole number of `unit` (0.1, 0.01): scaled up and back by the unit's
// whole reciprocal, so that 2.4 comes out as the double nearest to 2.4.
double RoundTo(double x, double unit) {
    const double perUnit = std::round(1.0 / unit);
    return std::round(x * perUnit) / perUnit;
}

double SiteLongitudeDeg(const Vector3& sitePos) {
    return std::atan2(sitePos.y, sitePos.x) * DegreesPerRadian;
}

double SiteLatitudeRad(const Vector3& sitePos) {
    return std::asin(std::clamp(sitePos.z / std::sqrt(Dot(sitePos, sitePos)), -1.0, 1.0));
}

// How far either side of the site's meridian the orbit is above the horizon, degrees; negative: nowhere.
double VisibleHalfWidthDeg(const Vector3& sitePos) {
    const double c = EarthRadius / (OrbitRadius * std::cos(SiteLatitudeRad(sitePos)));
    return c < 1.0 ? std::acos(c) * DegreesPerRadian : -1.0;
}

Vector3 LocalEast(const Vector3& sitePos) {
    return Unit(Vector3{-sitePos.y, sitePos.x, 0.0});
}

PlotFrame FrameOf(const AlignmentGeometry& g) {
    return MakePlotFrame(g.sitePos, g.axisDir, ArcPlot::Width, ArcPlot::Height);
}

InstallationErrors InRadians(const ErrorsDeg& e) {
    return {e[0] * RadiansPerDegree, e[1] * RadiansPerDegree, e[2] * RadiansPerDegree,
            e[3] * RadiansPerDegree};
}

std::optional<InstalledAxisFit> Installed(const AlignmentGeometry& g, const PlotFrame& frame,
                                          const ErrorsDeg& e) {
    InstalledAxisFit fit;
    const InstallationErrors errors = InRadians(e);
    if (!FitInstalledAxis(frame, g.sitePos, g.axisDir, errors, g.coneAngle, fit))
        return std::nullopt;
    return fit;
}

// The deviation, degrees, that the installed dish leaves at the direction `dir`.
double DeviationDeg(const AlignmentGeometry& g, const InstalledAxisFit& fit, const ErrorsDeg& e,
                    const Vector3& dir) {
    return ReferenceDeviationOf(fit, dir, g.coneAngle, e[3] * RadiansPerDegree) * DegreesPerRadian;
}

Vector3 DirectionTo(const Vector3& sitePos, double longitudeDeg) {
    const Vector3 p = OrbitPoint(longitudeDeg);
    return Unit(Vector3{p.x - sitePos.x, p.y - sitePos.y, p.z - sitePos.z});
}

ErrorsDeg WithAxisErrors(double mastTiltDeg, const Vec3& axis) {
    return {mastTiltDeg, axis[0], axis[1], axis[2]};
}

// --- small linear algebra: the sensitivity and its truncated inverse ---------

Mat3 Transposed(const Mat3& a) {
    Mat3 t{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            t[i][j] = a[j][i];
    return t;
}

Mat3 Product(const Mat3& a, const Mat3& b) {
    Mat3 c{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                c[i][j] += a[i][k] * b[k][j];
    return c;
}

double Dot3(const Vec3& a, const Vec3& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Eigenvalues and eigenvectors (columns of `vectors`) of a symmetric 3x3
// matrix by Jacobi rotations.
struct SymmetricEigen {
    Vec3 values{};
    Mat3 vectors{};
};

SymmetricEigen EigenOf(Mat3 a) {
    Mat3 v{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    for (int sweep = 0; sweep < 50; ++sweep) {
        const double off = a[0][1] * a[0][1] + a[0][2] * a[0][2] + a[1][2] * a[1][2];
        if (off < 1e-30)
            break;
        for (int p = 0; p < 2; ++p) {
            for (int q = p + 1; q < 3; ++q) {
                if (a[p][q] == 0.0)
                    continue;
                const double theta = (a[q][q] - a[p][p]) / (2.0 * a[p][q]);
                const double t =
                    (theta >= 0 ? 1.0 : -1.0) / (std::fabs(theta) + std::sqrt(theta * theta + 1.0));
                const double c = 1.0 / std::sqrt(t * t + 1.0);
                const double s = t * c;
                Mat3 j{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
                j[p][p] = c;
                j[q][q] = c;
                j[p][q] = s;
                j[q][p] = -s;
                a = Product(Transposed(j), Product(a, j));
                v = Product(v, j);
            }
        }
    }
    SymmetricEigen e;
    for (int i = 0; i < 3; ++i) {
        e.values[i] = a[i][i];
        for (int k = 0; k < 3; ++k)
            e.vectors[i][k] = v[k][i]; // row i: the i-th eigenvector
    }
    return e;
}

// The minimum-norm least-squares step x with S x ~ r, over the combinations of
// errors that move the deviations enough to be told apart; the others are
// returned in `unresolved` (unit, largest weight positive). Given as the
// normal equations: `sts` = S^T S, `str` = S^T r.
Vec3 TruncatedSolve(const Mat3& sts, const Vec3& str, std::vector<Vec3>& unresolved) {
    const SymmetricEigen e = EigenOf(sts);
    Vec3 x{};
    unresolved.clear();
    for (int i = 0; i < 3; ++i) {
        Vec3 v = e.vectors[i];
        const double gain = std::sqrt(std::max(e.values[i], 0.0));
        if (gain < SmallestResolvedGain) {
            const auto largest = std::max_element(
                v.begin(), v.end(), [](double a, double b) { return std::fabs(a) < std::fabs(b); });
            if (*largest < 0.0)
                for (double& w : v)
                    w = -w;
            unresolved.push_back(v);
            continue;
        }
        const double k = Dot3(v, str) / e.values[i];
        for (int j = 0; j < 3; ++j)
            x[j] += k * v[j];
    }
    return x;
}

// S^T S and S^T r of the rows of S, each row and its r scaled by its weight.
Mat3 NormalMatrix(const std::vector<Vec3>& rows, const std::vector<double>& weights) {
    Mat3 c{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (std::size_t k = 0; k < rows.size(); ++k)
                c[i][j] += (rows[k][i] * weights[k]) * (rows[k][j] * weights[k]);
    return c;
}

Vec3 NormalRight(const std::vector<Vec3>& rows, const std::vector<double>& weights, const std::vector<double>& r) {
    Vec3 c{};
    for (int i = 0; i < 3; ++i)
        for (std::size_t k = 0; k < rows.size(); ++k)
            c[i] += (rows[k][i] * weights[k]) * (r[k] * weights[k]);
    return c;
}

// --- the forward model -----------------------------------------------------------

// What was measured at the satellites: the directions, the deviations and
// how much each counts in the fit (the three deviations of the error window
// all count alike).
struct Readings {
    std::vector<double> longitudes;
    std::vector<Vector3> directions;
    std::vector<double> measuredDeg;
    std::vector<double> weights;
};

Readings ReferenceReadings(const AlignmentGeometry& g, const Vec3& measuredDeg) {
    Readings r;
    r.longitudes.assign(g.satLongitude.begin(), g.satLongitude.end());
    r.directions.assign(g.satDir.begin(), g.satDir.end());
    r.measuredDeg.assign(measuredDeg.begin(), measuredDeg.end());
    r.weights.assign(3, 1.0);
    return r;
}

std::optional<std::vector<double>> DeviationsAt(const AlignmentGeometry& g, const PlotFrame& frame,
                                                const ErrorsDeg& e, const std::vector<Vector3>& directions) {
    const auto fit = Installed(g, frame, e);
    if (!fit)
        return std::nullopt;
    std::vector<double> d(directions.size());
    for (std::size_t j = 0; j < directions.size(); ++j)
        d[j] = DeviationDeg(g, *fit, e, directions[j]);
    return d;
}

std::optional<Vec3> DeviationsAt(const AlignmentGeometry& g, const PlotFrame& frame, const ErrorsDeg& e) {
    const auto fit = Installed(g, frame, e);
    if (!fit)
        return std::nullopt;
    Vec3 d{};
    for (int j = 0; j < 3; ++j)
        d[j] = DeviationDeg(g, *fit, e, g.satDir[j]);
    return d;
}

// Sensitivity of the deviations at `directions` to the axis elevation, azimuth
// and declination errors (degrees per degree, a row per direction), by
// central differences.
std::optional<std::vector<Vec3>> SensitivityAt(const AlignmentGeometry& g, const PlotFrame& frame,
                                               double mastTiltDeg, const Vec3& axisErrors,
                                               const std::vector<Vector3>& directions) {
    constexpr double h = 1e-3;
    std::vector<Vec3> s(directions.size());
    for (int k = 0; k < 3; ++k) {
        Vec3 up = axisErrors;
        Vec3 down = axisErrors;
        up[k] += h;
        down[k] -= h;
        const auto dUp = DeviationsAt(g, frame, WithAxisErrors(mastTiltDeg, up), directions);
        const auto dDown = DeviationsAt(g, frame, WithAxisErrors(mastTiltDeg, down), directions);
        if (!dUp || !dDown)
            return std::nullopt;
        for (std::size_t j = 0; j < directions.size(); ++j)
            s[j][k] = ((*dUp)[j] - (*dDown)[j]) / (2.0 * h);
    }
    return s;
}

// The smallest axis errors that explain the measured deviations, least
// squares over every satellite (Gauss-Newton from `start`, relinearised at
// each step, with the truncated inverse of the sensitivity).
bool EstimateAxisErrors(const AlignmentGeometry& g, const PlotFrame& frame, const Readings& readings,
                        double mastTiltDeg, Vec3& errors, std::vector<Vec3>& unresolved,
                        const Vec3& start = {}) {
    errors = start;
    for (int iteration = 0; iteration < 10; ++iteration) {
        const ErrorsDeg at = WithAxisErrors(mastTiltDeg, errors);
        const auto d = DeviationsAt(g, frame, at, readings.directions);
        const auto s = SensitivityAt(g, frame, mastTiltDeg, errors, readings.directions);
        if (!d || !s)
            return false;
        std::vector<double> residual(d->size());
        for (std::size_t j = 0; j < d->size(); ++j)
            residual[j] = readings.measuredDeg[j] - (*d)[j];
        const Vec3 step = TruncatedSolve(NormalMatrix(*s, readings.weights),
                                         NormalRight(*s, readings.weights, residual), unresolved);
        for (int k = 0; k < 3; ++k)
            errors[k] += step[k];
        if (std::sqrt(Dot3(step, step)) < 1e-9)
            break;
    }
    return std::isfinite(errors[0]) && std::isfinite(errors[1]) && std::isfinite(errors[2]);
}

// --- the error window's recovery and how firm it is ---------------------------------

std::optional<Vec3> Recovered(const AlignmentGeometry& g, const PlotFrame& frame, const Vec3& measuredDeg,
                              double mastTiltDeg) {
    std::array<float, 3> d{};
    for (int j = 0; j < 3; ++j)
        d[j] = static_cast<float>(measuredDeg[j] * RadiansPerDegree);
    const std::array<Vector3, 3> directions{g.satDir[0], g.satDir[1], g.satDir[2]};
    const RecoveredAxis fit =
        RecoverAxis(frame, g.sitePos, directions, d, mastTiltDeg * RadiansPerDegree, g.coneAngle);
    if (!fit.Fitted)
        return std::nullopt;
    return Vec3{fit.AxisElevationError * DegreesPerRadian, fit.AxisAzimuthError * DegreesPerRadian,
                fit.DeclinationError * DegreesPerRadian};
}

void AssessFit(const AlignmentGeometry& g, const PlotFrame& frame, AlignmentRound& round) {
    const auto base = Recovered(g, frame, round.measuredDeg, round.mastTiltDeg);
    if (!base)
        return;
    round.fitted = true;
    round.fittedDeg = *base;
    round.reliable = true;
    for (int j = 0; j < 3; ++j) {
        Vec3 probe = round.measuredDeg;
        probe[j] += FitProbeDeg;
        const auto moved = Recovered(g, frame, probe, round.mastTiltDeg);
        for (int k = 0; k < 3; ++k) {
            const double shift = moved ? (*moved)[k] - (*base)[k] : HUGE_VAL;
            round.sensitivityDeg[j][k] = shift;
            if (!(std::fabs(shift) <= UnreliableMoveDeg))
                round.reliable = false;
        }
    }
}

// --- the arc in use ----------------------------------------------------------------

// The part of [west, east] (relative to the site's meridian) above the horizon.
ArcInUse CutToSky(double westRel, double eastRel, double siteLongitudeDeg, double halfWidth) {
    ArcInUse best;
    double bestSpan = -1.0;
    for (double shift : {0.0, -360.0, 360.0}) {
        const double w = std::max(westRel + shift, -halfWidth);
        const double e = std::min(eastRel + shift, halfWidth);
        if (e >= w && e - w > bestSpan) {
            bestSpan = e - w;
            best.empty = false;
            best.westDeg = Wrap180(siteLongitudeDeg + w);
            best.eastDeg = best.westDeg + (e - w);
        }
    }
    return best;
}

// `value` as the longitude of `given` (or a whole turn from it) that it
// differs from by rounding only.
double SnappedTo(double value, const std::vector<double>& given) {
    for (double longitude : given)
        for (double turn : {0.0, -360.0, 360.0})
            if (std::fabs(value - (longitude + turn)) < 1e-9)
                return longitude + turn;
    return value;
}

bool InArc(const ArcInUse& arc, double longitudeDeg) {
    if (arc.empty)
        return false;
    const double east = arc.westDeg + std::fmod(longitudeDeg - arc.westDeg + 720.0, 360.0);
    return east <= arc.eastDeg + 1e-9;
}

double WorstChangeDeg(const ArcDeviation& a, const ArcDeviation& b) {
    double worst = 0.0;
    for (std::size_t i = 0; i < a.samples.size() && i < b.samples.size(); ++i)
        worst = std::max(worst, std::fabs(a.samples[i].second - b.samples[i].second));
    return worst;
}

// What the smallest errors leave unexplained at the reference satellites is
// measured all the same: the arc is at least that far off there.
void IncludeMeasured(const AlignmentGeometry& g, const PlotFrame& frame, const Readings& readings,
                     AlignmentRound& round) {
    const auto explained = DeviationsAt(g, frame, round.estimatedDeg, readings.directions);
    for (std::size_t j = 0; j < readings.measuredDeg.size(); ++j) {
        const double unexplained = explained ? readings.measuredDeg[j] - (*explained)[j] : 0.0;
        round.unexplainedDeg = std::max(round.unexplainedDeg, std::fabs(unexplained));
        if (InArc(round.arc, readings.longitudes[j]) &&
            std::fabs(readings.measuredDeg[j]) > round.deviation.worstDeg) {
            round.deviation.worstDeg = std::fabs(readings.measuredDeg[j]);
            round.deviation.worstAtDeg = readings.longitudes[j];
        }
    }
}

// --- advice -----------------------------------------------------------------------

int RateIndex(Adjustment a) {
    return static_cast<int>(a) - 1; // the mast has no screw
}

// The mast's lean and the azimuth's turn are both signed toward the normal of
// the ideal axis's vertical plane (site x axis), which points east or west
// depending on which way the solved axis points. The azimuth turns the axis's
// horizontal direction, that of the solved axis: when that one points below
// the horizon, the upper end swings the other way.
TurnDirection DirectionOf(const AlignmentGeometry& g, Adjustment adjustment, double degrees) {
    const bool normalEast = PositiveMastTiltLeansEast(g);
    const bool axisUp = Dot(g.axisDir, g.sitePos) >= 0.0;
    const bool positive = degrees > 0.0;
    switch (adjustment) {
    case Adjustment::MastTilt:
        return positive == normalEast ? TurnDirection::PlumbMastTopEast : TurnDirection::PlumbMastTopWest;
    case Adjustment::AxisElevation:
        return positive ? TurnDirection::LowerAxis : TurnDirection::RaiseAxis;
    case Adjustment::AxisAzimuth:
        return positive == (normalEast == axisUp) ? TurnDirection::TurnAxisEast : TurnDirection::TurnAxisWest;
    case Adjustment::Declination:
        return positive ? TurnDirection::TiltDishAwayFromAxis : TurnDirection::TiltDishTowardAxis;
    }
    return TurnDirection::RaiseAxis;
}

AlignmentAction ActionFor(const AlignmentGeometry& g, const AlignmentSettings& s, Adjustment adjustment,
                          double degrees, double lossAloneDb) {
    AlignmentAction a;
    a.adjustment = adjustment;
    a.degrees = RoundTo(degrees, 0.01);
    a.direction = DirectionOf(g, adjustment, a.degrees);
    a.lossAloneDb = lossAloneDb;
    const int rate = RateIndex(adjustment);
    if (rate >= 0 && s.ratesDegPerTurn[rate] > 0.0)
        a.turns = RoundTo(std::fabs(a.degrees) / s.ratesDegPerTurn[rate], 0.1);
    return a;
}

struct Choice {
    unsigned mask = 0;
    double worstDeg = HUGE_VAL;
    ErrorsDeg corrections{};
};

int Bits(unsigned mask) {
    int n = 0;
    for (; mask; mask &= mask - 1)
        ++n;
    return n;
}

// One candidate set of corrections weighed: the best of all so far, and the
// fewest corrections (the better of equally few) within the advice's aim.
void Consider(const Choice& c, double aimDeg, Choice& within, Choice& best) {
    if (c.worstDeg < best.worstDeg)
        best = c;
    const bool fewer = Bits(c.mask) < Bits(within.mask) || within.worstDeg == HUGE_VAL;
    const bool sameButBetter = Bits(c.mask) == Bits(within.mask) && c.worstDeg < within.worstDeg;
    if (c.worstDeg <= aimDeg && (fewer || sameButBetter))
        within = c;
}

// The smallest set of corrections among `candidates` that brings the arc
// within the advice's aim, the plumbing of the mast always among them; the
// set that does best when none does.
Choice ChooseCorrections(const AlignmentGeometry& g, const ArcInUse& arc, const ErrorsDeg& estimated,
                         const ErrorsDeg& corrections, unsigned candidates, double aimDeg) {
    const unsigned mast = 1u << static_cast<int>(Adjustment::MastTilt);
    Choice within;
    Choice best;
    for (unsigned mask = 0; mask < (1u << AdjustmentCount); ++mask) {
        if ((mask & ~candidates) || ((candidates & mast) && !(mask & mast)))
            continue;
        ErrorsDeg after = estimated;
        for (int k = 0; k < AdjustmentCount; ++k)
            if (mask & (1u << k))
                after[k] += corrections[k];
        const ArcDeviation d = ArcDeviationFor(g, arc, after);
        if (!d.valid)
            continue;
        const Choice c{mask, d.worstDeg};
        Consider(c, aimDeg, within, best);
    }
    return within.worstDeg < HUGE_VAL ? within : best;
}

// The corrections of the adjustments in `mask` (the mast by its measured
// lean) that bring the deviations at the reference satellites nearest to none
// at the estimated errors: one adjustment may make up for another the
// satellites cannot tell it from.
std::optional<ErrorsDeg> FittedCorrections(const AlignmentGeometry& g, const PlotFrame& frame,
                                           const Readings& readings, const ErrorsDeg& estimated, unsigned mask) {
    ErrorsDeg after = estimated;
    if (mask & 1u)
        after[0] = 0.0;
    for (int iteration = 0; iteration < 6; ++iteration) {
        const Vec3 axis{after[1], after[2], after[3]};
        const auto d = DeviationsAt(g, frame, after, readings.directions);
        auto sensitivity = SensitivityAt(g, frame, after[0], axis, readings.directions);
        if (!d || !sensitivity)
            return std::nullopt;
        for (Vec3& row : *sensitivity)
            for (int k = 0; k < 3; ++k)
                if (!(mask & (1u << (k + 1))))
                    row[k] = 0.0;
        std::vector<double> residual(d->size());
        for (std::size_t j = 0; j < d->size(); ++j)
            residual[j] = -(*d)[j];
        std::vector<Vec3> unused;
        const Vec3 step = TruncatedSolve(NormalMatrix(*sensitivity, readings.weights),
                                         NormalRight(*sensitivity, readings.weights, residual), unused);
        for (int k = 0; k < 3; ++k)
            after[k + 1] += step[k];
        if (std::sqrt(Dot3(step, step)) < 1e-6)
            break;
    }
    ErrorsDeg corrections{};
    for (int k = 0; k < AdjustmentCount; ++k)
        corrections[k] = (mask & (1u << k)) ? RoundTo(after[k] - estimated[k], 0.01) : 0.0;
    for (double c : corrections)
        if (!std::isfinite(c) || std::fabs(c) > 2.0 * MountReachDeg)
            return std::nullopt;
    return corrections;
}

using Explanations = std::vector<ErrorsDeg>;

ErrorsDeg Corrected(ErrorsDeg errors, const ErrorsDeg& corrections) {
    for (int k = 0; k < AdjustmentCount; ++k)
        errors[k] += corrections[k];
    return errors;
}

ErrorsDeg MaskedCorrections(const ErrorsDeg& corrections, unsigned mask) {
    ErrorsDeg masked{};
    for (int k = 0; k < AdjustmentCount; ++k)
        masked[k] = (mask & (1u << k)) ? corrections[k] : 0.0;
    return masked;
}

// When the satellites leave combinations of errors unresolved, the installation
// may be any of those that explain the deviations equally well: the
// explanations reached from the estimate moved a plausible error's size along
// each unresolved combination.
Explanations OtherExplanations(const AlignmentGeometry& g, const AlignmentRound& round, const Readings& readings) {
    const PlotFrame frame = FrameOf(g);
    Explanations explanations;
    const Vec3 axis{round.estimatedDeg[1], round.estimatedDeg[2], round.estimatedDeg[3]};
    // Every combination of the unresolved ones at none or either sign of the
    // plausible size (the estimate itself left out).
    const std::size_t n = round.unresolved.size();
    int steps = 1;
    for (std::size_t i = 0; i < n; ++i)
        steps *= 3;
    for (int step = 1; step < steps; ++step) {
        {
            Vec3 start = axis;
            int digits = step;
            for (std::size_t i = 0; i < n; ++i, digits /= 3) {
                const double size = (digits % 3 - 1) * PlausibleErrorDeg;
                for (int k = 0; k < 3; ++k)
                    start[k] += size * round.unresolved[i][k];
            }
            Vec3 other{};
            std::vector<Vec3> unused;
            if (!EstimateAxisErrors(g, frame, readings, round.mastTiltDeg, other, unused, start))
                continue;
            const ErrorsDeg e = WithAxisErrors(round.mastTiltDeg, other);
            const auto d = DeviationsAt(g, frame, e, readings.directions);
            if (!d)
                continue;
            double left = 0.0;
            for (std::size_t j = 0; j < d->size(); ++j)
                left = std::max(left, std::fabs(readings.measuredDeg[j] - (*d)[j]));
            if (left <= std::max(round.unexplainedDeg, ExplainedAlikeDeg))
                explanations.push_back(e);
        }
    }
    return explanations;
}

// The worst arc any of the explanations would give after the corrections.
double WorstOver(const AlignmentGeometry& g, const ArcInUse& arc, const Explanations& explanations,
                 const ErrorsDeg& corrections) {
    double worst = 0.0;
    for (const ErrorsDeg& e : explanations) {
        const ArcDeviation d = ArcDeviationFor(g, arc, Corrected(e, corrections));
        if (!d.valid)
            return HUGE_VAL;
        worst = std::max(worst, d.worstDeg);
    }
    return worst;
}

// A turn that helps at the smallest explanation may work against itself at
// another (near the equator lowering the axis moves the deviations one way at
// no errors and the other way at a degree or two of them). The advice is then
// chosen to serve them all: for every set of adjustments both the estimate's
// own corrections and those fitted within the set, judged by the worst arc
// the estimate or any other explanation would then give.
Choice ChooseRobustCorrections(const AlignmentGeometry& g, const AlignmentRound& round, const Readings& readings,
                               Explanations explanations,
                               const ErrorsDeg& estimatedCorrections, unsigned candidates, double aimDeg) {
    const PlotFrame frame = FrameOf(g);
    explanations.push_back(round.estimatedDeg);
    const unsigned mast = 1u << static_cast<int>(Adjustment::MastTilt);
    Choice within;
    Choice best;
    for (unsigned mask = 1; mask < (1u << AdjustmentCount); ++mask) {
        if ((mask & ~candidates) || ((candidates & mast) && !(mask & mast)))
            continue;
        std::vector<ErrorsDeg> variants{MaskedCorrections(estimatedCorrections, mask)};
        if (const auto fitted = FittedCorrections(g, frame, readings, round.estimatedDeg, mask))
            variants.push_back(*fitted);
        for (const ErrorsDeg& corrections : variants) {
            const Choice c{mask, WorstOver(g, round.arc, explanations, corrections), corrections};
            Consider(c, aimDeg, within, best);
        }
    }
    return within.worstDeg < HUGE_VAL ? within : best;
}

// The mast first (everything else is set on it), then the costliest first.
void InstallersOrder(std::vector<AlignmentAction>& actions) {
    std::stable_sort(actions.begin(), actions.end(), [](const AlignmentAction& a, const AlignmentAction& b) {
        const bool aMast = a.adjustment == Adjustment::MastTilt;
        const bool bMast = b.adjustment == Adjustment::MastTilt;
        if (aMast != bMast)
            return aMast;
        return a.lossAloneDb > b.lossAloneDb;
    });
}

// `robustFor`: the readings when the advice is to serve every explanation of
// them (the rounds of measurements in their forms); none for the error
// window's three deviations, advised from their smallest explanation.
void Advise(const AlignmentGeometry& g, const AlignmentSettings& s, AlignmentRound& round,
            const Readings* robustFor = nullptr) {
    const double toleranceDeg = PointingErrorForLossDeg(s.targetLossDb, s.dish);
    const ArcDeviation ideal = ArcDeviationFor(g, round.arc, ErrorsDeg{});
    round.beyondReach = ideal.valid && ideal.worstDeg > toleranceDeg;
    round.expected = round.deviation;
    round.expectedWorstDeg = round.deviation.worstDeg;
    round.expectedLossDb = round.worstLossDb;
    if (round.done)
        return;

    ErrorsDeg corrections{};
    std::array<double, AdjustmentCount> lossAlone{};
    unsigned candidates = 0;
    for (int k = 0; k < AdjustmentCount; ++k) {
        corrections[k] = RoundTo(-round.estimatedDeg[k], 0.01);
        ErrorsDeg alone{};
        alone[k] = round.estimatedDeg[k];
        const ArcDeviation d = ArcDeviationFor(g, round.arc, alone);
        lossAlone[k] = d.valid ? PointingLossDb(WorstChangeDeg(d, ideal), s.dish) : HUGE_VAL;
        if (corrections[k] != 0.0 && lossAlone[k] >= NegligibleLossShare * s.targetLossDb)
            candidates |= 1u << k;
    }
    const double aimDeg = PointingErrorForLossDeg(AdviceLossShare * s.targetLossDb, s.dish);
    Choice choice = ChooseCorrections(g, round.arc, round.estimatedDeg, corrections, candidates, aimDeg);
    choice.corrections = corrections;
    if (robustFor && !round.unresolved.empty()) {
        const Choice robust = ChooseRobustCorrections(g, round, *robustFor, OtherExplanations(g, round, *robustFor),
                                                      corrections, candidates, aimDeg);
        if (robust.worstDeg < HUGE_VAL) {
            choice = robust;
            // What the estimate itself expects of it.
            choice.worstDeg =
                ArcDeviationFor(g, round.arc, Corrected(round.estimatedDeg, choice.corrections)).worstDeg;
        }
    }
    corrections = choice.corrections;
    const double expectedDeg = std::max(choice.worstDeg, round.unexplainedDeg);
    if (choice.worstDeg == HUGE_VAL || expectedDeg >= round.deviation.worstDeg)
        return; // nothing these adjustments can do makes the arc better
    ErrorsDeg after = round.estimatedDeg;
    for (int k = 0; k < AdjustmentCount; ++k) {
        if (!(choice.mask & (1u << k)))
            continue;
        after[k] += corrections[k];
        round.actions.push_back(ActionFor(g, s, static_cast<Adjustment>(k), corrections[k], lossAlone[k]));
    }
    round.expected = ArcDeviationFor(g, round.arc, after);
    InstallersOrder(round.actions);
    round.expectedWorstDeg = expectedDeg;
    round.expectedLossDb = PointingLossDb(expectedDeg, s.dish);
}

// The previous round's correction whose estimated effect strayed farthest from
// the advice, relative to the advice: the likeliest to have gone the wrong way.
void CheckLastCorrection(const AlignmentGeometry& g, const AlignmentSettings& s,
                         const AlignmentRound& previous, AlignmentRound& round) {
    if (previous.actions.empty() || !round.deviation.valid || !previous.deviation.valid)
        return;
    if (round.deviation.worstDeg <= previous.deviation.worstDeg + WrongWayMarginDeg)
        return;
    round.wrongWay = true;
    double worstScore = -1.0;
    for (const AlignmentAction& advised : previous.actions) {
        const int k = static_cast<int>(advised.adjustment);
        const double done = round.estimatedDeg[k] - previous.estimatedDeg[k];
        const double score = std::fabs(done - advised.degrees) / std::max(std::fabs(advised.degrees), 0.01);
        if (score > worstScore) {
            worstScore = score;
            // Undo what was turned: back by the change it made.
            round.undo = ActionFor(g, s, advised.adjustment, -done, advised.lossAloneDb);
        }
    }
}

// Whether a value lies in the closed range (never for NaN).
bool Within(double value, double lowest, double highest) {
    return value >= lowest && value <= highest;
}

} // namespace

// ---------------------------------------------------------------------------------
// The dish

double BandFrequencyGHz(Band band) {
    switch (band) {
    case Band::C:
        return 4.0;
    case Band::Ku:
        return 11.7;
    case Band::Ka:
        return 20.0;
    }
    return 11.7;
}

double WavelengthM(const Dish& dish) {
    return SpeedOfLight / (dish.frequencyGHz * 1e9);
}

double BeamwidthDeg(const Dish& dish) {
    return 70.0 * WavelengthM(dish) / dish.diameterM;
}

double PointingLossDb(double errorDeg, const Dish& dish) {
    const double r = errorDeg / BeamwidthDeg(dish);
    return 12.0 * r * r;
}

double PointingErrorForLossDeg(double lossDb, const Dish& dish) {
    return BeamwidthDeg(dish) * std::sqrt(std::max(lossDb, 0.0) / 12.0);
}

// ---------------------------------------------------------------------------------
// Checks

std::string SettingsProblemMessage(SettingsProblem problem) {
    switch (problem) {
    case SettingsProblem::None:
        return {};
    case SettingsProblem::DishOutOfRange:
        return "The dish diameter must be a number of metres from 0.2 to 20.";
    case SettingsProblem::UnknownBand:
        return "The frequency must be C, Ku, Ka or a number of GHz.";
    case SettingsProblem::FrequencyOutOfRange:
        return "The frequency must be from 2 to 50 GHz.";
    case SettingsProblem::LossOutOfRange:
        return "The acceptable pointing loss must be from 0.1 to 3 dB.";
    case SettingsProblem::NegativeRate:
        return "Degrees per turn cannot be below 0.";
    case SettingsProblem::ArcEndNotLongitude:
        return "The ends of the arc must be longitudes from -180 to 180 degrees.";
    case SettingsProblem::ArcNotEastward:
        return "The east end of the arc must lie east of the west end, less than 180 degrees from it.";
    }
    return {};
}

SettingsProblem CheckDish(const Dish& dish) {
    if (!Within(dish.diameterM, SmallestDishM, LargestDishM))
        return SettingsProblem::DishOutOfRange;
    if (!Within(dish.frequencyGHz, LowestFrequencyGHz, HighestFrequencyGHz))
        return SettingsProblem::FrequencyOutOfRange;
    return SettingsProblem::None;
}

SettingsProblem CheckTargetLoss(double lossDb) {
    return lossDb >= SmallestTargetLossDb && lossDb <= LargestTargetLossDb ? SettingsProblem::None
                                                                           : SettingsProblem::LossOutOfRange;
}

SettingsProblem CheckRates(const std::array<double, 3>& ratesDegPerTurn) {
    for (double rate : ratesDegPerTurn)
        if (!(rate >= 0.0) || !std::isfinite(rate))
            return SettingsProblem::NegativeRate;
    return SettingsProblem::None;
}

SettingsProblem CheckArcEnds(const std::optional<std::pair<double, double>>& arc) {
    if (!arc)
        return SettingsProblem::None;
    for (double end : {arc->first, arc->second})
        if (!Within(end, -180.0, 180.0))
            return SettingsProblem::ArcEndNotLongitude;
    // Eastward from the west end (across 180° too: 170, -170 is 20° long).
    double span = arc->second - arc->first;
    if (span < 0.0)
        span += 360.0;
    if (!(span < LongestArcDeg))
        return SettingsProblem::ArcNotEastward;
    return SettingsProblem::None;
}

SettingsProblem CheckSettings(const AlignmentSettings& settings) {
    for (SettingsProblem p : {CheckDish(settings.dish), CheckTargetLoss(settings.targetLossDb),
                              CheckRates(settings.ratesDegPerTurn), CheckArcEnds(settings.arc)})
        if (p != SettingsProblem::None)
            return p;
    return SettingsProblem::None;
}

SettingsProblem ReadFrequency(const std::string& text, double& frequencyGHz) {
    std::string t;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::pair<const char*, Band> bands[] = {{"c", Band::C}, {"ku", Band::Ku}, {"ka", Band::Ka}};
    for (const auto& [name, band] : bands) {
        if (t == name) {
            frequencyGHz = BandFrequencyGHz(band);
            return SettingsProblem::None;
        }
    }
    std::replace(t.begin(), t.end(), ',', '.');
    // A number in either separator, with an optional plus sign; read without
    // the C library's locale.
    std::string_view number = t;
    if (number.size() > 1 && number[0] == '+' && number[1] != '-')
        number.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || error != std::errc() || end != number.data() + number.size() || !std::isfinite(value))
        return SettingsProblem::UnknownBand;
    if (!Within(value, LowestFrequencyGHz, HighestFrequencyGHz))
        return SettingsProblem::FrequencyOutOfRange;
    frequencyGHz = value;
    return SettingsProblem::None;
}

// ---------------------------------------------------------------------------------
// The geometry

std::optional<AlignmentGeometry> GeometryFor(double latitudeDeg, double longitudeDeg,
                                             const std::array<double, 3>& satLongitudeDeg) {
    AlignmentGeometry g;
    g.sitePos = SitePoint(DegToRad(latitudeDeg), DegToRad(longitudeDeg));
    Vector3 dirs[3];
    for (int i = 0; i < 3; ++i) {
        const Vector3 p = OrbitPoint(satLongitudeDeg[i]);
        dirs[i] = Vector3{p.x - g.sitePos.x, p.y - g.sitePos.y, p.z - g.sitePos.z};
        g.satLongitude[i] = satLongitudeDeg[i];
        g.satDir[i] = Unit(dirs[i]);
    }
    RecordingMessageHook quiet; // no fit is an answer here, not a fault to show
    if (OsFinding(dirs[0], dirs[1], dirs[2], g.coneAngle, g.axisDir) != 1 || !std::isfinite(g.coneAngle))
        return std::nullopt;
    return g;
}

bool PositiveMastTiltLeansEast(const AlignmentGeometry& geometry) {
    return PositiveMastTiltLeansEast(geometry.sitePos, geometry.axisDir);
}

bool PositiveMastTiltLeansEast(const Vector3& sitePos, const Vector3& axisDir) {
    const PlotFrame frame = MakePlotFrame(sitePos, axisDir, ArcPlot::Width, ArcPlot::Height);
    return Dot(frame.AxisPlaneNormal, LocalEast(sitePos)) > 0.0;
}

double SatelliteElevationDeg(const Vector3& sitePos, double longitudeDeg) {
    return SatelliteElevation(sitePos, DirectionTo(sitePos, longitudeDeg)) * DegreesPerRadian;
}

ArcInUse ArcInUseFor(const AlignmentGeometry& g, const AlignmentSettings& settings) {
    const double siteLon = SiteLongitudeDeg(g.sitePos);
    const double halfWidth = VisibleHalfWidthDeg(g.sitePos);
    if (halfWidth < 0.0)
        return {};
    double westRel = 0.0;
    double eastRel = 0.0;
    if (settings.arc) {
        westRel = Wrap180(settings.arc->first - siteLon);
        double span = std::fmod(settings.arc->second - settings.arc->first, 360.0);
        if (span < 0.0)
            span += 360.0;
        eastRel = westRel + span;
    } else {
        westRel = HUGE_VAL;
        eastRel = -HUGE_VAL;
        for (double lon : g.satLongitude) {
            westRel = std::min(westRel, Wrap180(lon - siteLon));
            eastRel = std::max(eastRel, Wrap180(lon - siteLon));
        }
    }
    ArcInUse arc = CutToSky(westRel, eastRel, siteLon, halfWidth);
    if (arc.empty)
        return arc;
    // An end the horizon did not cut is the longitude given, not that
    // longitude gone through the site's meridian and back (-0.80000000000001).
    std::vector<double> given(g.satLongitude.begin(), g.satLongitude.end());
    if (settings.arc)
        given.insert(given.end(), {settings.arc->first, settings.arc->second});
    const double span = arc.eastDeg - arc.westDeg;
    arc.westDeg = SnappedTo(arc.westDeg, given);
    arc.eastDeg = SnappedTo(arc.eastDeg, given);
    if (!(arc.eastDeg >= arc.westDeg) || std::fabs(arc.eastDeg - arc.westDeg - span) > 1e-6)
        arc.eastDeg = SnappedTo(arc.westDeg + span, given); // the east end one turn on
    return arc;
}

std::optional<std::array<double, 3>> SimulatedDeviationsDeg(const AlignmentGeometry& geometry,
                                                            const ErrorsDeg& errors) {
    return DeviationsAt(geometry, FrameOf(geometry), errors);
}

ArcDeviation ArcDeviationFor(const AlignmentGeometry& g, const ArcInUse& arc, const ErrorsDeg& errors) {
    ArcDeviation out;
    const auto fit = Installed(g, FrameOf(g), errors);
    if (arc.empty || !fit)
        return out;
    const double span = arc.eastDeg - arc.westDeg;
    const int steps = std::max(1, static_cast<int>(std::ceil(span / ArcStepDeg)));
    // The directions to the arc's samples depend on the site and the arc
    // alone, and a round sweeps the same arc a dozen times (its advice tries
    // each correction): the last site's and arc's are kept.
    struct Directions {
        Vector3 sitePos;
        double westDeg = 0.0;
        double eastDeg = 0.0;
        std::vector<Vector3> toward;
    };
    thread_local Directions last;
    if (last.toward.empty() || last.sitePos.x != g.sitePos.x || last.sitePos.y != g.sitePos.y ||
        last.sitePos.z != g.sitePos.z || last.westDeg != arc.westDeg || last.eastDeg != arc.eastDeg) {
        last = {g.sitePos, arc.westDeg, arc.eastDeg, {}};
        for (int i = 0; i <= steps; ++i)
            last.toward.push_back(DirectionTo(g.sitePos, arc.westDeg + span * i / steps));
    }
    out.valid = true;
    out.samples.reserve(steps + 1);
    for (int i = 0; i <= steps; ++i) {
        const double lon = arc.westDeg + span * i / steps;
        const double d = DeviationDeg(g, *fit, errors, last.toward[static_cast<std::size_t>(i)]);
        out.samples.emplace_back(lon, d);
        if (std::fabs(d) > out.worstDeg || i == 0) {
            out.worstDeg = std::fabs(d);
            out.worstAtDeg = lon;
        }
    }
    return out;
}

namespace {

std::optional<std::array<double, 3>> SuggestedFromCatalogue(const Vector3& sitePos) {
    const double siteLon = SiteLongitudeDeg(sitePos);
    std::vector<double> high; // relative to the site's meridian
    for (const CatalogueRow& row : SatelliteCatalogue())
        if (SatelliteElevationDeg(sitePos, row.longitude) > SuggestionElevationDeg)
            high.push_back(Wrap180(row.longitude - siteLon));
    std::sort(high.begin(), high.end());
    high.erase(std::unique(high.begin(), high.end()), high.end());
    if (high.size() < 3)
        return std::nullopt;
    const double west = high.front();
    const double east = high.back();
    const double middle = (west + east) / 2.0;
    const auto centre = std::min_element(high.begin() + 1, high.end() - 1, [middle](double a, double b) {
        return std::fabs(a - middle) < std::fabs(b - middle);
    });
    return std::array<double, 3>{Wrap180(siteLon + east), Wrap180(siteLon + *centre),
                                 Wrap180(siteLon + west)};
}

} // namespace

std::optional<std::array<double, 3>> SuggestReferenceSatellites(const Vector3& sitePos) {
    // Every round of an unreliable fit asks for the site's suggestion, and
    // the catalogue's elevations are most of a round's work: the last site's
    // answer is kept (a setup's thousands of rounds share one site).
    thread_local std::optional<std::pair<Vector3, std::optional<std::array<double, 3>>>> last;
    if (last && last->first.x == sitePos.x && last->first.y == sitePos.y && last->first.z == sitePos.z)
        return last->second;
    last = {sitePos, SuggestedFromCatalogue(sitePos)};
    return last->second;
}

// ---------------------------------------------------------------------------------
// A round

AlignmentRound AssessRound(const AlignmentGeometry& geometry, const AlignmentSettings& settings,
                           const std::array<double, 3>& measuredDeg, double mastTiltDeg,
                           const AlignmentRound* previous) {
    // The recovery is probed with altered deviations: a probe that finds no
    // fit is an answer here, not a fault to show.
    RecordingMessageHook quiet;
    const PlotFrame frame = FrameOf(geometry);
    AlignmentRound round;
    round.measuredDeg = measuredDeg;
    round.mastTiltDeg = mastTiltDeg;
    AssessFit(geometry, frame, round);
    if (!round.reliable)
        round.suggestedSatellites = SuggestReferenceSatellites(geometry.sitePos);

    Vec3 axisErrors{};
    round.estimated = EstimateAxisErrors(geometry, frame, ReferenceReadings(geometry, measuredDeg), mastTiltDeg,
                                         axisErrors, round.unresolved);
    if (!round.estimated)
        return round;
    round.estimatedDeg = WithAxisErrors(mastTiltDeg, axisErrors);

    round.arc = ArcInUseFor(geometry, settings);
    round.deviation = ArcDeviationFor(geometry, round.arc, round.estimatedDeg);
    if (!round.deviation.valid)
        return round;
    IncludeMeasured(geometry, frame, ReferenceReadings(geometry, measuredDeg), round);
    round.worstLossDb = PointingLossDb(round.deviation.worstDeg, settings.dish);
    round.explained = round.unexplainedDeg <= UnexplainedLimitDeg;
    if (!round.explained)
        return round;
    round.done = round.worstLossDb <= settings.targetLossDb;
    Advise(geometry, settings, round);
    if (previous)
        CheckLastCorrection(geometry, settings, *previous, round);
    return round;
}

namespace {

// How much a measurement counts in the fit: by its form's uncertainty, a
// reading in degrees counting as the error window's deviations do.
double WeightOf(const Measurement& m) {
    return DegreesUncertaintyDeg / std::max(m.uncertaintyDeg, SmallestUncertaintyDeg);
}

// A measurement set aside before the fit: beyond what errors within the
// mount's reach give at its satellite (the sensitivity at no errors, each
// error at the reach, all adding up), or farther than the dish's main beam is
// ever found from (the mount is set by its scales and the satellite found by
// turning the dish about the axis).
bool BeyondReach(const Vec3& sensitivity, double deviationDeg, double idealDeg) {
    const double reach = (std::fabs(sensitivity[0]) + std::fabs(sensitivity[1]) + std::fabs(sensitivity[2])) *
                         MountReachDeg;
    return !(std::fabs(deviationDeg - idealDeg) <= reach);
}

// The measuring uncertainty carried to the arc's worst point: each
// measurement off by its uncertainty moves the fitted errors, and so the
// deviation there; the readings are independent, so their moves add as a
// root sum of squares (all of them at their worst together is rare enough
// to leave out: the installer trials are done within the tolerance all the
// same). A worst read at a satellite is at least that reading's uncertainty.
double MarginDeg(const AlignmentGeometry& g, const PlotFrame& frame, const Readings& readings,
                 const std::vector<double>& uncertainties, const AlignmentRound& round) {
    const Vec3 axis{round.estimatedDeg[1], round.estimatedDeg[2], round.estimatedDeg[3]};
    const auto s = SensitivityAt(g, frame, round.mastTiltDeg, axis, readings.directions);
    if (!s)
        return HUGE_VAL;
    const Mat3 normal = NormalMatrix(*s, readings.weights);
    const std::vector<Vector3> worst{DirectionTo(g.sitePos, round.deviation.worstAtDeg)};
    const auto base = DeviationsAt(g, frame, round.estimatedDeg, worst);
    if (!base)
        return HUGE_VAL;
    double margin = 0.0;
    double atSatellite = 0.0;
    for (std::size_t j = 0; j < readings.measuredDeg.size(); ++j) {
        std::vector<double> moved(readings.measuredDeg.size(), 0.0);
        moved[j] = uncertainties[j];
        std::vector<Vec3> unused;
        const Vec3 step = TruncatedSolve(normal, NormalRight(*s, readings.weights, moved), unused);
        ErrorsDeg e = round.estimatedDeg;
        for (int k = 0; k < 3; ++k)
            e[k + 1] += step[k];
        const auto d = DeviationsAt(g, frame, e, worst);
        if (!d)
            return HUGE_VAL;
        margin += ((*d)[0] - (*base)[0]) * ((*d)[0] - (*base)[0]);
        // A worst read at a satellite itself is off by that reading's uncertainty.
        if (std::fabs(readings.longitudes[j] - round.deviation.worstAtDeg) < 1e-9)
            atSatellite = uncertainties[j];
    }
    return std::max(std::sqrt(margin), atSatellite);
}

} // namespace

const char* FitVerdictName(FitVerdict verdict) {
    switch (verdict) {
    case FitVerdict::Good: return "good";
    case FitVerdict::Doubtful: return "doubtful";
    case FitVerdict::Poor: return "poor";
    }
    return "good";
}

AlignmentRound AssessRound(const AlignmentGeometry& geometry, const AlignmentSettings& settings,
                           const std::vector<SatelliteMeasurement>& measurements, double mastTiltDeg,
                           const AlignmentRound* previous) {
    RecordingMessageHook quiet;
    const PlotFrame frame = FrameOf(geometry);
    AlignmentRound round;
    round.mastTiltDeg = mastTiltDeg;
    Readings readings;
    std::vector<double> uncertainties;
    std::vector<std::size_t> resultOf; // the satellite result of each reading
    for (const SatelliteMeasurement& sm : measurements) {
        const Measurement& m = sm.measurement;
        round.satellites.push_back({sm.longitudeDeg, m.form, m.given, m.deviationDeg, std::nullopt,
                                    MeasurementDoubt::None});
        if (!m.deviationDeg || !std::isfinite(*m.deviationDeg))
            continue;
        readings.longitudes.push_back(sm.longitudeDeg);
        readings.directions.push_back(DirectionTo(geometry.sitePos, sm.longitudeDeg));
        readings.measuredDeg.push_back(*m.deviationDeg);
        readings.weights.push_back(WeightOf(m));
        uncertainties.push_back(m.uncertaintyDeg);
        resultOf.push_back(round.satellites.size() - 1);
        for (int j = 0; j < 3; ++j)
            if (std::fabs(sm.longitudeDeg - geometry.satLongitude[j]) < 1e-9)
                round.measuredDeg[j] = *m.deviationDeg;
    }
    const std::size_t n = readings.measuredDeg.size();
    if (n < 3) {
        round.verdict = FitVerdict::Poor;
        return round;
    }

    // Set aside what no installation within the mount's reach gives.
    const auto atZero = SensitivityAt(geometry, frame, mastTiltDeg, Vec3{}, readings.directions);
    const auto ideal = DeviationsAt(geometry, frame, WithAxisErrors(mastTiltDeg, Vec3{}), readings.directions);
    if (!atZero || !ideal)
        return round;
    double farthest = 0.0;
    for (std::size_t j = 0; j < n; ++j) {
        if (!BeyondReach((*atZero)[j], readings.measuredDeg[j], (*ideal)[j]))
            continue;
        SatelliteResult& r = round.satellites[resultOf[j]];
        r.doubt = MeasurementDoubt::BeyondReach;
        round.doubted = true;
        const double off = std::fabs(readings.measuredDeg[j] - (*ideal)[j]);
        if (off > farthest) {
            farthest = off;
            round.worstLongitudeDeg = r.longitudeDeg;
        }
    }
    if (round.doubted) {
        round.verdict = FitVerdict::Poor;
        return round;
    }

    Vec3 axisErrors{};
    round.estimated = EstimateAxisErrors(geometry, frame, readings, mastTiltDeg, axisErrors, round.unresolved);
    if (!round.estimated) {
        round.verdict = FitVerdict::Poor;
        return round;
    }
    round.estimatedDeg = WithAxisErrors(mastTiltDeg, axisErrors);

    // The residuals against each form's uncertainty, and how firm the fit is.
    const auto explained = DeviationsAt(geometry, frame, round.estimatedDeg, readings.directions);
    if (!explained)
        return round;
    double sumSquares = 0.0;
    double worstShare = 0.0;
    for (std::size_t j = 0; j < n; ++j) {
        const double residual = readings.measuredDeg[j] - (*explained)[j];
        round.satellites[resultOf[j]].residualDeg = residual;
        sumSquares += residual * residual;
        const double share = std::fabs(residual) / std::max(uncertainties[j], SmallestUncertaintyDeg);
        if (share > worstShare) {
            worstShare = share;
            if (share > GoodResidualShare)
                round.worstLongitudeDeg = readings.longitudes[j];
        }
    }
    round.fitRmsDeg = std::sqrt(sumSquares / static_cast<double>(n));
    const auto sensitivity = SensitivityAt(geometry, frame, mastTiltDeg, axisErrors, readings.directions);
    double weakest = HUGE_VAL;
    if (sensitivity) {
        const SymmetricEigen e = EigenOf(NormalMatrix(*sensitivity, readings.weights));
        for (double value : e.values)
            weakest = std::min(weakest, std::sqrt(std::max(value, 0.0)));
    }
    // Firm: no 0.1° more at a satellite moves a fitted error by more than
    // 0.5°. The three reference satellites alone, as the error window's
    // recovery from their deviations finds it; any other satellites, by the
    // fit's weakest combination.
    if (n == 3 && std::equal(readings.longitudes.begin(), readings.longitudes.end(),
                             geometry.satLongitude.begin()))
        AssessFit(geometry, frame, round);
    else
        round.reliable = weakest * UnreliableMoveDeg >= FitProbeDeg;
    bool withinReach = true;
    for (double e : axisErrors)
        withinReach = withinReach && std::fabs(e) <= MountReachDeg;
    if (!withinReach || worstShare > DoubtfulResidualShare)
        round.verdict = FitVerdict::Poor;
    else if (worstShare > GoodResidualShare || (n == 3 && !round.reliable))
        round.verdict = FitVerdict::Doubtful;
    if (!round.reliable)
        round.suggestedSatellites = SuggestReferenceSatellites(geometry.sitePos);
    if (round.verdict == FitVerdict::Poor) {
        if (round.worstLongitudeDeg)
            for (SatelliteResult& r : round.satellites)
                if (r.longitudeDeg == *round.worstLongitudeDeg && r.deviationDeg)
                    r.doubt = MeasurementDoubt::Disagrees;
        round.doubted = true;
        return round;
    }

    round.arc = ArcInUseFor(geometry, settings);
    round.deviation = ArcDeviationFor(geometry, round.arc, round.estimatedDeg);
    if (!round.deviation.valid)
        return round;
    IncludeMeasured(geometry, frame, readings, round);
    round.worstLossDb = PointingLossDb(round.deviation.worstDeg, settings.dish);
    round.explained = round.unexplainedDeg <= UnexplainedLimitDeg;
    if (!round.explained)
        return round;
    const double marginDeg = MarginDeg(geometry, frame, readings, uncertainties, round);
    round.lossMarginDb = PointingLossDb(round.deviation.worstDeg + marginDeg, settings.dish) - round.worstLossDb;
    round.done = round.worstLossDb + round.lossMarginDb <= settings.targetLossDb;
    Advise(geometry, settings, round, &readings);
    if (previous)
        CheckLastCorrection(geometry, settings, *previous, round);
    return round;
}

const AlignmentRound& AlignmentHistory::Add(const std::array<double, 3>& measuredDeg, double mastTiltDeg) {
    const AlignmentRound* previous = rounds_.empty() ? nullptr : &rounds_.back();
    AlignmentRound round = AssessRound(geometry_, settings_, measuredDeg, mastTiltDeg, previous);
    rounds_.push_back(std::move(round));
    return rounds_.back();
}
