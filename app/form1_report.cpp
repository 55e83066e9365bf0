// The main window's part of the text report.
#include "app/form1_report.h"

#include "app/control_reading.h"
#include "core/main_session.h"
#include "core/satellite_table.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// --- the sections -----------------------------------------------------------

void AppendInputs(const MainSession& s, QStringList& out) {
    // The three arrays run in parallel: index i must name the caption, edit and combo box of the
    // same input row.
    const LabelState* const captions[3] = {&s.Label1, &s.Label2, &s.Label3};
    const EditState* const edits[3] = {&s.Edit1, &s.Edit2, &s.Edit3};
    const ComboState* const combos[3] = {&s.ComboBox1, &s.ComboBox2, &s.ComboBox3};
    for (int i = 0; i < 3; ++i) {
        // A combo box with no text leaves out the brackets as well, so the line ends after the
        // edit's value.
        const QString row = ComboText(*combos[i]);
        out << LabelText(*captions[i]) + ": " + EditText(*edits[i]) +
                   (row.isEmpty() ? QString() : "  (" + row + ")");
    }
    // References to the session's controls, not copies. Each entry becomes one line: caption,
    // degrees with their unit, minutes with theirs.
    const struct {
        const LabelState& caption;
        const EditState& degrees;
        const LabelState& degreesUnit;
        const EditState& minutes;
        const LabelState& minutesUnit;
    } places[] = {{s.LabelBreadthPlace, s.EditBreadthPlaceGradus, s.LabelBreadthPlaceGradus,
                   s.EditBreadthPlaceMinut, s.LabelBreadthPlaceMinut},
                  {s.LabelLongitudePlace, s.EditLongitudePlaceGradus, s.LabelLongitudePlaceGradus,
                   s.EditLongitudePlaceMinut, s.LabelLongitudePlaceMinut}};
    for (const auto& place : places)
        out << LabelText(place.caption) + ": " + EditText(place.degrees) + " " +
                   LabelText(place.degreesUnit) + " " + EditText(place.minutes) + " " +
                   LabelText(place.minutesUnit);
}

void AppendResults(const MainSession& s, QStringList& out) {
    // The order of this list is the order of the report's lines.
    for (const LabelState* label : {&s.LabelUgol, &s.LabelX0, &s.LabelY0, &s.LabelZ0, &s.LabelUgolOS,
                                    &s.LabelMaxDeviationCone, &s.LabelHorisont, &s.LabelVertical, &s.LabelNS})
        out << LabelText(*label);
    // Warnings and memos are paired by index. A hidden warning adds no line, so the number of
    // lines in this section varies; a shown one is preceded by the first line of its memo.
    const LabelState* const warnings[3] = {&s.LabelGorisont1, &s.LabelGorisont2, &s.LabelGorisont3};
    const MemoState* const memos[3] = {&s.Memo1, &s.Memo2, &s.Memo3};
    for (int i = 0; i < 3; ++i)
        if (warnings[i]->visible)
            out << MemoLine(*memos[i], 0) + " " + LabelText(*warnings[i]);
}

// The widest text in columns `first`..`last` of `rows`, in characters as the
// report pads them.
int ColumnWidth(const std::vector<std::vector<QString>>& rows, std::size_t first, std::size_t last) {
    // Every row must reach column `last`, as cells are indexed unchecked. No rows give 0.
    // QString's size is also what leftJustified pads by, so the two agree.
    int width = 0;
    for (const std::vector<QString>& row : rows)
        for (std::size_t column = first; column <= last; ++column)
            width = std::max(width, static_cast<int>(row[column].size()));
    return width;
}

// The per-satellite angles as the window shows them: the headings, then the
// three satellites' columns, each padded to the widest of its kind.
void AppendSatelliteTable(const MainSession& s, QStringList& out) {
    const SatelliteAnglesTable table = SatelliteAngles(s);
    std::vector<std::vector<QString>> rows;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        std::vector<QString> row;
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            // The side is looked up by the same row and column as the value, so both grids must
            // have the same shape. It is joined before the widths are measured: "12.5" with side
            // "E" becomes "12.5 E" and counts as six characters.
            const std::string& side = table.sides[r][c];
            row.push_back(QString::fromStdString(side.empty() ? table.rows[r][c] : table.rows[r][c] + " " + side));
        }
        rows.push_back(std::move(row));
    }
    // The headings have a width of their own, while columns 1 to 3 share one, which keeps the
    // satellites evenly spaced. Each row therefore needs at least four cells.
    const int headingWidth = ColumnWidth(rows, 0, 0);
    const int columnWidth = ColumnWidth(rows, 1, 3);
    out << QString::fromStdString(table.title);
    // Static, so the pattern is compiled once and not for each report.
    static const QRegularExpression trailingBlanks(" +$");
    for (const std::vector<QString>& row : rows) {
        // Two blanks separate the columns. With a heading width of 10 and a column width of 6, the
        // satellites' cells start at characters 12, 20 and 28.
        QString line = row[0].leftJustified(headingWidth + 2);
        for (std::size_t column = 1; column < row.size(); ++column)
            line += row[column].leftJustified(columnWidth + 2);
        // The last cell is padded like the others, and an empty one is all padding; the blanks
        // this leaves at the end of the line are cut.
        out << line.remove(trailingBlanks);
    }
}

} // namespace

// The empty entries stand between the three sections as blank lines.
QStringList Form1TextLines(const MainSession& session) {
    QStringList out;
    AppendInputs(session, out);
    out << QString();
    AppendResults(session, out);
    out << QString();
    AppendSatelliteTable(session, out);
    return out;
}
