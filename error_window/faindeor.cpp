// The error window: controls, hand-over from the main window, the input
// handlers with their checks and messages, and the two drawings.
#include "error_window/faindeor.h"

#include "error_window/axis_fit.h"
#include "error_window/window_layout.h"
#include "main_window/helvarin.h"
#include "platform/canvas.h"
#include "platform/control_events.h"
#include "platform/input_mark.h"
#include "platform/message_hook.h"
#include "platform/number_text.h"
#include "ui_faindeor.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QJsonArray>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// Degrees <-> radians as each step of this window converts: the setters and
// the threshold edits with 0.0174532925199433 / 0.017453292519943295, the
// simulation and the step change with 57.29577951308231, the recovery and
// the threshold edits with 57.29577951308232 (180 / pi).
constexpr double SetterDegToRad = 0.0174532925199433;
constexpr double DegToRadFull = 0.017453292519943295;
constexpr double SimulationRadToDeg = 57.29577951308231;
constexpr double RadToDegFull = 57.29577951308232;

// The whole range of every up-down is +-30 deg, in notches of the step.
constexpr double UpDownRangeDegrees = 30.0;
// A typed 0 selects this step, so that 0,05 can be typed digit by digit.
constexpr double SmallestStep = 1e-7;
constexpr double LargestStep = 10.0;
// The largest threshold of the zones: the angle between opposite directions.
constexpr double MaxThreshold = 180.0;

// The window's messages, in the language in use.
std::string Translated(const char* source) {
    return QCoreApplication::translate("TForm2", source).toStdString();
}
std::string NotANumberMessage() {
    return Translated(QT_TRANSLATE_NOOP("TForm2",
                                        "Число введено неверно: введена буква или перепутана точка и запятая."));
}
std::string StepRangeMessage() {
    return Translated(QT_TRANSLATE_NOOP("TForm2", "Число должно быть больше 0 и меньше 10"));
}
std::string NotPositiveMessage() {
    return Translated(QT_TRANSLATE_NOOP("TForm2", "Введите положительное число."));
}
std::string GreenAbovePinkMessage() {
    return Translated(
        QT_TRANSLATE_NOOP("TForm2", "Для дальнейшего увеличения зеленой зоны сначала увеличьте розовую зону."));
}
std::string PinkBelowGreenMessage() {
    return Translated(
        QT_TRANSLATE_NOOP("TForm2", "Для дальнейшего увеличения розовой зоны сначала уменьшите зеленую зону."));
}
std::string NoFitMessage() {
    return Translated(QT_TRANSLATE_NOOP("TForm2", "Невозможно подобрать ось по отклонениям от реперных спутников."));
}

// The longitude of a reference satellite as its label names it; 0 counts as
// west. (0.0 - longitude rather than -longitude, so that 0 reads "0", not "-0".)
QString LongitudeText(double longitude) {
    if (longitude > 0.0)
        return QCoreApplication::translate("TForm2", "%1 В.д.").arg(QString::fromStdString(FloatToStr(longitude)));
    return QCoreApplication::translate("TForm2", "%1 З.д.").arg(QString::fromStdString(FloatToStr(0.0 - longitude)));
}

// A value in degrees to three decimals, as the edits show deviations and errors.
std::string DegreesText(double degrees) {
    return FloatToStr(RoundToDigits(degrees, 3));
}

// The recovery holds the deviations in single precision; beyond its range the
// value saturates instead of being undefined.
float ToSingle(double value) {
    return static_cast<float>(std::fmax(-static_cast<double>(FLT_MAX), std::fmin(value, FLT_MAX)));
}

// A threshold edit left empty (or holding pasted text that no key release
// has judged yet) leaves the threshold in force unseen.
void MarkThresholdEdit(QLineEdit& edit) {
    bool number = true;
    try {
        StrToFloat(edit.text().toStdString());
    } catch (const EConvertError&) {
        number = false;
    }
    MarkInvalidInput(edit, !number,
                     QCoreApplication::translate("TForm2", "Угол в градусах, например %1")
                         .arg(QString::fromStdString(FloatToStr(0.3))));
}

