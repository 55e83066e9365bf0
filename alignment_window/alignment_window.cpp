// The alignment assistant's window.
#include "alignment_window/alignment_window.h"

#include "alignment_window/loss_chart_view.h"
#include "core/sessions/alignment_session.h"
#include "core/views/alignment_view.h"
#include "core/sessions/error_session.h"
#include "core/sessions/main_session.h"
#include "platform/input_mark.h"
#include "platform/legible_text.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// Builds the widgets once and from then on carries texts between them and the program. A field's
// event sends its text through Set, Answer shows whether it was taken, and Refresh fetches the
// session's texts and spreads them over the settings, the advice and the table. ShowSettings,
// ShowAdvice and ShowRounds read the snapshot in texts_, so Refresh fills it before calling them.
// FitHeight comes last, since the heights depend on the wrapped texts just set. BuildControls has
// to run before any of this: the widgets are used without a null check.
QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QString Text(const Json& text) {
    return QString::fromStdString(text.AsString());
}

// The size is in pixels, not points, so it does not follow the screen's font scaling. The style
// hint lets Qt pick another sans serif where the named family is not installed.
QFont WindowFont(int pixels, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text = QString()) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// A paragraph of the session's words: wrapped, selectable for copying.
QLabel* MakeParagraph(QWidget* parent, const char* name) {
    QLabel* label = MakeLabel(parent, name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// A long column heading on two lines, so that its numbers set the column's
// width: after its colon, or at the blank nearest its middle.
QString TwoLineHeading(QString heading) {
    // Every colon followed by a blank becomes a break, whatever the heading's length, so a heading
    // with two of them takes three lines.
    if (heading.contains(QStringLiteral(": ")))
        return heading.replace(QStringLiteral(": "), QStringLiteral(":\n"));
    // Up to 14 characters stay on one line.
    if (heading.size() <= 14)
        return heading;
    int best = -1;
    // Keeps the blank with the smallest distance to the middle; on a tie the earlier one stays,
    // since the comparison is strict. "Worst loss dB now" has 17 characters and its middle at 8:
    // the blanks at 5, 10 and 13 lie 3, 2 and 5 away, so the break falls at 10, after "loss".
    for (int i = 0; i < heading.size(); ++i)
        if (heading[i] == QLatin1Char(' ') &&
            (best < 0 || std::abs(i - heading.size() / 2) < std::abs(best - heading.size() / 2)))
            best = i;
    // A long heading without a blank leaves best at -1 and stays on one line.
    if (best >= 0)
        heading[best] = QLatin1Char('\n');
    return heading;
}

// The rounds a table shows before it scrolls.
constexpr int VisibleRounds = 6;
// The floor for a table with no rounds or few, in pixels; FitRounds applies it.
constexpr int MinimumTableHeight = 90;
// The starting width and also the least width FitHeight leaves the window.
constexpr int WindowWidth = 900;
constexpr int FieldWidth = 80;

} // namespace

// Qt::Window makes this a window of its own even when it has a parent. The constructor fills in no
// session texts: the first Refresh, from Open or showEvent, does that.
AlignmentWindow::AlignmentWindow(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Window), program_(program) {
    setObjectName(QStringLiteral("Alignment"));
    setWindowTitle(tr("Юстировка"));
    setFont(WindowFont(12));
    BuildControls();
    KeepColouredTextsLegible(*this);
    // Just the width is settled here; the height follows from the texts in FitHeight.
    resize(WindowWidth, height());
}

// The edit starts as the window's child; when BuildSettings puts it in the grid, the group box
// becomes its parent and so its owner.
QLineEdit* AlignmentWindow::AddEdit(const char* name, const QString& accessibleName) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAccessibleName(accessibleName);
    edit->setFixedWidth(FieldWidth);
    return edit;
}

