// The error window: its widgets, how they show the session's controls and its
// plot, the hand-over from the main window, and how the user's events reach
// the session's handlers. The model, the rules and the drawings are the
// session's (core/sessions/error_session.cpp).
#include "error_window/faindeor.h"

#include "base/number_text.h"
#include "error_window/window_layout.h"
#include "platform/control_events.h"
#include "platform/input_mark.h"
#include "platform/legible_text.h"
#include "platform/up_down.h"
#include "ui_faindeor.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QWindow>

#include <algorithm>

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The designed client area, and the strip of the signs added below it.
constexpr int DesignedWidth = 688;
constexpr int DesignedHeight = 481;
constexpr int SignStripHeight = 38;

} // namespace

TForm2::TForm2(MainSession* main, QWidget* mainWindow, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      canvas_(ArcPlot::Width, ArcPlot::Height), session_(std::make_unique<ErrorSession>(main, canvas_)),
      events_(*session_),
      ui_(std::make_unique<Ui::TForm2>()), mainWindow_(mainWindow) {
    // The font first, so every control, styled or not, is made with it.
    setFont(DesignedWindowFont());
    ui_->setupUi(this);
    // The designed window, and below it the strip of the signs.
    setFixedSize(DesignedWidth, DesignedHeight + SignStripHeight);
    // The zones' texts in their zones' colours, legible in either palette.
    KeepColouredTextsLegible(*this);
    FitLabelsToTheirTexts();
    MakeSimulationNote();
    MakeSignStrip();
    ReadDesignedControls();
    session_->OnPlotDrawn([this] { ShowPlot(); });
    session_->Start();
    ConnectHandlers();
    ShowSession();
    LayOutZoneLines();
    LayOutReferenceRow();
    LayOutSignStrip();
    ShowPlot();
}

TForm2::~TForm2() = default;

// The form's designed texts, in the language in use, into the session's
// controls; the up-downs show the session's models from now on.
void TForm2::ReadDesignedControls() {
    for (const auto& [name, label] : session_->Labels()) {
        if (const auto* widget = findChild<QLabel*>(Text(name)))
            label->text = widget->text().toStdString();
    }
    for (const auto& [name, edit] : session_->Edits()) {
        if (const auto* widget = findChild<QLineEdit*>(Text(name)))
            edit->SetText(widget->text().toStdString());
    }
    for (const auto& [name, box] : session_->Checks()) {
        if (const auto* widget = findChild<QCheckBox*>(Text(name)))
            box->checked = widget->isChecked();
    }
    for (const auto& [name, model] : session_->UpDowns()) {
        if (auto* widget = findChild<TUpDown*>(Text(name))) {
            model->SetMin(widget->Min());
            model->SetMax(widget->Max());
            model->SetPosition(widget->StoredPosition());
            widget->UseModel(model);
        }
    }
}

// Labels size themselves to their texts, as the designed ones do: this
// system's face may be a little wider than the designed one. They only grow,
// so the designed layout stands wherever the text fits.
void TForm2::FitLabelsToTheirTexts() {
    for (QLabel* label : findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            FitLabelToItsText(label);
    }
    // Check boxes grow to their texts the same way, inside their group.
    for (QCheckBox* box : findChildren<QCheckBox*>())
        box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
    // The step box holds the smallest step, 1E-7, whole.
    ui_->ComboBoxTochost->resize(56, ui_->ComboBoxTochost->height());
}

void TForm2::LayOutReferenceRow() {
    ::LayOutReferenceRow({ReferenceInput{ui_->LabelReper1, ui_->EditReper1, ui_->UpDownReper1},
                          ReferenceInput{ui_->LabelReper2, ui_->EditReper2, ui_->UpDownReper2},
                          ReferenceInput{ui_->LabelReper3, ui_->EditReper3, ui_->UpDownReper3}});
}

void TForm2::MakeSignStrip() {
    deviationPicture_ = new QLabel(this);
    deviationPicture_->setObjectName("ImageDeviationSign");
    deviationPicture_->setPixmap(QPixmap(QStringLiteral(":/helvarin/sign-deviation.png")));
    mastTiltSign_ = new QLabel(this);
    mastTiltSign_->setObjectName("LabelMastTiltSign");
}

void TForm2::LayOutSignStrip() {
    ::LayOutSignStrip(deviationPicture_, ui_->Label11, mastTiltSign_, DesignedHeight, height(), width());
}

void TForm2::LayOutZoneLines() {
    const int innerRight = ui_->GroupBox2->width() - 3; // inside its frame, a pixel of ground kept
    LayOutZoneLine(ui_->Shape1, ui_->Label6, ui_->Edit5, ui_->Label9, innerRight);
    LayOutZoneLine(ui_->Shape2, ui_->Label7, ui_->Edit6, ui_->Label10, innerRight);
}

// --- the session shown -------------------------------------------------------

template <class Step> void TForm2::Run(Step step) {
    step(*session_);
    ShowSession();
}

template <class Event> void TForm2::Send(Event event) {
    event(events_);
    ShowSession();
}

void TForm2::ShowSession() {
    bool referencesMoved = false;
    bool zonesMoved = false;
    for (const auto& [name, state] : session_->Labels()) {
        auto* label = findChild<QLabel*>(Text(name));
        if (!label || label->text() == Text(state->text))
            continue;
        label->setText(Text(state->text));
        FitLabelToItsText(label);
        referencesMoved = referencesMoved || name.rfind("LabelReper", 0) == 0;
        zonesMoved = zonesMoved || name == "Label7" || name == "Label8";
    }
    // A number longer than its edit shows its start (its sign and first
    // digits), as a written edit does, not its last digits.
    for (const auto& [name, state] : session_->Edits()) {
        auto* edit = findChild<QLineEdit*>(Text(name));
        if (!edit || edit->text() == Text(state->Text()))
            continue;
        const QSignalBlocker quiet(edit);
        edit->setText(Text(state->Text()));
        edit->setCursorPosition(0);
    }
    for (const auto& [name, state] : session_->Checks()) {
        auto* box = findChild<QCheckBox*>(Text(name));
        if (box && box->isChecked() != state->checked) {
            const QSignalBlocker quiet(box);
            box->setChecked(state->checked);
        }
    }
    QComboBox* step = ui_->ComboBoxTochost;
    {
        const QSignalBlocker quiet(step);
        const ComboState& state = session_->ComboBoxTochost;
        for (int i = 0; i < step->count() && i < static_cast<int>(state.items.size()); ++i) {
            if (step->itemText(i) != Text(state.items[static_cast<std::size_t>(i)]))
                step->setItemText(i, Text(state.items[static_cast<std::size_t>(i)]));
        }
        if (step->currentIndex() != state.current)
            step->setCurrentIndex(state.current);
        if (step->currentText() != Text(state.text))
            step->setEditText(Text(state.text));
    }
    if (referencesMoved)
        LayOutReferenceRow();
    if (const QString mast = Text(session_->MastTiltSignRule()); mast != mastTiltSign_->text()) {
        mastTiltSign_->setText(mast);
        LayOutSignStrip();
    }
    if (zonesMoved)
        LayOutZoneLines();
    // Inputs whose text the window does not use are marked.
    for (QLineEdit* threshold : {ui_->Edit5, ui_->Edit6}) {
        const EditState& state = threshold == ui_->Edit5 ? session_->Edit5 : session_->Edit6;
        MarkInvalidInput(*threshold, !ErrorSession::IsNumber(state),
                         QCoreApplication::translate("TForm2", "Угол в градусах, например %1")
                             .arg(Text(FloatToStr(0.3))));
    }
    MarkInvalidInput(*step->lineEdit(), session_->LastStepInput() != StepInput::Accepted,
                     Text(session_->StepRefusal()));
    ShowSimulationNote();
}

void TForm2::MakeSimulationNote() {
    simulationNote_ = new QLabel(ui_->ImageDuga);
    simulationNote_->setObjectName("SimulationNote");
    simulationNote_->setWordWrap(true);
    simulationNote_->setFrameShape(QFrame::Box);
    simulationNote_->setMargin(4);
    // The window's own ground, so the words stay readable over the plot's lines.
    simulationNote_->setAutoFillBackground(true);
    simulationNote_->hide();
}

void TForm2::ShowSimulationNote() {
    const QString note = Text(session_->SimulationNote());
    if (note == simulationNote_->text() && simulationNote_->isHidden() == note.isEmpty())
        return;
    simulationNote_->setText(note);
    const int margin = 8;
    const int width = ui_->ImageDuga->width() - 2 * margin;
    simulationNote_->setGeometry(margin, margin, width, simulationNote_->heightForWidth(width));
    simulationNote_->setVisible(!note.isEmpty());
}

void TForm2::ShowPlot() {
    ui_->ImageDuga->setPixmap(QPixmap::fromImage(canvas_.Image()));
    emit PlotDrawn();
}

// --- the user's events ---------------------------------------------------------------

void TForm2::ConnectHandlers() {
    const struct {
        TUpDown* upDown;
        QLineEdit* edit;
        void (TForm2::*click)();
    } upDowns[] = {
        {ui_->UpDown1, ui_->Edit1, &TForm2::UpDown1Click},
        {ui_->UpDown2, ui_->Edit2, &TForm2::UpDown2Click},
        {ui_->UpDown3, ui_->Edit3, &TForm2::UpDown3Click},
        {ui_->UpDown4, ui_->Edit4, &TForm2::UpDown4Click},
        {ui_->UpDownReper1, ui_->EditReper1, &TForm2::UpDownReper1Click},
        {ui_->UpDownReper2, ui_->EditReper2, &TForm2::UpDownReper2Click},
        {ui_->UpDownReper3, ui_->EditReper3, &TForm2::UpDownReper3Click},
    };
    // The up-downs step from the arrows, from the keyboard in their edits and
    // with the wheel, each step a click of the user's.
    for (const auto& u : upDowns) {
        u.upDown->SetKeyEdit(u.edit);
        connect(u.upDown, &TUpDown::clicked, this, u.click);
    }
    connect(WatchComboChange(ui_->ComboBoxTochost), &ComboChange::changed, this, [this] {
        Send([step = ui_->ComboBoxTochost](ErrorWindowEvents& e) {
            e.ChangeStep(step->currentIndex(), step->currentText().toStdString());
        });
    });
    const std::pair<QCheckBox*, PlotOption> boxes[] = {{ui_->CheckBox1, PlotOption::Grid},
                                                       {ui_->CheckBox2, PlotOption::RotationMarks},
                                                       {ui_->CheckBox3, PlotOption::ReferenceMarks}};
    for (const auto& [box, option] : boxes) {
        connect(box, &QCheckBox::toggled, this, [this, option = option](bool checked) {
            Send([option, checked](ErrorWindowEvents& e) { e.SetPlotOption(option, checked); });
        });
    }
    const std::pair<QLineEdit*, Zone> thresholds[] = {{ui_->Edit5, Zone::Green}, {ui_->Edit6, Zone::Pink}};
    for (const auto& [edit, zone] : thresholds) {
        connect(edit, &QLineEdit::textChanged, this, [this, zone = zone](const QString& text) {
            events_.EditThreshold(zone, text.toStdString());
            ShowSession();
        });
        connect(WatchKeyUp(edit), &EditKeyUp::keyUp, this,
                [this, zone = zone] { Send([zone](ErrorWindowEvents& e) { e.ThresholdKeyUp(zone); }); });
    }
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TForm2::NoteFocusWindow);
    // Tab runs along the errors as they stand, left to right (the mast's
    // tilt, the first error, stands rightmost, above the step), then down.
    QWidget* order[] = {ui_->Edit2, ui_->Edit3, ui_->Edit4, ui_->Edit1, ui_->ComboBoxTochost};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Escape closes it, as it does the program's other windows but the main one.
    auto* closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
}

