// The alignment assistant's engine: the dish's beam and loss, the checks of
// the settings, the arc in use, which way each advised turn goes, and that the
// advice, followed, brings the arc within the tolerance and never makes it worse.
#include "core/engines/alignment.h"
#include "core/sessions/alignment_session.h"
#include "core/engines/alignment_trial.h"

#include "base/message_recorder.h"
#include "core/engines/arc_plot.h"
#include "core/engines/axis_fit.h"
#include "geometry/field_geometry.h"
#include "started_session.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Expected numbers further down depend on this site: the horizon cuts at -46.399° and 105.099° are
// 29.35° less and plus 75.75°, and the table of turn directions holds for this hemisphere. Moving
// the site means working those out again.
constexpr double StartLatitude = 52.1; // the main window's start-up site, 52°06' N 29°21' E
constexpr double StartLongitude = 29.35;

// A failed solve is recorded but does not stop the test, because EXPECT_TRUE is not fatal. The
// default geometry is then returned, so the caller goes on with placeholder values and later
// failures may only follow from this one.
AlignmentGeometry Geometry(double lat, double lon, const std::array<double, 3>& sats) {
    const auto g = GeometryFor(lat, lon, sats);
    EXPECT_TRUE(g.has_value());
    return g.value_or(AlignmentGeometry{});
}

// Turns known errors into the deviations an installer would read, then hands over only those
// deviations and the mast tilt, truth[0]. The other three errors have to be recovered by
// AssessRound, so comparing its advice with truth is a real test. Passing the previous round lets
// it be compared with the new one.
AlignmentRound Measure(const AlignmentGeometry& g, const ErrorsDeg& truth, const AlignmentSettings& s = {},
                       const AlignmentRound* previous = nullptr) {
    const auto d = SimulatedDeviationsDeg(g, truth);
    EXPECT_TRUE(d.has_value());
    return AssessRound(g, s, d.value_or(std::array<double, 3>{}), truth[0], previous);
}

// Applies each advised turn by adding it to the error it corrects. This relies on the Adjustment
// values being the indices of ErrorsDeg: mast tilt 0, axis elevation 1, axis azimuth 2,
// declination 3. An elevation error of 0.8 with advice of -0.8 becomes 0. The errors are taken by
// value, so the caller's truth stays as it was.
ErrorsDeg Followed(ErrorsDeg truth, const AlignmentRound& r) {
    for (const AlignmentAction& a : r.actions)
        truth[static_cast<int>(a.adjustment)] += a.degrees;
    return truth;
}

// Returns nullptr when the round does not ask for this adjustment, so callers check before reading
// it. The pointer goes into r.actions and is good only while that round exists.
const AlignmentAction* ActionOn(const AlignmentRound& r, Adjustment adjustment) {
    for (const AlignmentAction& a : r.actions)
        if (a.adjustment == adjustment)
            return &a;
    return nullptr;
}

// --- the dish ----------------------------------------------------------------------

TEST(AlignmentDish, BeamwidthAndLoss) {
    const struct {
        double diameter, ghz, beamwidth;
    } cases[] = {
        {0.90, 11.7, 1.992922}, // 70 x 0.0256233 m / 0.9 m
        {1.80, 4.0, 2.914649},
        {0.60, 20.0, 1.748789},
    };
    for (const auto& c : cases) {
        const Dish dish{c.diameter, c.ghz};
        EXPECT_NEAR(BeamwidthDeg(dish), c.beamwidth, 1e-6) << c.ghz;
        const double beam = BeamwidthDeg(dish);
        // The loss grows with the square of the error: 12 x (error / beamwidth)² dB. Half a beam
        // gives 12 x 0.25 = 3 dB, and a tenth gives 12 x 0.01 = 0.12 dB.
        EXPECT_NEAR(PointingLossDb(beam / 2.0, dish), 3.0, 1e-12); // half the beam: 3 dB
        EXPECT_NEAR(PointingLossDb(beam / 10.0, dish), 0.12, 1e-12);
        // The inverse of the loss formula. For the first row 0.5 dB allows 1.9929° x 0.2041 =
        // 0.407° of pointing error, the figure behind many of the tolerance checks below.
        EXPECT_NEAR(PointingErrorForLossDeg(0.5, dish), beam * std::sqrt(0.5 / 12.0), 1e-12);
    }
    // 0.299792458 / 11.7 m, so a default Dish works at the same frequency as the Ku band entry.
    EXPECT_NEAR(WavelengthM(Dish{}), 0.025623287, 1e-9);
    EXPECT_DOUBLE_EQ(BandFrequencyGHz(Band::C), 4.0);
    EXPECT_DOUBLE_EQ(BandFrequencyGHz(Band::Ku), 11.7);
    EXPECT_DOUBLE_EQ(BandFrequencyGHz(Band::Ka), 20.0);
}

