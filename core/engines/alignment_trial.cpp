// The simulated installer: an installation drawn at random, measured, and
// adjusted as advised, round after round.
#include "core/engines/alignment_trial.h"

#include "core/engines/alignment.h"
#include "core/engines/alignment_measurement.h"
#include "geometry/field_geometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <random>
#include <string>

namespace {

// Seeded trials play out whole alignments: a site and hidden mount errors are drawn, deviations
// are simulated from them, and the advised turns are applied with slip until the assistant is done
// or MaxRounds have passed. Install feeds noisy deviations to an AlignmentHistory, while
// InstallInForm types each reading as text and sends it through the form's reader; both share
// Follow and Count. Of the true errors, the assistant is given only the mast's, truth[0], and must
// infer the rest from the measurements. One Installer holds the random generator for a whole run,
// so adding, removing or reordering a draw changes the installations that follow.
constexpr double ErrorRangeDeg = 2.0;
constexpr double MastRangeDeg = 1.0;
constexpr double NoiseDeg = 0.02;
constexpr double TurnSlip = 0.1;      // every turn 10% off
constexpr double LowestAxisDeg = 3.0; // an axis nearer the horizon may fold over it: not recoverable
constexpr double SpreadElevationDeg = 5.0;
constexpr double EquatorBandDeg = 3.0;
// The forms' reading noise (standard deviations).
constexpr double TiltNoiseDeg = 0.05;
constexpr double EdgeNoiseDeg = 0.025;
constexpr double DropNoiseDb = 0.15;

class Installer {
public:
    Installer(unsigned seed, bool exact) : rng_(seed), exact_(exact) {}

    // The distribution is built anew at each call, so rng_ holds all the random state.
    double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
    double Noise(double sigma = NoiseDeg) {
        return exact_ ? 0.0 : std::normal_distribution<double>(0.0, sigma)(rng_);
    }
    // The factor applied to an advised turn: 0.4 degrees becomes 0.44 or 0.36, with equal chance.
    double Slip() {
        const bool far = Uniform(0.0, 1.0) < 0.5; // drawn either way: the same installations as when not exact
        return exact_ ? 1.0 : far ? 1.0 + TurnSlip : 1.0 - TurnSlip;
    }

    // How far either side of the meridian the arc stands above `elevationDeg`.
    static double Reach(const Vector3& site, double longitudeDeg, double elevationDeg) {
        double reach = 0.0;
        // Walks outward in half degrees and keeps the last offset at which both sides still stood
        // above the limit. The result is 0 if the first step fails, and at most 89.5.
        for (double d = 0.5; d < 90.0; d += 0.5) {
            if (SatelliteElevationDeg(site, longitudeDeg + d) <= elevationDeg ||
                SatelliteElevationDeg(site, longitudeDeg - d) <= elevationDeg)
                break;
            reach = d;
        }
        return reach;
    }

    // Draws again until a site passes both tests below, so the latitudes of accepted sites are not
    // uniform.
    AlignmentGeometry Site(double equatorShare = 0.0) {
        for (;;) {
            // With a share of 0 the test stops before drawing, so plain runs spend no random
            // number on it.
            const bool nearEquator = equatorShare > 0.0 && Uniform(0.0, 1.0) < equatorShare;
            const double lat = nearEquator ? Uniform(-EquatorBandDeg, EquatorBandDeg) : Uniform(-60.0, 70.0);
            const double lon = Uniform(-180.0, 180.0);
            const Vector3 site = SitePoint(DegToRad(lat), DegToRad(lon));
            const double reach = Reach(site, lon, SpreadElevationDeg);
            if (reach < 5.0)
                continue;
            // The ranges keep the three satellites in order and at least 0.2 of the reach apart.
            // At the smallest reach of 5 degrees they fall at +2.5 to +5, -1.5 to +1.5 and -5 to
            // -2.5 from the site's longitude. Longitudes past 180 are not wrapped here.
            const std::array<double, 3> sats{lon + reach * Uniform(0.5, 1.0),
                                             lon + reach * Uniform(-0.3, 0.3),
                                             lon - reach * Uniform(0.5, 1.0)};
            const auto g = GeometryFor(lat, lon, sats);
            if (g && AxisElevation(g->axisDir, g->sitePos) * DegreesPerRadian >= LowestAxisDeg)
                return *g;
        }
    }

