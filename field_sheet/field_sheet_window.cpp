// The field sheet window.
#include "field_sheet/field_sheet_window.h"

#include "base/message_hook.h"
#include "core/engines/arc_plot.h"
#include "core/startup/program_options.h"
#include "field_sheet/sheet_page.h"
#include "field_sheet/sheet_source.h"
#include "platform/canvas.h"
#include "platform/legible_text.h"

#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Decodes as UTF-8, the encoding fromStdString assumes, so the program's texts must reach this
// window in it.
QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The lower bound for the plot's width in ShowTexts(); std::clamp needs it to be no larger than
// plot_.width().
constexpr int MinimumPlotWidth = 360;
constexpr int RoundsActionsMinimumWidth = 240;

// The size is in pixels, not points. The style hint picks another sans-serif face where DejaVu
// Sans is not installed.
QFont SheetFont(int pixels, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A table that shows all its rows and columns, sized to them, read-only.
QTableWidget* MakeTable(QWidget* parent, const char* name) {
    // Both scroll bars are switched off, so a table shows all its cells only after
    // FixSizeToCells() has run on it; every fill must end there.
    auto* table = new QTableWidget(parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table->verticalHeader()->hide();
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setWordWrap(false);
    // Tab goes on to the next control, not from cell to cell.
    table->setTabKeyNavigation(false);
    return table;
}

// The table as large as its rows (fitted to their cells) and its columns as
// they stand: no scroll bar.
void FixSizeToCells(QTableWidget* table) {
    // Row heights come first because they are summed below. The frame counts twice, once per edge,
    // and the hidden vertical header adds nothing: columns of 100, 80 and 80 in a frame of 1 give
    // a width of 262.
    table->resizeRowsToContents();
    int width = 2 * table->frameWidth();
    for (int c = 0; c < table->columnCount(); ++c)
        width += table->columnWidth(c);
    int height = 2 * table->frameWidth() + table->horizontalHeader()->height();
    for (int r = 0; r < table->rowCount(); ++r)
        height += table->rowHeight(r);
    table->setFixedSize(width, height);
}

void FitTableToContents(QTableWidget* table) {
    table->resizeColumnsToContents();
    FixSizeToCells(table);
}

} // namespace

// BuildControls() must come first, since the steps after it work on the widgets it creates.
// SetDate() then ends in Refresh(), so the sheet, its texts and its plot exist before the window
// is first shown.
FieldSheetWindow::FieldSheetWindow(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Window), program_(program) {
    setObjectName(QStringLiteral("FieldSheet"));
    setWindowTitle(tr("Лист установщика"));
    setFont(SheetFont(12));
    BuildControls();
    KeepColouredTextsLegible(*this);
    SetDate(program_.Date());
}

void FieldSheetWindow::BuildControls() {
    // The sheet scrolls inside the window, so that the window fits a small
    // screen (or a large scale); the buttons stay below it, always in view.
    auto* window = new QVBoxLayout(this);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("SheetScroll"));
    // The content follows the viewport's width, so the word-wrapped labels break again when the
    // window is resized.
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus); // its controls take the focus, and it scrolls to them
    auto* content = new QWidget(scroll_);
    content->setObjectName(QStringLiteral("SheetContent"));
    auto* page = new QVBoxLayout(content);
    page->setContentsMargins(0, 0, 0, 0);
    scroll_->setWidget(content);
    window->addWidget(scroll_, 1);
    // The widgets start with the window as parent, but adding them to a layout under `page` moves
    // them into the scrolled content. Only what goes straight into `window` stays outside the
    // scrolling.
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("SheetTitle"));
    title_->setFont(SheetFont(18, true));
    page->addWidget(title_);

    auto* dateRow = new QHBoxLayout;
    auto* dateLabel = new QLabel(tr("Дата для магнитного поля:"), this);
    dateLabel->setObjectName(QStringLiteral("SheetDateLabel"));
    date_ = new QDateEdit(this);
    date_->setObjectName(QStringLiteral("SheetDate"));
    date_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    date_->setCalendarPopup(true);
    date_->setDateRange(QDate(EarliestDate.year, EarliestDate.month, EarliestDate.day),
                        QDate(LatestDate.year, LatestDate.month, LatestDate.day));
    dateRow->addWidget(dateLabel);
    dateRow->addWidget(date_);
    dateRow->addStretch();
    // Connected only after the range is set: narrowing the range can move the edit's date, and a
    // Refresh() at this point would reach labels and tables that do not exist yet.
    connect(date_, &QDateEdit::dateChanged, this, [this] { Refresh(); });

    auto* top = new QHBoxLayout;
    auto* facts = new QVBoxLayout;
    for (int i = 0; i < 3; ++i) {
        lines_[i] = new QLabel(this);
        lines_[i]->setObjectName(QStringLiteral("SheetLine%1").arg(i + 1));
        lines_[i]->setWordWrap(true);
        lines_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        facts->addWidget(lines_[i]);
        // The date row sits directly under the first line, above the other two.
        if (i == 0)
            facts->addLayout(dateRow);
    }
    mount_ = MakeTable(this, "SheetMount");
    facts->addWidget(mount_);
    facts->addStretch();
    top->addLayout(facts, 1);
    plotView_ = new QLabel(this);
    plotView_->setObjectName(QStringLiteral("SheetPlot"));
    top->addWidget(plotView_, 0, Qt::AlignTop);
    page->addLayout(top);

    satellites_ = MakeTable(this, "SheetSatellites");
    page->addWidget(satellites_);
    warnings_ = new QLabel(this);
    warnings_->setObjectName(QStringLiteral("SheetWarnings"));
    warnings_->setWordWrap(true);
    warnings_->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    page->addWidget(warnings_);
    // The order of the calls that add to `page` is the order on the sheet, so the sun's part has
    // to be built here, between the warnings and the alignment rounds.
    BuildSunControls(page);
    // The alignment assistant's rounds, once there are any.
    alignmentLines_ = new QLabel(this);
    alignmentLines_->setObjectName(QStringLiteral("SheetAlignment"));
    alignmentLines_->setWordWrap(true);
    alignmentLines_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    page->addWidget(alignmentLines_);
    alignmentRounds_ = MakeTable(this, "SheetAlignmentRounds");
    page->addWidget(alignmentRounds_);

    auto* buttons = new QHBoxLayout;
    auto* print = new QPushButton(tr("Печать…"), this);
    print->setObjectName(QStringLiteral("SheetPrint"));
    print->setToolTip(QKeySequence(QKeySequence::Print).toString(QKeySequence::NativeText));
    auto* pdf = new QPushButton(tr("Сохранить PDF…"), this);
    pdf->setObjectName(QStringLiteral("SheetSavePdf"));
    auto* copy = new QPushButton(tr("Копировать"), this);
    copy->setObjectName(QStringLiteral("SheetCopy"));
    auto* close = new QPushButton(tr("Закрыть"), this);
    close->setObjectName(QStringLiteral("SheetClose"));
    buttons->addWidget(print);
    buttons->addWidget(pdf);
    buttons->addWidget(copy);
    buttons->addStretch();
    buttons->addWidget(close);
    window->addLayout(buttons);
    connect(print, &QPushButton::clicked, this, &FieldSheetWindow::Print);
    connect(pdf, &QPushButton::clicked, this, &FieldSheetWindow::SavePdf);
    connect(copy, &QPushButton::clicked, this, &FieldSheetWindow::Copy);
    // No delete-on-close attribute is set here, so closing only hides the window, and Open() can
    // show the same object again.
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* printKey = new QShortcut(QKeySequence::Print, this);
    connect(printKey, &QShortcut::activated, this, &FieldSheetWindow::Print);
    auto* closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
}