// The legend's captions, each with its threshold to two decimals.
QString TwoDecimals(double degrees) {
    return QString::fromStdString(FloatToStrF(degrees, ffFixed, 4, 2));
}
QString GreenZoneCaption(double green) {
    return QCoreApplication::translate("TForm2", "Более %1° и менее").arg(TwoDecimals(green));
}
QString PinkZoneCaption(double pink) {
    return QCoreApplication::translate("TForm2", "Более %1°").arg(TwoDecimals(pink));
}

QJsonArray VectorJson(const Vector3& v) {
    return QJsonArray{v.x, v.y, v.z};
}

} // namespace

TForm2::TForm2(TForm1* main, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ui_(std::make_unique<Ui::TForm2>()), main_(main) {
    // The font first, so every control, styled or not, is made with it.
    setFont(DesignedWindowFont());
    ui_->setupUi(this);
    setFixedSize(688, 481);
    FitLabelsToTheirTexts();
    WriteDesignedNumbers();
    ShowPlot();
    ConnectHandlers();

    SetSliderStep(0.1);
    GreenZoneCos = 0.9999862922474267; // cos 0.3 deg
    PinkZoneCos = 0.9998476951563913;  // cos 1 deg
}

TForm2::~TForm2() = default;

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
                          ReferenceInput{ui_->LabelReper3, ui_->EditReper3, ui_->UpDownReper3}},
                         ui_->Label11, width());
}

void TForm2::LayOutZoneLines() {
    const int innerRight = ui_->GroupBox2->width() - 3; // inside its frame, a pixel of ground kept
    LayOutZoneLine(ui_->Shape1, ui_->Label6, ui_->Edit5, ui_->Label9, innerRight);
    LayOutZoneLine(ui_->Shape2, ui_->Label7, ui_->Edit6, ui_->Label10, innerRight);
}

// The numbers among the designed texts, written with the user's separator.
void TForm2::WriteDesignedNumbers() {
    QComboBox* step = ui_->ComboBoxTochost;
    step->setItemText(0, QString::fromStdString(FloatToStr(0.01)));
    step->setItemText(1, QString::fromStdString(FloatToStr(0.1)));
    step->setItemText(2, QString::fromStdString(FloatToStr(1)));
    step->setCurrentIndex(1);
    SetText(ui_->Edit5, FloatToStr(0.3));
    SetText(ui_->Edit6, FloatToStr(1));
    SetCaption(ui_->Label7, GreenZoneCaption(0.3));
    SetCaption(ui_->Label8, PinkZoneCaption(1));
    LayOutZoneLines();
    LayOutReferenceRow();
}

void TForm2::ConnectHandlers() {
    connect(ui_->UpDown1, &TUpDown::clicked, this, &TForm2::UpDown1Click);
    connect(ui_->UpDown2, &TUpDown::clicked, this, &TForm2::UpDown2Click);
    connect(ui_->UpDown3, &TUpDown::clicked, this, &TForm2::UpDown3Click);
    connect(ui_->UpDown4, &TUpDown::clicked, this, &TForm2::UpDown4Click);
    connect(ui_->UpDownReper1, &TUpDown::clicked, this, &TForm2::UpDownReper1Click);
    connect(ui_->UpDownReper2, &TUpDown::clicked, this, &TForm2::UpDownReper2Click);
    connect(ui_->UpDownReper3, &TUpDown::clicked, this, &TForm2::UpDownReper3Click);
    connect(WatchComboChange(ui_->ComboBoxTochost), &ComboChange::changed, this,
            &TForm2::ComboBoxTochostChange);
    for (QCheckBox* box : {ui_->CheckBox1, ui_->CheckBox2, ui_->CheckBox3})
        connect(box, &QCheckBox::toggled, this, &TForm2::CheckBox1Click);
    connect(WatchKeyUp(ui_->Edit5), &EditKeyUp::keyUp, this, &TForm2::Edit5KeyUp);
    connect(WatchKeyUp(ui_->Edit6), &EditKeyUp::keyUp, this, &TForm2::Edit6KeyUp);
    for (QLineEdit* threshold : {ui_->Edit5, ui_->Edit6})
        connect(threshold, &QLineEdit::textChanged, this, [threshold] { MarkThresholdEdit(*threshold); });
    // The up-downs step from the keyboard in their edits and with the wheel,
    // each step a click of the user's.
    const std::pair<TUpDown*, QLineEdit*> pairs[] = {
        {ui_->UpDown1, ui_->Edit1},           {ui_->UpDown2, ui_->Edit2},
        {ui_->UpDown3, ui_->Edit3},           {ui_->UpDown4, ui_->Edit4},
        {ui_->UpDownReper1, ui_->EditReper1}, {ui_->UpDownReper2, ui_->EditReper2},
        {ui_->UpDownReper3, ui_->EditReper3}};
    for (const auto& [upDown, edit] : pairs)
        upDown->SetKeyEdit(edit);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TForm2::NoteFocusWindow);
}

