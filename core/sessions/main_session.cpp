// The main window's model, rules and handlers.
#include "core/sessions/main_session.h"

#include "base/hemisphere_letter.h"
#include "base/number_text.h"
#include "base/text_catalogue.h"
#include "core/engines/arc_scan.h"
#include "core/engines/main_results.h"
#include "core/engines/catalogue.h"
#include "core/engines/catalogue_search.h"
#include "core/ground/satellite_rows.h"
#include "core/ground/typed_number.h"
#include "geometry/field_geometry.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace {

// Degrees and minutes joined: a negative D carries the sign and M counts away
// from zero; at D = 0 the sign is M's own.
double JoinDegreesMinutes(int degrees, int minutes) {
    const double value = degrees < 0 ? degrees - minutes / 60.0 : degrees + minutes / 60.0;
    return DegToRad(value);
}

bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Exactly equal in all three components.
bool SameVector(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// The axis's angle from due south with the side its southern end turns to,
// east or west of the meridian (the letters of the field sheet: "3°5'12\" В").
std::string FromSouthWithSide(double degrees, MeridianSide side) {
    const std::string value = DegreesToDegMinSec(degrees);
    if (side == MeridianSide::None)
        return value;
    return FillText(side == MeridianSide::East ? TrText("FieldSheet", "%1 В") : TrText("FieldSheet", "%1 З"), {value});
}

// The longitudes a satellite edit takes: a typed one beyond them is no
// position on the orbit the user can have meant.
constexpr double LongitudeLimit = 180.0;

// What a satellite edit's text gives the longitude.
enum class TypedLongitude {
    Empty,      // nothing typed: the longitude in force stays
    Number,     // a longitude
    Unfinished, // the start of a number ("-", "-0", "0,"): more keys are coming
    OutOfRange, // a number beyond the longitudes
    WrongLetter,   // a number with a letter that names no hemisphere ("5X")
    SignAndLetter, // a signed number with E or W: the hemisphere given twice
    NoNumber,   // anything else: the designed rule replaces it
};

// Many keypads type a point whatever the user's separator: both are read as
// the decimal separator.
std::string WithDecimalSeparator(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '.' || c == ','; }, DecimalSeparator());
    return text;
}

bool ReadsAsNumber(const std::string& text, double& value) {
    try {
        value = StrToFloat(text);
    } catch (const EConvertError&) {
        return false;
    }
    return true;
}

bool HasNonBlank(const std::string& text) {
    return text.find_first_not_of(" \t") != std::string::npos;
}

TypedLongitude ReadSignedLongitude(const std::string& typed, double& longitude) {
    if (typed.empty())
        return TypedLongitude::Empty;
    const std::string text = WithDecimalSeparator(typed);
    double value = 0.0;
    if (!ReadsAsNumber(text, value)) {
        // A sign, a separator or an exponent still waiting for its digits.
        double completed = 0.0;
        return HasNonBlank(text) && ReadsAsNumber(text + "0", completed) ? TypedLongitude::Unfinished
                                                                         : TypedLongitude::NoNumber;
    }
    // A separator with no decimals after it yet, or a minus with nothing but
    // zeros (a west longitude under way): taken now, either would move the
    // satellite to a longitude the user is typing past.
    if (text.back() == DecimalSeparator() || (value == 0.0 && std::signbit(value)))
        return TypedLongitude::Unfinished;
    if (std::fabs(value) > LongitudeLimit)
        return TypedLongitude::OutOfRange;
    longitude = value;
    return TypedLongitude::Number;
}

// A longitude as typed: signed, or with its hemisphere's letter ("0.8W" is
// -0.8; a letter typed first waits for its number).
TypedLongitude ReadTypedLongitude(const std::string& typed, double& longitude) {
    const LongitudeWriting writing = ReadLongitudeLetter(typed);
    switch (writing.letter) {
    case HemisphereLetter::None:
        return ReadSignedLongitude(typed, longitude);
    case HemisphereLetter::Other:
        return TypedLongitude::WrongLetter;
    case HemisphereLetter::WithSign:
        return TypedLongitude::SignAndLetter;
    default:
        break;
    }
    if (writing.number.empty())
        return TypedLongitude::Unfinished;
    double magnitude = 0.0;
    const TypedLongitude read = ReadSignedLongitude(writing.number, magnitude);
    if (read == TypedLongitude::Number)
        longitude = writing.letter == HemisphereLetter::West ? 0.0 - magnitude : magnitude;
    return read;
}