// The rows fix what the reader takes: band names in either case with spaces around them, a comma
// or a point as the decimal mark, and both limits, 2 and 50, as valid. A number followed by other
// text counts as an unknown band, while a plain number outside the limits is out of range.
TEST(AlignmentSettingsCheck, ReadsBandsAndNumbers) {
    const struct {
        const char* text;
        SettingsProblem problem;
        double ghz;
    } cases[] = {
        {"Ku", SettingsProblem::None, 11.7},
        {"c", SettingsProblem::None, 4.0},
        {" KA ", SettingsProblem::None, 20.0},
        {"12,5", SettingsProblem::None, 12.5},
        {"10.7", SettingsProblem::None, 10.7},
        {"X", SettingsProblem::UnknownBand, -1.0},
        {"", SettingsProblem::UnknownBand, -1.0},
        {"12 GHz", SettingsProblem::UnknownBand, -1.0},
        {"0", SettingsProblem::FrequencyOutOfRange, -1.0},
        {"-4", SettingsProblem::FrequencyOutOfRange, -1.0},
        {"1,9", SettingsProblem::FrequencyOutOfRange, -1.0},
        {"2", SettingsProblem::None, 2.0},
        {"50", SettingsProblem::None, 50.0},
        {"50.5", SettingsProblem::FrequencyOutOfRange, -1.0},
        {"1e300", SettingsProblem::FrequencyOutOfRange, -1.0},
    };
    for (const auto& c : cases) {
        // Starts at a value no valid input can give. The failing rows expect -1 back, so
        // ReadFrequency must leave its output alone when it reports a problem, and a caller keeps
        // its earlier frequency.
        double ghz = -1.0;
        EXPECT_EQ(ReadFrequency(c.text, ghz), c.problem) << c.text;
        EXPECT_DOUBLE_EQ(ghz, c.ghz) << c.text;
    }
}

TEST(AlignmentSettingsCheck, NamesTheFirstProblem) {
    // Each row starts from the default settings, which pass the check, and changes one thing, so
    // the problem reported can come only from that change. The parameter is auto because every
    // lambda has a type of its own.
    const auto with = [](auto change) {
        AlignmentSettings s;
        change(s);
        return s;
    };
    // The arc rows turn on the eastward distance from the first end to the second. From 170 to
    // -170 it is 20°, which is accepted across the 180° meridian; from 10 to -10 it is 340°, which
    // is refused. Exactly 180° is refused too, while an arc of no width, 10 to 10, is allowed.
    const struct {
        AlignmentSettings settings;
        SettingsProblem problem;
        const char* message;
    } cases[] = {
        {AlignmentSettings{}, SettingsProblem::None, ""},
        {with([](AlignmentSettings& s) { s.dish.diameterM = 0.0; }), SettingsProblem::DishOutOfRange,
         "The dish diameter must be a number of metres from 0.2 to 20."},
        {with([](AlignmentSettings& s) { s.dish.diameterM = -0.6; }), SettingsProblem::DishOutOfRange,
         "The dish diameter must be a number of metres from 0.2 to 20."},
        {with([](AlignmentSettings& s) { s.dish.diameterM = 0.19; }), SettingsProblem::DishOutOfRange,
         "The dish diameter must be a number of metres from 0.2 to 20."},
        {with([](AlignmentSettings& s) { s.dish.diameterM = 1e300; }), SettingsProblem::DishOutOfRange,
         "The dish diameter must be a number of metres from 0.2 to 20."},
        {with([](AlignmentSettings& s) { s.dish.diameterM = 20.0; }), SettingsProblem::None, ""},
        {with([](AlignmentSettings& s) { s.dish.diameterM = 0.2; }), SettingsProblem::None, ""},
        {with([](AlignmentSettings& s) { s.dish.frequencyGHz = 0.0; }), SettingsProblem::FrequencyOutOfRange,
         "The frequency must be from 2 to 50 GHz."},
        {with([](AlignmentSettings& s) { s.dish.frequencyGHz = 1e300; }), SettingsProblem::FrequencyOutOfRange,
         "The frequency must be from 2 to 50 GHz."},
        {with([](AlignmentSettings& s) { s.targetLossDb = 0.09; }), SettingsProblem::LossOutOfRange,
         "The acceptable pointing loss must be from 0.1 to 3 dB."},
        {with([](AlignmentSettings& s) { s.targetLossDb = 3.01; }), SettingsProblem::LossOutOfRange,
         "The acceptable pointing loss must be from 0.1 to 3 dB."},
        {with([](AlignmentSettings& s) { s.targetLossDb = 3.0; }), SettingsProblem::None, ""},
        {with([](AlignmentSettings& s) {
             // One negative rate among the three is enough, and it stands second here so that a
             // check of the first entry alone would not pass.
             s.ratesDegPerTurn = {1.0, -0.5, 0.0};
         }),
         SettingsProblem::NegativeRate, "Degrees per turn cannot be below 0."},
        {with([](AlignmentSettings& s) {
             s.arc = std::pair{-190.0, 20.0};
         }),
         SettingsProblem::ArcEndNotLongitude,
         "The ends of the arc must be longitudes from -180 to 180 degrees."},
        {with([](AlignmentSettings& s) {
             // NaN compares false with everything, so a test written as "below -180 or above 180"
             // would let it through. This row keeps the check in a form that refuses it.
             s.arc = std::pair{-30.0, NAN};
         }),
         SettingsProblem::ArcEndNotLongitude,
         "The ends of the arc must be longitudes from -180 to 180 degrees."},
        {with([](AlignmentSettings& s) { s.arc = std::pair{200.0, 10.0}; }), SettingsProblem::ArcEndNotLongitude,
         "The ends of the arc must be longitudes from -180 to 180 degrees."},
        {with([](AlignmentSettings& s) { s.arc = std::pair{10.0, -10.0}; }), SettingsProblem::ArcNotEastward,
         "The east end of the arc must lie east of the west end, less than 180 degrees from it."},
        {with([](AlignmentSettings& s) { s.arc = std::pair{-90.0, 90.0}; }), SettingsProblem::ArcNotEastward,
         "The east end of the arc must lie east of the west end, less than 180 degrees from it."},
        {with([](AlignmentSettings& s) { s.arc = std::pair{170.0, -170.0}; }), SettingsProblem::None, ""},
        {with([](AlignmentSettings& s) { s.arc = std::pair{-40.0, 60.0}; }), SettingsProblem::None, ""},
        {with([](AlignmentSettings& s) { s.arc = std::pair{10.0, 10.0}; }), SettingsProblem::None, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckSettings(c.settings), c.problem) << c.message;
        EXPECT_EQ(SettingsProblemMessage(CheckSettings(c.settings)), c.message);
    }
    // No row above leads to this message: CheckSettings sees a frequency that is already a number,
    // and an unknown band is reported by ReadFrequency.
    EXPECT_EQ(SettingsProblemMessage(SettingsProblem::UnknownBand),
              "The frequency must be C, Ku, Ka or a number of GHz.");
}

