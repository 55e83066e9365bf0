// The error-window options, through the window's headless entry points.
#include "app/error_window_options.h"

#include "error_window/faindeor.h"
#include "error_window/headless.h"
#include "platform/message_recorder.h"

#include <QString>

#include <charconv>

namespace {

// The option as a person would have written it, for the error text.
std::string StepOption(double step) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, step);
    return "--step=" + std::string(text, result.ptr);
}

// The step through the step box's rules. Its messages are caught here, so a
// refused step is told once, as the program's error, and not also as a box.
std::optional<OptionFailure> ApplyStep(TForm2& form, double step) {
    std::string refusal;
    {
        RecordingMessageHook messages;
        if (ApplySliderStep(form, step))
            return std::nullopt;
        refusal = messages.Messages().empty() ? std::string("the step was refused")
                                              : messages.Messages().back().text;
    }
    return OptionFailure{2, StepOption(step) + ": " + refusal};
}

} // namespace

std::optional<OptionFailure> ApplyErrorWindowOptions(TForm2& form, const ErrorWindowOptions& options) {
    if (!options.Any())
        return std::nullopt;
    OpenErrorWindow(form);
    if (options.step) {
        if (auto failure = ApplyStep(form, *options.step))
            return failure;
    }
    if (const auto& t = options.thresholds)
        ApplyThresholds(form, (*t)[0], (*t)[1]);
    if (const auto& e = options.errors)
        ApplyInstallationErrors(form, (*e)[0], (*e)[1], (*e)[2], (*e)[3]);
    if (const auto& r = options.reference)
        ApplyReferenceDeviations(form, (*r)[0], (*r)[1], (*r)[2]);
    if (options.plotFile && !SavePlot(form, QString::fromStdString(*options.plotFile)))
        return OptionFailure{1, "cannot write the plot to '" + *options.plotFile + "'"};
    return std::nullopt;
}