// The main window's texts, in the language in use.
std::string T(const std::string& translated, std::initializer_list<std::string> values = {}) {
    return FillText(translated, std::vector<std::string>(values));
}

} // namespace

MainSession::MainSession() {
    Register();
    // The left list carries the catalogue; the other two get its rows, as
    // laid out by FormatSatelliteList, when the lists are prepared.
    for (const CatalogueRow& row : SatelliteCatalogue()) {
        ComboBox1.items.emplace_back(row.text);
        ComboBox2.items.emplace_back();
        ComboBox3.items.emplace_back();
    }
}

void MainSession::Register() {
    labels_ = {{"Label1", &Label1},
               {"Label2", &Label2},
               {"Label3", &Label3},
               {"LabelUgol", &LabelUgol},
               {"LabelX0", &LabelX0},
               {"LabelY0", &LabelY0},
               {"LabelZ0", &LabelZ0},
               {"LabelUgolOS", &LabelUgolOS},
               {"LabelMaxDeviationCone", &LabelMaxDeviationCone},
               {"LabelHorisont", &LabelHorisont},
               {"LabelVertical", &LabelVertical},
               {"LabelNS", &LabelNS},
               {"LabelGorisont1", &LabelGorisont1},
               {"LabelGorisont2", &LabelGorisont2},
               {"LabelGorisont3", &LabelGorisont3},
               {"LabelBreadthPlace", &LabelBreadthPlace},
               {"LabelBreadthPlaceGradus", &LabelBreadthPlaceGradus},
               {"LabelBreadthPlaceMinut", &LabelBreadthPlaceMinut},
               {"LabelLongitudePlace", &LabelLongitudePlace},
               {"LabelLongitudePlaceGradus", &LabelLongitudePlaceGradus},
               {"LabelLongitudePlaceMinut", &LabelLongitudePlaceMinut},
               {"testlabel", &testlabel}};
    edits_ = {{"Edit1", &Edit1},
              {"Edit2", &Edit2},
              {"Edit3", &Edit3},
              {"EditBreadthPlaceGradus", &EditBreadthPlaceGradus},
              {"EditBreadthPlaceMinut", &EditBreadthPlaceMinut},
              {"EditLongitudePlaceGradus", &EditLongitudePlaceGradus},
              {"EditLongitudePlaceMinut", &EditLongitudePlaceMinut}};
    upDowns_ = {{"UpDown1", &UpDown1},
                {"UpDown2", &UpDown2},
                {"UpDown3", &UpDown3},
                {"UpDownBreadthPlaceGradus", &UpDownBreadthPlaceGradus},
                {"UpDownBreadthPlaceMinut", &UpDownBreadthPlaceMinut},
                {"UpDownLongitudePlaceGradus", &UpDownLongitudePlaceGradus},
                {"UpDownLongitudePlaceMinut", &UpDownLongitudePlaceMinut}};
    combos_ = {{"ComboBox1", &ComboBox1}, {"ComboBox2", &ComboBox2}, {"ComboBox3", &ComboBox3}};
    memos_ = {{"Memo1", &Memo1},         {"Memo2", &Memo2},         {"Memo3", &Memo3},
              {"Memo4", &Memo4},         {"MemoTekst", &MemoTekst}, {"MemoTekstTop", &MemoTekstTop}};
}

// --- start-up ------------------------------------------------------------------