    ErrorsDeg Errors() {
        // A braced list is evaluated left to right, which fixes the draw each error gets. The
        // mast, e[0], stays plumb in about half of the installations.
        ErrorsDeg e{0.0, Uniform(-ErrorRangeDeg, ErrorRangeDeg), Uniform(-ErrorRangeDeg, ErrorRangeDeg),
                    Uniform(-ErrorRangeDeg, ErrorRangeDeg)};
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
    // The largest rise of the true arc's worst deviation in any single round; 0 if no round made
    // it worse.
    double growthDeg = 0.0;
    double trueLossWhenDoneDb = 0.0; // the true arc's worst loss when the assistant said done
};

// The installer's answer to a round: done (its true loss noted), or every
// advised turn made with the installer's slip, and how far the true arc's
// worst grew by it. True when done.
bool Follow(Installer& installer, const AlignmentGeometry& g, const AlignmentRound& r, int round, ErrorsDeg& truth,
            Installation& result) {
    // Being done ends the round before any turn, so the loss is taken from the same errors that
    // were just measured.
    if (r.done) {
        result.doneAtRound = round;
        result.trueLossWhenDoneDb = PointingLossDb(ArcDeviationFor(g, r.arc, truth).worstDeg, Dish{});
        return true;
    }
    const double before = ArcDeviationFor(g, r.arc, truth).worstDeg;
    // The adjustment's numeric value is the index into truth, so the two orders must agree. Advice
    // is added: an error of 1.0 advised by -1.0 ends at -0.1 or +0.1 after the slip, drawn
    // separately for each action.
    for (const AlignmentAction& a : r.actions)
        truth[static_cast<int>(a.adjustment)] += a.degrees * installer.Slip();
    const double after = ArcDeviationFor(g, r.arc, truth).worstDeg;
    result.growthDeg = std::max(result.growthDeg, after - before);
    return false;
}

Installation Install(Installer& installer) {
    const AlignmentGeometry g = installer.Site();
    ErrorsDeg truth = installer.Errors();
    AlignmentHistory history(g, AlignmentSettings{});
    Installation result;
    for (int round = 1; round <= InstallerTrials::MaxRounds; ++round) {
        auto measured = SimulatedDeviationsDeg(g, truth);
        // An installation whose deviations cannot be simulated ends here and counts as not done,
        // keeping the growth noted so far.
        if (!measured)
            return result;
        // Noise goes into the readings only; truth stays exact.
        for (double& d : *measured)
            d += installer.Noise();
        const AlignmentRound& r = history.Add(*measured, truth[0]); // the level reads the mast exactly
        if (Follow(installer, g, r, round, truth, result))
            return result;
    }
    return result;
}

// A number as typed, with a point, whatever the locale.
std::string Typed(double value, int decimals) {
    char buffer[32];
    // to_chars writes no terminating zero, so r.ptr marks the end of the text.
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, r.ptr);
}

// What the installer reads at a satellite whose true deviation is `trueDeg`,
// in the form, read back by the form's reader; the tilt to the peak where the
// form cannot be read.
Measurement Read(Installer& installer, MeasurementForm form, double trueDeg, const MeasurementContext& context,
                 bool& instead) {
    const double beam = BeamwidthDeg(context.dish);
    MeasurementOutcome outcome;
    switch (form) {
    case MeasurementForm::Turns:
        // Rounding to a tenth imitates counting turns: at 0.5 degrees per turn, a noiseless 0.72
        // is 1.44 turns, typed "1.4t" and read back as 0.70.
        outcome = ReadTiltMeasurement(
            Typed(std::round((trueDeg + installer.Noise(TiltNoiseDeg / 2)) / context.degreesPerTurn * 10.0) / 10.0, 1) +
                "t",
            context);
        break;
    case MeasurementForm::Edges: {
        // If the true deviation is larger than this half width, both edges fall on one side, the
        // reader refuses them, and the tilt is read instead.
        const double half = PointingErrorForLossDeg(TrialLockMarginDb, context.dish);
        const double low = trueDeg - half + installer.Noise(EdgeNoiseDeg);
        const double high = trueDeg + half + installer.Noise(EdgeNoiseDeg);
        outcome = ReadEdgesMeasurement(Typed(low, 2) + ":" + Typed(high, 2), context);
        break;
    }
    case MeasurementForm::Drop: {
        // The loss law turned round: a quarter of a beamwidth off gives 0.75 dB. Near the peak,
        // noise could make the drop negative, hence the floor at 0.
        const double db = std::max(0.0, 12.0 * (trueDeg / beam) * (trueDeg / beam) + installer.Noise(DropNoiseDb));
        std::string text(1, trueDeg < 0 ? '-' : '+');
        text += Typed(db, 2);
        outcome = ReadDropMeasurement(text, context);
        break;
    }
    default:
        break;
    }
    // Degrees and Side have no case above and use the tilt reading below as their normal path, so
    // they are not flagged as replaced.
    instead = form != MeasurementForm::Degrees && form != MeasurementForm::Side && !outcome.measurement;
    if (!outcome.measurement)
        outcome = ReadTiltMeasurement(Typed(trueDeg + installer.Noise(TiltNoiseDeg), 2), context);
    // Relies on a plain two-decimal number being readable as a tilt in degrees.
    return *outcome.measurement;
}

struct FormInstallation : Installation {
    // Counts readings, not installations: up to three in each round.
    int readInDegreesInstead = 0;
};

FormInstallation InstallInForm(Installer& installer, MeasurementForm form, double equatorShare) {
    const AlignmentGeometry g = installer.Site(equatorShare);
    ErrorsDeg truth = installer.Errors();
    AlignmentSettings settings;
    settings.ratesDegPerTurn = {TrialDegreesPerTurn, TrialDegreesPerTurn, TrialDegreesPerTurn};
    const MeasurementContext context{settings.dish, TrialDegreesPerTurn};
    FormInstallation result;
    std::vector<AlignmentRound> rounds;
    // With this room reserved, push_back never reallocates, so pointers to earlier rounds stay
    // valid throughout the loop.
    rounds.reserve(InstallerTrials::MaxRounds);
    for (int round = 1; round <= InstallerTrials::MaxRounds; ++round) {
        const auto deviations = SimulatedDeviationsDeg(g, truth);
        if (!deviations)
            return result;
        std::vector<SatelliteMeasurement> measured;
        for (int j = 0; j < 3; ++j) {
            bool instead = false;
            measured.push_back({g.satLongitude[j], Read(installer, form, (*deviations)[j], context, instead)});
            result.readInDegreesInstead += instead ? 1 : 0;
        }
        // Each assessment gets the round before it, or null in the first round.
        rounds.push_back(AssessRound(g, settings, measured, truth[0], rounds.empty() ? nullptr : &rounds.back()));
        if (Follow(installer, g, rounds.back(), round, truth, result))
            return result;
    }
    return result;
}

void Count(InstallerTrials& trials, const Installation& one) {
    // Slot 0 collects the installations that were never done, which is why the test below starts
    // at 1.
    ++trials.roundsToDone[one.doneAtRound];
    if (one.doneAtRound >= 1 && one.doneAtRound <= 3)
        ++trials.doneWithin3;
    trials.largestTrueLossWhenDoneDb = std::max(trials.largestTrueLossWhenDoneDb, one.trueLossWhenDoneDb);
    // An installation that was never done keeps a loss of 0, so it cannot count here.
    if (one.trueLossWhenDoneDb > DefaultTargetLossDb)
        ++trials.doneButTrulyOff;
    if (one.growthDeg > 0.0) {
        ++trials.grewAfterAdvice;
        trials.largestGrowthDeg = std::max(trials.largestGrowthDeg, one.growthDeg);
    }
}

} // namespace

FormTrials RunFormTrials(int installations, unsigned seed, MeasurementForm form, double equatorShare) {
    Installer installer(seed, false);
    FormTrials trials;
    trials.installations = installations;
    for (int i = 0; i < installations; ++i) {
        const FormInstallation one = InstallInForm(installer, form, equatorShare);
        // Count sees only the Installation part, so the replaced readings are added separately.
        Count(trials, one);
        trials.readInDegreesInstead += one.readInDegreesInstead;
    }
    return trials;
}

// For the same seed and `exact`, a longer run begins with the same installations as a shorter one.
InstallerTrials RunInstallerTrials(int installations, unsigned seed, bool exact) {
    Installer installer(seed, exact);
    InstallerTrials trials;
    trials.installations = installations;
    for (int i = 0; i < installations; ++i) {
        Count(trials, Install(installer));
    }
    return trials;
}
