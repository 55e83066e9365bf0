// The error window's model, rules, handlers and drawings.
#include "core/sessions/error_session.h"

#include "core/engines/alignment.h"
#include "core/engines/axis_fit.h"
#include "core/sessions/main_session.h"
#include "base/message_hook.h"
#include "base/number_text.h"
#include "base/text_catalogue.h"

#include <array>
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
constexpr double LargestStep = 10.0;
// The largest threshold of the zones: the angle between opposite directions.
constexpr double MaxThreshold = 180.0;

// The window's messages, in the language in use.
std::string StepRangeMessage() {
    return TrText("TForm2", "Число должно быть больше 0 и меньше 10");
}
std::string NotPositiveMessage() {
    return TrText("TForm2", "Введите положительное число.");
}
std::string GreenAbovePinkMessage() {
    return TrText("TForm2", "Для дальнейшего увеличения зеленой зоны сначала увеличьте розовую зону.");
}
std::string PinkBelowGreenMessage() {
    return TrText("TForm2", "Для дальнейшего увеличения розовой зоны сначала уменьшите зеленую зону.");
}
std::string NoFitMessage() {
    return TrText("TForm2", "Невозможно подобрать ось по отклонениям от реперных спутников.");
}

// The longitude of a reference satellite as its label names it; 0 counts as
// west. (0.0 - longitude rather than -longitude, so that 0 reads "0", not "-0".)
std::string LongitudeText(double longitude) {
    if (longitude > 0.0)
        return FillText(TrText("TForm2", "%1 В.д."), {FloatToStr(longitude)});
    return FillText(TrText("TForm2", "%1 З.д."), {FloatToStr(0.0 - longitude)});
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

// The legend's captions, each with its threshold to two decimals.
std::string TwoDecimals(double degrees) {
    return FloatToStrF(degrees, ffFixed, 4, 2);
}
std::string GreenZoneCaption(double green) {
    return FillText(TrText("TForm2", "Более %1° и менее"), {TwoDecimals(green)});
}
std::string PinkZoneCaption(double pink) {
    return FillText(TrText("TForm2", "Более %1°"), {TwoDecimals(pink)});
}

} // namespace

std::string ErrorSession::NotANumberMessage() {
    return TrText("TForm2", "Число введено неверно: введена буква или перепутана точка и запятая.");
}

ErrorSession::ErrorSession(MainSession* main, DrawingCanvas& canvas) : main_(main), plot_(canvas) {
    Register();
    ComboBoxTochost.items = {"0,01", "0,1", "1"};
    ComboBoxTochost.Select(1);
    for (CheckState* box : {&CheckBox1, &CheckBox2, &CheckBox3})
        box->checked = true;
}

void ErrorSession::Register() {
    labels_ = {{"Label1", &Label1},   {"Label2", &Label2},           {"Label3", &Label3},
               {"Label4", &Label4},   {"Label5", &Label5},           {"Label6", &Label6},
               {"Label7", &Label7},   {"Label8", &Label8},           {"Label9", &Label9},
               {"Label10", &Label10}, {"Label11", &Label11},         {"LabelReper1", &LabelReper1},
               {"LabelReper2", &LabelReper2}, {"LabelReper3", &LabelReper3}};
    edits_ = {{"Edit1", &Edit1}, {"Edit2", &Edit2}, {"Edit3", &Edit3},
              {"Edit4", &Edit4}, {"Edit5", &Edit5}, {"Edit6", &Edit6},
              {"EditReper1", &EditReper1}, {"EditReper2", &EditReper2}, {"EditReper3", &EditReper3}};
    upDowns_ = {{"UpDown1", &UpDown1},           {"UpDown2", &UpDown2},           {"UpDown3", &UpDown3},
                {"UpDown4", &UpDown4},           {"UpDownReper1", &UpDownReper1}, {"UpDownReper2", &UpDownReper2},
                {"UpDownReper3", &UpDownReper3}};
    combos_ = {{"ComboBoxTochost", &ComboBoxTochost}};
    checks_ = {{"CheckBox1", &CheckBox1}, {"CheckBox2", &CheckBox2}, {"CheckBox3", &CheckBox3}};
}

void ErrorSession::Start() {
    WriteDesignedNumbers();
    SetSliderStep(0.1);
    GreenZoneCos = 0.9999862922474267; // cos 0.3 deg
    PinkZoneCos = 0.9998476951563913;  // cos 1 deg
}