void MainSession::Start(const TextWidth& width) {
    // The memos' headings as designed, which count the angles from the south.
    northernHeadings_ = MemoTekst.lines;
    // The up-downs show their positions in the site edits, and each site
    // edit's OnChange runs its group's handler (from now on: the controls
    // were given their designed settings without any handler running).
    UpDownBreadthPlaceGradus.SetAssociate(&EditBreadthPlaceGradus);
    UpDownBreadthPlaceMinut.SetAssociate(&EditBreadthPlaceMinut);
    UpDownLongitudePlaceGradus.SetAssociate(&EditLongitudePlaceGradus);
    UpDownLongitudePlaceMinut.SetAssociate(&EditLongitudePlaceMinut);
    // A minus typed before zero degrees is kept as the hemisphere first.
    EditBreadthPlaceGradus.OnChange([this] {
        KeepSignOfZeroDegrees(true, true);
        EditBreadthPlace();
    });
    EditBreadthPlaceMinut.OnChange([this] {
        KeepSignOfZeroDegrees(true, false);
        EditBreadthPlace();
    });
    EditLongitudePlaceGradus.OnChange([this] {
        KeepSignOfZeroDegrees(false, true);
        EditLongitudePlace();
    });
    EditLongitudePlaceMinut.OnChange([this] {
        KeepSignOfZeroDegrees(false, false);
        EditLongitudePlace();
    });
    WriteDesignedNumbers();
    // The site shown by the site controls.
    SetSiteLatitude(ReadSiteLatitude());
    SetSiteLongitude(ReadSiteLongitude());
    // The default satellites on the orbit, and the first solve.
    const double defaults[3] = {80.0, 28.2, -30.0};
    for (int i = 0; i < 3; ++i) {
        SatLongitude[i] = defaults[i];
        SatPos[i] = OrbitPoint(SatLongitude[i]);
    }
    RecalculateAxis();
    // Provisional rows; the list preparation selects the matching ones.
    ComboBox1.Select(0);
    ComboBox2.Select(13);
    ComboBox3.Select(30);
    // The lists laid out in their font, each on its satellite's row.
    PrepareSatelliteLists(width);
}

// The satellite edits start with one decimal ("80,0"), written with the
// user's separator: in a point locale a comma would be no number, and the
// first key release would rewrite it under the user's selection.
void MainSession::WriteDesignedNumbers() {
    for (EditState* edit : {&Edit1, &Edit2, &Edit3}) {
        std::string text = edit->Text();
        std::replace(text.begin(), text.end(), ',', DecimalSeparator());
        edit->SetText(text);
    }
}

// --- the recalculation chain -----------------------------------------------

void MainSession::RecalculateAxis() {
    for (int i = 0; i < 3; ++i)
        SatDir[i] = Vector3{SatPos[i].x - SitePos.x, SatPos[i].y - SitePos.y, SatPos[i].z - SitePos.z};
    // The axis stands for the current inputs only after a solve (or the
    // equator's fixed result); until then the error window stays closed.
    axisForInputs_ = false;
    if (CheckGeometry()) {
        // A failed solve leaves the previous axis; so does a result that is
        // not finite, so no label can ever show one.
        double cone = ConeAngle;
        Vector3 axis = AxisDir;
        if (OsFinding(SatDir[0], SatDir[1], SatDir[2], cone, axis) == 1 && std::isfinite(cone) && IsFinite(axis)) {
            ConeAngle = cone;
            AxisDir = axis;
            axisForInputs_ = true;
        }
        ShowResults();
    }
    if (onRecalculated_)
        onRecalculated_();
}

bool MainSession::CheckGeometry() {
    // Two satellites at one longitude: no cone passes through "three" of them.
    if (SameVector(SatDir[0], SatDir[1]) || SameVector(SatDir[0], SatDir[2]) || SameVector(SatDir[2], SatDir[1])) {
        ShowUndeterminable();
        return false;
    }
    // On the equator the satellites lie in the site's own plane of the orbit:
    // the axis is the polar axis and the dish sweeps a plane.
    if (SitePos.z == 0.0) {
        AxisDir = PolarAxis;
        axisForInputs_ = true;
        ConeAngle = HalfPiApprox;
        ShowResults();
        return false;
    }
    return true;
}

void MainSession::RecalculateSite() {
    SitePos = SitePoint(SiteLatitude, SiteLongitude);
    RecalculateAxis();
}