// ---------------------------------------------------------------------------
// Opening and closing

void TForm2::OpenFrom(TForm1& main) {
    main.setEnabled(false);
    AxisDir = main.AxisDir;
    SitePos = main.SitePos;
    for (int i = 0; i < 3; ++i) {
        SatLongitude[i] = main.SatLongitude[i];
        SatDir[i] = main.SatDir[i];
        VectorNormalize(SatDir[i]); // the main window's own vectors stay in km
    }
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
    SetCaption(ui_->LabelReper1, tr("Отклонение от реперного спутника %1").arg(LongitudeText(SatLongitude[0])));
    SetCaption(ui_->LabelReper2, tr("от %1").arg(LongitudeText(SatLongitude[1])));
    SetCaption(ui_->LabelReper3, tr("от %1").arg(LongitudeText(SatLongitude[2])));
    LayOutReferenceRow();
    SimulateInstalledAxis();
}

void TForm2::FormClose() {
    activeForm_ = false;
    if (main_)
        main_->setEnabled(true);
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

double TForm2::MainConeAngle() const {
    return main_ ? main_->ConeAngle : 0.0;
}

// ---------------------------------------------------------------------------
// Setters

void TForm2::SetSliderStep(double step) {
    SliderStep = step;
    const double q = UpDownRangeDegrees / step;
    for (TUpDown* upDown : {ui_->UpDown1, ui_->UpDown2, ui_->UpDown3, ui_->UpDown4})
        SetUpDownRange(upDown, q);
    PlaceUpDown(ui_->UpDown1, MastTilt);
    PlaceUpDown(ui_->UpDown2, AxisElevationError);
    PlaceUpDown(ui_->UpDown3, AxisAzimuthError);
    PlaceUpDown(ui_->UpDown4, DeclinationError);
    for (TUpDown* upDown : {ui_->UpDownReper1, ui_->UpDownReper2, ui_->UpDownReper3})
        SetUpDownRange(upDown, q);
    PlaceUpDown(ui_->UpDownReper1, ReferenceDeviation[0]);
    PlaceUpDown(ui_->UpDownReper2, ReferenceDeviation[1]);
    PlaceUpDown(ui_->UpDownReper3, ReferenceDeviation[2]);
}

// Ranges beyond 16 bits (steps below 30/32767 deg) are clamped by the control.
void TForm2::SetUpDownRange(TUpDown* upDown, double notches) {
    upDown->SetMax(TruncToInt(notches));
    upDown->SetMin(TruncToInt(-notches));
}

void TForm2::PlaceUpDown(TUpDown* upDown, double radians) {
    upDown->SetPosition(TruncToInt(radians * SimulationRadToDeg / SliderStep));
}

void TForm2::SetMastTilt(double value) {
    MastTilt = value * SetterDegToRad;
    SimulateInstalledAxis();
}

void TForm2::SetAxisElevationError(double value) {
    AxisElevationError = value * SetterDegToRad;
    SimulateInstalledAxis();
}

void TForm2::SetAxisAzimuthError(double value) {
    AxisAzimuthError = value * SetterDegToRad;
    SimulateInstalledAxis();
}

void TForm2::SetDeclinationError(double value) {
    DeclinationError = value * SetterDegToRad;
    SimulateInstalledAxis();
}

void TForm2::SetReferenceDeviation1(double value) {
    ReferenceDeviation[0] = value * SetterDegToRad;
}
void TForm2::SetReferenceDeviation2(double value) {
    ReferenceDeviation[1] = value * SetterDegToRad;
}
void TForm2::SetReferenceDeviation3(double value) {
    ReferenceDeviation[2] = value * SetterDegToRad;
}

// ---------------------------------------------------------------------------
// Handlers

void TForm2::ErrorStepped(TUpDown* upDown, QLineEdit* edit, Setter setter) {
    const double value = upDown->Position() * SliderStep;
    SetText(edit, FloatToStr(value));
    (this->*setter)(value);
}

void TForm2::ReferenceStepped(TUpDown* upDown, QLineEdit* edit, Setter setter) {
    const double value = upDown->Position() * SliderStep;
    SetText(edit, FloatToStr(value));
    (this->*setter)(value);
    RecoverAxisFromReference();
}

void TForm2::UpDown1Click() {
    ErrorStepped(ui_->UpDown1, ui_->Edit1, &TForm2::SetMastTilt);
}
void TForm2::UpDown2Click() {
    ErrorStepped(ui_->UpDown2, ui_->Edit2, &TForm2::SetAxisElevationError);
}
void TForm2::UpDown3Click() {
    ErrorStepped(ui_->UpDown3, ui_->Edit3, &TForm2::SetAxisAzimuthError);
}
void TForm2::UpDown4Click() {
    ErrorStepped(ui_->UpDown4, ui_->Edit4, &TForm2::SetDeclinationError);
}

void TForm2::UpDownReper1Click() {
    ReferenceStepped(ui_->UpDownReper1, ui_->EditReper1, &TForm2::SetReferenceDeviation1);
}
void TForm2::UpDownReper2Click() {
    ReferenceStepped(ui_->UpDownReper2, ui_->EditReper2, &TForm2::SetReferenceDeviation2);
}
void TForm2::UpDownReper3Click() {
    ReferenceStepped(ui_->UpDownReper3, ui_->EditReper3, &TForm2::SetReferenceDeviation3);
}

void TForm2::ComboBoxTochostChange() {
    ApplyStepText();
}

StepInput TForm2::ApplyStepText() {
    const StepInput taken = TakeStepText();
    // A refused step leaves the box's text as typed while the old step stays.
    QWidget& field = *ui_->ComboBoxTochost->lineEdit();
    MarkInvalidInput(field, taken != StepInput::Accepted,
                     QString::fromStdString(taken == StepInput::NotANumber ? NotANumberMessage() : StepRangeMessage()));
    return taken;
}

StepInput TForm2::TakeStepText() {
    double value = 0.0;
    try {
        value = StrToFloat(ui_->ComboBoxTochost->currentText().toStdString());
    } catch (...) {
        ShowMessage(NotANumberMessage());
        return StepInput::NotANumber;
    }
    if (value == 0.0) {
        SetSliderStep(SmallestStep);
        return StepInput::Accepted;
    }
    if (value < 0.0 || value > LargestStep) {
        ShowMessage(StepRangeMessage());
        return StepInput::OutOfRange;
    }
    SetSliderStep(value);
    return StepInput::Accepted;
}

void TForm2::CheckBox1Click() {
    RedrawCurrentPlot();
}

void TForm2::Edit5KeyUp() {
    if (Text(ui_->Edit5).empty())
        return;
    const double accepted = AcceptGreenThreshold();
    ShowZoneCaption(ui_->Label7, ui_->Edit5, accepted, &GreenZoneCaption);
    RedrawCurrentPlot();
}

void TForm2::Edit6KeyUp() {
    if (Text(ui_->Edit6).empty())
        return;
    const double accepted = AcceptPinkThreshold();
    ShowZoneCaption(ui_->Label8, ui_->Edit6, accepted, &PinkZoneCaption);
    RedrawCurrentPlot();
}

// The green threshold lies between 0 and the pink one (that one included).
double TForm2::AcceptGreenThreshold() {
    double v = 0.0;
    try {
        v = StrToFloat(Text(ui_->Edit5));
    } catch (const EConvertError&) {
        v = std::acos(GreenZoneCos) * RadToDegFull;
        SetText(ui_->Edit5, FloatToStr(v));
        ShowMessage(NotANumberMessage());
        return v;
    }
    if (v < 0.0) {
        v = 0.0;
        SetText(ui_->Edit5, FloatToStr(0));
        ShowMessage(NotPositiveMessage());
    }
    const double pink = std::acos(PinkZoneCos) * RadToDegFull;
    if (v > pink) {
        v = pink * 0.999;
        SetText(ui_->Edit5, FloatToStr(v));
        ShowMessage(GreenAbovePinkMessage());
    }
    GreenZoneCos = std::cos(v * DegToRadFull);
    return v;
}

// The pink threshold is at least the green one; that also keeps it positive.
double TForm2::AcceptPinkThreshold() {
    double v = 0.0;
    try {
        v = StrToFloat(Text(ui_->Edit6));
    } catch (const EConvertError&) {
        v = std::acos(PinkZoneCos) * RadToDegFull;
        SetText(ui_->Edit6, FloatToStr(v));
        ShowMessage(NotANumberMessage());
        return v;
    }
    const double green = std::acos(GreenZoneCos) * RadToDegFull;
    if (v < green) {
        v = green * 1.001;
        SetText(ui_->Edit6, FloatToStr(v));
        ShowMessage(PinkBelowGreenMessage());
    }
    // No direction misses the arc by more than 180 deg. Beyond that the cosine
    // would wrap round (305 deg acting as 55 deg, perhaps below the green
    // threshold), so the threshold stops there.
    if (v > MaxThreshold) {
        v = MaxThreshold;
        SetText(ui_->Edit6, FloatToStr(v));
    }
    PinkZoneCos = std::cos(v * DegToRadFull);
    return v;
}

// The zone legend carries the threshold that the edit now shows, to two decimals.
void TForm2::ShowZoneCaption(QLabel* label, QLineEdit* edit, double fallback, ZoneCaption caption) {
    double shown = fallback;
    try {
        shown = StrToFloat(Text(edit));
    } catch (const EConvertError&) {
        // The edit holds a number the window wrote; the fallback is the same value.
    }
    SetCaption(label, caption(shown));
    LayOutZoneLines();
}

// ---------------------------------------------------------------------------
// Drawings

void TForm2::RedrawCurrentPlot() {
    if (PlotFromErrors)
        SimulateInstalledAxis();
    else
        RecoverAxisFromReference();
}

PlotInputs TForm2::Inputs() const {
    PlotInputs in;
    in.SitePos = SitePos;
    in.AxisDir = AxisDir;
    in.SatLongitude = {SatLongitude[0], SatLongitude[1], SatLongitude[2]};
    in.GreenZoneCos = GreenZoneCos;
    in.PinkZoneCos = PinkZoneCos;
    in.ShowGrid = ui_->CheckBox1->isChecked();
    in.ShowRotationMarks = ui_->CheckBox2->isChecked();
    in.ShowReferenceMarks = ui_->CheckBox3->isChecked();
    return in;
}

PlotFrame TForm2::DrawGeoArc() {
    return plot_.DrawGeoArc(Inputs());
}

void TForm2::DrawSweptArc(const PlotFrame& frame, const Vector3& A, double K, const Vector3& e1,
                          const Vector3& e2, int LabelOffset) {
    plot_.DrawSweptArc(Inputs(), frame, A, K, e1, e2, LabelOffset);
}

void TForm2::ShowPlot() {
    ui_->ImageDuga->setPixmap(QPixmap::fromImage(plot_.Image()));
    emit PlotDrawn();
}

void TForm2::SimulateInstalledAxis() {
    const InstallationErrors errors{MastTilt, AxisElevationError, AxisAzimuthError, DeclinationError};
    InstalledAxisFit fit;
    if (!DrawErrorsPlot(plot_, Inputs(), errors, MainConeAngle(), &fit)) {
        ShowPlot(); // the arc alone; everything else keeps its value
        return;
    }
    for (int j = 0; j < 3; ++j)
        ReferenceDeviation[j] = ReferenceDeviationOf(fit, SatDir[j], MainConeAngle(), DeclinationError);
    ShowReferenceDeviations();
    if (!PlotFromErrors)
        RewriteErrorEditsFromPositions();
    PlotFromErrors = true;
    ShowPlot();
}

// Positions at the nearest notch (clamped to the control's range), while the
// edits show the deviations in degrees to three decimals, beyond that range too.
void TForm2::ShowReferenceDeviations() {
    TUpDown* upDowns[3] = {ui_->UpDownReper1, ui_->UpDownReper2, ui_->UpDownReper3};
    QLineEdit* edits[3] = {ui_->EditReper1, ui_->EditReper2, ui_->EditReper3};
    for (int j = 0; j < 3; ++j)
        upDowns[j]->SetPosition(RoundToInt(ReferenceDeviation[j] * SimulationRadToDeg / SliderStep));
    for (int j = 0; j < 3; ++j)
        SetText(edits[j], DegreesText(ReferenceDeviation[j] * SimulationRadToDeg));
}

// After a recovery the error edits show derived values; the simulation shows
// the notches again. The stored errors stay as the recovery left them.
void TForm2::RewriteErrorEditsFromPositions() {
    SetText(ui_->Edit2, FloatToStr(ui_->UpDown2->Position() * SliderStep));
    SetText(ui_->Edit3, FloatToStr(ui_->UpDown3->Position() * SliderStep));
    SetText(ui_->Edit4, FloatToStr(ui_->UpDown4->Position() * SliderStep));
}

void TForm2::RecoverAxisFromReference() {
    float d[3] = {};
    if (!ReadReferenceDeviations(d))
        return;
    const PlotFrame frame = DrawGeoArc();
    const std::array<Vector3, 3> directions{SatDir[0], SatDir[1], SatDir[2]};
    const RecoveredAxis fit =
        RecoverAxis(frame, SitePos, directions, {d[0], d[1], d[2]}, MastTilt, MainConeAngle());
    if (!fit.Fitted) {
        // The arc alone; no stored error, edit or up-down changes.
        if (!fit.SolverReported)
            ShowMessage(NoFitMessage());
        ShowPlot();
        return;
    }
    DeclinationError = fit.DeclinationError;
    ShowDerivedError(ui_->Edit4, ui_->UpDown4, DeclinationError);
    AxisAzimuthError = fit.AxisAzimuthError;
    ShowDerivedError(ui_->Edit3, ui_->UpDown3, AxisAzimuthError);
    AxisElevationError = fit.AxisElevationError;
    ShowDerivedError(ui_->Edit2, ui_->UpDown2, AxisElevationError);
    DrawSweptArc(frame, fit.RealAxis, fit.R, fit.RealPlaneNormal, fit.e2, 0);
    PlotFromErrors = false;
    ShowPlot();
}

void TForm2::ShowDerivedError(QLineEdit* edit, TUpDown* upDown, double radians) {
    SetText(edit, DegreesText(radians * RadToDegFull));
    upDown->SetPosition(RoundToInt(radians * RadToDegFull / SliderStep));
}

// The deviations as the reference edits show them, right to left.
bool TForm2::ReadReferenceDeviations(float (&d)[3]) {
    QLineEdit* edits[3] = {ui_->EditReper1, ui_->EditReper2, ui_->EditReper3};
    try {
        for (int j = 2; j >= 0; --j)
            d[j] = ToSingle(StrToFloat(Text(edits[j])) * DegToRadFull);
    } catch (const EConvertError&) {
        ShowMessage(NotANumberMessage());
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Texts and the model as data

// A number longer than its edit shows its start (its sign and first digits),
// as a written edit does, not its last digits.
void TForm2::SetText(QLineEdit* edit, const std::string& text) {
    edit->setText(QString::fromStdString(text));
    edit->setCursorPosition(0);
}

std::string TForm2::Text(const QLineEdit* edit) {
    return edit->text().toStdString();
}

void TForm2::SetCaption(QLabel* label, const QString& text) {
    label->setText(text);
    FitLabelToItsText(label);
}

QJsonObject TForm2::ModelJson() const {
    QJsonObject model;
    model["MastTilt"] = MastTilt;
    model["SliderStep"] = SliderStep;
    model["AxisElevationError"] = AxisElevationError;
    model["AxisAzimuthError"] = AxisAzimuthError;
    model["DeclinationError"] = DeclinationError;
    model["GreenZoneCos"] = GreenZoneCos;
    model["PinkZoneCos"] = PinkZoneCos;
    model["ReferenceDeviation"] =
        QJsonArray{ReferenceDeviation[0], ReferenceDeviation[1], ReferenceDeviation[2]};
    model["PlotFromErrors"] = PlotFromErrors;
    model["AxisDir"] = VectorJson(AxisDir);
    model["SitePos"] = VectorJson(SitePos);
    model["SatLongitude"] = QJsonArray{SatLongitude[0], SatLongitude[1], SatLongitude[2]};
    model["SatDir"] = QJsonArray{VectorJson(SatDir[0]), VectorJson(SatDir[1]), VectorJson(SatDir[2])};
    return model;
}
