// The sheet plot's caption.
#include "core/views/sheet_plot_caption.h"

#include "core/views/field_sheet_text.h"
#include "base/text_catalogue.h"

#include <vector>

namespace {

// An error with its sign, as the error search's fields take it.
std::string SignedError(double angle) {
    const std::string text = DecimalDegrees(angle);
    return angle > 0.0 && text != DecimalDegrees(0.0) ? "+" + text : text;
}

} // namespace

std::string SheetPlotCaption(const InstallationErrors& errors) {
    const std::pair<std::string, double> named[] = {
        {TrText("SheetPlot", "наклон мачты %1"), errors.MastTilt},
        {TrText("SheetPlot", "угол оси %1"), errors.AxisElevationError},
        {TrText("SheetPlot", "азимут оси %1"), errors.AxisAzimuthError},
        {TrText("SheetPlot", "склонение %1"), errors.DeclinationError},
    };
    std::string list;
    for (const auto& [text, angle] : named) {
        // An error that rounds to nothing is no error on the sheet.
        if (DecimalDegrees(angle) == DecimalDegrees(0.0))
            continue;
        list += (list.empty() ? "" : ", ") + FillText(text, {SignedError(angle)});
    }
    if (list.empty())
        return TrText("SheetPlot", "На графике установка без ошибок");
    return FillText(TrText("SheetPlot", "На графике ошибки установки: %1"), {list});
}
