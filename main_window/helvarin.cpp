// The main window: its widgets, how they show the session's controls, and how
// the user's events reach the session's handlers. The model, the rules and
// the results are the session's (core/sessions/main_session.cpp).
#include "main_window/helvarin.h"

#include "base/message_hook.h"
#include "core/startup/command_line.h"
#include "core/sessions/site_paste.h"
#include "main_window/author_mail.h"
#include "main_window/control_text.h"
#include "main_window/satellite_list.h"
#include "main_window/window_picture.h"
#include "platform/command_line.h"
#include "platform/control_events.h"
#include "platform/input_mark.h"
#include "platform/mail.h"
#include "platform/up_down.h"
#include "ui_helvarin.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTextBlock>

#include <cstdlib>

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// A satellite edit whose text its longitude does not use (empty, a number
// still being typed or beyond the longitudes, pasted text that no key release
// has replaced yet) says so; the longitude in force stays.
void MarkSatelliteEdit(QLineEdit& edit, const std::string& mark) {
    MarkInvalidInput(edit, !mark.empty(), QString::fromStdString(mark));
}

std::vector<std::string> MemoLines(const QPlainTextEdit& memo) {
    std::vector<std::string> lines;
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next())
        lines.push_back(block.text().toStdString());
    return lines;
}

// The command line as the windows read it, through ParamStr.
std::vector<std::string> CommandLine() {
    std::vector<std::string> parameters;
    for (int i = 0; i <= ParamCount(); ++i)
        parameters.push_back(ParamStr(i));
    return parameters;
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), session_(std::make_unique<MainSession>()), events_(*session_),
      ui_(std::make_unique<Ui::TForm1>()) {
    // The controls as the form describes them, and the session given their
    // designed texts and settings.
    ui_->setupUi(this);
    // The alignment assistant's button is named as its window is.
    ui_->ButtonAlignment->setText(QCoreApplication::translate("AlignmentWindow", "Юстировка"));
    ui_->ButtonAlignment->setToolTip(QCoreApplication::translate(
        "AlignmentWindow", "Какой винт повернуть, куда и на сколько, по отклонениям на реперных спутниках (Ctrl+J)"));
    ApplyDesignedLook();
    ReadDesignedControls();
    ConnectHandlers();
    session_->OnRecalculated([this] { emit Recalculated(); });
    // The designed start: the site, the default satellites and the first
    // solve, the lists and the presets of the command line.
    ui_->testlabel->setFont(ui_->ComboBox1->font());
    session_->Start(ListTextWidth());
    commandLineNotes_ = ApplyCommandLine(*session_, CommandLine());
    // The lower Earth fades into the window.
    ShowPicture();
    ShowSession();
    for (QComboBox* combo : {ui_->ComboBox1, ui_->ComboBox2, ui_->ComboBox3})
        WidenDropDownToRows(*combo);
}

TForm1::~TForm1() {
    // An edit that has the focus loses it while the widgets are taken apart,
    // after the session: its leaving must not reach the session then.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->disconnect(this);
}

// The form's designed texts and settings, in the language in use, into the
// session's controls. The up-downs show the session's models from now on.
void TForm1::ReadDesignedControls() {
    for (const auto& [name, label] : session_->Labels()) {
        if (const auto* widget = findChild<QLabel*>(Text(name))) {
            label->text = widget->text().toStdString();
            label->visible = !widget->isHidden();
        }
    }
    for (const auto& [name, edit] : session_->Edits()) {
        if (const auto* widget = findChild<QLineEdit*>(Text(name)))
            edit->SetText(widget->text().toStdString());
    }
    for (const auto& [name, memo] : session_->Memos()) {
        if (const auto* widget = findChild<QPlainTextEdit*>(Text(name)))
            memo->lines = MemoLines(*widget);
    }
    for (const auto& [name, model] : session_->UpDowns()) {
        auto* widget = findChild<TUpDown*>(Text(name));
        if (!widget)
            continue;
        // The form's dynamic properties hold the designed range and position.
        model->SetMin(widget->property("Min").toInt());
        model->SetMax(widget->property("Max").toInt());
        model->SetPosition(widget->property("Position").toInt());
        widget->UseModel(model);
        const QString edit = widget->property("Associate").toString();
        // The site up-downs' edits: their keys and wheel, and the mark.
        if (!edit.isEmpty())
            widget->SetAssociate(findChild<QLineEdit*>(edit));
    }
    for (QComboBox* combo : {ui_->ComboBox1, ui_->ComboBox2, ui_->ComboBox3}) {
        combo->clear();
        for (int i = 0; i < 176; ++i)
            combo->addItem(QString());
    }
}

