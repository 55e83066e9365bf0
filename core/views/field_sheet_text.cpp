// The field sheet's texts.
#include "core/views/field_sheet_text.h"

#include "core/sessions/alignment_session.h"
#include "base/number_text.h"
#include "base/text_catalogue.h"
#include "geometry/field_geometry.h"
#include "geometry/vector.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// Words the computed field sheet: MakeFieldSheetText builds the title, lines, mount and satellite
// tables and warnings, AddAlignmentToSheet fills in the alignment part afterwards, and
// FieldSheetPlainText lays the result out as text. The geometry's angles come in radians and are
// turned into degrees only by the text functions, while the magnetic declination and the
// satellites' longitudes come in degrees already. A cell whose value needs a missing axis, or is
// not finite, becomes a dash, so the tables keep their shape whatever is known.
const std::string Dash = "—";

std::string Both(double angle) {
    return DecimalDegrees(angle) + " (" + DegreesMinutes(angle) + ")";
}

// A signed angle with its sign always written: "+0,57°", "-31,32°".
std::string Signed(double angle) {
    const std::string text = DecimalDegrees(angle);
    // The comparison is between written texts, not numbers: a positive angle too small to show in
    // the digits reads as zero and gets no plus, while 0,57° becomes "+0,57°".
    return text.front() == '-' || text == DecimalDegrees(0.0) ? text : "+" + text;
}

// A value that needs the axis, or a dash without one; a dash for a value that
// could not be had (NaN).
std::string OrDash(bool known, double angle, std::string (*form)(double)) {
    // The flag is needed beside the finite test, because without an axis the angle may still hold
    // an ordinary number. The form is called only once both hold, so it is never given NaN or
    // infinity.
    return known && std::isfinite(angle) ? form(angle) : Dash;
}

std::string LatitudeText(double latitude) {
    // The hemisphere's words carry the sign here, so the degrees and minutes are of the magnitude;
    // the decimal value in brackets keeps its own sign. Latitude 0 counts as northern.
    const std::string dm = DegreesMinutes(std::fabs(latitude));
    const std::string decimal = DecimalDegrees(latitude);
    return FillText(latitude < 0 ? TrText("FieldSheet", "%1 ю.ш. (%2)") : TrText("FieldSheet", "%1 с.ш. (%2)"),
                  {dm, decimal});
}

std::string LongitudeText(double longitude) {
    // As with the latitude: the words tell the side for the magnitude, and the decimal keeps the
    // sign. East is positive, and 0 counts as eastern.
    const std::string dm = DegreesMinutes(std::fabs(longitude));
    const std::string decimal = DecimalDegrees(longitude);
    return FillText(longitude < 0 ? TrText("FieldSheet", "%1 з.д. (%2)") : TrText("FieldSheet", "%1 в.д. (%2)"),
                  {dm, decimal});
}

std::string MagneticLine(const FieldSheet& sheet) {
    const std::string date = IsoDate(sheet.date);
    // Returns before the declination is read, since the degrees mean something only when the model
    // is available.
    if (!sheet.magnetic.available)
        return FillText(TrText("FieldSheet", "Дата: %1. Магнитное склонение недоступно: модель %2 не прочитана."),
                      {date, MagneticModelName});
    // The model gives degrees but the text functions take radians, hence the division.
    const double declination = sheet.magnetic.degrees / DegreesPerRadian;
    return FillText(TrText("FieldSheet", "Дата: %1. Магнитное склонение (%2): %3 (%4)"),
                  {date, MagneticModelName, EastWest(declination), DegreesMinutes(declination)});
}

