// The error window's part of the text report.
#include "app/form2_report.h"

#include "app/control_reading.h"
#include "error_window/faindeor.h"

#include <QCoreApplication>
#include <QGroupBox>

namespace {

// "caption: value°" for an edit holding degrees.
QString DegreesLine(const LabelState& label, const EditState& edit) {
    return ShortCaption(LabelText(label)) + ": " + EditText(edit) + "°";
}

// The legend of the plot's colours, as the window reads from left to right
// under the title of its frame.
QString ZonesLine(const QString& title, const ErrorSession& s) {
    return title + " " + LabelText(s.Label6) + " " + EditText(s.Edit5) + LabelText(s.Label9) + "; " +
           LabelText(s.Label7) + " " + EditText(s.Edit6) + LabelText(s.Label10) + "; " + LabelText(s.Label8);
}

// The frame's title is the window's own text, not a control of the session.
QString GroupTitle(const QWidget& form, const char* name) {
    const auto* group = form.findChild<QGroupBox*>(name);
    return group ? group->title() : QString();
}

} // namespace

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
    const ErrorSession& s = form.Session();
    QStringList out;
    out << form.windowTitle();
    out << ShortCaption(LabelText(s.Label5)) + ": " + ComboText(s.ComboBoxTochost) + "°";
    out << ZonesLine(GroupTitle(form, "GroupBox2"), s);
    out << DegreesLine(s.Label1, s.Edit1) << DegreesLine(s.Label2, s.Edit2) << DegreesLine(s.Label3, s.Edit3)
        << DegreesLine(s.Label4, s.Edit4);
    out << DegreesLine(s.LabelReper1, s.EditReper1) << DegreesLine(s.LabelReper2, s.EditReper2)
        << DegreesLine(s.LabelReper3, s.EditReper3);
    out << LabelText(s.Label11).simplified();
    if (const std::string mast = s.MastTiltSignRule(); !mast.empty())
        out << QString::fromStdString(mast);
    // A simulation not made: why, instead of where the deviations came from.
    if (const std::string note = s.SimulationNote(); !note.empty())
        out << "(" + QString::fromStdString(note) + ")";
    else
        out << (s.PlotFromErrors
                ? QCoreApplication::translate("Report", "(отклонения от реперных спутников рассчитаны по ошибкам установки)")
                : QCoreApplication::translate("Report", "(ошибки установки рассчитаны по отклонениям от реперных спутников)"));
    return out;
}