// --- the session shown -------------------------------------------------------

template <class Event> void TForm1::Send(Event event) {
    event(events_);
    ShowSession();
}

void TForm1::ShowSession() {
    for (const auto& [name, state] : session_->Labels()) {
        auto* label = findChild<QLabel*>(Text(name));
        if (!label)
            continue;
        SetLabelText(*label, Text(state->text));
        if (label->isHidden() == state->visible)
            label->setVisible(state->visible);
    }
    for (const auto& [name, state] : session_->Edits()) {
        auto* edit = findChild<QLineEdit*>(Text(name));
        if (!edit || edit->text() == Text(state->Text()))
            continue;
        const QSignalBlocker quiet(edit);
        edit->setText(Text(state->Text()));
    }
    for (const auto& [name, state] : session_->Memos()) {
        auto* memo = findChild<QPlainTextEdit*>(Text(name));
        if (!memo)
            continue;
        for (int i = 0; i < static_cast<int>(state->lines.size()); ++i)
            SetMemoLine(*memo, i, Text(state->lines[static_cast<std::size_t>(i)]));
    }
    for (const auto& [name, state] : session_->Combos()) {
        auto* combo = findChild<QComboBox*>(Text(name));
        if (!combo)
            continue;
        const QSignalBlocker quiet(combo);
        bool moved = false;
        for (int i = 0; i < combo->count() && i < static_cast<int>(state->items.size()); ++i) {
            const QString item = Text(state->items[static_cast<std::size_t>(i)]);
            if (combo->itemText(i) != item)
                combo->setItemText(i, item);
        }
        if (combo->currentIndex() != state->current) {
            combo->setCurrentIndex(state->current);
            moved = true;
        }
        if (combo->currentText() != Text(state->text))
            combo->setEditText(Text(state->text));
        // A row wider than the field shows its start, as a list field does.
        if (moved && combo->lineEdit())
            combo->lineEdit()->setCursorPosition(0);
    }
    for (TUpDown* upDown : findChildren<TUpDown*>())
        upDown->UpdateMark();
    QLineEdit* satelliteEdits[3] = {ui_->Edit1, ui_->Edit2, ui_->Edit3};
    for (int k = 0; k < 3; ++k)
        MarkSatelliteEdit(*satelliteEdits[k], session_->SatelliteEditMark(k));
    EnableButtons();
}

// --- satellites --------------------------------------------------------------

void TForm1::UpDown1Click() {
    Send([](MainWindowEvents& e) { e.SatelliteStepped(Side::Left); });
}
void TForm1::UpDown2Click() {
    Send([](MainWindowEvents& e) { e.SatelliteStepped(Side::Centre); });
}
void TForm1::UpDown3Click() {
    Send([](MainWindowEvents& e) { e.SatelliteStepped(Side::Right); });
}

// --- site ----------------------------------------------------------------------

void TForm1::UpDownBreadthPlaceMouseUp() {
    Send([](MainWindowEvents& e) { e.EndSiteStep(SiteAngle::Latitude); });
}

void TForm1::EditBreadthPlace() {
    session_->EditBreadthPlace();
    ShowSession();
}

void TForm1::UpDownLongitudePlaceMouseUp() {
    Send([](MainWindowEvents& e) { e.EndSiteStep(SiteAngle::Longitude); });
}

void TForm1::EditLongitudePlace() {
    session_->EditLongitudePlace();
    ShowSession();
}

void TForm1::PasteSite(const QString& text, bool finished) {
    const PastedSite site = ReadPastedSite(text.toStdString());
    if (!site.refusal.empty() && !finished) {
        ShowPasteOutcome({});
        return;
    }
    ShowPasteOutcome(PlacePastedSite(*session_, site));
    ShowSession();
}

