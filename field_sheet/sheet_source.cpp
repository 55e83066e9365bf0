// The field sheet's inputs from the windows.
#include "field_sheet/sheet_source.h"

#include "core/axis_fit.h"
#include "error_window/faindeor.h"
#include "field_sheet/magnetic_data.h"
#include "main_window/helvarin.h"
#include "platform/canvas.h"
#include "platform/message_recorder.h"

FieldSheetInput SheetInputOf(TForm1& main) {
    FieldSheetInput input;
    input.latitude = main.SiteLatitude;
    input.longitude = main.SiteLongitude;
    input.sitePos = main.SitePos;
    for (int i = 0; i < 3; ++i) {
        input.satLongitude[i] = main.SatLongitude[i];
        input.satPos[i] = main.SatPos[i];
        input.satDir[i] = main.SatDir[i];
    }
    input.axisDir = main.AxisDir;
    input.coneAngle = main.ConeAngle;
    input.axisFound = main.AxisForInputs();
    input.southernForm = main.SouthernForm();
    return input;
}

std::array<std::string, 3> SatelliteNamesOf(const TForm1& main) {
    return {main.SatelliteName(0).toStdString(), main.SatelliteName(1).toStdString(),
            main.SatelliteName(2).toStdString()};
}

QImage SheetPlotOf(const TForm1& main, const TForm2* errors) {
    PlotInputs inputs;
    inputs.SitePos = main.SitePos;
    inputs.AxisDir = main.AxisDir;
    inputs.SatLongitude = {main.SatLongitude[0], main.SatLongitude[1], main.SatLongitude[2]};
    InstallationErrors installation;
    if (errors) {
        inputs.GreenZoneCos = errors->GreenZoneCos;
        inputs.PinkZoneCos = errors->PinkZoneCos;
        installation = {errors->MastTilt, errors->AxisElevationError, errors->AxisAzimuthError,
                        errors->DeclinationError};
    }
    RecordingMessageHook silence;
    TCanvas canvas(ArcPlot::Width, ArcPlot::Height);
    ArcPlot plot(canvas);
    if (main.AxisForInputs())
        DrawErrorsPlot(plot, inputs, installation, main.ConeAngle);
    else
        plot.DrawGeoArc(inputs);
    return canvas.Image();
}

FieldSheet SheetOf(TForm1& main, const CalendarDate& date) {
    return ComputeFieldSheet(SheetInputOf(main), date, ProgramMagneticModel());
}
