// The main window's presentation of a result: the cone and declination, the
// axis, the mount angles, the arc deviation, the horizon warnings and the
// per-satellite angles, or the not-determinable texts.
#include "main_window/arc_scan.h"
#include "main_window/control_text.h"
#include "main_window/helvarin.h"
#include "platform/number_text.h"
#include "ui_helvarin.h"

#include <QPlainTextEdit>

namespace {

// pi/2 as the nearest double, where the angle with the ground is formed.
constexpr double HalfPi = 1.5707963267948966;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

void Show(QLabel* label, const QString& text) {
    SetLabelText(*label, text);
}

QString Number(double value) {
    return Text(FloatToStr(value));
}

QString DMS(double angle) {
    return Text(AngleToDegMinSec(angle));
}

} // namespace

void TForm1::ShowConeAngle(double angle) {
    ConeAngle = angle;
    Show(ui_->LabelUgol, tr("Угол конуса: %1 (диклинации:%2)").arg(DMS(ConeAngle), DMS(HalfPiApprox - ConeAngle)));
}

void TForm1::ShowResults() {
    ShowConeAngle(ConeAngle);
    Show(ui_->LabelX0, "X=" + Number(AxisDir.x));
    Show(ui_->LabelY0, "Y=" + Number(AxisDir.y));
    Show(ui_->LabelZ0, "Z=" + Number(AxisDir.z));

    // The polar axis is a line: the axis may point north or south along it.
    double polar = CornerVectorVector(AxisDir, PolarAxis);
    if (polar > HalfPiApprox)
        polar = PiApprox - polar;
    Show(ui_->LabelUgolOS, tr("Угол к полярной оси: %1").arg(DMS(polar)));

    ShowConeDeviation();

    // The site's horizon, and the axis projected onto it.
    Ploskost horizon;
    PloskostByNormalPoint(SitePos, SitePos, horizon);
    Vector3 axisFlat;
    ProjectOnPloskost(horizon, AxisDir, axisFlat);

    const double plumb = AcuteCorner(CornerVectorVector(AxisDir, SitePos));
    Show(ui_->LabelHorisont, tr("Угол с поверхностью земли: %1").arg(DMS(HalfPi - plumb)));
    Show(ui_->LabelVertical, tr("(Угол к отвесу: %1)").arg(DMS(plumb)));

    // Due south is where the polar axis leans away from the horizon; on the
    // equator the polar axis lies in the horizon and cannot be projected.
    Vector3 polarFlat;
    if (ProjectOnPloskost(horizon, PolarAxis, polarFlat)) {
        Show(ui_->LabelNS,
             tr("Угол от направления на юг: %1").arg(DMS(AcuteCorner(CornerVectorVector(polarFlat, axisFlat)))));
    } else if (AcuteCorner(CornerVectorVector(SitePos, PolarAxis)) > 1.57) {
        Show(ui_->LabelNS, tr("Угол от направления на юг: %1").arg(DMS(0.0)));
    } else {
        Show(ui_->LabelNS, tr("Угол от направления на юг неопределим"));
    }

    // A satellite on or below the horizon plane cannot be received.
    QLabel* warnings[3] = {ui_->LabelGorisont1, ui_->LabelGorisont2, ui_->LabelGorisont3};
    for (int i = 0; i < 3; ++i)
        warnings[i]->setVisible(!PloskostSameSide(horizon, SatPos[i]));

    ShowSatelliteAngles();
}

void TForm1::ShowUndeterminable() {
    Show(ui_->LabelX0, tr("X- не определимо"));
    Show(ui_->LabelY0, tr("Y- не определимо"));
    Show(ui_->LabelZ0, tr("Z- не определимо"));
    Show(ui_->LabelUgol, tr("Угол конуса не определим"));
    Show(ui_->LabelHorisont, tr("Угол с поверхностью земли неопределим"));
    Show(ui_->LabelNS, tr("Угол от направления на юг неопределим"));
    Show(ui_->LabelVertical, tr("Угол к отвесу неопределим"));
    Show(ui_->LabelUgolOS, tr("Угол к полярной оси неопределим"));
    Show(ui_->LabelMaxDeviationCone, tr("Отклонение от конуса не определимо"));
    for (int line = 1; line <= 3; ++line) {
        for (QPlainTextEdit* memo : {ui_->Memo1, ui_->Memo2, ui_->Memo3})
            SetMemoLine(*memo, line, QString());
    }
}

double TForm1::ShowConeDeviation() {
    const ArcScan scan = ScanConeDeviation(SatLongitude, ConeAngle, AxisDir, SitePos);
    if (!scan.determinable) {
        Show(ui_->LabelMaxDeviationCone, tr("Отклонение не определимо"));
        return 0.0;
    }
    Show(ui_->LabelMaxDeviationCone, tr("Отклонение от конуса: %1").arg(DMS(scan.maxDeviation)));
    return scan.maxDeviation;
}

void TForm1::ShowSatelliteAngles() {
    Vector3 west;
    VectorProduct(SitePos, PolarAxis, west);
    const bool south = SouthernForm();
    QPlainTextEdit* memos[3] = {ui_->Memo1, ui_->Memo2, ui_->Memo3};
    for (int i = 0; i < 3; ++i) {
        Vector3 axisPlane;
        VectorProduct(SatDir[i], AxisDir, axisPlane);
        Vector3 verticalPlane;
        VectorProduct(SatDir[i], SitePos, verticalPlane);
        const double rotation = CornerVectorVector(west, axisPlane);
        const double elevation = HalfPiApprox - CornerVectorVector(SatDir[i], SitePos);
        const double azimuth = CornerVectorVector(west, verticalPlane);
        SetMemoLine(*memos[i], 1, Text(AngleToDegMin(south ? rotation : PiApprox - rotation)));
        SetMemoLine(*memos[i], 2, Text(AngleToDegMin(elevation)));
        SetMemoLine(*memos[i], 3, Text(AngleToDegMin(south ? PiApprox - azimuth : azimuth)));
    }
}