void TForm1::ShowPasteOutcome(const SitePasteOutcome& outcome) {
    const bool refused = !outcome.taken && !outcome.text.empty();
    MarkInvalidInput(*ui_->EditPasteSite, refused, Text(outcome.text));
    ui_->LabelPasteSiteNote->setText(Text(outcome.text));
}

// --- the rest ----------------------------------------------------------------------

TextWidth TForm1::ListTextWidth() const {
    return [this](const std::string& text) { return LabelTextWidth(*ui_->testlabel, Text(text)); };
}

QStringList TForm1::CommandLineNotes() const {
    QStringList notes;
    for (const std::string& note : commandLineNotes_)
        notes << Text(note);
    return notes;
}

// Without a mail program the user is told so and given the address to copy.
void TForm1::Button1Click() {
    OpenMailto(AuthorMailUrl(), [] {
        ShowMessageBox(QCoreApplication::translate("TForm1", "Почтовая программа не открылась. Напишите автору "
                                                             "по адресу %1 (его можно выделить и скопировать).")
                           .arg(AuthorAddress())
                           .toStdString(),
                       ApplicationTitle(), MessageIcon::Information);
    });
}

void TForm1::Button2Click() {
    if (openErrorWindow_ && session_->AxisForInputs())
        openErrorWindow_();
}

void TForm1::SetErrorWindowOpener(std::function<void()> open) {
    openErrorWindow_ = std::move(open);
    EnableButtons();
}

void TForm1::SetFieldSheetOpener(std::function<void()> open) {
    openFieldSheet_ = std::move(open);
    EnableButtons();
}

void TForm1::ButtonFieldSheetClick() {
    if (openFieldSheet_)
        openFieldSheet_();
}

void TForm1::SetAlignmentOpener(std::function<void()> open) {
    openAlignment_ = std::move(open);
    EnableButtons();
}

void TForm1::ButtonAlignmentClick() {
    if (openAlignment_)
        openAlignment_();
}

void TForm1::EnableButtons() {
    ui_->Button2->setEnabled(openErrorWindow_ && session_->AxisForInputs());
    ui_->ButtonFieldSheet->setEnabled(static_cast<bool>(openFieldSheet_));
    ui_->ButtonAlignment->setEnabled(static_cast<bool>(openAlignment_));
}

// --- the user's events ---------------------------------------------------------------

