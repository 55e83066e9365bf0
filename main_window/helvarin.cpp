// The main window: start-up, the recalculation chain, the satellite and site
// handlers, the command line and the two buttons. The presentation of the
// results is in presentation.cpp.
#include "main_window/helvarin.h"

#include "main_window/arc_scan.h"
#include "main_window/author_mail.h"
#include "main_window/catalogue.h"
#include "main_window/presets.h"
#include "main_window/satellite_list.h"
#include "main_window/window_picture.h"
#include "platform/command_line.h"
#include "platform/control_events.h"
#include "platform/input_mark.h"
#include "platform/mail.h"
#include "platform/number_text.h"
#include "ui_helvarin.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QScreen>
#include <QStringDecoder>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// A satellite longitude as its edit shows it: up to 6 significant digits.
QString LongitudeText(double longitude) {
    return QString::fromStdString(FloatToStrF(longitude, ffGeneral, 6, 1));
}

// Degrees and minutes joined: a negative D carries the sign and M counts away
// from zero; at D = 0 the sign is M's own.
double JoinDegreesMinutes(int degrees, int minutes) {
    const double value = degrees < 0 ? degrees - minutes / 60.0 : degrees + minutes / 60.0;
    return DegToRad(value);
}

// Whole tenths from the command line may not even fit an int; the up-down
// then clamps them into its own range.
int ClampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A parameter's UTF-8 text as it stands. The usual conversion drops a leading
// byte-order mark, which would make "\uFEFFs1=5" begin with a key; and the
// whole parameter is converted at once, so a cut-off character at its end
// becomes a replacement character rather than nothing.
QString ParameterText(const std::string& parameter) {
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    return utf8(QByteArrayView(parameter.data(), static_cast<qsizetype>(parameter.size())));
}

// A satellite edit whose text is no number (empty, or pasted text that no
// key release has replaced yet) leaves the longitude in force unseen.
void MarkSatelliteEdit(QLineEdit& edit) {
    bool number = true;
    try {
        StrToFloat(edit.text().toStdString());
    } catch (const EConvertError&) {
        number = false;
    }
    MarkInvalidInput(edit, !number,
                     QCoreApplication::translate("TForm1", "Долгота в градусах, восточная положительная, "
                                                           "западная отрицательная: например %1")
                         .arg(QString::fromStdString(FloatToStr(-30.5))));
}

// Exactly equal in all three components.
bool SameVector(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::TForm1>()) {
    // The controls as the form describes them.
    ui_->setupUi(this);
    WriteDesignedNumbers();
    ApplyDesignedLook();
    FillSatelliteLists();
    ConnectHandlers();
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
    ui_->ComboBox1->setCurrentIndex(0);
    ui_->ComboBox2->setCurrentIndex(13);
    ui_->ComboBox3->setCurrentIndex(30);
    // The lower Earth fades into the window.
    ShowPicture();
    // The lists, then the presets of the command line.
    ApplyCommandLine();
}

TForm1::~TForm1() = default;

// --- the recalculation chain -----------------------------------------------

void TForm1::RecalculateAxis() {
    for (int i = 0; i < 3; ++i) {
        SatDir[i] = Vector3{SatPos[i].x - SitePos.x, SatPos[i].y - SitePos.y, SatPos[i].z - SitePos.z};
    }
    // The axis stands for the current inputs only after a solve (or the
    // equator's fixed result); until then the error window stays closed.
    axisForInputs_ = false;
    if (CheckGeometry()) {
        // A failed solve leaves the previous axis; so does a result that is
        // not finite, so no label can ever show one.
        double cone = ConeAngle;
        Vector3 axis = AxisDir;
        if (OsFinding(SatDir[0], SatDir[1], SatDir[2], cone, axis) == 1 && std::isfinite(cone) &&
            IsFinite(axis)) {
            ConeAngle = cone;
            AxisDir = axis;
            axisForInputs_ = true;
        }
        ShowResults();
    }
    EnableErrorWindowButton();
    emit Recalculated();
}

