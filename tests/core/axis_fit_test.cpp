// The installed axis from the errors and the axis recovered from reference
// deviations, on the error window's session opened from the main window's
// geometry: the fits at the start-up site, the round trips error ->
// deviations -> error at a northern and a southern site, and a site where the
// ideal axis's plane is exactly vertical.
#include "base/number_text.h"
#include "core/engines/axis_fit.h"
#include "core/sessions/error_session.h"
#include "core/ground/recorded_drawing.h"
#include "started_session.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr double Degree = 0.017453292519943295;

double Degrees(double radians) {
    return radians / Degree;
}

// The error window's session, started with a main window's session at its
// start-up site, as either face makes them.
class ErrorSessionTest : public ::testing::Test {
protected:
    ErrorSessionTest() { session.Start(); }

    // The main window's site moved, in degrees.
    void MoveSite(double latitude, double longitude) {
        main->SetSiteLatitude(DegToRad(latitude));
        main->SetSiteLongitude(DegToRad(longitude));
    }

    // As the main window's "Поиск ошибок" button opens the error window.
    void Open() {
        session.TakeGeometry();
        session.FormActivate();
    }

    // Steps an error up-down as the user's clicks on its arrows do: up for
    // positive counts, down for negative, each step followed by its handler.
    void Click(const std::string& upDown, int times) {
        static const std::map<std::string, void (ErrorSession::*)()> handlers = {
            {"UpDown1", &ErrorSession::UpDown1Click},
            {"UpDown2", &ErrorSession::UpDown2Click},
            {"UpDown3", &ErrorSession::UpDown3Click},
            {"UpDown4", &ErrorSession::UpDown4Click}};
        for (int i = 0; i < std::abs(times); ++i) {
            session.UpDowns().at(upDown)->StepBy(times > 0 ? 1 : -1);
            (session.*handlers.at(upDown))();
        }
    }

    std::unique_ptr<MainSession> main = Started();
    RecordedDrawing canvas{ArcPlot::Width, ArcPlot::Height};
    ErrorSession session{main.get(), canvas};
};

class OpenedErrorSession : public ErrorSessionTest {
protected:
    OpenedErrorSession() { Open(); }
};

TEST_F(OpenedErrorSession, ElevationErrorTurnsTheAxisInItsVerticalPlane) {
    const PlotFrame frame = MakePlotFrame(session.SitePos, session.AxisDir, ArcPlot::Width, ArcPlot::Height);
    InstallationErrors errors;
    errors.AxisElevationError = 0.7 * Degree;
    InstalledAxisFit fit;
    ASSERT_TRUE(FitInstalledAxis(frame, session.SitePos, session.AxisDir, errors, main->ConeAngle, fit));
    EXPECT_NEAR(CornerVectorVector(fit.InstalledAxis, session.AxisDir), 0.7 * Degree, 1e-9);
    const Vector3& n = frame.AxisPlaneNormal;
    const Vector3& a = fit.InstalledAxis;
    EXPECT_NEAR(n.x * a.x + n.y * a.y + n.z * a.z, 0.0, 1e-12);
}

TEST_F(OpenedErrorSession, AllErrorsZeroInstallTheIdealAxis) {
    const PlotFrame frame = MakePlotFrame(session.SitePos, session.AxisDir, ArcPlot::Width, ArcPlot::Height);
    InstalledAxisFit fit;
    ASSERT_TRUE(FitInstalledAxis(frame, session.SitePos, session.AxisDir, {}, main->ConeAngle, fit));
    EXPECT_NEAR(CornerVectorVector(fit.InstalledAxis, session.AxisDir), 0.0, 1e-7);
    EXPECT_EQ(fit.SweptConeAngle, main->ConeAngle);
}

// One error alone, simulated by up-down clicks at a site, then recovered
// from the deviations the simulation wrote into the reference edits.
struct RoundTrip {
    const char* name;
    double latitude;
    double longitude;
    const char* upDown;
    int clicks; // of 0,1 deg
};

class RoundTripTest : public ErrorSessionTest, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(RoundTripTest, RecoveryGivesBackTheSignedError) {
    const RoundTrip& c = GetParam();
    MoveSite(c.latitude, c.longitude);
    Open();
    Click(c.upDown, c.clicks);
    ASSERT_EQ(session.UpDowns().at(c.upDown)->Position(), c.clicks); // each click a notch of 0,1 deg
    const double simulated[3] = {session.AxisElevationError, session.AxisAzimuthError,
                                 session.DeclinationError};
    const double mastTilt = session.MastTilt;
    session.RecoverAxisFromReference();
    const double recovered[3] = {session.AxisElevationError, session.AxisAzimuthError,
                                 session.DeclinationError};
    const char* edits[3] = {"Edit2", "Edit3", "Edit4"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(Degrees(recovered[k]), Degrees(simulated[k]), 0.01) << edits[k];
        EXPECT_NEAR(StrToFloat(session.Edits().at(edits[k])->Text()), Degrees(simulated[k]), 0.01)
            << edits[k];
    }
    EXPECT_EQ(session.MastTilt, mastTilt);
}