TEST(AlignmentGeometryOf, TheMainWindowsGeometry) {
    const auto main = Started();
    const AlignmentGeometry taken = GeometryOf(*main);
    // Solved afresh from the start-up site and satellites, independently of the main window. If
    // the window's defaults change, these three longitudes and the site constants must change with
    // them.
    const AlignmentGeometry solved = Geometry(StartLatitude, StartLongitude, {80.0, 28.2, -30.0});
    EXPECT_NEAR(taken.coneAngle, solved.coneAngle, 1e-12);
    EXPECT_NEAR(taken.axisDir.z, solved.axisDir.z, 1e-12);
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(taken.satLongitude[i], solved.satLongitude[i]);
        EXPECT_NEAR(taken.satDir[i].x, solved.satDir[i].x, 1e-12);
        // The satellite directions must be unit vectors.
        EXPECT_NEAR(taken.satDir[i].x * taken.satDir[i].x + taken.satDir[i].y * taken.satDir[i].y +
                        taken.satDir[i].z * taken.satDir[i].z,
                    1.0, 1e-12);
    }
}

TEST(AlignmentGeometryOf, NoAxisOnTheEquatorAndNoMessageShown) {
    // Must be in place before the calls below, since it records the messages shown while it
    // exists.
    RecordingMessageHook shown;
    // From a site on the equator the three satellites and the site lie in one plane, so the
    // directions do not define a usable cone. The caller gets an empty optional, not a message.
    EXPECT_FALSE(GeometryFor(0.0, 10.0, {40.0, 10.0, -20.0}).has_value());
    const AlignmentGeometry close = Geometry(StartLatitude, StartLongitude, {13.0, 19.2, -0.8});
    // The result is dropped on purpose. With satellites this close, deviations of 5° and -5° drive
    // the search into settings where no axis can be fitted, and those failed attempts must stay
    // silent.
    AssessRound(close, AlignmentSettings{}, {5.0, -5.0, 5.0}, 0.0); // probes that find no fit
    EXPECT_TRUE(shown.Messages().empty());
}

// --- the arc in use -------------------------------------------------------------------

TEST(AlignmentArc, FromTheSatellitesOrTheUsersEndsAboveTheHorizon) {
    // At 52.1° N the orbit is above the horizon within 75.75° of the site's meridian.
    const AlignmentGeometry start = Geometry(StartLatitude, StartLongitude, {80.0, 28.2, -30.0});
    const AlignmentGeometry pacific = Geometry(-20.0, 180.0, {-160.0, 175.0, 150.0});
    // The expected ends run on past 180° where needed, so that west is never greater than east:
    // seen from 180°, -170° becomes 190°. The longitude 300 would be refused by CheckSettings, but
    // ArcInUseFor is called directly here and has to bring it into range itself.
    const struct {
        const AlignmentGeometry* g;
        std::optional<std::pair<double, double>> ends;
        bool empty;
        double west, east;
    } cases[] = {
        {&start, std::nullopt, false, -30.0, 80.0},
        {&start, std::pair{-10.0, 40.0}, false, -10.0, 40.0},
        {&start, std::pair{-60.0, 120.0}, false, -46.399, 105.099}, // cut at the horizon
        {&start, std::pair{300.0, 40.0}, false, -46.399, 40.0},     // 300° E is 60° W
        {&start, std::pair{150.0, 170.0}, true, 0.0, 0.0},          // below the horizon
        {&pacific, std::nullopt, false, 150.0, 200.0},              // across 180°: 160° W is 200° E
        {&pacific, std::pair{170.0, -170.0}, false, 170.0, 190.0},
    };
    for (const auto& c : cases) {
        AlignmentSettings s;
        s.arc = c.ends;
        const ArcInUse arc = ArcInUseFor(*c.g, s);
        EXPECT_EQ(arc.empty, c.empty);
        // An empty arc has no meaningful ends, so the zeros in its row are not compared.
        if (c.empty)
            continue;
        EXPECT_NEAR(arc.westDeg, c.west, 0.01);
        EXPECT_NEAR(arc.eastDeg, c.east, 0.01);
        // An end cut at the horizon has an elevation of about zero, and rounding can put it
        // slightly below, hence the small negative limit.
        EXPECT_GT(SatelliteElevationDeg(c.g->sitePos, arc.westDeg), -0.01);
        EXPECT_GT(SatelliteElevationDeg(c.g->sitePos, arc.eastDeg), -0.01);
    }
}