SheetTable MountTable(const FieldSheet& sheet) {
    const MountFieldValues& m = sheet.geometry.mount;
    // Decides the middle column only; the classic mount's column does not depend on the
    // satellites' axis and is filled in either way.
    const bool axis = sheet.input.axisFound;
    SheetTable table;
    table.columns = {TrText("FieldSheet", "Подвес"), TrText("FieldSheet", "Этот подвес"),
                     TrText("FieldSheet", "Классический полярный")};
    // A classic polar mount's axis is parallel to the Earth's, so its angle to the polar axis is a
    // plain 0, and the cone angle has a dash in its column.
    table.rows = {
        {TrText("FieldSheet", "Угол конуса"), OrDash(axis, m.coneAngle, Both), Dash},
        // Both declinations as the tilt of the dish towards the equator, the
        // sense the installer sets on either mount in either hemisphere.
        {TrText("FieldSheet", "Склонение (наклон антенны к оси)"), OrDash(axis, m.declination, Both),
         Both(std::fabs(m.classicDeclination))},
        {TrText("FieldSheet", "Угол оси с землей (угломер на оси)"), OrDash(axis, m.axisElevation, Both),
         Both(m.classicAxisElevation)},
        {TrText("FieldSheet", "Угол оси с полярной осью"), OrDash(axis, m.angleToPolarAxis, Both), Both(0.0)},
    };
    // Where the mount faces, as on the roof: a classic polar mount faces the
    // meridian, towards the equator. A compass bearing needs the magnetic
    // declination (NaN without it).
    const double facing = MountFacingAzimuth(sheet.input);
    // Bearings run from north: 0 is north for the southern form, and pi, 180°, is south for the
    // other.
    const double classicFacing = sheet.input.southernForm ? 0.0 : PiApprox;
    // NaN stands for "no declination" from here on: compass passes it through and OrDash turns it
    // into a dash, so the rows below need no test of their own.
    const double declination =
        sheet.magnetic.available ? sheet.magnetic.degrees * RadiansPerDegree : std::nan("");
    const auto compass = [declination](double bearing) {
        return std::isfinite(declination) ? MagneticAzimuth(bearing, declination) : std::nan("");
    };
    // The classic bearing is a constant and goes straight to its form, while this mount's needs
    // the axis.
    table.rows.push_back({TrText("RoofView", "Азимут подвеса истинный (от севера)"),
                          OrDash(axis, facing, BearingDegrees), BearingDegrees(classicFacing)});
    // The classic cell passes true because no axis is involved; it still becomes a dash when the
    // declination is missing.
    table.rows.push_back({TrText("RoofView", "Азимут подвеса по компасу"), OrDash(axis, compass(facing), BearingDegrees),
                          OrDash(true, compass(classicFacing), BearingDegrees)});
    return table;
}

