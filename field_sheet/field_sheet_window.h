// The field sheet window ("Лист установщика"): every number the installer
// sets or checks on the roof, for the main window's current inputs, kept up
// to date while it is open; printed (Ctrl+P), saved as a one-page PDF, or
// copied as plain text. It shows the program's sheet (core/program.h: its
// numbers, its texts and its plot); it changes nothing but the sheet's date.
#pragma once

#include "core/program.h"

#include <QImage>
#include <QSize>
#include <QWidget>

#include <optional>

class QDateEdit;
class QLabel;
class QTableWidget;

class FieldSheetWindow : public QWidget {
    Q_OBJECT
public:
    // `program` outlives the window.
    explicit FieldSheetWindow(Program& program, QWidget* parent = nullptr);

    // Shows the window (raised if already open) with the current inputs.
    void Open();

    // The date of the magnetic field; today until the user picks another.
    void SetDate(const CalendarDate& date);
    CalendarDate Date() const;
    // The local time of the sun's moments, minutes ahead of UTC: the
    // system's time zone on the sheet's date unless one is given.
    void SetUtcOffset(std::optional<int> minutes);
    int UtcOffset() const;

    // The sheet as it stands, its texts and its plot.
    const FieldSheet& Sheet() const { return sheet_; }
    const FieldSheetText& Texts() const { return texts_.sheet; }
    const SunSheetText& SunTexts() const { return texts_.sun; }
    const QImage& Plot() const { return plot_; }

    // Recomputes everything from the program.
    void Refresh();
    // Refresh while the sheet is open: every change of the main window's
    // model and every drawing of the error window's plot call it.
    void RefreshIfOpen();

    // The three ways out. Print shows the printer dialog; SavePdf asks for a
    // file (SavePdfTo writes one without asking); Copy puts the plain text on
    // the clipboard.
    void Print();
    void SavePdf();
    bool SavePdfTo(const QString& fileName, QString* error = nullptr);
    void Copy();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void ShowTexts();
    void BuildSunControls(class QVBoxLayout* page);
    void ShowSunTexts();
    static void FillTable(QTableWidget* table, const SheetTable& content, bool splitHeadings);
    void FillRoundsTable(QTableWidget* table, const SheetTable& content);
    void FitToScreen();

    Program& program_;
    FieldSheet sheet_;
    SheetTexts texts_;
    QImage plot_;
    QSize fitted_; // the window's size as last fitted to the sheet and the screen

    class QScrollArea* scroll_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* lines_[3] = {};
    QDateEdit* date_ = nullptr;
    QTableWidget* mount_ = nullptr;
    QTableWidget* satellites_ = nullptr;
    QLabel* warnings_ = nullptr;
    QLabel* alignmentLines_ = nullptr;
    QTableWidget* alignmentRounds_ = nullptr;
    QLabel* plotView_ = nullptr;
    QLabel* sunTitle_ = nullptr;
    QLabel* sunLines_ = nullptr;
    QTableWidget* sunMoments_ = nullptr;
    QLabel* sunTransitsTitle_ = nullptr;
    QTableWidget* sunTransits_ = nullptr;
    QLabel* sunArc_ = nullptr;
};
