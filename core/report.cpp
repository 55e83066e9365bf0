// The report's parts.
#include "core/report.h"

#include "core/error_session.h"
#include "core/main_session.h"

#include <cmath>

namespace {

// Multiplying by this turns radians into degrees: pi / 2 becomes 90.
constexpr double DegreesPerRadian = 180.0 / 3.14159265358979323846;

// The components stand in a bare array, so a reader goes by the order x, y, z and not by keys.
Json VectorJson(const Vector3& v) {
    return Json::Array{v.x, v.y, v.z};
}

// The caller vouches for the count: values must point at no fewer numbers than that. A count of 0
// reads nothing and gives an empty array.
Json NumbersJson(const double* values, int count) {
    Json::Array list;
    for (int i = 0; i < count; ++i)
        list.emplace_back(values[i]);
    return list;
}

// Has the same precondition on the count as NumbersJson; the result is nested, one [x, y, z] for a
// vector.
Json VectorsJson(const Vector3* vectors, int count) {
    Json::Array list;
    for (int i = 0; i < count; ++i)
        list.push_back(VectorJson(vectors[i]));
    return list;
}

// An angle in degrees, or null where it has no value.
Json Degrees(double radians, bool known = true) {
    // The flag is tested besides the number, because a finite angle may still rest on an axis that
    // was not found. NaN and infinity also end as null, since JSON cannot spell them.
    if (!known || !std::isfinite(radians))
        return nullptr;
    return radians * DegreesPerRadian;
}

// A template, so that both windows' sessions can share it: a session needs Labels, Edits, UpDowns
// and Combos that yield names with pointers. The four kinds go into one object keyed by name, so a
// name has to be unique across the kinds.
template <class Session> void AddControls(Session& session, Json::Object& controls) {
    for (const auto& [name, label] : session.Labels())
        controls[name] = Json::Object{{"text", label->text}, {"visible", label->visible}};
    for (const auto& [name, edit] : session.Edits())
        controls[name] = Json::Object{{"text", edit->Text()}};
    for (const auto& [name, upDown] : session.UpDowns())
        controls[name] = Json::Object{{"position", upDown->Position()}, {"min", upDown->Min()}, {"max", upDown->Max()}};
    for (const auto& [name, combo] : session.Combos())
        controls[name] = Json::Object{{"itemIndex", combo->ItemIndex()}, {"text", combo->text}};
}

} // namespace

// The numbers go out as the session holds them, unrounded and unconverted, which lets a reader
// compare them exactly.
Json MainModelJson(const MainSession& s) {
    return Json::Object{
        {"ConeAngle", s.ConeAngle},
        {"SiteLatitude", s.SiteLatitude},
        {"SiteLongitude", s.SiteLongitude},
        {"SatLongitude", NumbersJson(s.SatLongitude, 3)},
        {"SitePos", VectorJson(s.SitePos)},
        {"SatPos", VectorsJson(s.SatPos, 3)},
        {"SatDir", VectorsJson(s.SatDir, 3)},
        {"AxisDir", VectorJson(s.AxisDir)},
    };
}

// Nothing is converted here either: MastTilt and ReferenceDeviation stay in radians, unlike the
// angles of SheetJson, which pass through Degrees.
Json ErrorModelJson(const ErrorSession& s) {
    return Json::Object{
        {"MastTilt", s.MastTilt},
        {"SliderStep", s.SliderStep},
        {"AxisElevationError", s.AxisElevationError},
        {"AxisAzimuthError", s.AxisAzimuthError},
        {"DeclinationError", s.DeclinationError},
        {"GreenZoneCos", s.GreenZoneCos},
        {"PinkZoneCos", s.PinkZoneCos},
        {"ReferenceDeviation", NumbersJson(s.ReferenceDeviation, 3)},
        {"PlotFromErrors", s.PlotFromErrors},
        {"AxisDir", VectorJson(s.AxisDir)},
        {"SitePos", VectorJson(s.SitePos)},
        {"SatLongitude", NumbersJson(s.SatLongitude, 3)},
        {"SatDir", VectorsJson(s.SatDir, 3)},
    };
}

Json MainControlsJson(MainSession& session) {
    Json::Object controls;
    AddControls(session, controls);
    for (const auto& [name, memo] : session.Memos()) {
        // The lines are copied out of the memo first, so the move below empties only this local
        // array and not the session's memo.
        Json::Array lines(memo->lines.begin(), memo->lines.end());
        controls[name] = Json::Object{{"lines", std::move(lines)}};
    }
    return controls;
}

Json ErrorControlsJson(ErrorSession& session) {
    Json::Object controls;
    AddControls(session, controls);
    for (const auto& [name, box] : session.Checks())
        controls[name] = Json::Object{{"checked", box->checked}};
    return controls;
}

Json SheetJson(const FieldSheet& sheet) {
    // Values that depend on the mount's axis are passed with this flag and become null without an
    // axis; elevation, azimuths, skew and the USALS rotation are still reported then.
    const bool axis = sheet.input.axisFound;
    const MountFieldValues& mount = sheet.geometry.mount;
    Json::Array satellites;
    for (int i = 0; i < 3; ++i) {
        // Index i ties the typed longitude to the computed values, so both arrays must keep the
        // same order.
        const SatelliteFieldValues& s = sheet.geometry.satellites[static_cast<std::size_t>(i)];
        satellites.push_back(Json::Object{
            {"Longitude", sheet.input.satLongitudeDeg[i]},
            {"Rotation", Degrees(s.signedRotation, axis)},
            {"Elevation", Degrees(s.elevation)},
            {"AzimuthTrue", Degrees(s.trueAzimuth)},
            {"AzimuthMagnetic", Degrees(s.magneticAzimuth)},
            {"FixedDishSkew", Degrees(s.skew)},
            {"PolarizationOffset", Degrees(s.polarizationOffset, axis)},
            {"UsalsRotation", Degrees(s.usalsRotation)},
            {"UsalsDifference", Degrees(s.usalsDifference, axis)},
            {"AboveHorizon", s.aboveHorizon},
        });
    }
    // The magnetic declination is in degrees already, so it bypasses Degrees and brings its own
    // null. The two classic values carry no axis flag and are null only when they are not finite.
    return Json::Object{
        {"Date", IsoDate(sheet.date)},
        {"MagneticModel", MagneticModelName},
        {"MagneticDeclination", sheet.magnetic.available ? Json(sheet.magnetic.degrees) : Json(nullptr)},
        {"ConeAngle", Degrees(mount.coneAngle, axis)},
        {"Declination", Degrees(mount.declination, axis)},
        {"AxisElevation", Degrees(mount.axisElevation, axis)},
        {"AxisToPolar", Degrees(mount.angleToPolarAxis, axis)},
        {"ClassicDeclination", Degrees(mount.classicDeclination)},
        {"ClassicAxisElevation", Degrees(mount.classicAxisElevation)},
        {"Satellites", std::move(satellites)},
    };
}

// The order of recording is kept, and no messages give an empty array, not null.
Json MessagesJson(const std::vector<RecordedMessage>& messages) {
    Json::Array list;
    for (const RecordedMessage& message : messages)
        list.push_back(Json::Object{{"caption", message.caption}, {"text", message.text}});
    return list;
}
