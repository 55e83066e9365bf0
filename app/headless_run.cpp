// The headless modes through the program without a face.
#include "app/headless_run.h"

#include "app/designed_forms.h"
#include "app/program_output.h"
#include "app/setup_command_line.h"
#include "core/sessions/alignment_session.h"
#include "core/program.h"
#include "field_sheet/magnetic_data.h"
#include "field_sheet/sheet_source.h"

#include <QDate>

#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {

CalendarDate Today() {
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

// The options applied in the order the windows take them; the first
// refusal or failure ends the run.
std::optional<OptionFailure> Apply(Program& program, const Options& options, const CommandLineSetup* setup,
                                   const std::vector<std::string>& presetNotes, HeadlessPictures* plot) {
    std::vector<std::string> notes;
    const SourcedErrorWindowOptions errorWindow = StartErrorWindowOptions(options.errorWindow, setup);
    const auto failure = ApplySourcedOptions(errorWindow, [&](const ErrorWindowOptions& one) {
        auto refused = ApplyErrorWindowOptions(program.Errors(), one, program.Main().AxisForInputs(),
                                               [&program] { program.OpenErrorWindow(); }, &notes);
        if (!refused && one.plotFile && plot)
            refused = plot->SavePlot(*one.plotFile);
        return refused;
    });
    if (failure)
        return failure;
    if (setup) {
        const AlignmentGeometry geometry = errorWindow.options.Any() ? GeometryOfErrorWindow(program.Errors())
                                                                     : GeometryOf(program.Main());
        if (auto refusal = ApplySetupAlignment(program.Alignment(), setup->setup, geometry, program.Errors(),
                                               setup->fileName))
            return OptionFailure{2, *refusal};
    }
    // Deviations given are a round measured, the assistant's advice on them.
    // Its time is not known (a script's deviations were measured whenever),
    // which also keeps the reports and the sheet the same for the same
    // arguments.
    ApplyAlignmentOptions(program.Alignment(), options.alignment);
    if (options.errorWindow.reference)
        program.Alignment().MeasuredAgain(program.Errors(), "");
    // Whatever the command line asked for that was ignored or taken otherwise
    // than written, so that a typo is never silent.
    for (const std::string& note : presetNotes)
        std::cerr << "helvarin: " << note << '\n';
    for (const std::string& note : notes)
        std::cerr << "helvarin: " << note << '\n';
    if (const auto date = StartSheetDate(options.sheet.date, setup))
        program.SetDate(*date);
    program.SetLocalUtcOffset(SystemUtcOffsetMinutes(program.Date()));
    if (options.sheet.utcOffsetMinutes)
        program.ChooseUtcOffset(options.sheet.utcOffsetMinutes);
    return std::nullopt;
}

} // namespace

bool HeadlessRunDraws(const Options& options) {
    return options.errorWindow.plotFile || options.sheet.file;
}

int RunHeadless(const Options& options, const CommandLineSetup* setup, const std::vector<std::string>& commandLine,
                HeadlessPictures* pictures) {
    try {
        if (HeadlessRunDraws(options) && !pictures)
            throw std::logic_error("a picture was asked for where nothing can draw it");
        // The plot is drawn as the window draws it only where it is saved:
        // otherwise the program records it, and no font is needed.
        HeadlessPictures* plot = options.errorWindow.plotFile ? pictures : nullptr;
        const std::optional<Json> forms = Json::Parse(DesignedFormsJson());
        Program program(forms.value_or(Json()), MagneticDataDirectory(), Today(), plot ? &plot->Plot() : nullptr);
        const std::vector<std::string> presetNotes = program.StartSessions(commandLine);
        if (const auto failure = Apply(program, options, setup, presetNotes, plot))
            return Fail(*failure);
        if (options.sheet.file) {
            if (const auto failure = pictures->SaveSheet(program, *options.sheet.file))
                return Fail(*failure);
        }
        if (options.saveFile) {
            std::vector<std::string> saveNotes;
            const bool errorWindowOpened = StartErrorWindowOptions(options.errorWindow, setup).options.Any();
            if (const auto failure = SaveCommandLineSetup(
                    {program.Main(), errorWindowOpened ? &program.Errors() : nullptr, program.Date(),
                     setup ? &setup->setup : nullptr, &program.Alignment()},
                    setup, *options.saveFile, &saveNotes))
                return Fail(*failure);
            for (const std::string& note : saveNotes)
                std::cerr << "helvarin: " << note << '\n';
        }
        std::string report;
        if (options.mode == RunMode::JsonReport)
            report = program.Report().Dump();
        else if (options.mode == RunMode::TextReport)
            report = program.TextReport(options.errorWindow.Any(), options.sheet.Any());
        return FinishStandardOutput(report);
    } catch (const std::exception& error) {
        std::cerr << "helvarin: " << error.what() << '\n';
        return 1;
    }
}
