// The field sheet's inputs from the sessions.
#include "field_sheet/sheet_source.h"

#include "core/arc_plot.h"
#include "core/field_sheet_source.h"
#include "field_sheet/magnetic_data.h"
#include "platform/canvas.h"

#include <QDateTime>
#include <QTimeZone>

QImage SheetPlotOf(const MainSession& main, const ErrorSession* errors) {
    TCanvas canvas(ArcPlot::Width, ArcPlot::Height);
    DrawSheetPlot(canvas, main, errors);
    return canvas.Image();
}

int SystemUtcOffsetMinutes(const CalendarDate& date) {
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QDateTime noon(QDate(date.year, date.month, date.day), QTime(12, 0), zone);
    return zone.offsetFromUtc(noon) / 60;
}

FieldSheet SheetOf(MainSession& main, const CalendarDate& date, int utcOffsetMinutes, const Dish& dish) {
    return ComputeFieldSheet(FieldSheetInputOf(main), date, ProgramMagneticModel(), utcOffsetMinutes, dish);
}