void AlignmentWindow::BuildControls() {
    auto* page = new QVBoxLayout(this);
    page->addWidget(BuildSettings());
    // Placed right under the settings it speaks of. Answer sets its text and hides it when there
    // is no refusal; a plain Refresh leaves it as it is.
    refusal_ = MakeParagraph(this, "AlignmentRefusal");
    refusal_->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    page->addWidget(refusal_);
    dishLine_ = MakeParagraph(this, "AlignmentDishLine");
    page->addWidget(dishLine_);
    howToMeasure_ = MakeParagraph(this, "AlignmentHowToMeasure");
    page->addWidget(howToMeasure_);
    auto* adviceRow = new QHBoxLayout;
    // The stretch of 1 gives the advice the width that the chart beside it does not need.
    adviceRow->addWidget(BuildAdvice(), 1);
    chart_ = new LossChartView(this);
    adviceRow->addWidget(chart_, 0, Qt::AlignTop);
    page->addLayout(adviceRow);

    rounds_ = new QTableWidget(this);
    rounds_->setTabKeyNavigation(false); // Tab goes on to the buttons, not from cell to cell
    rounds_->setObjectName(QStringLiteral("AlignmentRounds"));
    rounds_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets several neighbouring cells be selected for reading or copying, so a selection can span
    // rounds; SelectedFittedRound then goes by the current row.
    rounds_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    rounds_->verticalHeader()->hide();
    // The numbers' columns as wide as their texts; the actions take the rest
    // of the width, wrapped, one per line.
    rounds_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rounds_->setWordWrap(true);
    rounds_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    rounds_->horizontalHeader()->setStretchLastSection(true);
    page->addWidget(rounds_);

    auto* buttons = new QHBoxLayout;
    // Made without a caption, because its wording comes from the session and ShowSettings sets it
    // at each refresh.
    measuredAgain_ = new QPushButton(this);
    measuredAgain_->setObjectName(QStringLiteral("AlignmentMeasuredAgain"));
    measuredAgain_->setFont(WindowFont(14, true));
    measuredAgain_->setMinimumHeight(34);
    measuredAgain_->setDefault(true);
    measuredAgain_->setToolTip(tr("Новый круг из отклонений и наклона мачты окна «Поиск ошибок»"));
    newInstallation_ = new QPushButton(tr("Новая установка"), this);
    newInstallation_->setObjectName(QStringLiteral("AlignmentNewInstallation"));
    newInstallation_->setToolTip(tr("Забыть все круги; настройки остаются"));
    showOnPlot_ = new QPushButton(tr("Ошибки круга на графике"), this);
    showOnPlot_->setObjectName(QStringLiteral("AlignmentShowOnPlot"));
    showOnPlot_->setToolTip(tr("Окно «Поиск ошибок» моделирует ошибки, найденные в выбранном круге"));
    auto* close = new QPushButton(tr("Закрыть"), this);
    close->setObjectName(QStringLiteral("AlignmentClose"));
    buttons->addWidget(measuredAgain_);
    buttons->addWidget(newInstallation_);
    buttons->addWidget(showOnPlot_);
    buttons->addStretch();
    buttons->addWidget(close);
    page->addLayout(buttons);
    connect(measuredAgain_, &QPushButton::clicked, this, &AlignmentWindow::MeasuredAgainClick);
    connect(newInstallation_, &QPushButton::clicked, this, &AlignmentWindow::NewInstallationClick);
    connect(showOnPlot_, &QPushButton::clicked, this, &AlignmentWindow::ShowOnPlotClick);
    // Follows the user's selection. FitRounds repeats the same test, because a refresh can change
    // the rounds without a selection signal.
    connect(rounds_, &QTableWidget::itemSelectionChanged, this,
            [this] { showOnPlot_->setEnabled(SelectedFittedRound() != nullptr); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // A plain QWidget does not close on Escape as a QDialog does, hence the shortcut. Closing
    // hides the window, as no delete-on-close attribute is set here, so Open can show the same
    // object again.
    auto* closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
}

// The dish, the tolerance, the bolts' rates, the arc and the mast: each field
// goes to the session when it is left or Enter is pressed in it.
QWidget* AlignmentWindow::BuildSettings() {
    auto* box = new QGroupBox(tr("Антенна, допуск и регулировки"), this);
    box->setObjectName(QStringLiteral("AlignmentSettings"));
    auto* grid = new QGridLayout(box);
    // Each caption and field pair takes two grid columns: pair 2 lands in columns 4 and 5. Three
    // pairs make six columns, the span the two paragraphs below the fields use.
    const auto place = [&](int row, int pair, const char* name, const QString& caption, QWidget* field) {
        grid->addWidget(MakeLabel(box, name, caption), row, 2 * pair, Qt::AlignRight);
        grid->addWidget(field, row, 2 * pair + 1);
    };

    dish_ = AddEdit("AlignmentDish", tr("Диаметр зеркала, м"));
    band_ = new QComboBox(this);
    band_->setObjectName(QStringLiteral("AlignmentBand"));
    band_->setEditable(true);
    band_->setInsertPolicy(QComboBox::NoInsert); // a typed band is no new row of the list
    band_->addItems({QStringLiteral("C"), QStringLiteral("Ku"), QStringLiteral("Ka")});
    band_->setFixedWidth(FieldWidth);
    band_->setAccessibleName(tr("Диапазон: C, Ku, Ka или частота, ГГц"));
    loss_ = AddEdit("AlignmentLoss", tr("Допустимые потери, дБ"));
    place(0, 0, "AlignmentDishLabel", tr("Диаметр зеркала, м"), dish_);
    place(0, 1, "AlignmentBandLabel", tr("Диапазон (C, Ku, Ka или ГГц)"), band_);
    place(0, 2, "AlignmentLossLabel", tr("Допустимые потери, дБ"), loss_);

    // The order elevation, azimuth, declination is shared by ShowSettings, which fills the fields
    // by index, and RatesEdited, which sends them by position. A reordering here has to be made in
    // the session's array too.
    rates_[0] = AddEdit("AlignmentRateElevation", tr("Градусов на оборот винта угла места оси"));
    rates_[1] = AddEdit("AlignmentRateAzimuth", tr("Градусов на оборот винта азимута оси"));
    rates_[2] = AddEdit("AlignmentRateDeclination", tr("Градусов на оборот винта наклонения"));
    place(1, 0, "AlignmentRateElevationLabel", tr("Градусов на оборот: угол места оси"), rates_[0]);
    place(1, 1, "AlignmentRateAzimuthLabel", tr("азимут оси"), rates_[1]);
    place(1, 2, "AlignmentRateDeclinationLabel", tr("наклонение"), rates_[2]);

    // West is index 0 and east index 1, in the session's array as well as in ArcEdited.
    arc_[0] = AddEdit("AlignmentArcWest", tr("Западный конец дуги, долгота"));
    arc_[1] = AddEdit("AlignmentArcEast", tr("Восточный конец дуги, долгота"));
    mastTilt_ = AddEdit("AlignmentMastTilt", tr("Наклон мачты по уровню, градусы"));
    place(2, 0, "AlignmentArcWestLabel", tr("Дуга: западный конец, долгота"), arc_[0]);
    place(2, 1, "AlignmentArcEastLabel", tr("восточный конец"), arc_[1]);
    place(2, 2, "AlignmentMastTiltLabel", tr("Наклон мачты по уровню, °"), mastTilt_);
    auto* hint = MakeParagraph(box, "AlignmentSettingsHint");
    hint->setText(
        tr("Пусто: обороты не известны, дуга между реперными спутниками. Наклон мачты тот же, что в "
           "окне «Поиск ошибок»."));
    grid->addWidget(hint, 3, 0, 1, 6);
    // Which way the level's reading counts as positive at this site.
    mastTiltSign_ = MakeParagraph(box, "AlignmentMastTiltSign");
    grid->addWidget(mastTiltSign_, 4, 0, 1, 6);
    grid->setColumnStretch(0, 1);

    // editingFinished comes on Enter and again when focus leaves. The modified flag, set by typing
    // and cleared by setText, tells a real edit from a field merely tabbed through or filled by
    // ShowSettings.
    const auto onLeave = [this](QLineEdit* edit, void (AlignmentWindow::*handler)()) {
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, handler] {
            if (edit->isModified())
                (this->*handler)();
            // Cleared by hand because ShowSettings skips a focused or refused field, so no setText
            // would clear it. Without this, Enter followed by leaving the field would send the
            // same text twice.
            edit->setModified(false);
        });
    };
    onLeave(dish_, &AlignmentWindow::DishEdited);
    onLeave(loss_, &AlignmentWindow::LossEdited);
    for (QLineEdit* rate : rates_)
        onLeave(rate, &AlignmentWindow::RatesEdited);
    for (QLineEdit* end : arc_)
        onLeave(end, &AlignmentWindow::ArcEdited);
    onLeave(mastTilt_, &AlignmentWindow::MastTiltEdited);
    // Picking a row of the list sets the text without marking the line edit as modified, so
    // onLeave alone would miss it; the line edit's own connection below covers typed bands.
    connect(band_, &QComboBox::activated, this, &AlignmentWindow::BandEdited);
    onLeave(band_->lineEdit(), &AlignmentWindow::BandEdited);
    return box;
}