TEST(AlignmentArc, TheIdealMountSweepsThroughTheSatellites) {
    const AlignmentGeometry g = Geometry(StartLatitude, StartLongitude, {80.0, 28.2, -30.0});
    // With no ends set, the arc runs between the outer satellites, -30° to 80°. The axis was
    // solved through these, so the first and last samples are expected to be zero. Between the
    // satellites the swept cone and the orbit part slightly, which is the small worst deviation
    // allowed below.
    const ArcInUse arc = ArcInUseFor(g, AlignmentSettings{});
    const ArcDeviation ideal = ArcDeviationFor(g, arc, ErrorsDeg{});
    ASSERT_TRUE(ideal.valid);
    EXPECT_EQ(ideal.samples.size(), 221u); // every half degree over 110°, both ends
    EXPECT_NEAR(ideal.samples.front().second, 0.0, 1e-9);
    EXPECT_NEAR(ideal.samples.back().second, 0.0, 1e-9);
    EXPECT_LT(ideal.worstDeg, 0.2);
    const ArcDeviation tilted = ArcDeviationFor(g, arc, ErrorsDeg{0.0, 0.0, 0.0, 0.5});
    // A declination error adds to the ideal mount's own deviation instead of replacing it. That
    // remainder is about 0.11°, so an error of 0.5° gives a worst deviation of about 0.61°, as in
    // the tolerance test further down.
    EXPECT_NEAR(tilted.worstDeg, 0.5 + ideal.worstDeg, 0.01); // the cone wider by 0.5° everywhere
}

// --- the sign of each turn --------------------------------------------------------------

struct SweptAxis {
    // The mast's direction with the errors applied, compared by its part toward the east to see
    // which way its top leans.
    Vector3 mast;
    Vector3 upperAxis; // the axis's end above the horizon
    // The angle between the swept beam and the axis. It shrinks when the dish is tilted toward the
    // axis.
    double cone = 0.0;
};

// Works out the mount directly from the errors through FitInstalledAxis, without the advice. The
// signs tests can therefore compare what a turn is said to do with what it does to the mast, the
// axis and the cone.
SweptAxis Swept(const AlignmentGeometry& g, const ErrorsDeg& e) {
    const PlotFrame frame = MakePlotFrame(g.sitePos, g.axisDir, ArcPlot::Width, ArcPlot::Height);
    InstalledAxisFit fit;
    // The fit takes radians, in the same order as ErrorsDeg: mast tilt, elevation, azimuth,
    // declination.
    const InstallationErrors errors{e[0] * RadiansPerDegree, e[1] * RadiansPerDegree, e[2] * RadiansPerDegree,
                                    e[3] * RadiansPerDegree};
    EXPECT_TRUE(FitInstalledAxis(frame, g.sitePos, g.axisDir, errors, g.coneAngle, fit));
    Vector3 up = fit.InstalledAxis;
    // The fitted axis may point along either of its two ends. A negative product with the site's
    // position, which serves as the upward direction, means it points below the horizon, so it is
    // reversed. Without this, raising and lowering, or east and west, would be swapped at sites
    // where the solved axis points down.
    if (up.x * g.sitePos.x + up.y * g.sitePos.y + up.z * g.sitePos.z < 0.0)
        up = {-up.x, -up.y, -up.z};
    return {fit.MastDir, up, fit.SweptConeAngle};
}

// The part of a direction that lies toward local east, from -1 to 1 and positive to the east. East
// is the site's position turned by 90° about the z axis: a site on the x axis gives (0, 1, 0). The
// site must not be at a pole, where this vector has no length.
double EastPart(const AlignmentGeometry& g, const Vector3& v) {
    Vector3 east{-g.sitePos.y, g.sitePos.x, 0.0};
    VectorNormalize(east);
    Vector3 u = v;
    VectorNormalize(u);
    return u.x * east.x + u.y * east.y + u.z * east.z;
}

// Looks only at the three satellites, where an ideal mount deviates by practically nothing. The
// worst value along the whole arc would not do for the signs test, since the ideal mount's own
// deviation between satellites would remain after a perfect correction and spoil the comparison by
// ratio.
double WorstAtSatellites(const AlignmentGeometry& g, const ErrorsDeg& e) {
    const auto d = SimulatedDeviationsDeg(g, e);
    return std::max({std::fabs((*d)[0]), std::fabs((*d)[1]), std::fabs((*d)[2])});
}

