// The alignment assistant's engine: from the deviations measured at the three
// reference satellites (and the mast's lean read with a level) to advice on
// which adjustment of the mount to turn, which way, how far, and when to stop.
//
// The installation errors are those of the error window, in its signs (all in
// degrees here):
//  - MastTilt: the mast's lean, positive toward the frame's AxisPlaneNormal
//    (the normal of the ideal axis's vertical plane, site x axis);
//  - AxisElevation: positive takes the axis farther from the vertical, that is
//    lower;
//  - AxisAzimuth: the axis's horizontal direction turned about the vertical,
//    positive toward AxisPlaneNormal (turning the mount on the mast);
//  - Declination: positive widens the cone the dish sweeps (the dish tilted
//    away from the axis).
// A measured deviation is the swept cone's half-angle minus the angle from the
// axis to the satellite: positive when the satellite lies inside the cone.
// An action's degrees are added to its error: the corrected installation has
// error + degrees.
//
// The dish's pointing loss: beamwidth 70 lambda / D degrees, loss
// 12 (theta / beamwidth)^2 dB for a pointing error theta.
//
// How a round advises: the error window's recovery gives the fitted errors,
// and, probed with 0.1° more at each satellite in turn, how firm they are. The
// advice works from the smallest errors that explain the deviations
// (minimum-norm least squares over the combinations of errors the satellites
// can tell apart). It picks the fewest corrections that bring the arc in use
// within a quarter of the tolerated loss (room for turning by hand), the mast
// among them whenever it is off; it never asks for one whose error alone
// costs less than a tenth of the tolerance. Done: the arc's worst loss is
// within the tolerance.
#pragma once

#include "geometry/vector.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// --- the dish and its tolerance ------------------------------------------------

struct Dish {
    double diameterM = 0.90;
    double frequencyGHz = 11.7;

    bool operator==(const Dish&) const = default;
};

enum class Band { C, Ku, Ka };
double BandFrequencyGHz(Band band); // 4.0, 11.7, 20.0

double WavelengthM(const Dish& dish);
// The half-power beamwidth, degrees.
double BeamwidthDeg(const Dish& dish);
// The loss, dB, of pointing `errorDeg` degrees off the satellite.
double PointingLossDb(double errorDeg, const Dish& dish);
// The pointing error, degrees, that costs `lossDb` (the inverse of the above).
double PointingErrorForLossDeg(double lossDb, const Dish& dish);

// The dishes the beam's formula holds for: from a small offset dish or flat
// panel to a large earth-station dish, from the S band to the Q band.
inline constexpr double SmallestDishM = 0.2;
inline constexpr double LargestDishM = 20.0;
inline constexpr double LowestFrequencyGHz = 2.0;
inline constexpr double HighestFrequencyGHz = 50.0;
// The arc in use runs east from its west end, less than half the orbit (no
// site sees more than about 163° of it).
inline constexpr double LongestArcDeg = 180.0;

inline constexpr double DefaultTargetLossDb = 0.5;
inline constexpr double SmallestTargetLossDb = 0.1;
inline constexpr double LargestTargetLossDb = 3.0;

// Which adjustment an action turns; also the index of an error in ErrorsDeg.
enum class Adjustment { MastTilt, AxisElevation, AxisAzimuth, Declination };
inline constexpr int AdjustmentCount = 4;
// Mast tilt, axis elevation, axis azimuth, declination errors, degrees.
using ErrorsDeg = std::array<double, AdjustmentCount>;

struct AlignmentSettings {
    Dish dish;
    double targetLossDb = DefaultTargetLossDb;
    // Degrees per turn of the axis elevation, axis azimuth and declination
    // screws; 0 when not known (the action then gives no turns).
    std::array<double, 3> ratesDegPerTurn{};
    // The user's own west and east ends of the arc in use (longitudes, degrees
    // east); empty: from the westmost to the eastmost reference satellite.
    std::optional<std::pair<double, double>> arc;

    bool operator==(const AlignmentSettings&) const = default;
};

