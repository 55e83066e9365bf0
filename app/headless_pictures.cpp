// The pictures of a run without a window.
#include "app/headless_pictures.h"

#include "base/text_catalogue.h"
#include "core/engines/arc_plot.h"
#include "core/program.h"
#include "field_sheet/sheet_page.h"
#include "platform/canvas.h"
#include "platform/file_output.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QString>

// Constructor and destructor are defined here because the header only declares TCanvas, and
// destroying the unique_ptr needs the complete type.
QtHeadlessPictures::QtHeadlessPictures() = default;
QtHeadlessPictures::~QtHeadlessPictures() = default;

// QGuiApplication keeps the reference to argc and the argv pointer, so both must outlive the
// object returned.
std::unique_ptr<QCoreApplication> QtHeadlessPictures::Application(int& argc, char** argv) {
    return std::make_unique<QGuiApplication>(argc, argv);
}

// Made when first asked for: text on it needs the application's fonts.
DrawingCanvas& QtHeadlessPictures::Plot() {
    // Later calls return the same canvas, so SavePlot writes whatever has been drawn on it so far.
    if (!plot_)
        plot_ = std::make_unique<TCanvas>(ArcPlot::Width, ArcPlot::Height);
    return *plot_;
}

std::optional<OptionFailure> QtHeadlessPictures::SavePlot(const std::string& fileName) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QString reason;
    // The picture is encoded in memory first, and the file is touched only once that has
    // succeeded. A canvas never asked for through Plot() is reported as an encoding failure; a
    // failed write fills in its own reason.
    if (!plot_ || !plot_->Image().save(&buffer, "PNG"))
        reason = QStringLiteral("the picture could not be encoded");
    else if (WriteWholeFile(QString::fromStdString(fileName), png, &reason))
        return std::nullopt;
    // The 1 is the exit code the run ends with.
    return OptionFailure{1, FillText(TrText("helvarin", "не удалось записать график в '%1': %2"),
                                     {fileName, reason.toStdString()})};
}

// Its texts with the assistant's rounds, the sun's part, the sky plot for
// the current errors.
std::optional<OptionFailure> QtHeadlessPictures::SaveSheet(const Program& program, const std::string& fileName) {
    const FieldSheet sheet = program.Sheet();
    const SheetTexts texts = program.SheetTextsOf(sheet);
    // A canvas of its own, so that drawing the sheet's plot leaves the one SavePlot writes
    // unchanged.
    TCanvas plot(ArcPlot::Width, ArcPlot::Height);
    program.DrawSheetPlot(plot);
    QString reason;
    // The creation time passed on is derived from the sheet's date. The sun's part goes by pointer
    // into `texts`, which must live until the call returns.
    if (WriteSheetPdf(QString::fromStdString(fileName), texts.sheet, plot.Image(), SheetCreationTime(sheet.date),
                      &reason, &texts.sun))
        return std::nullopt;
    return OptionFailure{1, FillText(TrText("helvarin", "не удалось записать лист установщика в '%1': %2"),
                                     {fileName, reason.toStdString()})};
}