void TForm1::EnableErrorWindowButton() {
    ui_->Button2->setEnabled(openErrorWindow_ && axisForInputs_);
}

bool TForm1::CheckGeometry() {
    // Two satellites at one longitude: no cone passes through "three" of them.
    if (SameVector(SatDir[0], SatDir[1]) || SameVector(SatDir[0], SatDir[2]) ||
        SameVector(SatDir[2], SatDir[1])) {
        ShowUndeterminable();
        return false;
    }
    // On the equator the satellites lie in the site's own plane of the orbit:
    // the axis is the polar axis and the dish sweeps a plane.
    if (SitePos.z == 0.0) {
        AxisDir = PolarAxis;
        axisForInputs_ = true;
        ShowConeAngle(HalfPiApprox);
        ShowResults();
        return false;
    }
    return true;
}

void TForm1::RecalculateSite() {
    SitePos = SitePoint(SiteLatitude, SiteLongitude);
    RecalculateAxis();
}

void TForm1::SetSiteLatitude(double latitude) {
    SiteLatitude = latitude;
    RecalculateSite();
}

void TForm1::SetSiteLongitude(double longitude) {
    SiteLongitude = longitude;
    RecalculateSite();
}

double TForm1::ReadSiteLatitude() {
    return JoinDegreesMinutes(ui_->UpDownBreadthPlaceGradus->Position(),
                              ui_->UpDownBreadthPlaceMinut->Position());
}

double TForm1::ReadSiteLongitude() {
    return JoinDegreesMinutes(ui_->UpDownLongitudePlaceGradus->Position(),
                              ui_->UpDownLongitudePlaceMinut->Position());
}

void TForm1::SetSatellitePosition(int index, double longitude) {
    SatPos[index] = OrbitPoint(longitude);
    RecalculateAxis();
}

// --- satellites --------------------------------------------------------------

TForm1::SatelliteGroup TForm1::Group(int index) const {
    switch (index) {
    case 0:
        return {ui_->UpDown1, ui_->Edit1, ui_->ComboBox1};
    case 1:
        return {ui_->UpDown2, ui_->Edit2, ui_->ComboBox2};
    default:
        return {ui_->UpDown3, ui_->Edit3, ui_->ComboBox3};
    }
}

void TForm1::SelectCatalogueRow(QComboBox* combo, double longitude) {
    const int row = CatalogueRowOf(longitude);
    combo->setCurrentIndex(row);
    if (row < 0)
        combo->setEditText(QString());
}

void TForm1::ApplyCatalogueRow(TUpDown* upDown, QLineEdit* edit, double& longitude, int row) {
    if (row >= 0 && row < static_cast<int>(CatalogueSize))
        longitude = SatelliteCatalogue()[static_cast<std::size_t>(row)].longitude;
    edit->setText(LongitudeText(longitude));
    upDown->SetPosition(PositionTenths(longitude));
}

void TForm1::FormatSatelliteList(QComboBox* combo) {
    PadSatelliteList(*combo, *ui_->testlabel);
}

void TForm1::ShowSatelliteLongitude(int index) {
    Group(index).edit->setText(LongitudeText(SatLongitude[index]));
}

void TForm1::StepSatellite(int index) {
    const SatelliteGroup group = Group(index);
    SatLongitude[index] = group.upDown->Position() / 10.0;
    ShowSatelliteLongitude(index);
    SelectCatalogueRow(group.combo, SatLongitude[index]);
    SetSatellitePosition(index, SatLongitude[index]);
}

void TForm1::TypeSatellite(int index) {
    const SatelliteGroup group = Group(index);
    const QString text = group.edit->text();
    // An empty edit keeps the longitude in force; text that is no number is
    // replaced by it at once.
    if (!text.isEmpty()) {
        try {
            SatLongitude[index] = StrToFloat(text.toStdString());
            group.upDown->SetPosition(PositionTenths(SatLongitude[index]));
            SelectCatalogueRow(group.combo, SatLongitude[index]);
        } catch (const EConvertError&) {
            ShowSatelliteLongitude(index);
        }
    }
    SetSatellitePosition(index, SatLongitude[index]);
}

