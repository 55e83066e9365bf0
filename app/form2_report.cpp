// The error window's part of the reports.
#include "app/form2_report.h"

#include "app/control_reading.h"
#include "app/json_report.h"
#include "error_window/faindeor.h"
#include "error_window/headless.h"

#include <QCoreApplication>
#include <QGroupBox>

namespace {

// Composes the error window's report lines from its controls, looked up by their designed names,
// and passes on the session's model as Qt JSON. Captions come from the window itself, so the
// report follows its wording. A group box that is not found gives an empty title.
QString GroupTitle(const QWidget& form, const char* name) {
    const auto* group = form.findChild<QGroupBox*>(name);
    return group ? group->title() : QString();
}

// "caption: value°" for an edit holding degrees.
QString DegreesLine(const QWidget& form, const char* label, const char* edit) {
    return ShortCaption(LabelText(form, label)) + ": " + EditText(form, edit) + "°";
}

// The legend of the plot's colours, as the window reads from left to right.
QString ZonesLine(const QWidget& form) {
    return GroupTitle(form, "GroupBox2") + " " + LabelText(form, "Label6") + " " + EditText(form, "Edit5") +
           LabelText(form, "Label9") + "; " + LabelText(form, "Label7") + " " + EditText(form, "Edit6") +
           LabelText(form, "Label10") + "; " + LabelText(form, "Label8");
}

} // namespace

QJsonObject Form2Model(const TForm2& form) {
    // toObject gives an empty object if the model is not a JSON object.
    return ToQJson(form.ModelJson()).toObject();
}

QString ShortCaption(const QString& caption) {
    QString text = caption.simplified();
    const qsizetype open = text.lastIndexOf('(');
    // The lengths compared are the remark with its brackets and the caption with the blank before
    // it. "Step (deg)" has 5 and 5, so it stays whole; "Tilt (measured at noon)" has 18 against 5
    // and becomes "Tilt". A text that opens with its only bracket is kept.
    if (open > 0 && text.endsWith(')') && text.size() - open > open)
        text = text.left(open).trimmed();
    return text;
}

QStringList Form2TextLines(const TForm2& form) {
    QStringList out;
    out << form.windowTitle();
    out << ShortCaption(LabelText(form, "Label5")) + ": " + ComboText(form, "ComboBoxTochost") + "°";
    out << ZonesLine(form);
    out << DegreesLine(form, "Label1", "Edit1") << DegreesLine(form, "Label2", "Edit2")
        << DegreesLine(form, "Label3", "Edit3") << DegreesLine(form, "Label4", "Edit4");
    out << DegreesLine(form, "LabelReper1", "EditReper1") << DegreesLine(form, "LabelReper2", "EditReper2")
        << DegreesLine(form, "LabelReper3", "EditReper3");
    // Only the blanks are squeezed here, so a long closing remark stays.
    out << LabelText(form, "Label11").simplified();
    out << (form.Session().PlotFromErrors
                ? QCoreApplication::translate("Report", "(отклонения от реперных спутников рассчитаны по ошибкам установки)")
                : QCoreApplication::translate("Report", "(ошибки установки рассчитаны по отклонениям от реперных спутников)"));
    return out;
}