INSTANTIATE_TEST_SUITE_P(EachErrorAlone, RoundTripTest,
                         ::testing::Values(RoundTrip{"NorthElevationUp", 52.1, 29.35, "UpDown2", 5},
                                           RoundTrip{"NorthElevationDown", 52.1, 29.35, "UpDown2", -7},
                                           RoundTrip{"NorthAzimuthEast", 52.1, 29.35, "UpDown3", 10},
                                           RoundTrip{"NorthAzimuthWest", 52.1, 29.35, "UpDown3", -10},
                                           RoundTrip{"NorthDeclination", 52.1, 29.35, "UpDown4", -4},
                                           RoundTrip{"NorthMastTilt", 52.1, 29.35, "UpDown1", 6},
                                           RoundTrip{"SouthElevationUp", -33.9, 18.4, "UpDown2", 5},
                                           RoundTrip{"SouthElevationDown", -33.9, 18.4, "UpDown2", -7},
                                           RoundTrip{"SouthAzimuthEast", -33.9, 18.4, "UpDown3", 10},
                                           RoundTrip{"SouthAzimuthWest", -33.9, 18.4, "UpDown3", -10},
                                           RoundTrip{"SouthDeclination", -33.9, 18.4, "UpDown4", 4},
                                           RoundTrip{"SouthMastTilt", -33.9, 18.4, "UpDown1", -6}),
                         [](const ::testing::TestParamInfo<RoundTrip>& info) {
                             return std::string(info.param.name);
                         });

// Deviations of the satellites from the installed cone, in single precision.
std::array<float, 3> DeviationsOf(const InstalledAxisFit& fit, const std::array<Vector3, 3>& dirs,
                                  double cone, double declination) {
    std::array<float, 3> d{};
    for (int j = 0; j < 3; ++j)
        d[j] = static_cast<float>(ReferenceDeviationOf(fit, dirs[j], cone, declination));
    return d;
}

// At a site on the Greenwich meridian with satellites symmetric about it, the
// ideal axis has no east component and the normal of its vertical plane lies
// exactly in the horizon plane. Its horizontal part is then the normal itself,
// so a turned axis is still recognised as turned.
TEST(RecoverAxis, AzimuthWhenTheIdealNormalIsExactlyHorizontal) {
    const Vector3 site = SitePoint(DegToRad(45.0), 0.0);
    std::array<Vector3, 3> dirs;
    const double longitudes[3] = {30.0, 0.0, -30.0};
    for (int i = 0; i < 3; ++i) {
        const Vector3 sat = SatellitePoint(longitudes[i]);
        dirs[i] = Vector3{sat.x - site.x, sat.y - site.y, sat.z - site.z};
    }
    double cone = 0.0;
    Vector3 axis;
    ASSERT_EQ(OsFinding(dirs[0], dirs[1], dirs[2], cone, axis), 1);
    axis.y = 0.0; // zero by symmetry; made exact
    VectorNormalize(axis);
    for (Vector3& d : dirs)
        VectorNormalize(d);
    const PlotFrame frame = MakePlotFrame(site, axis, ArcPlot::Width, ArcPlot::Height);
    Vector3 projected;
    ASSERT_FALSE(ProjectOnPloskost(frame.HorizonPlane, frame.AxisPlaneNormal, projected));

    for (double azimuth : {1.0, -1.0}) {
        InstallationErrors errors;
        errors.AxisAzimuthError = azimuth * Degree;
        InstalledAxisFit fit;
        ASSERT_TRUE(FitInstalledAxis(frame, site, axis, errors, cone, fit));
        const RecoveredAxis back =
            RecoverAxis(frame, site, dirs, DeviationsOf(fit, dirs, cone, 0.0), 0.0, cone);
        ASSERT_TRUE(back.Fitted);
        EXPECT_NEAR(Degrees(back.AxisAzimuthError), azimuth, 1e-4);
        EXPECT_NEAR(Degrees(back.AxisElevationError), 0.0, 1e-4);
        EXPECT_NEAR(Degrees(back.DeclinationError), 0.0, 1e-4);
    }
}

} // namespace