void TForm1::ConnectHandlers() {
    // The satellite groups: a step of the up-down (arrows, the keys in the
    // edit, the wheel), a key release in the edit, a pick or an edit of the
    // list; the edit's text goes to the session as it is typed.
    const struct {
        Side side;
        TUpDown* upDown;
        QLineEdit* edit;
        QComboBox* combo;
    } groups[] = {
        {Side::Left, ui_->UpDown1, ui_->Edit1, ui_->ComboBox1},
        {Side::Centre, ui_->UpDown2, ui_->Edit2, ui_->ComboBox2},
        {Side::Right, ui_->UpDown3, ui_->Edit3, ui_->ComboBox3},
    };
    for (const auto& g : groups) {
        const Side side = g.side;
        g.upDown->SetKeyEdit(g.edit);
        const auto send = [this](auto event) { return [this, event] { Send(event); }; };
        connect(g.upDown, &TUpDown::clicked, this,
                send([side](MainWindowEvents& e) { e.SatelliteStepped(side); }));
        connect(g.edit, &QLineEdit::textChanged, this, [this, side](const QString& text) {
            events_.EditSatellite(side, text.toStdString());
            ShowSession();
        });
        connect(WatchKeyUp(g.edit), &EditKeyUp::keyUp, this,
                send([side](MainWindowEvents& e) { e.SatelliteKeyUp(side); }));
        connect(WatchComboChange(g.combo), &ComboChange::changed, this,
                send([side, combo = g.combo](MainWindowEvents& e) {
                    e.ChangeSatelliteList(side, combo->currentIndex(), combo->currentText().toStdString());
                }));
        // Leaving an edit or a list (or Enter in the edit) puts back what is
        // computed; Enter in a list takes the first satellite its text finds.
        const auto leave = send([side](MainWindowEvents& e) { e.LeaveSatellite(side); });
        connect(g.edit, &QLineEdit::editingFinished, this, leave);
        connect(g.combo->lineEdit(), &QLineEdit::editingFinished, this, leave);
        connect(g.combo->lineEdit(), &QLineEdit::returnPressed, this,
                send([side](MainWindowEvents& e) { e.TakeFoundSatellite(side); }));
    }
    // The site: every change of an edit's text is the session's OnChange;
    // a step of an up-down has written its edit in the session already, and
    // the mouse's release over it runs the group's handler.
    const struct {
        QLineEdit* edit;
        SiteAngle angle;
        AnglePart part;
    } siteEdits[] = {
        {ui_->EditBreadthPlaceGradus, SiteAngle::Latitude, AnglePart::Degrees},
        {ui_->EditBreadthPlaceMinut, SiteAngle::Latitude, AnglePart::Minutes},
        {ui_->EditLongitudePlaceGradus, SiteAngle::Longitude, AnglePart::Degrees},
        {ui_->EditLongitudePlaceMinut, SiteAngle::Longitude, AnglePart::Minutes},
    };
    for (const auto& e : siteEdits) {
        connect(e.edit, &QLineEdit::textChanged, this,
                [this, angle = e.angle, part = e.part](const QString& text) {
                    // A whole site pasted here is taken as pasted into the site's own
                    // field; a number keeps the edit's meaning.
                    if (IsPastedSite(text.toStdString())) {
                        PasteSite(text, true);
                        return;
                    }
                    events_.TypeSite(angle, part, text.toStdString());
                    ShowSession();
                });
    }
    for (TUpDown* upDown : {ui_->UpDownBreadthPlaceGradus, ui_->UpDownBreadthPlaceMinut,
                            ui_->UpDownLongitudePlaceGradus, ui_->UpDownLongitudePlaceMinut})
        connect(upDown, &TUpDown::clicked, this, &TForm1::ShowSession);
    for (TUpDown* upDown : {ui_->UpDownBreadthPlaceGradus, ui_->UpDownBreadthPlaceMinut})
        connect(upDown, &TUpDown::mouseReleased, this, &TForm1::UpDownBreadthPlaceMouseUp);
    for (TUpDown* upDown : {ui_->UpDownLongitudePlaceGradus, ui_->UpDownLongitudePlaceMinut})
        connect(upDown, &TUpDown::mouseReleased, this, &TForm1::UpDownLongitudePlaceMouseUp);

    // The pasted site: read as it changes, refused only when it is left.
    connect(ui_->EditPasteSite, &QLineEdit::textEdited, this, [this](const QString& text) {
        const bool pasted = text.size() > pasteLength_ + 1;
        pasteLength_ = text.size();
        PasteSite(text, pasted);
    });
    connect(ui_->EditPasteSite, &QLineEdit::editingFinished, this,
            [this] { PasteSite(ui_->EditPasteSite->text(), !ui_->EditPasteSite->text().trimmed().isEmpty()); });

    connect(ui_->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui_->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui_->ButtonFieldSheet, &QPushButton::clicked, this, &TForm1::ButtonFieldSheetClick);
    auto* sheetKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    connect(sheetKey, &QShortcut::activated, this, &TForm1::ButtonFieldSheetClick);
    connect(ui_->ButtonAlignment, &QPushButton::clicked, this, &TForm1::ButtonAlignmentClick);
    auto* alignmentKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_J), this);
    connect(alignmentKey, &QShortcut::activated, this, &TForm1::ButtonAlignmentClick);
}

// --- start-up helpers ----------------------------------------------------------

void TForm1::ShowPicture() {
    image1Bitmap_ = LoadWindowPicture();
    // The C library's generator, unseeded: the same fade at every start.
    DissolveLowerEarth(image1Bitmap_, [] { return std::rand(); });
    ui_->Image1->setPixmap(TransparentPicture(image1Bitmap_));
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (centred_)
        return;
    centred_ = true;
    if (const QScreen* shown = screen())
        move(shown->availableGeometry().center() - rect().center());
}