// Each error alone, either sign, north and south of the equator (where the
// ideal axis points up or down and the frame's normal east or west): the
// advice turns it back, the direction says what the turn does to the mount,
// and the deviations shrink.
TEST(AlignmentSigns, EachTurnGoesTheWayItsDirectionSays) {
    const AlignmentGeometry sites[] = {Geometry(StartLatitude, StartLongitude, {80.0, 28.2, -30.0}),
                                       Geometry(-33.9, 18.4, {68.5, 20.0, -30.0}),
                                       Geometry(60.0, -100.0, {-60.0, -100.0, -140.0})};
    for (const AlignmentGeometry& g : sites) {
        for (int k = 0; k < AdjustmentCount; ++k) {
            for (double size : {1.5, -1.5}) {
                ErrorsDeg truth{};
                truth[k] = size;
                const AlignmentRound r = Measure(g, truth);
                const auto adjustment = static_cast<Adjustment>(k);
                // One error must lead to one action. A second would mean that part of the error
                // had been blamed on another adjustment. The check is fatal because front() on an
                // empty list is undefined.
                ASSERT_EQ(r.actions.size(), 1u) << k << " " << size;
                const AlignmentAction& a = r.actions.front();
                EXPECT_EQ(a.adjustment, adjustment);
                EXPECT_NEAR(a.degrees, -size, 0.02); // added to the error, it cancels it
                const ErrorsDeg after = Followed(truth, r);
                EXPECT_LT(WorstAtSatellites(g, after), 0.1 * WorstAtSatellites(g, truth));
                const SweptAxis was = Swept(g, truth);
                const SweptAxis now = Swept(g, after);
                // Each case first ties the direction to its adjustment, then compares the mount
                // before and after the turn. Comparing two booleans covers both directions of a
                // pair: for an east turn the east part must grow, and for a west turn it must not.
                switch (a.direction) {
                case TurnDirection::PlumbMastTopEast:
                case TurnDirection::PlumbMastTopWest:
                    EXPECT_EQ(adjustment, Adjustment::MastTilt);
                    EXPECT_EQ(EastPart(g, now.mast) > EastPart(g, was.mast),
                              a.direction == TurnDirection::PlumbMastTopEast);
                    break;
                case TurnDirection::RaiseAxis:
                case TurnDirection::LowerAxis:
                    EXPECT_EQ(adjustment, Adjustment::AxisElevation);
                    EXPECT_EQ(AxisElevation(now.upperAxis, g.sitePos) >
                                  AxisElevation(was.upperAxis, g.sitePos),
                              a.direction == TurnDirection::RaiseAxis);
                    break;
                case TurnDirection::TurnAxisEast:
                case TurnDirection::TurnAxisWest:
                    EXPECT_EQ(adjustment, Adjustment::AxisAzimuth);
                    EXPECT_EQ(EastPart(g, now.upperAxis) > EastPart(g, was.upperAxis),
                              a.direction == TurnDirection::TurnAxisEast);
                    break;
                case TurnDirection::TiltDishTowardAxis:
                case TurnDirection::TiltDishAwayFromAxis:
                    EXPECT_EQ(adjustment, Adjustment::Declination);
                    // Tilting the dish toward the axis narrows the cone it sweeps, so the cone
                    // must shrink for that direction and not for the other.
                    EXPECT_EQ(now.cone < was.cone, a.direction == TurnDirection::TiltDishTowardAxis);
                    break;
                }
            }
        }
    }
}

TEST(AlignmentSigns, TheLevelsSignFollowsTheMast) {
    const struct {
        double lat, lon;
        std::array<double, 3> sats;
    } cases[] = {{StartLatitude, StartLongitude, {80.0, 28.2, -30.0}},
                 {-33.9, 18.4, {68.5, 20.0, -30.0}},
                 {60.0, -100.0, {-60.0, -100.0, -140.0}}};
    for (const auto& c : cases) {
        const AlignmentGeometry g = Geometry(c.lat, c.lon, c.sats);
        // Leans the mast by +1° alone and compares it with a mount without errors. The sign may
        // differ between sites, so the answer is checked against the fitted mast and not against a
        // fixed value.
        EXPECT_EQ(EastPart(g, Swept(g, {1.0, 0.0, 0.0, 0.0}).mast) > EastPart(g, Swept(g, {}).mast),
                  PositiveMastTiltLeansEast(g))
            << c.lat;
    }
    // The loop only compares two computed answers, which could both be reversed. This line fixes
    // the actual answer for one site.
    EXPECT_TRUE(PositiveMastTiltLeansEast(Geometry(StartLatitude, StartLongitude, {80.0, 28.2, -30.0})));
}

TEST(AlignmentSigns, DirectionsAtTheStartUpSite) {
    // Here the solved axis points down, to the south, so the frame's normal
    // (site x axis) points east: a positive mast tilt leans the mast's top
    // east, and a positive azimuth error swings the axis's lower (south) end
    // east, its upper (north) end west.
    const AlignmentGeometry g = Geometry(StartLatitude, StartLongitude, {80.0, 28.2, -30.0});
    // The direction undoes the error, so it is the opposite of what the error did. A positive
    // elevation error lifts the solved, lower end of the axis and so drops the upper end, and the
    // cure is to raise the axis. Directions always speak of the upper end.
    const struct {
        Adjustment adjustment;
        double error;
        TurnDirection direction;
    } cases[] = {
        {Adjustment::MastTilt, 1.0, TurnDirection::PlumbMastTopWest},
        {Adjustment::MastTilt, -1.0, TurnDirection::PlumbMastTopEast},
        {Adjustment::AxisElevation, 1.0, TurnDirection::RaiseAxis},
        {Adjustment::AxisElevation, -1.0, TurnDirection::LowerAxis},
        {Adjustment::AxisAzimuth, 1.0, TurnDirection::TurnAxisEast},
        {Adjustment::AxisAzimuth, -1.0, TurnDirection::TurnAxisWest},
        {Adjustment::Declination, 1.0, TurnDirection::TiltDishTowardAxis},
        {Adjustment::Declination, -1.0, TurnDirection::TiltDishAwayFromAxis},
    };
    for (const auto& c : cases) {
        ErrorsDeg truth{};
        truth[static_cast<int>(c.adjustment)] = c.error;
        const AlignmentRound r = Measure(g, truth);
        const AlignmentAction* a = ActionOn(r, c.adjustment);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->direction, c.direction) << static_cast<int>(c.adjustment) << " " << c.error;
    }
}

