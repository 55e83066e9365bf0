// The error window driven from a script, through its own controls and rules.
#include "error_window/headless.h"

#include "error_window/faindeor.h"
#include "main_window/helvarin.h"
#include "platform/file_output.h"
#include "platform/number_text.h"
#include "platform/up_down.h"

#include <QBuffer>
#include <QComboBox>
#include <QLineEdit>

#include <cmath>
#include <initializer_list>

namespace {

template <class Control> Control& Find(TForm2& form, const char* name) {
    auto* control = form.findChild<Control*>(QString::fromLatin1(name));
    Q_ASSERT(control); // every designed control is on the form
    return *control;
}

void Type(QLineEdit& edit, double value) {
    edit.setText(QString::fromStdString(FloatToStr(value)));
}

// The up-down notch that clicks would leave at `value` degrees: a value that is
// a whole number of steps up to rounding (0.7 at step 0.1 gives 6.999...) takes
// that notch; any other value the notch below it in magnitude.
int NotchOf(double value, double step) {
    const double notches = value / step;
    const double nearest = std::round(notches);
    if (std::fabs(notches - nearest) <= 1e-9 * std::fmax(1.0, std::fabs(notches)))
        return TruncToInt(nearest);
    return TruncToInt(notches);
}

// An edit and its up-down as clicks would leave them at `value` degrees.
void MoveTo(TForm2& form, const char* edit, const char* upDown, double value) {
    QLineEdit& shown = Find<QLineEdit>(form, edit);
    Type(shown, value);
    shown.setCursorPosition(0); // the start of a long number, as the window writes it
    Find<TUpDown>(form, upDown).SetPosition(NotchOf(value, form.SliderStep));
}

bool AllFinite(std::initializer_list<double> values) {
    for (double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

} // namespace

void OpenErrorWindow(TForm2& form) {
    if (!form.isVisible() && form.MainWindow())
        form.OpenFrom(*form.MainWindow());
}

bool ApplyInstallationErrors(TForm2& form, double mastTilt, double elevation, double azimuth,
                             double declination) {
    if (!AllFinite({mastTilt, elevation, azimuth, declination}))
        return false;
    OpenErrorWindow(form);
    MoveTo(form, "Edit1", "UpDown1", mastTilt);
    form.SetMastTilt(mastTilt);
    MoveTo(form, "Edit2", "UpDown2", elevation);
    form.SetAxisElevationError(elevation);
    MoveTo(form, "Edit3", "UpDown3", azimuth);
    form.SetAxisAzimuthError(azimuth);
    MoveTo(form, "Edit4", "UpDown4", declination);
    form.SetDeclinationError(declination);
    return true;
}

bool ApplyReferenceDeviations(TForm2& form, double left, double centre, double right) {
    if (!AllFinite({left, centre, right}))
        return false;
    OpenErrorWindow(form);
    MoveTo(form, "EditReper1", "UpDownReper1", left);
    form.SetReferenceDeviation1(left);
    MoveTo(form, "EditReper2", "UpDownReper2", centre);
    form.SetReferenceDeviation2(centre);
    MoveTo(form, "EditReper3", "UpDownReper3", right);
    form.SetReferenceDeviation3(right);
    form.RecoverAxisFromReference();
    return true;
}

bool ApplySliderStep(TForm2& form, double step) {
    QComboBox& box = Find<QComboBox>(form, "ComboBoxTochost");
    box.setEditText(QString::fromStdString(FloatToStr(step)));
    if (form.ApplyStepText() != StepInput::Accepted)
        return false;
    if (form.SliderStep != step)
        box.setEditText(QString::fromStdString(FloatToStr(form.SliderStep)));
    return true;
}

double UpDownReach(const TForm2& form) {
    const TUpDown* upDown = form.findChild<TUpDown*>(QStringLiteral("UpDown1"));
    return upDown->Max() * form.SliderStep;
}

bool WithinUpDownReach(const TForm2& form, double value) {
    const TUpDown* upDown = form.findChild<TUpDown*>(QStringLiteral("UpDown1"));
    const double notches = value / form.SliderStep;
    const double slack = 1e-9 * std::fmax(1.0, std::fabs(notches));
    return notches >= upDown->Min() - slack && notches <= upDown->Max() + slack;
}

ZoneThresholds TakenThresholds(const TForm2& form) {
    // As the edits show them: the degrees the window wrote, not the cosines
    // turned back (1 deg would come back as 0.9999999999999998).
    auto shown = [&form](const char* edit) {
        return StrToFloat(form.findChild<QLineEdit*>(QString::fromLatin1(edit))->text().toStdString());
    };
    return {shown("Edit5"), shown("Edit6")};
}

bool ApplyThresholds(TForm2& form, double green, double pink) {
    OpenErrorWindow(form);
    QLineEdit& greenEdit = Find<QLineEdit>(form, "Edit5");
    QLineEdit& pinkEdit = Find<QLineEdit>(form, "Edit6");
    auto typeGreen = [&] {
        Type(greenEdit, green);
        form.Edit5KeyUp();
    };
    auto typePink = [&] {
        Type(pinkEdit, pink);
        form.Edit6KeyUp();
    };
    // A person raising both thresholds raises the pink one first.
    const double currentGreen = std::acos(form.GreenZoneCos) * 57.29577951308232;
    if (pink >= currentGreen) {
        typePink();
        typeGreen();
    } else {
        typeGreen();
        typePink();
    }
    return greenEdit.text().toStdString() == FloatToStr(green) &&
           pinkEdit.text().toStdString() == FloatToStr(pink);
}

bool SavePlot(const TForm2& form, const QString& fileName, QString* error) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!form.PlotImage().save(&buffer, "PNG")) {
        if (error)
            *error = QStringLiteral("the picture could not be encoded");
        return false;
    }
    return WriteWholeFile(fileName, png, error);
}

QJsonObject ErrorWindowModel(const TForm2& form) {
    return form.ModelJson();
}
