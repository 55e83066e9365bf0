// The error-window options, through the window's headless entry points.
#include "app/error_window_options.h"

#include "error_window/faindeor.h"
#include "error_window/headless.h"
#include "main_window/helvarin.h"
#include "platform/message_recorder.h"
#include "platform/text_catalogue.h"

#include <QString>

#include <charconv>
#include <cstddef>

namespace {

// A number as a person would have written it on the command line.
std::string OptionNumber(double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// The option as given, rebuilt from its numbers: "--errors=0,0,5,0".
template <std::size_t N> std::string OptionText(const char* name, const std::array<double, N>& values) {
    std::string text = std::string("--") + name + "=";
    for (std::size_t i = 0; i < N; ++i)
        text += (i ? "," : "") + OptionNumber(values[i]);
    return text;
}

void Note(std::vector<std::string>* notes, std::string note) {
    if (notes)
        notes->push_back(std::move(note));
}

// Runs `apply` with the window's messages caught: the last one is the refusal.
template <class Apply> std::string Refusal(Apply apply) {
    RecordingMessageHook messages;
    if (apply())
        return {};
    return messages.Messages().empty() ? std::string("refused") : messages.Messages().back().text;
}

std::optional<OptionFailure> ApplyStep(TForm2& form, double step, std::vector<std::string>* notes) {
    const std::string option = OptionText<1>("step", {step});
    if (std::string refusal = Refusal([&] { return ApplySliderStep(form, step); }); !refusal.empty())
        return OptionFailure{2, option + ": " + refusal};
    if (form.SliderStep != step)
        Note(notes, FillText(TrText("helvarin", "%1: принят как %2, наименьший шаг"), {option, OptionNumber(form.SliderStep)}));
    return std::nullopt;
}

std::optional<OptionFailure> ApplyThresholdPair(TForm2& form, const std::array<double, 2>& thresholds,
                                                std::vector<std::string>* notes) {
    const std::string option = OptionText("thresholds", thresholds);
    RecordingMessageHook messages;
    const bool asGiven = ApplyThresholds(form, thresholds[0], thresholds[1]);
    if (!messages.Messages().empty())
        return OptionFailure{2, option + ": " + messages.Messages().back().text};
    if (!asGiven) {
        const ZoneThresholds taken = TakenThresholds(form.Session());
        Note(notes, FillText(TrText("helvarin", "%1: принят как %2"),
                           {option, OptionNumber(taken.green) + "," + OptionNumber(taken.pink)}));
    }
    return std::nullopt;
}

// Every value must lie within the reach of the up-downs at the current step.
template <std::size_t N>
std::optional<OptionFailure> CheckReach(const TForm2& form, const char* name, const std::array<double, N>& values) {
    const double reach = UpDownReach(form.Session());
    for (double value : values) {
        if (!WithinUpDownReach(form.Session(), value))
            return OptionFailure{
                2, FillText(TrText("helvarin", "%1: %2 лежит за пределами хода движков, +-%3 градуса при шаге %4"),
                          {OptionText(name, values), OptionNumber(value), OptionNumber(reach),
                           OptionNumber(form.SliderStep)})};
    }
    return std::nullopt;
}

} // namespace

std::optional<OptionFailure> ApplyErrorWindowOptions(TForm2& form, const ErrorWindowOptions& options,
                                                     std::vector<std::string>* notes) {
    if (!options.Any())
        return std::nullopt;
    // Its button is disabled then: the window would show an unrelated axis.
    if (form.MainWindow() && !form.MainWindow()->AxisForInputs())
        return OptionFailure{2, TrText("helvarin", "окно поиска ошибок не открыть: спутники не дают оси подвеса "
                                                   "(два из них на одной долготе?)")};
    OpenErrorWindow(form);
    if (options.step) {
        if (auto failure = ApplyStep(form, *options.step, notes))
            return failure;
    }
    if (options.thresholds) {
        if (auto failure = ApplyThresholdPair(form, *options.thresholds, notes))
            return failure;
    }
    if (const auto& e = options.errors) {
        if (auto failure = CheckReach(form, "errors", *e))
            return failure;
        ApplyInstallationErrors(form, (*e)[0], (*e)[1], (*e)[2], (*e)[3]);
    }
    if (const auto& r = options.reference) {
        if (auto failure = CheckReach(form, "reference", *r))
            return failure;
        ApplyReferenceDeviations(form, (*r)[0], (*r)[1], (*r)[2]);
    }
    if (options.plotFile) {
        QString reason;
        if (!SavePlot(form, QString::fromStdString(*options.plotFile), &reason))
            return OptionFailure{1, FillText(TrText("helvarin", "не удалось записать график в '%1': %2"),
                                           {*options.plotFile, reason.toStdString()})};
    }
    return std::nullopt;
}