// --- checks of the user's input --------------------------------------------------

enum class SettingsProblem {
    None,
    DishOutOfRange,       // diameter outside SmallestDishM..LargestDishM (or not a number)
    UnknownBand,          // a frequency text that is neither C, Ku, Ka nor a number
    FrequencyOutOfRange,  // a number of GHz outside LowestFrequencyGHz..HighestFrequencyGHz
    LossOutOfRange,       // outside 0.1..3 dB
    NegativeRate,         // degrees per turn below 0
    ArcEndNotLongitude,   // an arc end outside -180..180 or not a number
    ArcNotEastward,       // the east end not east of the west end by less than LongestArcDeg
};

// A plain description for logs and tests; the faces word these themselves.
std::string SettingsProblemMessage(SettingsProblem problem);

SettingsProblem CheckDish(const Dish& dish);
SettingsProblem CheckTargetLoss(double lossDb);
SettingsProblem CheckRates(const std::array<double, 3>& ratesDegPerTurn);
SettingsProblem CheckArcEnds(const std::optional<std::pair<double, double>>& arc);
// The first problem of the whole settings, in the order above.
SettingsProblem CheckSettings(const AlignmentSettings& settings);
// "C", "Ku", "Ka" (any case) or a number of GHz (a point or a comma); the
// frequency is written only when the text is good.
SettingsProblem ReadFrequency(const std::string& text, double& frequencyGHz);

// --- the site and its reference satellites ----------------------------------------

struct AlignmentGeometry {
    Vector3 sitePos;                      // km, Earth-centred
    Vector3 axisDir;                      // unit ideal axis
    double coneAngle = 0.0;               // radians, the ideal cone
    std::array<double, 3> satLongitude{}; // degrees east: left, centre, right
    std::array<Vector3, 3> satDir;        // unit: site -> satellite
};

// The geometry of a site (degrees) and three satellites, solved afresh;
// empty when no axis makes equal angles with them. (The main window's own is
// GeometryOf, core/sessions/alignment_session.h.)
std::optional<AlignmentGeometry> GeometryFor(double latitudeDeg, double longitudeDeg,
                                             const std::array<double, 3>& satLongitudeDeg);

// Which way a positive mast tilt leans the mast's top at this site: the level's
// reading is entered with this sign.
bool PositiveMastTiltLeansEast(const AlignmentGeometry& geometry);
// The same for a site (km, Earth-centred) and its ideal axis.
bool PositiveMastTiltLeansEast(const Vector3& sitePos, const Vector3& axisDir);

// The elevation of the orbit's point at `longitudeDeg` above the site's horizon.
double SatelliteElevationDeg(const Vector3& sitePos, double longitudeDeg);

// The arc in use, from its west end eastward (east >= west, so it may pass
// 180°), already cut to where it is above the horizon; empty when none is.
struct ArcInUse {
    bool empty = true;
    double westDeg = 0.0;
    double eastDeg = 0.0;
};
ArcInUse ArcInUseFor(const AlignmentGeometry& geometry, const AlignmentSettings& settings);

// Where the dish would sweep: the deviations at the reference satellites
// (degrees, the error window's sign) for the installation errors; empty when
// no installed axis exists for them.
std::optional<std::array<double, 3>> SimulatedDeviationsDeg(const AlignmentGeometry& geometry,
                                                            const ErrorsDeg& errors);

struct ArcDeviation {
    bool valid = false;      // the errors give an installed axis and the arc is not empty
    double worstDeg = 0.0;   // largest |deviation| along the arc in use
    double worstAtDeg = 0.0; // its longitude
    std::vector<std::pair<double, double>> samples; // longitude, signed deviation (degrees)
};
// The cone the installed dish sweeps against the geostationary arc along the
// arc in use, every half degree and at both ends.
ArcDeviation ArcDeviationFor(const AlignmentGeometry& geometry, const ArcInUse& arc, const ErrorsDeg& errors);