void TForm1::PickSatellite(int index) {
    const SatelliteGroup group = Group(index);
    ApplyCatalogueRow(group.upDown, group.edit, SatLongitude[index], ComboItemIndex(group.combo));
    SetSatellitePosition(index, SatLongitude[index]);
}

void TForm1::UpDown1Click() {
    StepSatellite(0);
}
void TForm1::UpDown2Click() {
    StepSatellite(1);
}
void TForm1::UpDown3Click() {
    StepSatellite(2);
}
void TForm1::Edit1KeyUp() {
    TypeSatellite(0);
}
void TForm1::Edit2KeyUp() {
    TypeSatellite(1);
}
void TForm1::Edit3KeyUp() {
    TypeSatellite(2);
}
void TForm1::ComboBox1Change() {
    PickSatellite(0);
}
void TForm1::ComboBox2Change() {
    PickSatellite(1);
}
void TForm1::ComboBox3Change() {
    PickSatellite(2);
}

// --- site ----------------------------------------------------------------------

double TForm1::AdjustSiteAngle(TUpDown* degrees, TUpDown* minutes, int limit) {
    const int d = degrees->Position();
    if (d == -limit || d == limit) {
        minutes->SetPosition(0); // no minutes beyond a pole (or beyond 180°)
    } else if (d == 0) {
        minutes->SetMin(-59); // below one degree the minutes carry the sign
    } else {
        if (minutes->Position() < 0)
            minutes->SetPosition(0);
        minutes->SetMin(0);
    }
    // Setting the minutes above rewrites their edit, whose change handler runs
    // this whole routine again, nested; both runs read the same positions.
    return JoinDegreesMinutes(degrees->Position(), minutes->Position());
}

void TForm1::UpDownBreadthPlaceMouseUp() {
    SetSiteLatitude(AdjustSiteAngle(ui_->UpDownBreadthPlaceGradus, ui_->UpDownBreadthPlaceMinut, 90));
}

void TForm1::EditBreadthPlace() {
    UpDownBreadthPlaceMouseUp();
}

void TForm1::UpDownLongitudePlaceMouseUp() {
    SetSiteLongitude(AdjustSiteAngle(ui_->UpDownLongitudePlaceGradus, ui_->UpDownLongitudePlaceMinut, 180));
}

void TForm1::EditLongitudePlace() {
    UpDownLongitudePlaceMouseUp();
}

// --- command line ----------------------------------------------------------------

void TForm1::PrepareSatelliteLists() {
    FormatSatelliteList(ui_->ComboBox1);
    for (int i = 0; i < ui_->ComboBox1->count(); ++i) {
        ui_->ComboBox2->setItemText(i, ui_->ComboBox1->itemText(i));
        ui_->ComboBox3->setItemText(i, ui_->ComboBox1->itemText(i));
    }
    for (int k = 0; k < 3; ++k) {
        const SatelliteGroup group = Group(k);
        WidenDropDownToRows(*group.combo);
        SelectCatalogueRow(group.combo, group.upDown->Position() / 10.0);
    }
}

void TForm1::ApplyCommandLine() {
    PrepareSatelliteLists();
    if (ParamCount() == 0)
        return;
    // Parameter 0, the program's path, takes part too: it names no preset
    // (and is no parameter a user wrote, so nothing is noted of it).
    ApplyPreset(ParameterText(ParamStr(0)));
    commandLineNotes_.clear();
    for (int i = 1; i <= ParamCount(); ++i)
        ApplyPreset(ParameterText(ParamStr(i)));
}

