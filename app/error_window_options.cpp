// The error-window options on the desktop's windows.
#include "app/error_window_options.h"

#include "core/sessions/main_session.h"
#include "error_window/faindeor.h"
#include "error_window/headless.h"
#include "base/text_catalogue.h"

#include <QString>

// Runs the core's option rules on the form's session, brings the form up to date and saves the
// plot last, so a run that fails earlier writes no plot.
std::optional<OptionFailure> ApplyErrorWindowOptions(TForm2& form, const ErrorWindowOptions& options,
                                                     std::vector<std::string>* notes) {
    const MainSession* main = form.Session().MainWindow();
    // Without a main session the axis counts as present.
    const bool mainHasAxis = !main || main->AxisForInputs();
    auto failure = ApplyErrorWindowOptions(form.Session(), options, mainHasAxis, [&form] { OpenErrorWindow(form); },
                                           notes);
    // Comes before the failure check, so the form also shows the session after a failed option.
    form.ShowSession();
    if (failure)
        return failure;
    if (options.plotFile) {
        QString reason;
        if (!SavePlot(form, QString::fromStdString(*options.plotFile), &reason))
            return OptionFailure{1, FillText(TrText("helvarin", "не удалось записать график в '%1': %2"),
                                             {*options.plotFile, reason.toStdString()})};
    }
    return std::nullopt;
}