// The sun's part below the satellites: its title, what its times mean, the
// day's moments, the passages through the beam, the days along the arc.
void FieldSheetWindow::BuildSunControls(QVBoxLayout* page) {
    // Each call appends its label to the end of the page, so the calls below are interleaved with
    // the tables in reading order.
    const auto label = [this, page](const char* name, bool wrap) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setWordWrap(wrap);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        page->addWidget(l);
        return l;
    };
    sunTitle_ = label("SheetSunTitle", false);
    sunTitle_->setFont(SheetFont(15, true));
    sunLines_ = label("SheetSunLines", true);
    sunMoments_ = MakeTable(this, "SheetSunMoments");
    page->addWidget(sunMoments_);
    sunTransitsTitle_ = label("SheetSunTransitsTitle", true);
    sunTransits_ = MakeTable(this, "SheetSunTransits");
    page->addWidget(sunTransits_);
    sunArc_ = label("SheetSunArc", true);
}

// A hidden window refreshes here and again in showEvent(). For one already open, show() sends no
// event, so this Refresh() is the one that updates it, and raise() and activateWindow() bring it
// to the front.
void FieldSheetWindow::Open() {
    Refresh();
    show();
    raise();
    activateWindow();
}

void FieldSheetWindow::SetDate(const CalendarDate& date) {
    date_->setDate(QDate(date.year, date.month, date.day)); // refreshes through dateChanged
    // The edit emits dateChanged only when its date really changes, so this call fills the sheet
    // when the edit already holds the date. After a real change the refresh simply runs twice on
    // the same inputs.
    Refresh();
}

