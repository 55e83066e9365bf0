// The error window driven from a script.
#include "error_window/headless.h"

#include "error_window/faindeor.h"
#include "platform/file_output.h"

#include <QBuffer>

// Hands scripted values to the overloads that take a session, then shows that session in the
// widgets. Overloads given the callback can open the window through it; their result is returned
// unchanged.
void OpenErrorWindow(TForm2& form) {
    // A visible window is left alone, as Open would take the main window's geometry again.
    if (!form.isVisible() && form.Session().MainWindow())
        form.Open();
}

bool ApplyInstallationErrors(TForm2& form, double mastTilt, double elevation, double azimuth,
                             double declination) {
    const bool taken = ApplyInstallationErrors(form.Session(), mastTilt, elevation, azimuth, declination,
                                               [&form] { OpenErrorWindow(form); });
    // Runs even when taken is false, so the widgets match whatever the session now holds.
    form.ShowSession();
    return taken;
}

bool ApplyReferenceDeviations(TForm2& form, double left, double centre, double right) {
    const bool taken =
        ApplyReferenceDeviations(form.Session(), left, centre, right, [&form] { OpenErrorWindow(form); });
    form.ShowSession();
    return taken;
}

bool ApplySliderStep(TForm2& form, double step) {
    // Passes no callback, so a closed window stays closed.
    const bool taken = ApplySliderStep(form.Session(), step);
    form.ShowSession();
    return taken;
}

bool ApplyThresholds(TForm2& form, double green, double pink) {
    const bool taken = ApplyThresholds(form.Session(), green, pink, [&form] { OpenErrorWindow(form); });
    form.ShowSession();
    return taken;
}

bool SavePlot(const TForm2& form, const QString& fileName, QString* error) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Encoding goes to memory first, so a failure here leaves the file untouched.
    if (!form.PlotImage().save(&buffer, "PNG")) {
        if (error)
            *error = QStringLiteral("the picture could not be encoded");
        return false;
    }
    return WriteWholeFile(fileName, png, error);
}
