// The field sheet's inputs from the sessions.
#include "field_sheet/sheet_source.h"

#include "core/arc_plot.h"
#include "core/field_sheet_source.h"
#include "field_sheet/magnetic_data.h"
#include "platform/canvas.h"

// Turns the sessions into the sheet's two parts: the plot, drawn on a canvas of ArcPlot's size,
// and the values, computed for a date with the shared magnetic model.
QImage SheetPlotOf(const MainSession& main, const ErrorSession* errors) {
    TCanvas canvas(ArcPlot::Width, ArcPlot::Height);
    DrawSheetPlot(canvas, main, errors);
    return canvas.Image();
}

FieldSheet SheetOf(MainSession& main, const CalendarDate& date) {
    return ComputeFieldSheet(FieldSheetInputOf(main), date, ProgramMagneticModel());
}