// The choice is kept in the program, not in the window, so Refresh() can go on passing the
// system's offset without this window having to remember which one applies.
void FieldSheetWindow::SetUtcOffset(std::optional<int> minutes) {
    program_.ChooseUtcOffset(minutes);
    Refresh();
}

int FieldSheetWindow::UtcOffset() const {
    return program_.UtcOffset();
}

CalendarDate FieldSheetWindow::Date() const {
    const QDate date = date_->date();
    return {date.year(), date.month(), date.day()};
}

// Inputs go into the program first, then the sheet is taken, then its texts, then the plot.
// ShowTexts() comes last because it scales plot_. Print(), SavePdfTo() and Copy() reuse these
// stored results, so they give out what the last refresh produced.
void FieldSheetWindow::Refresh() {
    // The date picked here is the program's; the sun's moments are told in
    // this system's time zone on it unless another was chosen.
    program_.SetDate(Date());
    // Asked for the sheet's date rather than today's: a zone with summer time may be 60 minutes
    // ahead of UTC in January and 120 in July.
    program_.SetLocalUtcOffset(SystemUtcOffsetMinutes(Date()));
    sheet_ = program_.Sheet();
    texts_ = program_.SheetTextsOf(sheet_);
    TCanvas canvas(ArcPlot::Width, ArcPlot::Height);
    program_.DrawSheetPlot(canvas);
    plot_ = canvas.Image();
    ShowTexts();
}

// Skipping a hidden window loses nothing, because showEvent() refreshes it before it appears.
void FieldSheetWindow::RefreshIfOpen() {
    if (isVisible())
        Refresh();
}

void FieldSheetWindow::ShowTexts() {
    title_->setText(Text(texts_.sheet.title));
    // Labels without a matching line are emptied, so no text from an earlier sheet stays behind;
    // lines beyond the third are not shown.
    for (int i = 0; i < 3; ++i)
        lines_[i]->setText(i < static_cast<int>(texts_.sheet.lines.size()) ? Text(texts_.sheet.lines[i]) : QString());
    FillTable(mount_, texts_.sheet.mount, false);
    // This table and the mount's must be filled before the rounds table and the plot, which take
    // their room from the widths set here.
    FillTable(satellites_, texts_.sheet.satellites, true);
    QStringList warnings;
    for (const std::string& warning : texts_.sheet.warnings)
        warnings << Text(warning);
    warnings_->setText(warnings.join('\n'));
    // Hidden when there is nothing to say, so the empty label takes no room in the layout.
    warnings_->setVisible(!warnings.isEmpty());
    ShowSunTexts();
    QStringList alignment;
    for (const std::string& line : texts_.sheet.alignmentLines)
        alignment << Text(line);
    alignmentLines_->setText(alignment.join('\n'));
    alignmentLines_->setVisible(!alignment.isEmpty());
    FillRoundsTable(alignmentRounds_, texts_.sheet.alignmentRounds);
    alignmentRounds_->setVisible(!texts_.sheet.alignmentRounds.rows.empty());
    // The plot beside the mount's facts, no wider than the satellite table
    // leaves it (the printed page has it at full size).
    const int room = satellites_->width() - mount_->width() - scroll_->widget()->layout()->spacing();
    // With satellites 900 wide, the mount table 400 and a spacing of 6, the room is 494, and a
    // plot 700 wide is scaled to 494. A room of 200 would give 360, and a room of 1000 leaves the
    // plot at 700, never enlarged.
    const int width = std::clamp(room, MinimumPlotWidth, plot_.width());
    // Scaled from the full-size plot_ each time, not from the pixmap shown before, so repeated
    // refreshes do not blur it.
    plotView_->setPixmap(QPixmap::fromImage(plot_.scaledToWidth(width, Qt::SmoothTransformation)));
    // Last, because it measures the content after every text, table and the plot have taken their
    // sizes.
    FitToScreen();
}

