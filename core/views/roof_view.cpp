// The roof view's texts.
#include "core/views/roof_view.h"

#include "core/views/field_sheet_text.h"
#include "core/ground/json.h"
#include "base/number_text.h"
#include "base/text_catalogue.h"
#include "geometry/field_geometry.h"
#include "geometry/vector.h"

#include <cmath>

namespace {

// Turns a computed FieldSheet into display texts, and those texts into JSON. MakeRoofView fills
// the view through small helpers, one for each kind of value, which put this dash where the axis
// was not found or a number is not finite. RoofViewJson then copies the finished texts under fixed
// keys and formats nothing, so the language is settled when the view is made. No state is kept
// between calls.
const std::string Dash = "—";

// The site as a glance takes it: "52°06′ с.ш. 29°21′ в.д.".
std::string SiteText(double latitude, double longitude) {
    return LatitudeGlance(latitude) + " " + LongitudeGlance(longitude);
}

// An angle the inclinometer reads, or dashes while it cannot be had.
RoofValue AngleValue(std::string label, bool known, double angle) {
    // The flag is needed besides the finite test, since an angle worked out without an axis may
    // still be an ordinary number.
    if (!known || !std::isfinite(angle))
        return {std::move(label), Dash, {}};
    return {std::move(label), DecimalDegrees(angle), DegreesMinutes(angle)};
}

// A bearing the compass reads: degrees only, a compass shows no minutes.
RoofValue BearingValue(std::string label, bool known, double bearing) {
    // A known axis is not enough for the compass row: MakeRoofView passes NaN there when there is
    // no magnetic declination, and the finite test turns it into a dash.
    if (!known || !std::isfinite(bearing))
        return {std::move(label), Dash, {}};
    return {std::move(label), BearingDegrees(bearing), {}};
}

// The catalogue's name without the longitude it ends with ("Astra 1KR
// 19.2°E" → "Astra 1KR"), or the satellite's place without a name.
std::string ShortName(const std::string& catalogueText, int place) {
    if (catalogueText.empty()) {
        // `place` must be 0 to 2, in the order left, centre, right, the same index that picks the
        // satellite in SatelliteOf.
        const std::string places[3] = {TrText("FieldSheet", "Левый"), TrText("FieldSheet", "Центральный"),
                                       TrText("FieldSheet", "Правый")};
        return places[place];
    }
    // Only two spaces in a row end the name, so the single space inside "Astra 1KR" does not cut
    // it. A text without such a gap is kept whole.
    const std::size_t gap = catalogueText.find("  ");
    return gap == std::string::npos ? catalogueText : catalogueText.substr(0, gap);
}

// East or west, for a rotation written without its side.
std::string SideOf(bool axis, double rotation) {
    // Compares the printed texts, not the numbers: a rotation too small to show, such as
    // 0.000001°, gets no side beside its zero. fabs keeps a minus sign out of the comparison.
    if (!axis || DecimalDegrees(std::fabs(rotation)) == DecimalDegrees(0.0))
        return {};
    return rotation > 0 ? TrText("RoofView", "В") : TrText("RoofView", "З");
}

// `i` indexes the geometry, the input longitudes and the place name alike, so the three must keep
// the same order.
RoofSatellite SatelliteOf(const FieldSheet& sheet, int i, const std::string& catalogueText) {
    const SatelliteFieldValues& s = sheet.geometry.satellites[static_cast<std::size_t>(i)];
    RoofSatellite satellite;
    satellite.name = ShortName(catalogueText, i);
    satellite.longitude = SatelliteLongitudeText(sheet.input.satLongitudeDeg[i]);
    // Depends on the same flag as `side` below, so a dashed rotation has an empty side.
    satellite.rotation = sheet.input.axisFound ? EastWest(s.signedRotation) : Dash;
    satellite.side = SideOf(sheet.input.axisFound, s.signedRotation);
    // Tested even without an axis. Above the horizon the warning stays empty.
    if (!s.aboveHorizon)
        satellite.warning = TrText("RoofView", "за горизонтом");
    return satellite;
}

// The sheet's own warnings come first; the one added here explains the dash in the compass row.
std::vector<std::string> Warnings(const FieldSheet& sheet) {
    std::vector<std::string> warnings = FieldSheetWarnings(sheet);
    if (!sheet.magnetic.available)
        warnings.push_back(TrText("RoofView", "Магнитное склонение недоступно: азимут по компасу не определен."));
    return warnings;
}

// Six decimals tell a unit vector to about 0.0002°: enough to check, short
// enough to read.
std::string AxisText(const FieldSheetInput& input) {
    if (!input.axisFound)
        return Dash;
    // Fifteen is the precision in significant digits and six the decimals, which are padded: 0.5
    // shows as 0,500000 where the separator is a comma.
    const auto coordinate = [](double value) { return FloatToStrF(value, ffFixed, 15, 6); };
    return "X=" + coordinate(input.axisDir.x) + " Y=" + coordinate(input.axisDir.y) + " Z=" +
           coordinate(input.axisDir.z);
}

} // namespace