void MainSession::SetSiteLatitude(double latitude) {
    SiteLatitude = latitude;
    RecalculateSite();
}

void MainSession::SetSiteLongitude(double longitude) {
    SiteLongitude = longitude;
    RecalculateSite();
}

double MainSession::ReadSiteLatitude() {
    return JoinDegreesMinutes(UpDownBreadthPlaceGradus.Position(), UpDownBreadthPlaceMinut.Position());
}

double MainSession::ReadSiteLongitude() {
    return JoinDegreesMinutes(UpDownLongitudePlaceGradus.Position(), UpDownLongitudePlaceMinut.Position());
}

void MainSession::SetSatellitePosition(int index, double longitude) {
    SatPos[index] = OrbitPoint(longitude);
    RecalculateAxis();
}

// --- presentation ----------------------------------------------------------------

ResultInputs MainSession::ResultsInputs(bool southernForm) const {
    return ResultInputs{SiteLatitude, SiteLongitude, SitePos,   SatLongitude, SatPos,
                        SatDir,       AxisDir,       ConeAngle, southernForm};
}

void MainSession::ShowResults() {
    results_ = MeasureMainResults(ResultsInputs(SouthernForm()));
    WordResults();
}

void MainSession::ShowUndeterminable() {
    // The horizon's warnings stay as they were last shown.
    results_.determinable = false;
    results_.countedFromNorth = SouthernForm();
    WordResults();
}

double MainSession::ShowConeDeviation() {
    results_.coneDeviationDeg = MeasureConeDeviationDeg(ResultsInputs(results_.countedFromNorth));
    WordConeDeviation();
    return results_.coneDeviationDeg.value_or(0.0);
}

void MainSession::WordConeDeviation() {
    LabelMaxDeviationCone.text =
        results_.coneDeviationDeg
            ? T(TrText("TForm1", "Отклонение от конуса: %1"), {DegreesToDegMinSec(*results_.coneDeviationDeg)})
            : TrText("TForm1", "Отклонение не определимо");
}

void MainSession::WordResults() {
    const MainResults& r = results_;
    ShowSatelliteHeadings(r.countedFromNorth);
    if (!r.determinable) {
        WordUndeterminable();
        return;
    }
    LabelUgol.text = T(TrText("TForm1", "Угол конуса: %1 (диклинации:%2)"),
                       {DegreesToDegMinSec(r.coneAngleDeg), DegreesToDegMinSec(r.declinationDeg)});
    LabelX0.text = "X=" + FloatToStr(r.axis.x);
    LabelY0.text = "Y=" + FloatToStr(r.axis.y);
    LabelZ0.text = "Z=" + FloatToStr(r.axis.z);
    LabelUgolOS.text = T(TrText("TForm1", "Угол к полярной оси: %1"), {DegreesToDegMinSec(r.angleToPolarAxisDeg)});
    WordConeDeviation();
    LabelHorisont.text =
        T(TrText("TForm1", "Угол с поверхностью земли: %1"), {DegreesToDegMinSec(r.angleToGroundDeg)});
    LabelVertical.text = T(TrText("TForm1", "(Угол к отвесу: %1)"), {DegreesToDegMinSec(r.angleToPlumbDeg)});
    LabelNS.text = r.angleFromSouthDeg ? T(TrText("TForm1", "Угол от направления на юг: %1"),
                                           {FromSouthWithSide(*r.angleFromSouthDeg, r.angleFromSouthSide)})
                                       : TrText("TForm1", "Угол от направления на юг неопределим");
    LabelState* warnings[3] = {&LabelGorisont1, &LabelGorisont2, &LabelGorisont3};
    MemoState* memos[3] = {&Memo1, &Memo2, &Memo3};
    for (std::size_t i = 0; i < 3; ++i) {
        const SatelliteResults& satellite = r.satellites[i];
        warnings[i]->visible = satellite.belowHorizon;
        memos[i]->SetLine(1, DegreesToDegMin(satellite.rotationDeg));
        memos[i]->SetLine(2, DegreesToDegMin(satellite.elevationDeg));
        memos[i]->SetLine(3, DegreesToDegMin(satellite.azimuthDeg));
    }
}