void TForm1::ApplyPreset(const QString& parameter) {
    const Preset preset = ParsePreset(parameter);
    if (const auto* satellite = std::get_if<SatellitePreset>(&preset)) {
        Group(satellite->group).upDown->SetPosition(ClampToInt(satellite->tenths));
        StepSatellite(satellite->group);
        if (Group(satellite->group).upDown->Position() != satellite->tenths)
            commandLineNotes_ << tr("'%1' принят как %2").arg(parameter, PresetTaken(parameter));
    } else if (const auto* site = std::get_if<SitePreset>(&preset)) {
        TUpDown* degrees = site->latitude ? ui_->UpDownBreadthPlaceGradus : ui_->UpDownLongitudePlaceGradus;
        TUpDown* minutes = site->latitude ? ui_->UpDownBreadthPlaceMinut : ui_->UpDownLongitudePlaceMinut;
        degrees->SetPosition(site->degrees);
        minutes->SetPosition(site->minutes);
        if (site->latitude)
            UpDownBreadthPlaceMouseUp();
        else
            UpDownLongitudePlaceMouseUp();
        if (degrees->Position() != site->degrees || minutes->Position() != site->minutes)
            commandLineNotes_ << tr("'%1' принят как %2").arg(parameter, PresetTaken(parameter));
    } else if (!parameter.startsWith(QLatin1String("--"))) {
        commandLineNotes_ << (BeginsWithPresetKey(parameter)
                                  ? tr("'%1' пропущен: его значение - не число в форме ключа (s1=28.2, b=52,6)")
                                        .arg(parameter)
                                  : tr("'%1' пропущен: это не предустановка (s1=, s2=, s3=, b=, l=) и не "
                                       "параметр (см. --help)")
                                        .arg(parameter));
    }
}

QString TForm1::PresetTaken(const QString& parameter) const {
    if (parameter.size() > 1 && parameter.at(1) == QLatin1Char('=')) {
        const bool latitude = parameter.at(0).toLower() == QLatin1Char('b');
        const TUpDown* degrees = latitude ? ui_->UpDownBreadthPlaceGradus : ui_->UpDownLongitudePlaceGradus;
        const TUpDown* minutes = latitude ? ui_->UpDownBreadthPlaceMinut : ui_->UpDownLongitudePlaceMinut;
        return QStringLiteral("%1,%2").arg(degrees->StoredPosition()).arg(minutes->StoredPosition());
    }
    const int group = parameter.at(1).digitValue() - 1;
    return QString::fromStdString(FloatToStrF(Group(group).upDown->StoredPosition() / 10.0, ffGeneral, 6, 1))
        .replace(QLatin1Char(','), QLatin1Char('.'));
}

// --- buttons -------------------------------------------------------------------

void TForm1::Button1Click() {
    OpenMailto(AuthorMailUrl());
}

void TForm1::Button2Click() {
    if (openErrorWindow_ && axisForInputs_)
        openErrorWindow_();
}

void TForm1::SetErrorWindowOpener(std::function<void()> open) {
    openErrorWindow_ = std::move(open);
    EnableErrorWindowButton();
}

void TForm1::SetFieldSheetOpener(std::function<void()> open) {
    openFieldSheet_ = std::move(open);
    ui_->ButtonFieldSheet->setEnabled(static_cast<bool>(openFieldSheet_));
}

void TForm1::ButtonFieldSheetClick() {
    if (openFieldSheet_)
        openFieldSheet_();
}

bool TForm1::SouthernForm() {
    const int degrees = ui_->UpDownBreadthPlaceGradus->Position();
    return degrees < 0 || (degrees == 0 && ui_->UpDownBreadthPlaceMinut->Position() <= 1);
}

QString TForm1::SatelliteName(int index) const {
    const QComboBox* combo = Group(index).combo;
    const int row = ComboItemIndex(combo);
    if (row < 0 || row >= static_cast<int>(CatalogueSize))
        return QString();
    return QString::fromUtf8(SatelliteCatalogue()[static_cast<std::size_t>(row)].text);
}

// --- start-up helpers ----------------------------------------------------------

