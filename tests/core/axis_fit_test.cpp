// The installed axis from the errors and the axis recovered from reference
// deviations, on the error window's session opened from the main window's
// start-up geometry, and at a site where the ideal axis's plane is exactly
// vertical.
#include "core/axis_fit.h"
#include "core/error_session.h"
#include "core/recorded_drawing.h"
#include "started_session.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

constexpr double Degree = 0.017453292519943295;

double Degrees(double radians) {
    return radians / Degree;
}

// The error window's session as the main window's "Поиск ошибок" button
// opens it, on the main window's start-up geometry.
class OpenedErrorSession : public ::testing::Test {
protected:
    OpenedErrorSession() {
        session.Start();
        session.TakeGeometry();
        session.FormActivate();
    }

    std::unique_ptr<MainSession> main = Started();
    RecordedDrawing canvas{ArcPlot::Width, ArcPlot::Height};
    ErrorSession session{main.get(), canvas};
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