// The numbers among the designed texts, written with the user's separator.
void ErrorSession::WriteDesignedNumbers() {
    ComboBoxTochost.items = {FloatToStr(0.01), FloatToStr(0.1), FloatToStr(1)};
    ComboBoxTochost.Select(1);
    Edit5.SetText(FloatToStr(0.3));
    Edit6.SetText(FloatToStr(1));
    Label7.text = GreenZoneCaption(0.3);
    Label8.text = PinkZoneCaption(1);
}

// ---------------------------------------------------------------------------
// Opening

void ErrorSession::TakeGeometry() {
    if (!main_)
        return;
    AxisDir = main_->AxisDir;
    SitePos = main_->SitePos;
    for (int i = 0; i < 3; ++i) {
        SatLongitude[i] = main_->SatLongitude[i];
        SatDir[i] = main_->SatDir[i];
        VectorNormalize(SatDir[i]); // the main window's own vectors stay in km
    }
}

void ErrorSession::FormActivate() {
    LabelReper1.text = FillText(TrText("TForm2", "Отклонение от реперного спутника %1"), {LongitudeText(SatLongitude[0])});
    LabelReper2.text = FillText(TrText("TForm2", "от %1"), {LongitudeText(SatLongitude[1])});
    LabelReper3.text = FillText(TrText("TForm2", "от %1"), {LongitudeText(SatLongitude[2])});
    SimulateInstalledAxis();
}

double ErrorSession::MainConeAngle() const {
    return main_ ? main_->ConeAngle : 0.0;
}

// ---------------------------------------------------------------------------
// Setters

void ErrorSession::SetSliderStep(double step) {
    SliderStep = step;
    const double q = UpDownRangeDegrees / step;
    for (UpDownModel* upDown : {&UpDown1, &UpDown2, &UpDown3, &UpDown4})
        SetUpDownRange(*upDown, q);
    PlaceUpDown(UpDown1, MastTilt);
    PlaceUpDown(UpDown2, AxisElevationError);
    PlaceUpDown(UpDown3, AxisAzimuthError);
    PlaceUpDown(UpDown4, DeclinationError);
    for (UpDownModel* upDown : {&UpDownReper1, &UpDownReper2, &UpDownReper3})
        SetUpDownRange(*upDown, q);
    PlaceUpDown(UpDownReper1, ReferenceDeviation[0]);
    PlaceUpDown(UpDownReper2, ReferenceDeviation[1]);
    PlaceUpDown(UpDownReper3, ReferenceDeviation[2]);
}

// Ranges beyond 16 bits (steps below 30/32767 deg) are clamped by the control.
void ErrorSession::SetUpDownRange(UpDownModel& upDown, double notches) {
    upDown.SetMax(TruncToInt(notches));
    upDown.SetMin(TruncToInt(-notches));
}

void ErrorSession::PlaceUpDown(UpDownModel& upDown, double radians) {
    upDown.SetPosition(TruncToInt(radians * SimulationRadToDeg / SliderStep));
}

double ErrorSession::SetterRadians(double degrees) {
    return degrees * SetterDegToRad;
}

void ErrorSession::SetMastTilt(double value) {
    MastTilt = value * SetterDegToRad;
    SimulateInstalledAxis();
}

void ErrorSession::SetAxisElevationError(double value) {
    AxisElevationError = value * SetterDegToRad;
    SimulateInstalledAxis();
}

void ErrorSession::SetAxisAzimuthError(double value) {
    AxisAzimuthError = value * SetterDegToRad;
    SimulateInstalledAxis();
}

void ErrorSession::SetDeclinationError(double value) {
    DeclinationError = value * SetterDegToRad;
    SimulateInstalledAxis();
}

void ErrorSession::SetReferenceDeviation1(double value) {
    ReferenceDeviation[0] = value * SetterDegToRad;
}
void ErrorSession::SetReferenceDeviation2(double value) {
    ReferenceDeviation[1] = value * SetterDegToRad;
}
void ErrorSession::SetReferenceDeviation3(double value) {
    ReferenceDeviation[2] = value * SetterDegToRad;
}

// ---------------------------------------------------------------------------
// Handlers

