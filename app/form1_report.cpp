// The main window's part of the reports.
#include "app/form1_report.h"

#include "app/control_reading.h"
#include "app/text_report.h"
#include "main_window/helvarin.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

QString Line(const QStringList& lines, int index) {
    return index < lines.size() ? lines.at(index) : QString();
}

// --- the sections -----------------------------------------------------------

void AppendInputs(const QWidget& form, QStringList& out) {
    const char* const captions[3] = {"Label1", "Label2", "Label3"};
    const char* const edits[3] = {"Edit1", "Edit2", "Edit3"};
    const char* const combos[3] = {"ComboBox1", "ComboBox2", "ComboBox3"};
    for (int i = 0; i < 3; ++i) {
        const QString row = ComboText(form, combos[i]);
        out << LabelText(form, captions[i]) + ": " + EditText(form, edits[i]) +
                   (row.isEmpty() ? QString() : "  (" + row + ")");
    }
    for (const char* place : {"BreadthPlace", "LongitudePlace"}) {
        const QString label = QString("Label") + place;
        const QString edit = QString("Edit") + place;
        out << LabelText(form, qPrintable(label)) + ": " + EditText(form, qPrintable(edit + "Gradus")) + " " +
                   LabelText(form, qPrintable(label + "Gradus")) + " " +
                   EditText(form, qPrintable(edit + "Minut")) + " " +
                   LabelText(form, qPrintable(label + "Minut"));
    }
}

void AppendResults(const QWidget& form, QStringList& out) {
    for (const char* name : {"LabelUgol", "LabelX0", "LabelY0", "LabelZ0", "LabelUgolOS",
                             "LabelMaxDeviationCone", "LabelHorisont", "LabelVertical", "LabelNS"})
        out << LabelText(form, name);
    const char* const warnings[3] = {"LabelGorisont1", "LabelGorisont2", "LabelGorisont3"};
    const char* const memos[3] = {"Memo1", "Memo2", "Memo3"};
    for (int i = 0; i < 3; ++i)
        if (LabelShown(form, warnings[i]))
            out << Line(MemoLines(form, memos[i]), 0) + " " + LabelText(form, warnings[i]);
}

QString Padded(const QString& text, int width) {
    return text.leftJustified(width);
}

// The memos side by side under the headings of MemoTekst, as the window
// shows them.
void AppendSatelliteTable(const QWidget& form, QStringList& out) {
    const QStringList headings = MemoLines(form, "MemoTekst");
    const QStringList memos[3] = {MemoLines(form, "Memo1"), MemoLines(form, "Memo2"),
                                  MemoLines(form, "Memo3")};
    int headingWidth = 0;
    for (const QString& heading : headings)
        headingWidth = std::max(headingWidth, static_cast<int>(heading.size()));
    int columnWidth = 0;
    for (const QStringList& memo : memos)
        for (const QString& line : memo)
            columnWidth = std::max(columnWidth, static_cast<int>(line.size()));
    out << Line(MemoLines(form, "MemoTekstTop"), 0);
    for (int row = 0; row < 4; ++row) {
        QString line = Padded(row == 0 ? QString() : Line(headings, row - 1), headingWidth + 2);
        for (const QStringList& memo : memos)
            line += Padded(Line(memo, row), columnWidth + 2);
        static const QRegularExpression trailingBlanks(" +$");
        out << line.remove(trailingBlanks);
    }
}

} // namespace

QStringList Form1TextLines(const TForm1& form) {
    QStringList out;
    AppendInputs(form, out);
    out << QString();
    AppendResults(form, out);
    out << QString();
    AppendSatelliteTable(form, out);
    return out;
}

QString Form1TextReport(const TForm1& form, const std::vector<RecordedMessage>& messages) {
    return TextReport({Form1TextLines(form)}, messages);
}