// The advice in large type: the headline, then one action per line.
QWidget* AlignmentWindow::BuildAdvice() {
    auto* box = new QGroupBox(tr("Совет"), this);
    box->setObjectName(QStringLiteral("AlignmentAdviceBox"));
    auto* column = new QVBoxLayout(box);
    headline_ = MakeParagraph(box, "AlignmentHeadline");
    headline_->setFont(WindowFont(16, true));
    actions_ = MakeParagraph(box, "AlignmentActions");
    actions_->setFont(WindowFont(20, true));
    actions_->setStyleSheet(QStringLiteral("color: #1d4f7a;"));
    notes_ = MakeParagraph(box, "AlignmentNotes");
    // Looks like the refusal line but lives differently: ShowAdvice rewrites it from the session
    // at every refresh, while a refusal stays until the next Answer.
    warnings_ = MakeParagraph(box, "AlignmentWarnings");
    warnings_->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    column->addWidget(headline_);
    column->addWidget(actions_);
    column->addWidget(notes_);
    column->addWidget(warnings_);
    return box;
}

// If the window is already visible, show() sends no show event, so the Refresh here is what
// updates it. If it is hidden, the texts and the height are in place before it appears, and
// showEvent refreshes once more.
void AlignmentWindow::Open() {
    Refresh();
    show();
    raise();
    activateWindow();
}