void MainSession::WordUndeterminable() {
    LabelX0.text = TrText("TForm1", "X- не определимо");
    LabelY0.text = TrText("TForm1", "Y- не определимо");
    LabelZ0.text = TrText("TForm1", "Z- не определимо");
    LabelUgol.text = TrText("TForm1", "Угол конуса не определим");
    LabelHorisont.text = TrText("TForm1", "Угол с поверхностью земли неопределим");
    LabelNS.text = TrText("TForm1", "Угол от направления на юг неопределим");
    LabelVertical.text = TrText("TForm1", "Угол к отвесу неопределим");
    LabelUgolOS.text = TrText("TForm1", "Угол к полярной оси неопределим");
    LabelMaxDeviationCone.text = TrText("TForm1", "Отклонение от конуса не определимо");
    for (int line = 1; line <= 3; ++line) {
        for (MemoState* memo : {&Memo1, &Memo2, &Memo3})
            memo->SetLine(line, std::string());
    }
}

bool MainSession::SouthernForm() {
    return UsesSouthernForm(UpDownBreadthPlaceGradus.Position(), UpDownBreadthPlaceMinut.Position());
}

// South of the equator the rotation and the azimuth are counted from the
// north, and their headings say so; north of it they are the designed ones.
void MainSession::ShowSatelliteHeadings(bool south) {
    if (northernHeadings_.empty())
        return; // not started: the headings are still being given
    MemoTekst.lines = northernHeadings_;
    if (south) {
        MemoTekst.SetLine(0, TrText("TForm1", "поворота оси от севера"));
        MemoTekst.SetLine(2, TrText("TForm1", "на спутник, от севера"));
    }
}

// --- satellites ------------------------------------------------------------------

MainSession::SatelliteGroup MainSession::Group(int index) {
    switch (index) {
    case 0:
        return {UpDown1, Edit1, ComboBox1};
    case 1:
        return {UpDown2, Edit2, ComboBox2};
    default:
        return {UpDown3, Edit3, ComboBox3};
    }
}

const ComboState& MainSession::Combo(int index) const {
    return index == 0 ? ComboBox1 : index == 1 ? ComboBox2 : ComboBox3;
}

void MainSession::SelectCatalogueRow(ComboState& combo, double longitude) {
    combo.Select(CatalogueRowOf(longitude));
}

void MainSession::ApplyCatalogueRow(UpDownModel& upDown, EditState& edit, double& longitude, int row) {
    if (row >= 0 && row < static_cast<int>(CatalogueSize))
        longitude = SatelliteCatalogue()[static_cast<std::size_t>(row)].longitude;
    edit.SetText(SatelliteEditText(longitude));
    upDown.SetPosition(PositionTenths(longitude));
}

void MainSession::FormatSatelliteList(ComboState& combo, const TextWidth& width) {
    const int space = SpaceWidth(width);
    for (std::string& row : combo.items)
        row = PadSatelliteRow(row, width, space);
    combo.Select(combo.current);
}

void MainSession::ShowSatelliteLongitude(int index) {
    Group(index).edit.SetText(SatelliteEditText(SatLongitude[index]));
}

void MainSession::StepSatellite(int index) {
    const SatelliteGroup group = Group(index);
    SatLongitude[index] = group.upDown.Position() / 10.0;
    ShowSatelliteLongitude(index);
    SelectCatalogueRow(group.combo, SatLongitude[index]);
    SetSatellitePosition(index, SatLongitude[index]);
}

void MainSession::TypeSatellite(int index) {
    const SatelliteGroup group = Group(index);
    double longitude = 0.0;
    switch (ReadTypedLongitude(group.edit.Text(), longitude)) {
    case TypedLongitude::Number:
        SatLongitude[index] = longitude;
        group.upDown.SetPosition(PositionTenths(SatLongitude[index]));
        SelectCatalogueRow(group.combo, SatLongitude[index]);
        break;
    case TypedLongitude::NoNumber:
        // Text that can become no number is replaced at once.
        ShowSatelliteLongitude(index);
        break;
    default:
        // Nothing yet, a number under way, or one beyond the longitudes: the
        // text stays as typed (marked) and the longitude in force with it.
        break;
    }
    SetSatellitePosition(index, SatLongitude[index]);
}