// The window as large as the whole sheet where the screen has room for it,
// and no larger than the screen's free area where it has not (the sheet then
// scrolls); kept on the screen.
void FieldSheetWindow::FitToScreen() {
    QWidget* content = scroll_->widget();
    content->adjustSize();
    const QSize sheet = content->sizeHint();
    // The window's hint includes the scroll area's, so the difference is what surrounds it: hints
    // of 322 by 260 and 300 by 200 leave 22 by 60.
    const QSize chrome = sizeHint() - scroll_->sizeHint(); // margins, spacing and the buttons' row
    const QScreen* shown = screen();
    if (!shown) {
        resize(sheet + chrome);
        return;
    }
    const QRect free = shown->availableGeometry();
    // The window manager's frame (a guess until the window has one).
    const QSize frame = isVisible() && frameGeometry().size() != size() ? frameGeometry().size() - size()
                                                                         : QSize(8, 32);
    const QSize room = free.size() - frame;
    const int bar = scroll_->verticalScrollBar()->sizeHint().width();
    QSize wanted = sheet + chrome;
    // Height is tested first because the vertical bar widens the window, and that wider size is
    // what the width test must see. For a wanted 1000 by 1100, a room of 1900 by 1000 and a bar of
    // 14, the result is 1014 by 1000 after the bound below.
    if (wanted.height() > room.height())
        wanted.rwidth() += bar; // the sheet scrolls: its bar takes a column
    if (wanted.width() > room.width())
        wanted.rheight() += scroll_->horizontalScrollBar()->sizeHint().height();
    // A sheet of the same size leaves the window as the user made it.
    const QSize fitted = wanted.boundedTo(room);
    // A hidden window is fitted again even at an unchanged size, so Open() brings a closed window
    // back to its fitted size and onto the screen.
    if (fitted == fitted_ && isVisible())
        return;
    fitted_ = fitted;
    resize(fitted);
    // The whole window on the screen, its title bar first.
    QRect placed = frameGeometry();
    placed.setSize(size() + frame);
    // Right and bottom are pulled in before left and top, so the top left corner wins if both
    // cannot fit. On a free area from 0 to 1919, a frame 800 wide at 1500 ends at 2299; its right
    // edge moves to 1919 and its left to 1120.
    placed.moveRight(std::min(placed.right(), free.right()));
    placed.moveBottom(std::min(placed.bottom(), free.bottom()));
    placed.moveLeft(std::max(placed.left(), free.left()));
    placed.moveTop(std::max(placed.top(), free.top()));
    // move() places the frame's corner, not the client area's, hence the comparison with
    // frameGeometry().
    if (placed.topLeft() != frameGeometry().topLeft())
        move(placed.topLeft());
}

void FieldSheetWindow::ShowSunTexts() {
    sunTitle_->setText(Text(texts_.sun.title));
    QStringList lines;
    for (const std::string& line : texts_.sun.lines)
        lines << Text(line);
    sunLines_->setText(lines.join('\n'));
    FillTable(sunMoments_, texts_.sun.moments, true);
    sunTransitsTitle_->setText(Text(texts_.sun.transitsTitle));
    FillTable(sunTransits_, texts_.sun.transits, false);
    QStringList arc;
    for (const std::string& line : texts_.sun.arcLines)
        arc << Text(line);
    sunArc_->setText(arc.join('\n'));
}