// Covers showings that do not pass through Open, such as a direct show().
void AlignmentWindow::showEvent(QShowEvent* event) {
    Refresh();
    QWidget::showEvent(event);
}

// A hidden window skips the work; showEvent brings it up to date when it appears.
void AlignmentWindow::RefreshIfOpen() {
    if (isVisible())
        Refresh();
}

void AlignmentWindow::Refresh() {
    texts_ = program_.AlignmentTextsJson();
    ShowSettings();
    ShowAdvice();
    ShowRounds();
    FitHeight();
}

// The wrapped paragraphs take the lines they need at the window's width: the
// window grows or shrinks to them, never cutting the advice off.
void AlignmentWindow::FitHeight() {
    // A window the user widened to 1100 keeps that width; one narrowed to 700 goes back to 900.
    const int width = std::max(this->width(), WindowWidth);
    // Gives the table its current width first, because FitRounds measures wrapped rows. FitRounds
    // then changes the table's fixed height, so the layout is activated again before its total
    // height is asked for.
    layout()->activate();
    FitRounds();
    layout()->activate();
    // totalHeightForWidth gives -1 when nothing in the layout depends on width; the minimum height
    // wins then.
    resize(width, std::max(layout()->totalHeightForWidth(width), layout()->totalMinimumSize().height()));
}