// The satellite edits start with one decimal ("80,0"), written with the
// user's separator: in a point locale a comma would be no number, and the
// first key release would rewrite it under the user's selection.
void TForm1::WriteDesignedNumbers() {
    for (QLineEdit* edit : {ui_->Edit1, ui_->Edit2, ui_->Edit3})
        edit->setText(edit->text().replace(QLatin1Char(','), QLatin1Char(DecimalSeparator())));
}

void TForm1::FillSatelliteLists() {
    // The left list carries the catalogue; the other two get its rows, as
    // laid out by FormatSatelliteList, when the lists are prepared.
    for (const CatalogueRow& row : SatelliteCatalogue()) {
        ui_->ComboBox1->addItem(QString::fromUtf8(row.text));
        ui_->ComboBox2->addItem(QString());
        ui_->ComboBox3->addItem(QString());
    }
}

void TForm1::ShowPicture() {
    image1Bitmap_ = LoadWindowPicture();
    // The C library's generator, unseeded: the same fade at every start.
    DissolveLowerEarth(image1Bitmap_, [] { return std::rand(); });
    ui_->Image1->setPixmap(TransparentPicture(image1Bitmap_));
}

void TForm1::ConnectHandlers() {
    connect(ui_->UpDown1, &TUpDown::clicked, this, &TForm1::UpDown1Click);
    connect(ui_->UpDown2, &TUpDown::clicked, this, &TForm1::UpDown2Click);
    connect(ui_->UpDown3, &TUpDown::clicked, this, &TForm1::UpDown3Click);
    connect(WatchKeyUp(ui_->Edit1), &EditKeyUp::keyUp, this, &TForm1::Edit1KeyUp);
    connect(WatchKeyUp(ui_->Edit2), &EditKeyUp::keyUp, this, &TForm1::Edit2KeyUp);
    connect(WatchKeyUp(ui_->Edit3), &EditKeyUp::keyUp, this, &TForm1::Edit3KeyUp);
    // The arrow keys in a satellite edit, and the wheel over it, step its
    // longitude as the arrows beside it do.
    for (int k = 0; k < 3; ++k) {
        const SatelliteGroup group = Group(k);
        group.upDown->SetKeyEdit(group.edit);
        connect(group.edit, &QLineEdit::textChanged, this, [edit = group.edit] { MarkSatelliteEdit(*edit); });
    }
    connect(WatchComboChange(ui_->ComboBox1), &ComboChange::changed, this, &TForm1::ComboBox1Change);
    connect(WatchComboChange(ui_->ComboBox2), &ComboChange::changed, this, &TForm1::ComboBox2Change);
    connect(WatchComboChange(ui_->ComboBox3), &ComboChange::changed, this, &TForm1::ComboBox3Change);

    for (QLineEdit* edit : {ui_->EditBreadthPlaceGradus, ui_->EditBreadthPlaceMinut})
        connect(edit, &QLineEdit::textChanged, this, &TForm1::EditBreadthPlace);
    for (QLineEdit* edit : {ui_->EditLongitudePlaceGradus, ui_->EditLongitudePlaceMinut})
        connect(edit, &QLineEdit::textChanged, this, &TForm1::EditLongitudePlace);
    for (TUpDown* upDown : {ui_->UpDownBreadthPlaceGradus, ui_->UpDownBreadthPlaceMinut})
        connect(upDown, &TUpDown::mouseReleased, this, &TForm1::UpDownBreadthPlaceMouseUp);
    for (TUpDown* upDown : {ui_->UpDownLongitudePlaceGradus, ui_->UpDownLongitudePlaceMinut})
        connect(upDown, &TUpDown::mouseReleased, this, &TForm1::UpDownLongitudePlaceMouseUp);

    connect(ui_->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui_->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui_->ButtonFieldSheet, &QPushButton::clicked, this, &TForm1::ButtonFieldSheetClick);
    auto* sheetKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    connect(sheetKey, &QShortcut::activated, this, &TForm1::ButtonFieldSheetClick);
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (centred_)
        return;
    centred_ = true;
    if (const QScreen* shown = screen())
        move(shown->availableGeometry().center() - rect().center());
}