// The satellites' headings take two lines: the position, then the catalogue's
// name.
void FieldSheetWindow::FillTable(QTableWidget* table, const SheetTable& content, bool splitHeadings) {
    // The counts are set before any item, since an item can only be placed in a cell that exists;
    // lowering a count drops the surplus cells of an earlier fill.
    table->setColumnCount(static_cast<int>(content.columns.size()));
    table->setRowCount(static_cast<int>(content.rows.size()));
    QStringList headings;
    for (const std::string& column : content.columns) {
        QString heading = Text(column);
        // A heading "A: B" becomes "A" above "B", which keeps the column narrow; every ": " in the
        // heading is replaced.
        if (splitHeadings)
            heading.replace(QStringLiteral(": "), QStringLiteral("\n"));
        headings << heading;
    }
    table->setHorizontalHeaderLabels(headings);
    for (int r = 0; r < table->rowCount(); ++r) {
        const auto& row = content.rows[static_cast<std::size_t>(r)];
        // Stops at the shorter of the row and the headings, so cells without a column are left
        // out.
        for (int c = 0; c < table->columnCount() && c < static_cast<int>(row.size()); ++c) {
            auto* item = new QTableWidgetItem(Text(row[static_cast<std::size_t>(c)]));
            // The first column names the row and keeps the window's own type; the values after it
            // are large, bold and right-aligned.
            if (c > 0) {
                item->setFont(SheetFont(14, true));
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            // The table takes ownership of the item and deletes the one it replaces, so refilling
            // on every refresh does not leak.
            table->setItem(r, c, item);
        }
    }
    // Measured after the fonts are set, because the bold values need wider columns and taller rows
    // than plain text.
    FitTableToContents(table);
}

// The rounds in the window's own type, the actions wrapped in a column no
// wider than the satellite table leaves them.
void FieldSheetWindow::FillRoundsTable(QTableWidget* table, const SheetTable& content) {
    // Turns back on the wrapping that MakeTable() switched off; without it a narrowed last column
    // would cut its text instead of growing the row.
    table->setWordWrap(true);
    table->setColumnCount(static_cast<int>(content.columns.size()));
    table->setRowCount(static_cast<int>(content.rows.size()));
    QStringList headings;
    for (const std::string& column : content.columns)
        headings << Text(column);
    table->setHorizontalHeaderLabels(headings);
    for (int r = 0; r < table->rowCount(); ++r) {
        const auto& row = content.rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < table->columnCount() && c < static_cast<int>(row.size()); ++c)
            table->setItem(r, c, new QTableWidgetItem(Text(row[static_cast<std::size_t>(c)])));
    }
    // Gives every column its natural width; the last one's then serves as the upper limit below,
    // so short actions do not stretch the column.
    table->resizeColumnsToContents();
    const int last = table->columnCount() - 1;
    if (last >= 0) {
        int others = 0;
        for (int c = 0; c < last; ++c)
            others += table->columnWidth(c);
        // With satellites 900 wide, other columns of 380 in total and a frame of 1, 518 is left:
        // actions needing 700 are wrapped into 518, while actions needing 300 keep 300.
        table->setColumnWidth(last, std::clamp(satellites_->width() - others - 2 * table->frameWidth(),
                                               RoundsActionsMinimumWidth, table->columnWidth(last)));
    }
    // Row heights depend on where the wrapped text breaks, so this must follow the last column's
    // final width.
    FixSizeToCells(table);
}

// Catches up with the changes RefreshIfOpen() passed over while the window was hidden.
void FieldSheetWindow::showEvent(QShowEvent* event) {
    Refresh();
    QWidget::showEvent(event);
}

void FieldSheetWindow::Print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(Text(texts_.sheet.title));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Печать листа установщика"));
    // Cancelling the dialog is not an error, so it ends without a message.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Hands over the full-size plot_, not the pixmap scaled down for the window.
    if (!PrintSheetPage(printer, texts_.sheet, plot_, &texts_.sun))
        ShowMessageBox(tr("Лист не удалось напечатать.").toStdString(), ApplicationTitle(),
                       MessageIcon::Error);
}

void FieldSheetWindow::SavePdf() {
    const QString fileName = QFileDialog::getSaveFileName(this, tr("Сохранить лист установщика"),
                                                          tr("лист-установщика.pdf"), tr("PDF (*.pdf)"));
    // An empty name means the user cancelled the dialog.
    if (fileName.isEmpty())
        return;
    QString error;
    // Both values go into one arg() call, so a file name that itself contains "%2" is not filled
    // in with the error text.
    if (!SavePdfTo(fileName, &error))
        ShowMessageBox(tr("Не удалось записать %1: %2").arg(fileName, error).toStdString(), ApplicationTitle(),
                       MessageIcon::Error);
}

bool FieldSheetWindow::SavePdfTo(const QString& fileName, QString* error) {
    // The creation time follows the sheet's date, not the clock: midnight UTC of that day unless
    // SOURCE_DATE_EPOCH holds a valid number. Saving the same sheet twice therefore stamps the
    // same time.
    return WriteSheetPdf(fileName, texts_.sheet, plot_, SheetCreationTime(Date()), error, &texts_.sun);
}

void FieldSheetWindow::Copy() {
    // Uses the plain text made by the last Refresh(), so the copy agrees with the sheet on the
    // screen.
    QGuiApplication::clipboard()->setText(Text(texts_.plain));
}