// Three catalogue satellites above 10° at the site, as far apart as the horizon
// allows (the two outermost and the one nearest between them), east to west
// as the main window's default order; empty when fewer than three are high enough.
std::optional<std::array<double, 3>> SuggestReferenceSatellites(const Vector3& sitePos);

// --- what was measured at a satellite ---------------------------------------------

// The forms a measurement is given in (core/engines/alignment_measurement.h reads them).
enum class MeasurementForm { Degrees, Turns, Edges, Drop, Side };

// How each form is read, in its own units.
inline constexpr double DegreesUncertaintyDeg = 0.1; // an inclinometer's reading of a tilt
inline constexpr double EdgesUncertaintyDeg = 0.05;  // the middle of two readings of the lock's loss
inline constexpr double TurnsUncertainty = 0.1;      // a tenth of a turn, counted by hand
inline constexpr double DropUncertaintyDb = 0.3;     // a meter's reading of a level
struct Measurement {
    MeasurementForm form = MeasurementForm::Degrees;
    std::string given;                  // the text as entered
    std::optional<double> deviationDeg; // + toward the axis; none for the side only
    int side = 0;                       // the way the signal gets stronger: +1 toward the axis, -1 away, 0 at the peak
    double uncertaintyDeg = 0.0;        // of the deviation; infinite for the side only
    std::optional<double> spreadDeg;    // between the edges
};

struct SatelliteMeasurement {
    double longitudeDeg = 0.0; // degrees east
    Measurement measurement;
};

// How much to trust a fit of measurements in their forms. Each satellite's
// residual is read against its form's uncertainty: good when every residual
// is within twice its uncertainty, doubtful within four times, poor beyond
// (or when a measurement was set aside before the fit, or the fitted errors
// lie beyond the mount's reach). With three satellites and no more the fit
// leaves next to nothing of the measurements to judge by, so the verdict is
// also the fit's firmness: doubtful when 0.1° more at a satellite moves a
// fitted error by more than 0.5°.
enum class FitVerdict { Good, Doubtful, Poor };
const char* FitVerdictName(FitVerdict verdict); // "good", "doubtful", "poor"
inline constexpr double GoodResidualShare = 2.0;
inline constexpr double DoubtfulResidualShare = 4.0;

// Why a satellite's measurement is doubted.
enum class MeasurementDoubt {
    None,
    BeyondReach, // no installation errors within the mount's reach give it (a slip, another satellite)
    Disagrees,   // the fit of the others leaves it far off: measure it again
};

struct SatelliteResult {
    double longitudeDeg = 0.0;
    MeasurementForm form = MeasurementForm::Degrees;
    std::string given;
    std::optional<double> deviationDeg; // as measured; none for the side only
    std::optional<double> residualDeg;  // what the fitted errors leave of it
    MeasurementDoubt doubt = MeasurementDoubt::None;
};

// How far each bolt of a mount takes its error from the scales' zero: a
// deviation no errors within this reach give is not read as one.
inline constexpr double MountReachDeg = 5.0;

// --- one round ----------------------------------------------------------------

// Which way to turn, as the installer sees it.
enum class TurnDirection {
    RaiseAxis, // the axis's upper end higher
    LowerAxis,
    TurnAxisEast, // the mount turned on the mast: the axis's upper end swings east
    TurnAxisWest,
    TiltDishTowardAxis, // smaller declination
    TiltDishAwayFromAxis,
    PlumbMastTopEast, // the mast's top moved east
    PlumbMastTopWest,
};

struct AlignmentAction {
    Adjustment adjustment = Adjustment::MastTilt;
    double degrees = 0.0;        // signed, to 0.01°, added to the error
    std::optional<double> turns; // unsigned, to 0.1, when the rate is known
    TurnDirection direction = TurnDirection::RaiseAxis;
    double lossAloneDb = 0.0; // what this error alone costs along the arc in use
};

struct AlignmentRound {
    // In
    std::array<double, 3> measuredDeg{}; // deviations at left, centre, right
    double mastTiltDeg = 0.0;

