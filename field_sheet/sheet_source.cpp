// The field sheet's inputs from the windows.
#include "field_sheet/sheet_source.h"

#include "core/arc_plot.h"
#include "core/field_sheet_source.h"
#include "error_window/faindeor.h"
#include "field_sheet/magnetic_data.h"
#include "main_window/helvarin.h"
#include "platform/canvas.h"

std::array<std::string, 3> SatelliteNamesOf(const TForm1& main) {
    return SatelliteNamesOf(main.Session());
}

QImage SheetPlotOf(const TForm1& main, const TForm2* errors) {
    TCanvas canvas(ArcPlot::Width, ArcPlot::Height);
    DrawSheetPlot(canvas, main.Session(), errors ? &errors->Session() : nullptr);
    return canvas.Image();
}

FieldSheet SheetOf(TForm1& main, const CalendarDate& date) {
    return ComputeFieldSheet(FieldSheetInputOf(main.Session()), date, ProgramMagneticModel());
}