// --- the advice ---------------------------------------------------------------------------

TEST(AlignmentAdvice, FollowedExactlyItIsDoneInOneRound) {
    const AlignmentGeometry north = Geometry(StartLatitude, StartLongitude, {80.0, 28.2, -30.0});
    const AlignmentGeometry south = Geometry(-33.9, 18.4, {68.5, 20.0, -30.0});
    const AlignmentGeometry far = Geometry(65.0, 10.0, {30.0, 10.0, -10.0});
    const struct {
        const AlignmentGeometry* g;
        ErrorsDeg truth;
    } cases[] = {
        {&north, {0.0, 1.2, -0.8, 0.6}},  {&north, {0.7, -1.9, 1.5, -1.2}}, {&north, {0.0, 2.0, 2.0, 2.0}},
        {&south, {-0.4, 0.9, 1.8, -1.7}}, {&south, {0.0, -2.0, 0.3, 1.1}},  {&far, {0.3, 1.0, -1.0, 0.5}},
    };
    for (const auto& c : cases) {
        const AlignmentRound first = Measure(*c.g, c.truth);
        EXPECT_FALSE(first.done);
        ASSERT_FALSE(first.actions.empty());
        EXPECT_LT(first.expectedLossDb, 0.5);
        // The second measurement is made on the corrected mount and is given the first round, so
        // that wrongWay is judged against the advice that was followed. It must stay false,
        // because every turn was made as advised.
        const AlignmentRound second = Measure(*c.g, Followed(c.truth, first), AlignmentSettings{}, &first);
        EXPECT_TRUE(second.done) << second.worstLossDb;
        EXPECT_TRUE(second.actions.empty());
        EXPECT_LE(second.worstLossDb, 0.5);
        // The forecast given with the advice must match what is then measured, not merely fall
        // within the tolerance.
        EXPECT_NEAR(second.deviation.worstDeg, first.expectedWorstDeg, 0.01); // as the advice expected
        EXPECT_NEAR(first.expected.worstDeg, first.expectedWorstDeg, 1e-12);
        EXPECT_FALSE(second.wrongWay);
    }
}

TEST(AlignmentAdvice, MastFirstThenTheCostliestAndNothingNegligible) {
    const AlignmentGeometry g = Geometry(StartLatitude, StartLongitude, {80.0, 28.2, -30.0});
    AlignmentSettings s;
    // The rates have no entry for the mast, so their index is one less than the Adjustment value.
    s.ratesDegPerTurn = {0.5, 2.0, 0.0}; // elevation, azimuth, declination
    // The expected order is not by size of angle alone: the mast comes first with only 0.3°,
    // because its tilt is corrected before the axis settings that rest on it. The others follow by
    // the loss each causes alone, declination before elevation.
    const AlignmentRound r = Measure(g, {0.3, 0.8, 0.0, -1.6}, s);
    ASSERT_EQ(r.actions.size(), 3u);
    EXPECT_EQ(r.actions[0].adjustment, Adjustment::MastTilt);
    EXPECT_EQ(r.actions[1].adjustment, Adjustment::Declination);
    EXPECT_EQ(r.actions[2].adjustment, Adjustment::AxisElevation);
    EXPECT_GT(r.actions[1].lossAloneDb, r.actions[2].lossAloneDb);
    EXPECT_DOUBLE_EQ(r.actions[0].degrees, -0.3);
    EXPECT_FALSE(r.actions[0].turns.has_value()); // no screw on a mast
    EXPECT_DOUBLE_EQ(r.actions[1].degrees, 1.6);
    EXPECT_FALSE(r.actions[1].turns.has_value()); // rate not given
    EXPECT_DOUBLE_EQ(r.actions[2].degrees, -0.8);
    ASSERT_TRUE(r.actions[2].turns.has_value());
    // The number of turns is positive although the angle is -0.8°. Which way to turn is told by
    // the action's direction.
    EXPECT_DOUBLE_EQ(*r.actions[2].turns, 1.6); // 0.8° at 0.5° a turn

    // A twentieth of a degree of azimuth costs far less than a tenth of the
    // tolerance: it is not asked for, while the large error is.
    const AlignmentRound small = Measure(g, {0.0, 0.0, 0.05, 1.0});
    ASSERT_EQ(small.actions.size(), 1u);
    EXPECT_EQ(small.actions[0].adjustment, Adjustment::Declination);
    // So is a mast 0.02° off the plumb line.
    const AlignmentRound plumbEnough = Measure(g, {0.02, 0.0, 0.0, 1.0});
    ASSERT_EQ(plumbEnough.actions.size(), 1u);
    EXPECT_EQ(plumbEnough.actions[0].adjustment, Adjustment::Declination);
    // The smallest set: 0.2° of elevation costs more than a tenth of the
    // tolerance, but with the declination put right the arc is within it.
    const AlignmentRound fewest = Measure(g, {0.0, 0.2, 0.0, 1.0});
    ASSERT_EQ(fewest.actions.size(), 1u);
    EXPECT_EQ(fewest.actions[0].adjustment, Adjustment::Declination);
    EXPECT_LT(fewest.expectedLossDb, 0.25 * 0.5);
}