void ErrorSession::ErrorStepped(UpDownModel& upDown, EditState& edit, Setter setter) {
    const double value = upDown.Position() * SliderStep;
    edit.SetText(FloatToStr(value));
    (this->*setter)(value);
}

void ErrorSession::ReferenceStepped(UpDownModel& upDown, EditState& edit, Setter setter) {
    const double value = upDown.Position() * SliderStep;
    edit.SetText(FloatToStr(value));
    (this->*setter)(value);
    RecoverAxisFromReference();
}

void ErrorSession::UpDown1Click() {
    ErrorStepped(UpDown1, Edit1, &ErrorSession::SetMastTilt);
}
void ErrorSession::UpDown2Click() {
    ErrorStepped(UpDown2, Edit2, &ErrorSession::SetAxisElevationError);
}
void ErrorSession::UpDown3Click() {
    ErrorStepped(UpDown3, Edit3, &ErrorSession::SetAxisAzimuthError);
}
void ErrorSession::UpDown4Click() {
    ErrorStepped(UpDown4, Edit4, &ErrorSession::SetDeclinationError);
}

void ErrorSession::UpDownReper1Click() {
    ReferenceStepped(UpDownReper1, EditReper1, &ErrorSession::SetReferenceDeviation1);
}
void ErrorSession::UpDownReper2Click() {
    ReferenceStepped(UpDownReper2, EditReper2, &ErrorSession::SetReferenceDeviation2);
}
void ErrorSession::UpDownReper3Click() {
    ReferenceStepped(UpDownReper3, EditReper3, &ErrorSession::SetReferenceDeviation3);
}

void ErrorSession::ComboBoxTochostChange() {
    ApplyStepText();
}