// ---------------------------------------------------------------------------
// Opening and closing

void TForm2::Open() {
    if (mainWindow_)
        mainWindow_->setEnabled(false);
    session_->TakeGeometry();
    PlaceOnScreen();
    show();
    activateWindow();
    // Showing activates the window. The platform reports that later (or, with
    // no window manager, never), so the activation runs here, once.
    if (!activeForm_) {
        activeForm_ = true;
        FormActivate();
    }
}

void TForm2::PlaceOnScreen() {
    if (placed_)
        return;
    placed_ = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TForm2::FormActivate() {
    Run([](ErrorSession& s) { s.FormActivate(); });
}

void TForm2::FormClose() {
    activeForm_ = false;
    if (mainWindow_)
        mainWindow_->setEnabled(true);
}

bool TForm2::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !activeForm_) {
        activeForm_ = true;
        FormActivate();
    }
    return QWidget::event(event);
}

void TForm2::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept(); // closing only hides the window
}

void TForm2::NoteFocusWindow(QWindow* window) {
    if (!window || window == windowHandle())
        return; // another program, or this window itself
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window && !qobject_cast<QDialog*>(widget)) {
            activeForm_ = false; // another form of the program is active now
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// The session's operations, shown

void TForm2::UpDown1Click() {
    Send([](ErrorWindowEvents& e) { e.ErrorStepped(ErrorInput::MastTilt); });
}
void TForm2::UpDown2Click() {
    Send([](ErrorWindowEvents& e) { e.ErrorStepped(ErrorInput::AxisElevation); });
}
void TForm2::UpDown3Click() {
    Send([](ErrorWindowEvents& e) { e.ErrorStepped(ErrorInput::AxisAzimuth); });
}
void TForm2::UpDown4Click() {
    Send([](ErrorWindowEvents& e) { e.ErrorStepped(ErrorInput::Declination); });
}
void TForm2::UpDownReper1Click() {
    Send([](ErrorWindowEvents& e) { e.ReferenceDeviationStepped(Side::Left); });
}
void TForm2::UpDownReper2Click() {
    Send([](ErrorWindowEvents& e) { e.ReferenceDeviationStepped(Side::Centre); });
}
void TForm2::UpDownReper3Click() {
    Send([](ErrorWindowEvents& e) { e.ReferenceDeviationStepped(Side::Right); });
}

