// The printed sheet's plot says which installation errors it is drawn with.
#include "core/views/sheet_plot_caption.h"

#include "base/number_text.h"
#include "geometry/vector.h"

#include <gtest/gtest.h>

TEST(SheetPlotCaption, NamesTheErrorsThePlotShowsOrSaysThereAreNone) {
    const char separator = DecimalSeparator();
    SetDecimalSeparator(',');
    const double d = RadiansPerDegree;
    struct Case {
        InstallationErrors errors;
        const char* caption;
    } cases[] = {
        {{}, "На графике установка без ошибок"},
        // Below the sheet's hundredth of a degree an error is none.
        {{0.001 * d, 0.0, -0.004 * d, 0.0}, "На графике установка без ошибок"},
        {{0.5 * d, 0.0, 0.0, 0.0}, "На графике ошибки установки: наклон мачты +0,50°"},
        {{0.0, -1.25 * d, 0.3 * d, -0.2 * d},
         "На графике ошибки установки: угол оси -1,25°, азимут оси +0,30°, склонение -0,20°"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SheetPlotCaption(c.errors), c.caption);
    SetDecimalSeparator(separator);
}