void MainSession::PickSatellite(int index) {
    const SatelliteGroup group = Group(index);
    ApplyCatalogueRow(group.upDown, group.edit, SatLongitude[index], group.combo.ItemIndex());
    SetSatellitePosition(index, SatLongitude[index]);
}

void MainSession::UpDown1Click() {
    StepSatellite(0);
}
void MainSession::UpDown2Click() {
    StepSatellite(1);
}
void MainSession::UpDown3Click() {
    StepSatellite(2);
}
void MainSession::Edit1KeyUp() {
    TypeSatellite(0);
}
void MainSession::Edit2KeyUp() {
    TypeSatellite(1);
}
void MainSession::Edit3KeyUp() {
    TypeSatellite(2);
}
void MainSession::ComboBox1Change() {
    PickSatellite(0);
}
void MainSession::ComboBox2Change() {
    PickSatellite(1);
}
void MainSession::ComboBox3Change() {
    PickSatellite(2);
}

void MainSession::LeaveSatellite(int index) {
    const SatelliteGroup group = Group(index);
    if (!SatelliteEditValid(index))
        ShowSatelliteLongitude(index);
    if (group.combo.ItemIndex() < 0)
        SelectCatalogueRow(group.combo, SatLongitude[index]);
}

void MainSession::TakeFoundSatellite(int index) {
    const SatelliteGroup group = Group(index);
    if (group.combo.ItemIndex() < 0) {
        const std::vector<int> found = SearchCatalogue(group.combo.text);
        if (!found.empty()) {
            group.combo.Select(found.front());
            PickSatellite(index);
        }
    }
    LeaveSatellite(index);
}

std::string MainSession::SatelliteName(int index) const {
    const int row = Combo(index).ItemIndex();
    if (row < 0 || row >= static_cast<int>(CatalogueSize))
        return {};
    return SatelliteCatalogue()[static_cast<std::size_t>(row)].text;
}

const EditState& MainSession::SatelliteEdit(int index) const {
    return index == 0 ? Edit1 : index == 1 ? Edit2 : Edit3;
}

bool MainSession::SatelliteEditValid(int index) const {
    double longitude = 0.0;
    return ReadTypedLongitude(SatelliteEdit(index).Text(), longitude) == TypedLongitude::Number;
}

std::string MainSession::SatelliteEditMark(int index) const {
    double longitude = 0.0;
    switch (ReadTypedLongitude(SatelliteEdit(index).Text(), longitude)) {
    case TypedLongitude::Number:
        return {};
    case TypedLongitude::OutOfRange:
        return T(
            TrText("TForm1", "Долгота от %1 до %2 градусов, восточная положительная, западная отрицательная"),
            {FloatToStr(-LongitudeLimit), FloatToStr(LongitudeLimit)});
    case TypedLongitude::WrongLetter:
    case TypedLongitude::SignAndLetter:
        return T(TrText("TForm1", "Долгота не взята: %1"),
                 {LongitudeLetterReason(ReadLongitudeLetter(SatelliteEdit(index).Text()))});
    default:
        return T(TrText("TForm1",
                        "Долгота в градусах, восточная положительная, западная отрицательная: например %1"),
                 {FloatToStr(-30.5)});
    }
}

// --- site ------------------------------------------------------------------------

double MainSession::AdjustSiteAngle(UpDownModel& degrees, UpDownModel& minutes, int limit) {
    const int d = degrees.Position();
    if (d == -limit || d == limit) {
        minutes.SetPosition(0); // no minutes beyond a pole (or beyond 180°)
    } else if (d == 0) {
        minutes.SetMin(-59); // below one degree the minutes carry the sign
    } else {
        if (minutes.Position() < 0)
            minutes.SetPosition(0);
        minutes.SetMin(0);
    }
    // Setting the minutes above rewrites their edit, whose change handler runs
    // this whole routine again, nested; both runs read the same positions.
    return JoinDegreesMinutes(degrees.Position(), minutes.Position());
}

