// An opened setup and the error-window options on the windows.
#include "app/window_setup.h"

#include "app/error_window_options.h"
#include "app/program_windows.h"
#include "core/sessions/alignment_session.h"

std::optional<OptionFailure> ApplyErrorWindowOptions(TForm2& form, const SourcedErrorWindowOptions& options,
                                                     std::vector<std::string>* notes) {
    // The lambda hands over a plain ErrorWindowOptions, so overload resolution picks the other
    // ApplyErrorWindowOptions, not this function again.
    return ApplySourcedOptions(
        options, [&](const ErrorWindowOptions& one) { return ApplyErrorWindowOptions(form, one, notes); });
}

std::optional<OptionFailure> ApplySetupAlignment(ProgramWindows& windows, bool errorWindowOpened,
                                                 const CommandLineSetup& setup) {
    // With the error window opened, the geometry comes from the second form's session, otherwise
    // from the first form's.
    const AlignmentGeometry geometry = errorWindowOpened ? GeometryOfErrorWindow(windows.Form2().Session())
                                                         : GeometryOf(windows.Form1().Session());
    // The five-argument overload does the work. Its refusal text becomes an OptionFailure with
    // exit code 2, and no refusal means success.
    if (auto refusal = ApplySetupAlignment(windows.Alignment(), setup.setup, geometry, windows.Form2().Session(),
                                           setup.fileName))
        return OptionFailure{2, *refusal};
    return std::nullopt;
}
