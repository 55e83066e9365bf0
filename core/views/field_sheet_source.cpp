// The field sheet's inputs from the sessions.
#include "core/views/field_sheet_source.h"

#include "core/engines/arc_plot.h"
#include "core/engines/axis_fit.h"
#include "core/sessions/error_session.h"
#include "core/views/field_sheet_text.h"
#include "core/sessions/main_session.h"
#include "base/message_recorder.h"

// Takes from the windows' sessions what the field sheet shows: the numbers it is computed from,
// the satellites' names and the sky plot. The main session gives the site, satellites and axis;
// the error session may be null and adds only thresholds and installation errors to the plot.
// AxisForInputs decides for both the inputs and the plot whether the axis counts. AxisDir and
// ConeAngle are copied even when it says no, so axisFound has to be looked at first.
FieldSheetInput FieldSheetInputOf(MainSession& main) {
    FieldSheetInput input;
    input.latitudeRad = main.SiteLatitude;
    input.longitudeRad = main.SiteLongitude;
    input.sitePos = main.SitePos;
    for (int i = 0; i < 3; ++i) {
        input.satLongitudeDeg[i] = main.SatLongitude[i];
        input.satPos[i] = main.SatPos[i];
        input.satDir[i] = main.SatDir[i];
    }
    input.axisDir = main.AxisDir;
    input.coneAngleRad = main.ConeAngle;
    input.axisFound = main.AxisForInputs();
    input.southernForm = main.SouthernForm();
    return input;
}

std::array<std::string, 3> SatelliteNamesOf(const MainSession& main) {
    std::array<std::string, 3> names;
    for (int i = 0; i < 3; ++i) {
        const std::string row = main.SatelliteName(i);
        if (row.empty())
            continue;
        // The row's name, then its longitude as the sheet words every
        // longitude ("80,0° В"), not as the list writes it ("80.0°E").
        std::string name = row.substr(0, row.find_last_of(' ') == std::string::npos ? 0 : row.find_last_of(' '));
        // Drops any further spaces between name and longitude; the empty test comes first because
        // back() on an empty string is undefined.
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        names[static_cast<std::size_t>(i)] = name + "  " + SatelliteLongitudeText(main.SatLongitude[i]);
    }
    return names;
}

void DrawSheetPlot(DrawingCanvas& canvas, const MainSession& main, const ErrorSession* errors) {
    PlotInputs inputs;
    inputs.SitePos = main.SitePos;
    inputs.AxisDir = main.AxisDir;
    inputs.SatLongitude = {main.SatLongitude[0], main.SatLongitude[1], main.SatLongitude[2]};
    InstallationErrors installation;
    // With a null session the plot keeps the values PlotInputs and InstallationErrors start with.
    if (errors) {
        inputs.GreenZoneCos = errors->GreenZoneCos;
        inputs.PinkZoneCos = errors->PinkZoneCos;
        installation = {errors->MastTilt, errors->AxisElevationError, errors->AxisAzimuthError,
                        errors->DeclinationError};
    }
    // Has to be in place before any drawing starts, and lives until the function returns, so it
    // covers both branches below.
    RecordingMessageHook silence;
    ArcPlot plot(canvas);
    if (main.AxisForInputs())
        DrawErrorsPlot(plot, inputs, installation, main.ConeAngle);
    else
        plot.DrawGeoArc(inputs);
}
