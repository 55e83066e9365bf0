// The simulated installer: an installation drawn at random, measured, and
// adjusted as advised, round after round.
#include "core/alignment_trial.h"

#include "core/alignment.h"
#include "geometry/field_geometry.h"

#include <algorithm>
#include <optional>
#include <random>

namespace {

// Plays the installer against the alignment assistant and tallies how the installations end. For
// each one a site with three satellites and a set of true errors are drawn; the assistant is given
// only the measured deviations and the mast's tilt, and its advised turns are applied, imperfectly
// unless the run is exact, to the true errors until it reports done or the rounds run out. One
// random generator serves the whole run, so the order and number of draws decide what later
// installations look like.
constexpr double ErrorRangeDeg = 2.0;
constexpr double MastRangeDeg = 1.0;
constexpr double NoiseDeg = 0.02;
constexpr double TurnSlip = 0.1;      // every turn 10% off
constexpr double LowestAxisDeg = 3.0; // an axis nearer the horizon may fold over it: not recoverable
constexpr double SpreadElevationDeg = 5.0;

class Installer {
public:
    Installer(unsigned seed, bool exact) : rng_(seed), exact_(exact) {}

    double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
    double Noise() { return exact_ ? 0.0 : std::normal_distribution<double>(0.0, NoiseDeg)(rng_); }
    // When not exact, a turn comes out at 1.1 or 0.9 of the advice with equal chance: an advised
    // -1.50 becomes -1.65 or -1.35.
    double Slip() {
        const bool far = Uniform(0.0, 1.0) < 0.5; // drawn either way: the same installations as when not exact
        return exact_ ? 1.0 : far ? 1.0 + TurnSlip : 1.0 - TurnSlip;
    }

    // How far either side of the meridian the arc stands above `elevationDeg`.
    static double Reach(const Vector3& site, double longitudeDeg, double elevationDeg) {
        // Stays 0 when even the first half degree fails on either side; otherwise it is the last
        // step at which both sides passed.
        double reach = 0.0;
        for (double d = 0.5; d < 90.0; d += 0.5) {
            if (SatelliteElevationDeg(site, longitudeDeg + d) <= elevationDeg ||
                SatelliteElevationDeg(site, longitudeDeg - d) <= elevationDeg)
                break;
            reach = d;
        }
        return reach;
    }

    AlignmentGeometry Site() {
        for (;;) {
            const double lat = Uniform(-60.0, 70.0);
            const double lon = Uniform(-180.0, 180.0);
            const Vector3 site = SitePoint(DegToRad(lat), DegToRad(lon));
            const double reach = Reach(site, lon, SpreadElevationDeg);
            if (reach < 5.0)
                continue;
            // East, middle, west. With a reach of 40 the outer two stand 20 to 40 degrees from the
            // meridian and the middle one within 12, so the three keep their order and never
            // coincide.
            const std::array<double, 3> sats{lon + reach * Uniform(0.5, 1.0),
                                             lon + reach * Uniform(-0.3, 0.3),
                                             lon - reach * Uniform(0.5, 1.0)};
            const auto g = GeometryFor(lat, lon, sats);
            if (g && AxisElevation(g->axisDir, g->sitePos) * DegreesPerRadian >= LowestAxisDeg)
                return *g;
        }
    }

    ErrorsDeg Errors() {
        ErrorsDeg e{0.0, Uniform(-ErrorRangeDeg, ErrorRangeDeg), Uniform(-ErrorRangeDeg, ErrorRangeDeg),
                    Uniform(-ErrorRangeDeg, ErrorRangeDeg)};
        // About half of the installations keep a plumb mast.
        if (Uniform(0.0, 1.0) < 0.5)
            e[0] = Uniform(-MastRangeDeg, MastRangeDeg);
        return e;
    }

private:
    std::mt19937 rng_;
    bool exact_;
};

struct Installation {
    int doneAtRound = 0; // 0: not within MaxRounds
    double growthDeg = 0.0;
    double trueLossWhenDoneDb = 0.0; // the true arc's worst loss when the assistant said done
};

Installation Install(Installer& installer) {
    const AlignmentGeometry g = installer.Site();
    ErrorsDeg truth = installer.Errors();
    AlignmentHistory history(g, AlignmentSettings{});
    Installation result;
    for (int round = 1; round <= InstallerTrials::MaxRounds; ++round) {
        auto measured = SimulatedDeviationsDeg(g, truth);
        if (!measured)
            return result;
        for (double& d : *measured)
            d += installer.Noise();
        // The reference points into the history and holds until the next Add, which may move the
        // rounds.
        const AlignmentRound& r = history.Add(*measured, truth[0]); // the level reads the mast exactly
        if (r.done) {
            result.doneAtRound = round;
            // The assistant judges by its estimate; this takes the true errors over the same arc,
            // so it can exceed the target although the round is done.
            result.trueLossWhenDoneDb = PointingLossDb(ArcDeviationFor(g, r.arc, truth).worstDeg, Dish{});
            return result;
        }
        const double before = ArcDeviationFor(g, r.arc, truth).worstDeg;
        // Advised degrees are corrections, added with their sign: a true 1.50 advised -1.48 and
        // turned 10% too far ends at 1.50 - 1.628 = -0.128.
        for (const AlignmentAction& a : r.actions)
            truth[static_cast<int>(a.adjustment)] += a.degrees * installer.Slip();
        const double after = ArcDeviationFor(g, r.arc, truth).worstDeg;
        // Keeps the worst single round; a round that improves the arc gives a negative difference
        // and leaves it alone.
        result.growthDeg = std::max(result.growthDeg, after - before);
    }
    return result;
}

} // namespace

InstallerTrials RunInstallerTrials(int installations, unsigned seed, bool exact) {
    Installer installer(seed, exact);
    InstallerTrials trials;
    trials.installations = installations;
    for (int i = 0; i < installations; ++i) {
        const Installation one = Install(installer);
        // Entry 0 gathers the installations that never reached done, which is why the count below
        // starts from round 1.
        ++trials.roundsToDone[one.doneAtRound];
        if (one.doneAtRound >= 1 && one.doneAtRound <= 3)
            ++trials.doneWithin3;
        // An unfinished installation still has a loss of 0 here, so it affects neither this
        // maximum nor the count after it.
        trials.largestTrueLossWhenDoneDb = std::max(trials.largestTrueLossWhenDoneDb, one.trueLossWhenDoneDb);
        if (one.trueLossWhenDoneDb > DefaultTargetLossDb)
            ++trials.doneButTrulyOff;
        if (one.growthDeg > 0.0) {
            ++trials.grewAfterAdvice;
            trials.largestGrowthDeg = std::max(trials.largestGrowthDeg, one.growthDeg);
        }
    }
    return trials;
}