SheetTable SatelliteTable(const FieldSheet& sheet, const std::array<std::string, 3>& names) {
    const bool axis = sheet.input.axisFound;
    // In the order of the satellite arrays: index 0 is the left one, 1 the central, 2 the right.
    const std::string positions[3] = {TrText("FieldSheet", "Левый"), TrText("FieldSheet", "Центральный"),
                                      TrText("FieldSheet", "Правый")};
    SheetTable table;
    table.columns.push_back(TrText("FieldSheet", "Спутник"));
    // With a name the heading reads "Левый: Express AM2,MD1  80,0° В"; without one the position
    // stands alone, with no colon.
    for (int i = 0; i < 3; ++i)
        table.columns.push_back(names[i].empty() ? positions[i] : positions[i] + ": " + names[i]);
    // The value is a plain function pointer, which only a lambda without captures converts to;
    // that is why the axis flag comes in as an argument.
    struct Row {
        std::string name;
        std::string (*value)(const SatelliteFieldValues&, bool axis);
    };
    // Three rows use the flag: the rotation of the mount, the converter's rotation on this mount
    // and the USALS difference. The others hold without an axis. The compass azimuth passes true,
    // so only a value that is not finite makes it a dash.
    const Row rows[] = {
        {TrText("FieldSheet", "Поворот подвеса от меридиана"),
         [](const SatelliteFieldValues& s, bool a) { return OrDash(a, s.signedRotation, EastWest); }},
        {TrText("FieldSheet", "Высота над горизонтом"),
         [](const SatelliteFieldValues& s, bool) { return DecimalDegrees(s.elevation); }},
        {TrText("FieldSheet", "Азимут истинный (от севера)"),
         [](const SatelliteFieldValues& s, bool) { return BearingDegrees(s.trueAzimuth); }},
        {TrText("FieldSheet", "Азимут по компасу"),
         [](const SatelliteFieldValues& s, bool) { return OrDash(true, s.magneticAzimuth, BearingDegrees); }},
        {TrText("FieldSheet", "Поворот конвертора, неподвижная антенна"),
         [](const SatelliteFieldValues& s, bool) { return Signed(s.skew); }},
        {TrText("FieldSheet", "Поворот конвертора на этом подвесе"),
         [](const SatelliteFieldValues& s, bool a) { return OrDash(a, s.polarizationOffset, Signed); }},
        {TrText("FieldSheet", "Поворот мотора USALS"),
         [](const SatelliteFieldValues& s, bool) { return EastWest(s.usalsRotation); }},
        {TrText("FieldSheet", "USALS минус этот подвес"),
         [](const SatelliteFieldValues& s, bool a) { return OrDash(a, s.usalsDifference, Signed); }},
    };
    // The longitude is an input in degrees, not one of the computed satellite values, so this row
    // is made apart from the list above and goes first.
    std::vector<std::string> longitudes{TrText("FieldSheet", "Долгота")};
    for (int i = 0; i < 3; ++i)
        longitudes.push_back(SatelliteLongitudeText(sheet.input.satLongitudeDeg[i]));
    table.rows.push_back(longitudes);
    // The satellites are walked in the order of the headings, so each cell lands under its own
    // satellite.
    for (const Row& row : rows) {
        std::vector<std::string> cells{row.name};
        for (const SatelliteFieldValues& s : sheet.geometry.satellites)
            cells.push_back(row.value(s, axis));
        table.rows.push_back(cells);
    }
    return table;
}

// Characters, not bytes, of a UTF-8 text.
std::size_t Width(const std::string& text) {
    std::size_t count = 0;
    // In UTF-8 every byte after a character's first has the form 10xxxxxx, and those are skipped.
    // "80,0°" is six bytes, as the degree sign takes two, but counts as 5. Counting bytes would
    // push the Cyrillic columns out of line.
    for (const unsigned char c : text)
        count += (c & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// Goes over the table twice: first to find the widest cell of each column, headings included, then
// to write the lines. Rows must not be wider than the headings, because there is one width per
// heading and the writing step looks widths up by cell index.
void AppendTable(const SheetTable& table, std::string& out) {
    std::vector<std::size_t> widths(table.columns.size(), 0);
    auto measure = [&widths](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths[i], Width(cells[i]));
    };
    measure(table.columns);
    for (const auto& row : table.rows)
        measure(row);
    auto line = [&widths, &out](const std::vector<std::string>& cells) {
        std::string text;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            text += cells[i];
            // Pads to the column's width plus two spaces: in a column 10 wide, a cell of 7
            // characters gets 5. The unsigned subtraction cannot go below zero, since this very
            // cell was measured before. The last cell gets no padding, so lines have no trailing
            // spaces.
            if (i + 1 < cells.size())
                text += std::string(widths[i] - Width(cells[i]) + 2, ' ');
        }
        out += text + "\n";
    };
    line(table.columns);
    for (const auto& row : table.rows)
        line(row);
}

} // namespace

std::string SheetTablePlainText(const SheetTable& table) {
    std::string out;
    AppendTable(table, out);
    return out;
}

std::string SatelliteLongitudeText(double degrees) {
    // The side is told by the letter, so the number is the magnitude with one decimal: -30.5
    // becomes "30,5° З". Exactly 0 takes the western form.
    const std::string value = FloatToStrF(std::fabs(degrees), ffFixed, 15, 1);
    return FillText(degrees > 0 ? TrText("FieldSheet", "%1° В") : TrText("FieldSheet", "%1° З"), {value});
}