TEST(AlignmentAdvice, DoneWhenWithinTheTolerance) {
    const AlignmentGeometry g = Geometry(StartLatitude, StartLongitude, {80.0, 28.2, -30.0});
    AlignmentSettings strict;
    // The same mount is judged twice, at 0.29 dB: done with the default tolerance and not done at
    // 0.1 dB. The verdict depends on the setting and not on a fixed angle.
    strict.targetLossDb = 0.1;
    const struct {
        ErrorsDeg truth;
        const AlignmentSettings settings;
        bool done;
    } cases[] = {
        {{0.0, 0.0, 0.0, 0.2}, AlignmentSettings{}, true}, // 0.31° worst: 0.29 dB
        {{0.0, 0.0, 0.0, 0.2}, strict, false},
        {{0.0, 0.0, 0.0, 0.5}, AlignmentSettings{}, false}, // 0.61° worst: 1.1 dB
    };
    for (const auto& c : cases) {
        const AlignmentRound r = Measure(g, c.truth, c.settings);
        EXPECT_EQ(r.done, c.done);
        // A loss exactly equal to the tolerance counts as done. Advice is given only when the
        // round is not done, so the two can never contradict each other.
        EXPECT_EQ(r.done, r.worstLossDb <= c.settings.targetLossDb);
        EXPECT_EQ(r.actions.empty(), c.done);
        EXPECT_NEAR(r.worstLossDb, PointingLossDb(r.deviation.worstDeg, c.settings.dish), 1e-12);
    }
}

// Three satellites close together: an axis elevation error and a declination
// error of opposite sign look almost alike, so the recovery moves by degrees
// for 0.1° measured. The advice leaves that combination alone and better
// satellites are proposed.
TEST(AlignmentFit, SatellitesCloseTogetherAreNotReliable) {
    const AlignmentGeometry g = Geometry(StartLatitude, StartLongitude, {13.0, 19.2, -0.8});
    // The deviations are given directly instead of being simulated, since this case is about
    // readings that the satellites cannot turn into trustworthy errors.
    const AlignmentRound r = AssessRound(g, AlignmentSettings{}, {0.3, -0.2, 0.5}, 0.0);
    ASSERT_TRUE(r.fitted);
    // fittedDeg leaves out the mast, so its indices are elevation 0, azimuth 1 and declination 2,
    // one less than in estimatedDeg and ErrorsDeg. Readings of half a degree or less lead here to
    // errors of 10° to 17°.
    EXPECT_NEAR(r.fittedDeg[0], 15.70, 0.01);
    EXPECT_NEAR(r.fittedDeg[1], -9.96, 0.01);
    EXPECT_NEAR(r.fittedDeg[2], -16.60, 0.01);
    EXPECT_FALSE(r.reliable);
    EXPECT_GT(std::fabs(r.sensitivityDeg[0][0]), 5.0); // 0.1° at 13° E moves the elevation by 5°
    EXPECT_GE(r.deviation.worstDeg, 0.5);              // measured at 0.8° W
    EXPECT_FALSE(r.done);
    // What the smallest errors cannot explain is measured all the same.
    const AlignmentRound one = AssessRound(g, AlignmentSettings{}, {0.6, 0.0, 0.0}, 0.0);
    EXPECT_GT(one.unexplainedDeg, 0.3);
    // The worst deviation is never reported as less than a measured one. The estimated errors
    // explain only part of the 0.6° at 13° E, and relying on them alone would understate how far
    // off the arc is.
    EXPECT_DOUBLE_EQ(one.deviation.worstDeg, 0.6);
    EXPECT_DOUBLE_EQ(one.deviation.worstAtDeg, 13.0);
    ASSERT_FALSE(r.unresolved.empty());
    const auto& combination = r.unresolved.front();
    // The product is negative only when the two have opposite signs, and its size shows that both
    // take a large part in the combination.
    EXPECT_LT(combination[0] * combination[2], -0.3); // elevation against declination
    const auto norm = [](double a, double b, double c) { return std::sqrt(a * a + b * b + c * c); };
    // The plain recovery has a length of about √(15.70² + 9.96² + 16.60²) = 24.9°, so the estimate
    // used for the advice must stay below about 5°. This keeps an installer from being sent on
    // large turns by small reading errors.
    EXPECT_LT(
        norm(r.estimatedDeg[1], r.estimatedDeg[2], r.estimatedDeg[3]),
        0.2 * norm(r.fittedDeg[0], r.fittedDeg[1], r.fittedDeg[2])); // the smallest errors that explain it
    ASSERT_TRUE(r.suggestedSatellites.has_value());
    const auto& sats = *r.suggestedSatellites;
    for (double lon : sats)
        EXPECT_GT(SatelliteElevationDeg(g.sitePos, lon), 10.0);
    EXPECT_GT(sats[0], sats[1]); // east to west
    EXPECT_GT(sats[1], sats[2]);
    EXPECT_GT(sats[0] - sats[2], 100.0); // as far apart as the horizon allows
    const AlignmentGeometry better = Geometry(StartLatitude, StartLongitude, sats);
    // The same three readings become reliable with the proposed satellites, so reliability comes
    // from where the satellites stand and not from the size of the deviations.
    EXPECT_TRUE(AssessRound(better, AlignmentSettings{}, {0.3, -0.2, 0.5}, 0.0).reliable);
}