RoofView MakeRoofView(const FieldSheet& sheet, const std::array<std::string, 3>& satelliteNames) {
    const bool axis = sheet.input.axisFound;
    const double facing = MountFacingAzimuth(sheet.input);
    // The facing azimuth is in radians and the magnetic declination in degrees, hence the factor:
    // 10° becomes about 0.1745. NaN stands for "no compass bearing" and is read by BearingValue.
    const double compass = sheet.magnetic.available
                               ? MagneticAzimuth(facing, sheet.magnetic.degrees * RadiansPerDegree)
                               : std::nan("");
    RoofView view;
    view.title = TrText("RoofView", "На крыше");
    view.site = SiteText(sheet.input.latitudeRad, sheet.input.longitudeRad);
    view.axisElevation =
        AngleValue(TrText("FieldSheet", "Угол оси с землей (угломер на оси)"), axis, sheet.geometry.mount.axisElevation);
    view.declination =
        AngleValue(TrText("FieldSheet", "Склонение (наклон антенны к оси)"), axis, sheet.geometry.mount.declination);
    view.compassAzimuth = BearingValue(TrText("RoofView", "Азимут подвеса по компасу"), axis, compass);
    view.trueAzimuth = BearingValue(TrText("RoofView", "Азимут подвеса истинный (от севера)"), axis, facing);
    view.rotationLabel = TrText("FieldSheet", "Поворот подвеса от меридиана");
    for (int i = 0; i < 3; ++i)
        view.satellites[static_cast<std::size_t>(i)] = SatelliteOf(sheet, i, satelliteNames[static_cast<std::size_t>(i)]);
    view.warnings = Warnings(sheet);
    view.axis = AxisText(sheet.input);
    return view;
}

namespace {

// `minutes` is written even when empty, so each value has the same three keys.
Json ValueJson(const RoofValue& value) {
    return Json::Object{{"label", value.label}, {"value", value.value}, {"minutes", value.minutes}};
}

Json SatelliteJson(const RoofSatellite& satellite) {
    return Json::Object{{"name", satellite.name},
                        {"longitude", satellite.longitude},
                        {"rotation", satellite.rotation},
                        {"side", satellite.side},
                        {"warning", satellite.warning}};
}

} // namespace

// The satellites go out in the view's order, so a reader can tell left, centre and right by
// position.
Json RoofViewJson(const RoofView& view) {
    Json::Array satellites;
    for (const RoofSatellite& satellite : view.satellites)
        satellites.push_back(SatelliteJson(satellite));
    return Json::Object{{"title", view.title},
                        {"site", view.site},
                        {"axisElevation", ValueJson(view.axisElevation)},
                        {"declination", ValueJson(view.declination)},
                        {"compassAzimuth", ValueJson(view.compassAzimuth)},
                        {"trueAzimuth", ValueJson(view.trueAzimuth)},
                        {"rotationLabel", view.rotationLabel},
                        {"satellites", std::move(satellites)},
                        {"warnings", Json::Array(view.warnings.begin(), view.warnings.end())},
                        {"axis", view.axis}};
}
