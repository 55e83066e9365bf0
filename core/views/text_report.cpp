// The text report's assembly.
#include "core/views/text_report.h"

#include "core/sessions/alignment_session.h"
#include "core/sessions/error_session.h"
#include "core/engines/field_sheet.h"
#include "core/views/field_sheet_source.h"
#include "core/views/field_sheet_text.h"
#include "core/startup/link.h"
#include "core/sessions/main_session.h"
#include "core/views/satellite_table.h"
#include "core/views/sun_sheet_text.h"
#include "base/text_catalogue.h"

#include <algorithm>
#include <cstddef>

namespace {

using Lines = std::vector<std::string>;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// `text` without blanks at either end, each run of blanks inside one space.
std::string Squeezed(const std::string& text) {
    std::string out;
    bool blank = false;
    for (const char c : text) {
        if (IsBlank(c)) {
            blank = !out.empty();
            continue;
        }
        if (blank)
            out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

// `text` with each run of `count` or more spaces made `count` spaces.
std::string SpaceRunsCut(const std::string& text, std::size_t count) {
    std::string out;
    std::size_t run = 0;
    for (const char c : text) {
        run = c == ' ' ? run + 1 : 0;
        if (run <= count)
            out += c;
    }
    return out;
}

// A label's caption on one line (its line breaks become blanks).
std::string LabelText(const LabelState& label) {
    std::string text = label.text;
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// The list field's text, its alignment blanks squeezed back to two (they
// pad to a font, which a report has not).
std::string ComboText(const ComboState& combo) {
    return SpaceRunsCut(combo.text, 2);
}

// `text` followed by blanks up to `width` characters.
std::string Padded(const std::string& text, std::size_t width) {
    const std::size_t characters = Utf8Characters(text);
    return characters >= width ? text : text + std::string(width - characters, ' ');
}

// Lines of a plain text (the sheet's), the empty ones at its end left out.
Lines LinesOf(const std::string& text) {
    Lines lines;
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

// --- the main window ------------------------------------------------------------

void AppendInputs(const MainSession& s, Lines& out) {
    const LabelState* const captions[3] = {&s.Label1, &s.Label2, &s.Label3};
    const EditState* const edits[3] = {&s.Edit1, &s.Edit2, &s.Edit3};
    const ComboState* const combos[3] = {&s.ComboBox1, &s.ComboBox2, &s.ComboBox3};
    for (int i = 0; i < 3; ++i) {
        const std::string row = ComboText(*combos[i]);
        out.push_back(LabelText(*captions[i]) + ": " + edits[i]->Text() + (row.empty() ? "" : "  (" + row + ")"));
    }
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
        out.push_back(LabelText(place.caption) + ": " + place.degrees.Text() + " " + LabelText(place.degreesUnit) +
                      " " + place.minutes.Text() + " " + LabelText(place.minutesUnit));
}

void AppendResults(const MainSession& s, Lines& out) {
    for (const LabelState* label : {&s.LabelUgol, &s.LabelX0, &s.LabelY0, &s.LabelZ0, &s.LabelUgolOS,
                                    &s.LabelMaxDeviationCone, &s.LabelHorisont, &s.LabelVertical, &s.LabelNS})
        out.push_back(LabelText(*label));
    const LabelState* const warnings[3] = {&s.LabelGorisont1, &s.LabelGorisont2, &s.LabelGorisont3};
    const MemoState* const memos[3] = {&s.Memo1, &s.Memo2, &s.Memo3};
    for (int i = 0; i < 3; ++i)
        if (warnings[i]->visible)
            out.push_back(memos[i]->Line(0) + " " + LabelText(*warnings[i]));
}

// The per-satellite angles as the window shows them: the headings, then the
// three satellites' columns, each padded to the widest of its kind (the
// headings' column to its own widest), the blanks at a line's end left out.
void AppendSatelliteTable(const MainSession& s, Lines& out) {
    const SatelliteAnglesTable table = SatelliteAngles(s);
    std::vector<Lines> rows;
    std::size_t headingWidth = 0;
    std::size_t columnWidth = 0;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        Lines row;
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            const std::string& side = table.sides[r][c];
            row.push_back(side.empty() ? table.rows[r][c] : table.rows[r][c] + " " + side);
            std::size_t& width = c == 0 ? headingWidth : columnWidth;
            width = std::max(width, Utf8Characters(row.back()));
        }
        rows.push_back(std::move(row));
    }
    out.push_back(table.title);
    for (const Lines& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c)
            line += Padded(row[c], (c == 0 ? headingWidth : columnWidth) + 2);
        line.erase(line.find_last_not_of(' ') + 1);
        out.push_back(std::move(line));
    }
}

Lines MainWindowLines(const MainSession& s) {
    Lines out;
    AppendInputs(s, out);
    out.emplace_back();
    AppendResults(s, out);
    out.emplace_back();
    AppendSatelliteTable(s, out);
    return out;
}

// --- the error window -------------------------------------------------------------

// "caption: value°" for an edit holding degrees.
std::string DegreesLine(const LabelState& label, const EditState& edit) {
    return ShortCaption(LabelText(label)) + ": " + edit.Text() + "°";
}

Lines ErrorWindowLines(const ErrorSession& s, const ErrorWindowCaptions& captions) {
    Lines out{captions.title, ShortCaption(LabelText(s.Label5)) + ": " + ComboText(s.ComboBoxTochost) + "°"};
    // The legend of the plot's colours, as the window reads from left to
    // right under the title of its frame.
    out.push_back(captions.zonesTitle + " " + LabelText(s.Label6) + " " + s.Edit5.Text() + LabelText(s.Label9) +
                  "; " + LabelText(s.Label7) + " " + s.Edit6.Text() + LabelText(s.Label10) + "; " +
                  LabelText(s.Label8));
    for (const auto& [label, edit] : {std::pair{&s.Label1, &s.Edit1}, std::pair{&s.Label2, &s.Edit2},
                                      std::pair{&s.Label3, &s.Edit3}, std::pair{&s.Label4, &s.Edit4},
                                      std::pair{&s.LabelReper1, &s.EditReper1},
                                      std::pair{&s.LabelReper2, &s.EditReper2},
                                      std::pair{&s.LabelReper3, &s.EditReper3}})
        out.push_back(DegreesLine(*label, *edit));
    out.push_back(Squeezed(LabelText(s.Label11)));
    if (std::string mast = s.MastTiltSignRule(); !mast.empty())
        out.push_back(std::move(mast));
    // A simulation not made: why, instead of where the deviations came from.
    if (const std::string note = s.SimulationNote(); !note.empty())
        out.push_back("(" + note + ")");
    else
        out.push_back(s.PlotFromErrors
                          ? TrText("Report", "(отклонения от реперных спутников рассчитаны по ошибкам установки)")
                          : TrText("Report", "(ошибки установки рассчитаны по отклонениям от реперных спутников)"));
    return out;
}

} // namespace

std::string ShortCaption(const std::string& caption) {
    std::string text = Squeezed(caption);
    const std::size_t open = text.rfind('(');
    if (open != std::string::npos && open > 0 && text.ends_with(')')) {
        const std::size_t before = Utf8Characters(text.substr(0, open));
        if (Utf8Characters(text) - before > before)
            text = Squeezed(text.substr(0, open));
    }
    return text;
}

std::string TextReport(const MainSession& main, const AlignmentSession& alignment, const TextReportParts& parts,
                       const std::vector<RecordedMessage>& messages) {
    std::vector<Lines> sections{MainWindowLines(main)};
    if (parts.errors)
        sections.push_back(ErrorWindowLines(*parts.errors, parts.errorCaptions));
    if (parts.sheet) {
        const std::array<std::string, 3> names = SatelliteNamesOf(main);
        // The assistant's rounds are not made here: its advice has a section
        // of its own below.
        sections.push_back(LinesOf(FieldSheetPlainText(MakeFieldSheetText(*parts.sheet, names))));
        sections.push_back(LinesOf(SunSheetPlainText(MakeSunSheetText(*parts.sheet->sun, parts.sheet->date, names))));
    }
    if (alignment.Shown()) {
        Lines advice{TrText("Alignment", "Юстировка")};
        for (const std::string& line : alignment.AdviceLines())
            advice.push_back(line);
        sections.push_back(std::move(advice));
    }
    std::string out;
    for (const Lines& section : sections) {
        if (!out.empty())
            out += '\n';
        for (const std::string& line : section)
            out += line + '\n';
    }
    if (!messages.empty())
        out += '\n';
    for (const RecordedMessage& message : messages)
        out += message.caption + ": " + message.text + '\n';
    return out;
}