    // The error window's recovery from them: axis elevation, axis azimuth, declination.
    bool fitted = false;
    std::array<double, 3> fittedDeg{};
    // sensitivityDeg[j][k]: how far 0.1° more at satellite j moves fitted error
    // k (HUGE_VAL when the recovery then finds no fit).
    std::array<std::array<double, 3>, 3> sensitivityDeg{};
    bool reliable = false; // no 0.1° moves a fitted error by more than 0.5°
    // When not reliable: better reference satellites, if the sky has them.
    std::optional<std::array<double, 3>> suggestedSatellites;

    // The smallest errors (mast as measured) that explain the deviations: the
    // combinations these satellites cannot tell apart are left at zero and
    // listed as unit weights of (axis elevation, axis azimuth, declination).
    bool estimated = false;
    ErrorsDeg estimatedDeg{};
    std::vector<std::array<double, 3>> unresolved;

    // What those errors leave unexplained at the reference satellites, degrees.
    double unexplainedDeg = 0.0;
    // Whether they explain them to within half a degree. When not, the
    // deviations were misread (a sign, a satellite) or are beyond what small
    // errors do: nothing is advised and nothing is called done.
    bool explained = false;

    // The arc in use and how the dish sweeps it now, as estimated; its worst
    // value is at least any deviation measured inside the arc.
    ArcInUse arc;
    ArcDeviation deviation;
    double worstLossDb = 0.0;

    // Advice.
    bool done = false;
    bool beyondReach = false;             // even the ideal mount misses this arc by more than the tolerance
    std::vector<AlignmentAction> actions; // mast first, then the costliest first
    ArcDeviation expected;                // the arc the dish then sweeps, as estimated
    double expectedWorstDeg = 0.0;        // its worst, and no less than the unexplained
    double expectedLossDb = 0.0;

    // The worst deviation grew after the previous round's advice: the
    // correction that most likely went the wrong way, and how to undo it.
    bool wrongWay = false;
    std::optional<AlignmentAction> undo;

    // Rounds of measurements in their forms (the general AssessRound): each
    // satellite's measurement and residual, how far the fit is to be trusted,
    // the satellite whose measurement disagrees most (when one does), and
    // whether a measurement was doubted before any advice was built on it
    // (nothing is then advised and nothing called done).
    std::vector<SatelliteResult> satellites;
    double fitRmsDeg = 0.0;
    FitVerdict verdict = FitVerdict::Good;
    std::optional<double> worstLongitudeDeg;
    bool doubted = false;
    // The measuring uncertainty carried into the worst loss: done means the
    // worst loss with this margin is within the tolerance.
    double lossMarginDb = 0.0;
};

// One round from the measured deviations (degrees, the error window's sign)
// and the mast's lean read with a level (degrees, the error window's sign),
// against the previous round when there is one.
AlignmentRound AssessRound(const AlignmentGeometry& geometry, const AlignmentSettings& settings,
                           const std::array<double, 3>& measuredDeg, double mastTiltDeg,
                           const AlignmentRound* previous = nullptr);

// One round from measurements at any three or more satellites (longitudes
// and the measurements in their forms), least squares over every one, and
// the mast's lean read with a level. The advice serves every installation
// the measurements leave possible, not only the smallest.
AlignmentRound AssessRound(const AlignmentGeometry& geometry, const AlignmentSettings& settings,
                           const std::vector<SatelliteMeasurement>& measurements, double mastTiltDeg,
                           const AlignmentRound* previous = nullptr);

// The rounds of one installation, each assessed against the one before.
class AlignmentHistory {
public:
    AlignmentHistory(AlignmentGeometry geometry, AlignmentSettings settings)
        : geometry_(std::move(geometry)), settings_(std::move(settings)) {}

    const AlignmentRound& Add(const std::array<double, 3>& measuredDeg, double mastTiltDeg);
    const std::vector<AlignmentRound>& Rounds() const { return rounds_; }

private:
    AlignmentGeometry geometry_;
    AlignmentSettings settings_;
    std::vector<AlignmentRound> rounds_;
};