// Each condition is tested on its own, so several warnings can stand together, in a fixed order:
// the axis, the satellites from left to right, the magnetic model. An empty list means none
// applies.
std::vector<std::string> FieldSheetWarnings(const FieldSheet& sheet) {
    std::vector<std::string> warnings;
    if (!sheet.input.axisFound)
        warnings.push_back(TrText("FieldSheet", "Спутники не дают оси подвеса (два из них на одной долготе): "
                                                "углы подвеса не определены."));
    const std::string belowHorizon[3] = {
        TrText("FieldSheet", "Левый спутник за горизонтом: его не принять."),
        TrText("FieldSheet", "Центральный спутник за горизонтом: его не принять."),
        TrText("FieldSheet", "Правый спутник за горизонтом: его не принять.")};
    for (int i = 0; i < 3; ++i) {
        if (!sheet.geometry.satellites[i].aboveHorizon)
            warnings.push_back(belowHorizon[i]);
    }
    // A model that is not available gives no warning here, because MagneticLine already says so in
    // the sheet's lines.
    if (sheet.magnetic.available && !sheet.magnetic.withinSpan)
        warnings.push_back(TrText("FieldSheet", "Модель WMM2025 действует с 2025 по 2029 год и для этой даты "
                                                "устарела: склонение продолжено за ее срок."));
    return warnings;
}

void AddAlignmentToSheet(const AlignmentSession& session, FieldSheetText& text) {
    // The part is a local value, so its texts can be moved out. Whatever the two alignment fields
    // held before is replaced; the rest of the sheet's text stays as it was.
    AlignmentSheetPart part = SheetPartOf(session);
    text.alignmentLines = std::move(part.lines);
    text.alignmentRounds = SheetTable{std::move(part.columns), std::move(part.rows)};
}

// Leaves the alignment fields empty; a caller that wants them calls AddAlignmentToSheet on the
// result.
FieldSheetText MakeFieldSheetText(const FieldSheet& sheet, const std::array<std::string, 3>& satelliteNames) {
    FieldSheetText text;
    text.title = TrText("FieldSheet", "Лист установщика");
    text.lines.push_back(
        FillText(TrText("FieldSheet", "Место: %1, %2"),
                 {LatitudeText(sheet.input.latitudeRad), LongitudeText(sheet.input.longitudeRad)}));
    text.lines.push_back(MagneticLine(sheet));
    text.lines.push_back(TrText("FieldSheet", "Повороты и азимуты: В - к востоку, З - к западу. Поворот "
                                              "конвертора \"+\" - по часовой стрелке, если смотреть из-за "
                                              "антенны на спутник."));
    text.mount = MountTable(sheet);
    text.satellites = SatelliteTable(sheet, satelliteNames);
    text.warnings = FieldSheetWarnings(sheet);
    return text;
}

std::string FieldSheetPlainText(const FieldSheetText& text) {
    std::string out = text.title + "\n\n";
    for (const std::string& line : text.lines)
        out += line + "\n";
    out += "\n";
    AppendTable(text.mount, out);
    out += "\n";
    AppendTable(text.satellites, out);
    // The blank line belongs to the block after it, so a sheet without warnings has no gap at its
    // end. The alignment parts below follow the same rule.
    if (!text.warnings.empty())
        out += "\n";
    for (const std::string& warning : text.warnings)
        out += warning + "\n";
    if (!text.alignmentLines.empty())
        out += "\n";
    for (const std::string& line : text.alignmentLines)
        out += line + "\n";
    // Tested by its rows, so a table with headings alone is not written.
    if (!text.alignmentRounds.rows.empty()) {
        out += "\n";
        AppendTable(text.alignmentRounds, out);
    }
    return out;
}