StepInput ErrorSession::ApplyStepText() {
    lastStepInput_ = [this] {
        double value = 0.0;
        try {
            value = StrToFloat(ComboBoxTochost.text);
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
    }();
    return lastStepInput_;
}

std::string ErrorSession::StepRefusal() const {
    switch (lastStepInput_) {
    case StepInput::NotANumber:
        return NotANumberMessage();
    case StepInput::OutOfRange:
        return StepRangeMessage();
    default:
        return {};
    }
}

bool ErrorSession::IsNumber(const EditState& edit) {
    try {
        StrToFloat(edit.Text());
    } catch (const EConvertError&) {
        return false;
    }
    return true;
}

void ErrorSession::CheckBox1Click() {
    RedrawCurrentPlot();
}

void ErrorSession::Edit5KeyUp() {
    if (Edit5.Text().empty())
        return;
    const double accepted = AcceptGreenThreshold();
    ShowZoneCaption(Label7, Edit5, accepted, &GreenZoneCaption);
    RedrawCurrentPlot();
}

void ErrorSession::Edit6KeyUp() {
    if (Edit6.Text().empty())
        return;
    const double accepted = AcceptPinkThreshold();
    ShowZoneCaption(Label8, Edit6, accepted, &PinkZoneCaption);
    RedrawCurrentPlot();
}

// A threshold is the number its edit holds: the zone's cosine was made from
// that number, and turned back it can miss it by a rounding (acos(cos 1°) is
// 0.9999999999999002°), which would refuse a green threshold equal to the
// pink one. An edit being retyped (empty) leaves the cosine to say it.
double ErrorSession::GreenThreshold() const {
    return ThresholdOf(Edit5, GreenZoneCos);
}

double ErrorSession::PinkThreshold() const {
    return ThresholdOf(Edit6, PinkZoneCos);
}

double ErrorSession::ThresholdOf(const EditState& edit, double zoneCos) {
    try {
        return StrToFloat(edit.Text());
    } catch (const EConvertError&) {
        return std::acos(zoneCos) * RadToDegFull;
    }
}

// The green threshold lies between 0 and the pink one (that one included).
double ErrorSession::AcceptGreenThreshold() {
    double v = 0.0;
    try {
        v = StrToFloat(Edit5.Text());
    } catch (const EConvertError&) {
        v = GreenThreshold();
        Edit5.SetText(FloatToStr(v));
        ShowMessage(NotANumberMessage());
        return v;
    }
    if (v < 0.0) {
        v = 0.0;
        Edit5.SetText(FloatToStr(0));
        ShowMessage(NotPositiveMessage());
    }
    const double pink = PinkThreshold();
    if (v > pink) {
        v = pink * 0.999;
        Edit5.SetText(FloatToStr(v));
        ShowMessage(GreenAbovePinkMessage());
    }
    GreenZoneCos = std::cos(v * DegToRadFull);
    return v;
}

// The pink threshold is at least the green one; that also keeps it positive.
double ErrorSession::AcceptPinkThreshold() {
    double v = 0.0;
    try {
        v = StrToFloat(Edit6.Text());
    } catch (const EConvertError&) {
        v = PinkThreshold();
        Edit6.SetText(FloatToStr(v));
        ShowMessage(NotANumberMessage());
        return v;
    }
    const double green = GreenThreshold();
    if (v < green) {
        v = green * 1.001;
        Edit6.SetText(FloatToStr(v));
        ShowMessage(PinkBelowGreenMessage());
    }
    // No direction misses the arc by more than 180 deg. Beyond that the cosine
    // would wrap round (305 deg acting as 55 deg, perhaps below the green
    // threshold), so the threshold stops there.
    if (v > MaxThreshold) {
        v = MaxThreshold;
        Edit6.SetText(FloatToStr(v));
    }
    PinkZoneCos = std::cos(v * DegToRadFull);
    return v;
}

// The zone legend carries the threshold that the edit now shows, to two decimals.
void ErrorSession::ShowZoneCaption(LabelState& label, const EditState& edit, double fallback, ZoneCaption caption) {
    double shown = fallback;
    try {
        shown = StrToFloat(edit.Text());
    } catch (const EConvertError&) {
        // The edit holds a number the window wrote; the fallback is the same value.
    }
    label.text = caption(shown);
}

// ---------------------------------------------------------------------------
// Drawings

void ErrorSession::RedrawCurrentPlot() {
    if (PlotFromErrors)
        SimulateInstalledAxis();
    else
        RecoverAxisFromReference();
}

PlotInputs ErrorSession::Inputs() const {
    PlotInputs in;
    in.SitePos = SitePos;
    in.AxisDir = AxisDir;
    in.SatLongitude = {SatLongitude[0], SatLongitude[1], SatLongitude[2]};
    in.GreenZoneCos = GreenZoneCos;
    in.PinkZoneCos = PinkZoneCos;
    in.ShowGrid = CheckBox1.checked;
    in.ShowRotationMarks = CheckBox2.checked;
    in.ShowReferenceMarks = CheckBox3.checked;
    return in;
}

PlotFrame ErrorSession::DrawGeoArc() {
    return plot_.DrawGeoArc(Inputs());
}

void ErrorSession::DrawSweptArc(const PlotFrame& frame, const Vector3& A, double K, const Vector3& e1,
                                const Vector3& e2, int LabelOffset) {
    plot_.DrawSweptArc(Inputs(), frame, A, K, e1, e2, LabelOffset);
}

void ErrorSession::PlotDrawn() {
    if (onPlotDrawn_)
        onPlotDrawn_();
}

void ErrorSession::SimulateInstalledAxis() {
    ReferenceUnfitted = false; // the errors are the user's now
    const InstallationErrors errors{MastTilt, AxisElevationError, AxisAzimuthError, DeclinationError};
    InstalledAxisFit fit;
    if (!DrawErrorsPlot(plot_, Inputs(), errors, MainConeAngle(), &fit)) {
        // The arc alone; everything else keeps its value, and the note says why.
        simulationProblem_ = AxisStandsPlumb(SitePos, AxisDir) ? SimulationProblem::AxisPlumb
                                                               : SimulationProblem::ErrorsTooLarge;
        PlotDrawn();
        return;
    }
    simulationProblem_ = SimulationProblem::None;
    for (int j = 0; j < 3; ++j)
        ReferenceDeviation[j] = ReferenceDeviationOf(fit, SatDir[j], MainConeAngle(), DeclinationError);
    ShowReferenceDeviations();
    if (!PlotFromErrors)
        RewriteErrorEditsFromPositions();
    PlotFromErrors = true;
    PlotDrawn();
}

// Positions at the nearest notch (clamped to the control's range), while the
// edits show the deviations in degrees to three decimals, beyond that range too.
void ErrorSession::ShowReferenceDeviations() {
    UpDownModel* upDowns[3] = {&UpDownReper1, &UpDownReper2, &UpDownReper3};
    EditState* edits[3] = {&EditReper1, &EditReper2, &EditReper3};
    for (int j = 0; j < 3; ++j)
        upDowns[j]->SetPosition(RoundToInt(ReferenceDeviation[j] * SimulationRadToDeg / SliderStep));
    for (int j = 0; j < 3; ++j)
        edits[j]->SetText(DegreesText(ReferenceDeviation[j] * SimulationRadToDeg));
}

// After a recovery the error edits show derived values; the simulation shows
// the notches again. The stored errors stay as the recovery left them.
void ErrorSession::RewriteErrorEditsFromPositions() {
    Edit2.SetText(FloatToStr(UpDown2.Position() * SliderStep));
    Edit3.SetText(FloatToStr(UpDown3.Position() * SliderStep));
    Edit4.SetText(FloatToStr(UpDown4.Position() * SliderStep));
}

void ErrorSession::RecoverAxisFromReference() {
    float d[3] = {};
    if (!ReadReferenceDeviations(d))
        return;
    const PlotFrame frame = DrawGeoArc();
    const std::array<Vector3, 3> directions{SatDir[0], SatDir[1], SatDir[2]};
    const RecoveredAxis fit = RecoverAxis(frame, SitePos, directions, {d[0], d[1], d[2]}, MastTilt, MainConeAngle());
    ReferenceUnfitted = !fit.Fitted;
    if (!fit.Fitted) {
        // The arc alone; no stored error, edit or up-down changes.
        if (!fit.SolverReported)
            ShowMessage(NoFitMessage());
        PlotDrawn();
        return;
    }
    DeclinationError = fit.DeclinationError;
    ShowDerivedError(Edit4, UpDown4, DeclinationError);
    AxisAzimuthError = fit.AxisAzimuthError;
    ShowDerivedError(Edit3, UpDown3, AxisAzimuthError);
    AxisElevationError = fit.AxisElevationError;
    ShowDerivedError(Edit2, UpDown2, AxisElevationError);
    DrawSweptArc(frame, fit.RealAxis, fit.R, fit.RealPlaneNormal, fit.e2, 0);
    PlotFromErrors = false;
    simulationProblem_ = SimulationProblem::None;
    PlotDrawn();
}

std::string ErrorSession::DeviationSignRule() {
    return TrText("TForm2", "+: сигнал сильнее всего, когда зеркало наклонено к оси; −: от оси");
}

std::string ErrorSession::MastTiltSignRule() const {
    const bool taken = SitePos.x != 0.0 || SitePos.y != 0.0 || SitePos.z != 0.0;
    if (!taken && !(main_ && main_->AxisForInputs()))
        return {};
    const Vector3& site = taken ? SitePos : main_->SitePos;
    const Vector3& axis = taken ? AxisDir : main_->AxisDir;
    return PositiveMastTiltLeansEast(site, axis) ? TrText("TForm2", "Наклон мачты +: верх мачты к востоку; −: к западу")
                                                 : TrText("TForm2", "Наклон мачты +: верх мачты к западу; −: к востоку");
}

std::string ErrorSession::SimulationNote() const {
    switch (simulationProblem_) {
    case SimulationProblem::None:
        return {};
    case SimulationProblem::AxisPlumb:
        return TrText("TForm2", "Моделирование не сделано: на полюсе ось подвеса стоит отвесно, и ошибкам установки "
                                "не от чего отсчитываться: нет направления на юг. Отклонения от реперных спутников "
                                "остались прежними.");
    case SimulationProblem::ErrorsTooLarge:
        return TrText("TForm2", "Моделирование не сделано: с такими большими ошибками подвес не собрать. Уменьшите "
                                "их. Отклонения от реперных спутников остались прежними.");
    }
    return {};
}

void ErrorSession::ShowDerivedError(EditState& edit, UpDownModel& upDown, double radians) {
    edit.SetText(DegreesText(radians * RadToDegFull));
    upDown.SetPosition(RoundToInt(radians * RadToDegFull / SliderStep));
}

// The deviations as the reference edits show them, right to left.
bool ErrorSession::ReadReferenceDeviations(float (&d)[3]) {
    EditState* edits[3] = {&EditReper1, &EditReper2, &EditReper3};
    try {
        for (int j = 2; j >= 0; --j)
            d[j] = ToSingle(StrToFloat(edits[j]->Text()) * DegToRadFull);
    } catch (const EConvertError&) {
        ShowMessage(NotANumberMessage());
        return false;
    }
    return true;
}