// The fields show the texts the session took, except a field still marked
// with a refusal: it keeps what the user typed until it is put right.
void AlignmentWindow::ShowSettings() {
    const Json& settings = texts_["settings"];
    // A focused field is skipped as well, so that a refresh coming while the user types does not
    // replace a half-typed value. An equal text is not set again, which leaves the cursor and
    // selection alone.
    const auto show = [](QLineEdit* edit, const Json& text) {
        if (!IsMarkedInvalid(*edit) && !edit->hasFocus() && edit->text() != Text(text)) {
            edit->setText(Text(text));
            edit->setCursorPosition(0); // a long number shows its start
        }
    };
    show(dish_, settings["dish"]);
    show(band_->lineEdit(), settings["band"]);
    show(loss_, settings["loss"]);
    // Indexed without a size check: the session has to supply at least three rates, and two arc
    // ends below.
    for (int i = 0; i < 3; ++i)
        show(rates_[i], settings["rates"].AsArray()[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 2; ++i)
        show(arc_[i], settings["arc"].AsArray()[static_cast<std::size_t>(i)]);
    // Taken from the error window's own edit instead of texts_, since both windows show one value;
    // a change made there appears here at the next refresh. The Json wrapper is there to fit
    // show's parameter.
    show(mastTilt_, Json(program_.Errors().Edit1.Text()));
    // A new round can be asked for just while the main session reports an axis for its inputs.
    measuredAgain_->setEnabled(program_.Main().AxisForInputs());
    measuredAgain_->setText(Text(texts_["measuredAgain"]));
    dishLine_->setText(Text(texts_["dish"]));
    howToMeasure_->setText(Text(texts_["howToMeasure"]));
    mastTiltSign_->setText(Text(texts_["mastTiltSign"]));
    // Hidden when empty, so the paragraph takes no room in the grid.
    mastTiltSign_->setVisible(!mastTiltSign_->text().isEmpty());
}

void AlignmentWindow::ShowAdvice() {
    headline_->setText(Text(texts_["headline"]));
    QStringList actions;
    const Json::Array& list = texts_["actions"].AsArray();
    // Numbered from 1, so the second action "x" reads "2. x". The action's text is inserted last,
    // so a "%1" inside it stays as written.
    for (std::size_t i = 0; i < list.size(); ++i)
        actions << QStringLiteral("%1. %2").arg(i + 1).arg(Text(list[i]["text"]));
    actions_->setText(actions.join('\n'));
    // An empty paragraph is hidden so that the column closes up; the notes and the warnings below
    // do the same. The headline stays in place even when empty.
    actions_->setVisible(!actions.isEmpty());
    QStringList notes;
    for (const Json& note : texts_["notes"].AsArray())
        notes << Text(note);
    notes_->setText(notes.join('\n'));
    notes_->setVisible(!notes.isEmpty());
    QStringList warnings;
    for (const Json& warning : texts_["warnings"].AsArray())
        warnings << Text(warning);
    warnings_->setText(warnings.join('\n'));
    warnings_->setVisible(!warnings.isEmpty());
}

// The rounds, the last one in view; a round's actions one per line.
void AlignmentWindow::ShowRounds() {
    const Json& table = texts_["rounds"];
    const Json::Array& columns = table["columns"].AsArray();
    const Json::Array& rows = table["rows"].AsArray();
    // The counts come first because the table takes an item only for a cell that exists. Shrinking
    // them drops the surplus rows and their items after the rounds were forgotten.
    rounds_->setColumnCount(static_cast<int>(columns.size()));
    rounds_->setRowCount(static_cast<int>(rows.size()));
    QStringList headings;
    for (const Json& column : columns)
        headings << TwoLineHeading(Text(column));
    rounds_->setHorizontalHeaderLabels(headings);
    for (int r = 0; r < rounds_->rowCount(); ++r) {
        const Json::Array& cells = rows[static_cast<std::size_t>(r)].AsArray();
        // A row shorter than the headings leaves its last cells without new items; cells beyond
        // the headings are ignored.
        for (int c = 0; c < rounds_->columnCount() && c < static_cast<int>(cells.size()); ++c) {
            QString cell = Text(cells[static_cast<std::size_t>(c)]);
            // This is what puts actions on separate lines: "a; b" becomes two lines. It applies to
            // each column, not just the last.
            cell.replace(QStringLiteral("; "), QStringLiteral("\n"));
            auto* item = new QTableWidgetItem(cell);
            // The first and last columns are aligned left, the numbers between them right.
            item->setTextAlignment(
                (c == 0 || c + 1 == rounds_->columnCount() ? Qt::AlignLeft : Qt::AlignRight) |
                Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one it replaces. The selection
            // is kept by cell position, so it outlasts this refill.
            rounds_->setItem(r, c, item);
        }
    }
    chart_->SetChart(LossChartOf(texts_["chart"]));
}

// The rows as high as their wrapped actions at the table's width, and the
// table as high as its last rounds.
void AlignmentWindow::FitRounds() {
    // Wrapping is measured at the present column widths, so FitHeight activates the layout before
    // calling this.
    rounds_->resizeRowsToContents();
    int height = 2 * rounds_->frameWidth() + rounds_->horizontalHeader()->sizeHint().height();
    // With 9 rounds the sum starts at row 3 and takes rows 3 to 8; with 4 it starts at row 0 and
    // takes them all.
    for (int r = std::max(0, rounds_->rowCount() - VisibleRounds); r < rounds_->rowCount(); ++r)
        height += rounds_->rowHeight(r);
    rounds_->setFixedHeight(std::max(height, MinimumTableHeight));
    // Each refresh brings the newest round back into view, even if the user had scrolled up.
    if (rounds_->rowCount() > 0)
        rounds_->scrollToItem(rounds_->item(rounds_->rowCount() - 1, 0));
    // Tested again here because the rounds may have changed under an unchanged selection.
    showOnPlot_->setEnabled(SelectedFittedRound() != nullptr);
}

// Table rows and session rounds share their index. The pointer is for immediate use: a change of
// the session's rounds may leave it dangling.
const AlignmentSessionRound* AlignmentWindow::SelectedFittedRound() const {
    const int row = rounds_->currentRow();
    const auto& rounds = std::as_const(program_).Alignment().Rounds();
    // The table is a snapshot, so the row is checked against the session's present rounds. A
    // current row can remain after the selection is cleared, hence the last test.
    if (row < 0 || row >= static_cast<int>(rounds.size()) || rounds_->selectedItems().isEmpty())
        return nullptr;
    const AlignmentSessionRound& round = rounds[static_cast<std::size_t>(row)];
    return round.assessed.fitted ? &round : nullptr;
}

void AlignmentWindow::ShowOnPlotClick() {
    if (SelectedFittedRound())
        Answer({}, program_.ShowRoundOnPlot(static_cast<std::size_t>(rounds_->currentRow())));
}

// --- the user's events -----------------------------------------------------------------

void AlignmentWindow::Answer(std::initializer_list<QLineEdit*> fields, const std::string& refusal) {
    // Marking comes before Refresh because ShowSettings reads the mark: a refused field keeps its
    // typed text, an accepted one is cleared of its mark and may take the session's text. An empty
    // refusal means the answer was yes.
    for (QLineEdit* field : fields)
        MarkInvalidInput(*field, !refusal.empty(), Text(refusal));
    refusal_->setText(Text(refusal));
    refusal_->setVisible(!refusal.empty());
    Refresh();
    // Sent after the window shows the new state, and not at all for a refusal.
    if (refusal.empty())
        emit SessionChanged();
}

std::string AlignmentWindow::Set(AlignmentSetting setting, std::initializer_list<const QLineEdit*> fields) {
    // The texts go in the order of the fields, which is how the program tells them apart. The
    // result is the refusal, empty when the setting was taken.
    std::vector<std::string> texts;
    for (const QLineEdit* field : fields)
        texts.push_back(field->text().toStdString());
    return program_.SetAlignmentSetting(setting, texts);
}

void AlignmentWindow::DishEdited() {
    Answer({dish_}, Set(AlignmentSetting::Dish, {dish_}));
}

// Serves both a pick from the list and a typed frequency, as either ends up in the line edit.
void AlignmentWindow::BandEdited() {
    Answer({band_->lineEdit()}, Set(AlignmentSetting::Band, {band_->lineEdit()}));
}

void AlignmentWindow::LossEdited() {
    Answer({loss_}, Set(AlignmentSetting::TargetLoss, {loss_}));
}

// The three rates go together even when one was edited, and a refusal marks all three.
void AlignmentWindow::RatesEdited() {
    Answer({rates_[0], rates_[1], rates_[2]}, Set(AlignmentSetting::Rates, {rates_[0], rates_[1], rates_[2]}));
}

void AlignmentWindow::ArcEdited() {
    Answer({arc_[0], arc_[1]}, Set(AlignmentSetting::Arc, {arc_[0], arc_[1]}));
}

// Sent as an alignment setting, yet shown again from the error window's edit in ShowSettings.
void AlignmentWindow::MastTiltEdited() {
    Answer({mastTilt_}, Set(AlignmentSetting::MastTilt, {mastTilt_}));
}

// The round is measured against the error window's copy of the geometry: the
// program opens it (and so brings it up to the main window) first.
void AlignmentWindow::MeasuredAgainClick() {
    Answer({}, program_.AlignmentMeasuredAgain(""));
}

void AlignmentWindow::NewInstallationClick() {
    // Gives no refusal to pass on; the empty Answer clears an earlier refusal line, refreshes the
    // window and emits SessionChanged.
    program_.AlignmentNewInstallation();
    Answer({}, {});
}