namespace {

// "-0", "-00": a minus before zero degrees, which no whole number keeps.
bool IsMinusZero(const std::string& text) {
    const std::size_t from = text.find_first_not_of(" \t");
    if (from == std::string::npos || text[from] != '-')
        return false;
    const std::size_t to = text.find_last_not_of(" \t");
    const std::string digits = text.substr(from + 1, to - from);
    return !digits.empty() && digits.find_first_not_of('0') == std::string::npos;
}

// The whole number an edit holds, if it holds one.
std::optional<int> WholeIn(const EditState& edit) {
    try {
        return StrToInt(edit.Text());
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

} // namespace

void MainSession::KeepSignOfZeroDegrees(bool latitude, bool degreesChanged) {
    EditState& degreesEdit = latitude ? EditBreadthPlaceGradus : EditLongitudePlaceGradus;
    EditState& minutesEdit = latitude ? EditBreadthPlaceMinut : EditLongitudePlaceMinut;
    UpDownModel& minutes = latitude ? UpDownBreadthPlaceMinut : UpDownLongitudePlaceMinut;
    if (!IsMinusZero(degreesEdit.Text()))
        return;
    const std::optional<int> typed = WholeIn(minutesEdit);
    if (!typed || *typed <= 0)
        return;
    // The minutes the up-down writes itself (a step from 0 to 1 east) are
    // its own; minutes typed, or the minus typed before them, are the west
    // (south): below one degree the minutes carry the sign.
    if (degreesChanged || *typed != minutes.StoredPosition()) {
        minutes.SetMin(-59);
        minutes.SetPosition(-*typed);
    } else {
        degreesEdit.SetText("0"); // stepped east across zero: the minus no longer holds
    }
}

void MainSession::UpDownBreadthPlaceMouseUp() {
    SetSiteLatitude(AdjustSiteAngle(UpDownBreadthPlaceGradus, UpDownBreadthPlaceMinut, 90));
}

void MainSession::PlaceSite(bool latitude, int degrees, int minutes) {
    // The degrees' edit changes first and its handler opens the minutes to
    // negative values at 0 degrees; then the minutes, then the handler once
    // more, as the mouse's release over an up-down runs it.
    (latitude ? UpDownBreadthPlaceGradus : UpDownLongitudePlaceGradus).SetPosition(degrees);
    (latitude ? UpDownBreadthPlaceMinut : UpDownLongitudePlaceMinut).SetPosition(minutes);
    if (latitude)
        UpDownBreadthPlaceMouseUp();
    else
        UpDownLongitudePlaceMouseUp();
}

void MainSession::EditBreadthPlace() {
    UpDownBreadthPlaceMouseUp();
}

void MainSession::UpDownLongitudePlaceMouseUp() {
    SetSiteLongitude(AdjustSiteAngle(UpDownLongitudePlaceGradus, UpDownLongitudePlaceMinut, 180));
}

void MainSession::EditLongitudePlace() {
    UpDownLongitudePlaceMouseUp();
}

// --- the satellite lists ---------------------------------------------------------

void MainSession::PrepareSatelliteLists(const TextWidth& width) {
    FormatSatelliteList(ComboBox1, width);
    for (std::size_t i = 0; i < ComboBox1.items.size(); ++i) {
        if (i < ComboBox2.items.size())
            ComboBox2.items[i] = ComboBox1.items[i];
        if (i < ComboBox3.items.size())
            ComboBox3.items[i] = ComboBox1.items[i];
    }
    for (int k = 0; k < 3; ++k) {
        const SatelliteGroup group = Group(k);
        SelectCatalogueRow(group.combo, group.upDown.Position() / 10.0);
    }
}

std::string SatelliteEditText(double longitude) {
    return FloatToStrF(longitude, ffGeneral, 6, 1);
}