TEST(AlignmentFit, SpreadSatellitesGiveTheErrorsBack) {
    const AlignmentGeometry g = Geometry(StartLatitude, StartLongitude, {80.0, 28.2, -30.0});
    const ErrorsDeg truth{0.0, -0.7, 1.1, 0.4};
    const AlignmentRound r = Measure(g, truth);
    EXPECT_TRUE(r.reliable);
    EXPECT_TRUE(r.unresolved.empty());
    EXPECT_FALSE(r.suggestedSatellites.has_value());
    // The estimate is held ten times closer than the plain recovery. With well spread satellites,
    // preferring small errors must not pull the advice away from the true values.
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(r.fittedDeg[k], truth[k + 1], 0.01) << k;         // the recovery
        EXPECT_NEAR(r.estimatedDeg[k + 1], truth[k + 1], 0.001) << k; // the advice's estimate
    }
}

TEST(AlignmentHistoryRounds, AWrongTurnIsNamedAndUndone) {
    const AlignmentGeometry g = Geometry(StartLatitude, StartLongitude, {80.0, 28.2, -30.0});
    // The history keeps the earlier rounds and compares each new one with the last, so no previous
    // round is passed here as it is to Measure.
    AlignmentHistory history(g, AlignmentSettings{});
    ErrorsDeg truth{0.0, 0.6, 1.5, -0.3};
    // Kept by value because it is still read after the next Add.
    const AlignmentRound first = history.Add(*SimulatedDeviationsDeg(g, truth), 0.0);
    ASSERT_NE(ActionOn(first, Adjustment::AxisAzimuth), nullptr);
    // The azimuth error starts at 1.5° with advice of about -1.5°. Turned the wrong way it grows
    // to about 3.0°, while the other errors are corrected, so the azimuth alone makes the second
    // round worse.
    for (const AlignmentAction& a : first.actions) // the azimuth the wrong way, the rest as advised
        truth[static_cast<int>(a.adjustment)] +=
            a.adjustment == Adjustment::AxisAzimuth ? -a.degrees : a.degrees;
    const AlignmentRound& second = history.Add(*SimulatedDeviationsDeg(g, truth), 0.0);
    EXPECT_GT(second.deviation.worstDeg, first.deviation.worstDeg);
    EXPECT_TRUE(second.wrongWay);
    ASSERT_TRUE(second.undo.has_value());
    EXPECT_EQ(second.undo->adjustment, Adjustment::AxisAzimuth);
    // Undoing a turn of about +1.5° means turning by about -1.5°, the same amount and sign as the
    // first advice.
    EXPECT_NEAR(second.undo->degrees, ActionOn(first, Adjustment::AxisAzimuth)->degrees, 0.02);
    EXPECT_EQ(history.Rounds().size(), 2u);

    // Undone and turned as advised, the next round is better and raises no flag.
    truth[2] += 2.0 * second.undo->degrees;
    const AlignmentRound& third = history.Add(*SimulatedDeviationsDeg(g, truth), 0.0);
    EXPECT_FALSE(third.wrongWay);
    EXPECT_TRUE(third.done);
}

// The simulated installer: turning every adjustment 10% off, measuring with
// 0.02° of noise, the advice is done within three rounds nearly always and
// never leaves the arc worse than before it was followed.
TEST(AlignmentTrials, DoneWithinThreeRoundsAndNeverWorse) {
#ifdef __EMSCRIPTEN__
    constexpr int Installations = 100; // the browser's build runs the same loop, smaller
#else
    constexpr int Installations = 1000;
#endif
    const InstallerTrials t = RunInstallerTrials(Installations, 20261216);
    // Multiplying before dividing keeps the integer arithmetic exact: 1000 gives 950 and 100 gives
    // 95. Written with 95 / 100 first, the limit would be 0 and the check would always pass.
    EXPECT_GE(t.doneWithin3, Installations * 95 / 100);
    EXPECT_EQ(t.grewAfterAdvice, 0) << t.largestGrowthDeg;
    // Every installation must appear in exactly one entry of roundsToDone. Otherwise trials could
    // drop out of the count unnoticed.
    int counted = 0;
    for (int n : t.roundsToDone)
        counted += n;
    EXPECT_EQ(counted, Installations);
    // Done is said of measured deviations: the true arc is off by no more than
    // the tolerance's pointing error and 2.5 times the measuring noise.
    const double noisyToleranceDb = PointingLossDb(PointingErrorForLossDeg(DefaultTargetLossDb, Dish{}) + 0.05, Dish{});
    EXPECT_LE(t.largestTrueLossWhenDoneDb, noisyToleranceDb);
}

// Measured exactly and followed exactly, the advice from any of these
// installations is done at the next measurement, and done is true.
TEST(AlignmentTrials, FollowedExactlyEveryInstallationIsDoneAfterOneRound) {
#ifdef __EMSCRIPTEN__
    constexpr int Installations = 100;
#else
    constexpr int Installations = 1000;
#endif
    const InstallerTrials t = RunInstallerTrials(Installations, 20261216, true);
    // The index is the number of the measurement at which the round was done. Entry 1 holds mounts
    // already within the tolerance when first measured, entry 2 those done after a single
    // correction.
    EXPECT_EQ(t.roundsToDone[1] + t.roundsToDone[2], Installations);
    EXPECT_EQ(t.grewAfterAdvice, 0) << t.largestGrowthDeg;
    // Without measuring noise the measured and the true arc agree, so no margin is allowed here,
    // unlike in the noisy trials.
    EXPECT_EQ(t.doneButTrulyOff, 0) << t.largestTrueLossWhenDoneDb;
}

} // namespace
