// A simulated installer following the alignment assistant, to measure how many
// rounds the advice takes: random installations (axis elevation, axis azimuth
// and declination errors within ±2°, the mast plumb or leaning up to 1° and
// read with a level, sites from 60° S to 70° N whose mount axis stands at
// least 3° above the horizon, reference satellites spread over the arc seen
// above 5°), deviations measured with 0.02° of noise, every advised turn
// made 10% too far or too short. Seeded, so every run gives the same figures.
// `exact`: the installer measures without noise and turns exactly as advised.
#pragma once

#include "core/engines/alignment.h"

#include <array>

struct InstallerTrials {
    int installations = 0;
    // roundsToDone[n]: installations done at the n-th round (1..MaxRounds);
    // roundsToDone[0]: never done within MaxRounds.
    static constexpr int MaxRounds = 8;
    std::array<int, MaxRounds + 1> roundsToDone{};
    int doneWithin3 = 0;
    // Installations where the arc's true worst deviation grew after following advice.
    int grewAfterAdvice = 0;
    double largestGrowthDeg = 0.0;
    // Installations the assistant called done while the true arc lost more
    // than the tolerance, and the largest true loss it called done.
    int doneButTrulyOff = 0;
    double largestTrueLossWhenDoneDb = 0.0;
};

InstallerTrials RunInstallerTrials(int installations, unsigned seed, bool exact = false);

// The same installer measuring in one of the forms, as typed on the roof and
// read by the measurement forms' readers, and advised by the rounds of
// measurements in their forms (done with the measuring margin). The form's
// noise: an inclinometer's tilt read with a standard deviation of 0.05°,
// turns of a bolt of TrialDegreesPerTurn counted to a tenth of a turn, each
// edge where the lock drops (TrialLockMarginDb below the peak) read with
// 0.025°, a drop read with 0.15 dB. Where the form cannot be read (no lock at
// the set position for the edges, a drop past the loss law) the installer
// reads the tilt to the peak instead; those readings are counted.
// `equatorShare`: the share of sites drawn within 3° of the equator.
inline constexpr double TrialDegreesPerTurn = 0.5;
inline constexpr double TrialLockMarginDb = 6.0;
struct FormTrials : InstallerTrials {
    int readInDegreesInstead = 0;
};
FormTrials RunFormTrials(int installations, unsigned seed, MeasurementForm form, double equatorShare);
