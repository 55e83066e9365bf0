// The report's parts.
#include "core/views/report.h"

#include "core/sessions/alignment_session.h"
#include "core/sessions/error_session.h"
#include "core/sessions/main_session.h"
#include "core/views/sun_sheet_text.h"
#include "geometry/vector.h"

#include <cmath>
#include <utility>

namespace {

// A value of the report; a zero without its sign, whichever way a sum reached
// it (a script compares against 0, and both faces write the same text).
Json Number(double value) {
    // -0.0 compares equal to 0.0, so the literal takes its place. NaN equals nothing and passes
    // through as it is; angles that may lack a value go through Degrees instead.
    return value == 0.0 ? 0.0 : value;
}

Json VectorJson(const Vector3& v) {
    return Json::Array{Number(v.x), Number(v.y), Number(v.z)};
}

// The caller vouches for the count: a bare pointer does not tell how many values stand behind it.
Json NumbersJson(const double* values, int count) {
    Json::Array list;
    for (int i = 0; i < count; ++i)
        list.push_back(Number(values[i]));
    return list;
}

Json VectorsJson(const Vector3* vectors, int count) {
    Json::Array list;
    for (int i = 0; i < count; ++i)
        list.push_back(VectorJson(vectors[i]));
    return list;
}

// An angle in degrees, or null where it has no value.
Json Degrees(double radians, bool known = true) {
    // JSON has no NaN or infinity, so such an angle becomes null, as does one whose axis is not
    // known. The flag is needed because an angle without an axis may still be an ordinary number.
    if (!known || !std::isfinite(radians))
        return nullptr;
    return Number(radians * DegreesPerRadian);
}

// Why the last simulation made no sweep, by the problem's name; null when it did.
Json SimulationProblemKey(SimulationProblem problem) {
    // No default branch, so a compiler can point out a newly added problem that has no name here;
    // until it gets one it is reported as null, the same as no problem.
    switch (problem) {
    case SimulationProblem::None:
        break;
    case SimulationProblem::AxisPlumb:
        return "AxisPlumb";
    case SimulationProblem::ErrorsTooLarge:
        return "ErrorsTooLarge";
    }
    return nullptr;
}

// Writes the four kinds of control both windows have; memos and check boxes are added by the
// callers. All kinds share one object keyed by the control's name, so a name must be unique within
// its window, or the later kind would replace the earlier.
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

// {"model": ..., "controls": ...}, moved in (a braced list would copy them).
Json FormJson(Json model, Json controls) {
    Json::Object form;
    form.emplace("model", std::move(model));
    form.emplace("controls", std::move(controls));
    return form;
}

// A side of the meridian by its letter, null for none.
Json SideJson(MeridianSide side) {
    switch (side) {
    case MeridianSide::None:
        break;
    case MeridianSide::East:
        return "E";
    case MeridianSide::West:
        return "W";
    }
    return nullptr;
}

// A shown value in degrees; null while the window shows none.
Json ShownDegreesJson(double degrees, bool shown) {
    // The flag decides, not the number, so a shown 0 stays 0 and can be told from a value that is
    // not shown.
    return shown ? Number(degrees) : Json(nullptr);
}

} // namespace

Json ProgramReport(MainSession& main, ErrorSession& errors, const FieldSheet& sheet,
                   const std::vector<RecordedMessage>& messages, const AlignmentSession* alignment) {
    Json::Object report;
    report.emplace("Form1", FormJson(MainModelJson(main), MainControlsJson(main)));
    report.emplace("Results", MainResultsJson(main.Results()));
    report.emplace("Form2", FormJson(ErrorModelJson(errors), ErrorControlsJson(errors)));
    report.emplace("Sheet", SheetJson(sheet));
    // Without a sun part the key is left out altogether rather than set to null, and the same goes
    // for "Alignment" below; a reader has to test for the key.
    if (sheet.sun)
        report.emplace("Sun", SunJson(*sheet.sun));
    report.emplace("messages", MessagesJson(messages));
    // The assistant's advice, once a round has been measured.
    if (alignment && alignment->Shown())
        report.emplace("Alignment", alignment->ReportJson());
    return report;
}

// The fields go out in the units the session holds, unlike the results and the sheet, which are in
// degrees: the cone angle and the site's latitude and longitude are radians, the satellites'
// longitudes degrees. Nothing turns to null here, so AxisDir is written even when the satellites
// give no axis.
Json MainModelJson(const MainSession& s) {
    return Json::Object{
        {"ConeAngle", Number(s.ConeAngle)},
        {"SiteLatitude", Number(s.SiteLatitude)},
        {"SiteLongitude", Number(s.SiteLongitude)},
        {"SatLongitude", NumbersJson(s.SatLongitude, 3)},
        {"SitePos", VectorJson(s.SitePos)},
        {"SatPos", VectorsJson(s.SatPos, 3)},
        {"SatDir", VectorsJson(s.SatDir, 3)},
        {"AxisDir", VectorJson(s.AxisDir)},
    };
}

Json MainResultsJson(const MainResults& r) {
    // One flag governs every number, side and axis below. BelowHorizon and CountedFrom are written
    // whatever it says.
    const bool shown = r.determinable;
    Json::Array satellites;
    for (const SatelliteResults& s : r.satellites) {
        // A side can be null for two reasons: nothing is shown, or the side is None. The number
        // beside it tells them apart, being null only in the first case.
        satellites.push_back(Json::Object{
            {"RotationDeg", ShownDegreesJson(s.rotationDeg, shown)},
            {"RotationSide", shown ? SideJson(s.rotationSide) : Json(nullptr)},
            {"ElevationDeg", ShownDegreesJson(s.elevationDeg, shown)},
            {"AzimuthDeg", ShownDegreesJson(s.azimuthDeg, shown)},
            {"AzimuthSide", shown ? SideJson(s.azimuthSide) : Json(nullptr)},
            {"BelowHorizon", s.belowHorizon},
        });
    }
    // The cone deviation and the angle from south can be missing even when the rest is shown.
    // Their value_or(0.0) only supplies an argument for the call; the flag after it is false in
    // that case, so the 0 never reaches the report and null does.
    return Json::Object{
        {"Determinable", shown},
        {"ConeAngleDeg", ShownDegreesJson(r.coneAngleDeg, shown)},
        {"DeclinationDeg", ShownDegreesJson(r.declinationDeg, shown)},
        {"Axis", shown ? VectorJson(r.axis) : Json(nullptr)},
        {"AngleToPolarAxisDeg", ShownDegreesJson(r.angleToPolarAxisDeg, shown)},
        {"ConeDeviationDeg", ShownDegreesJson(r.coneDeviationDeg.value_or(0.0), shown && r.coneDeviationDeg)},
        {"AngleToGroundDeg", ShownDegreesJson(r.angleToGroundDeg, shown)},
        {"AngleToPlumbDeg", ShownDegreesJson(r.angleToPlumbDeg, shown)},
        {"AngleFromSouthDeg", ShownDegreesJson(r.angleFromSouthDeg.value_or(0.0), shown && r.angleFromSouthDeg)},
        {"AngleFromSouthSide", shown && r.angleFromSouthDeg ? SideJson(r.angleFromSouthSide) : Json(nullptr)},
        {"CountedFrom", r.countedFromNorth ? "N" : "S"},
        {"Satellites", std::move(satellites)},
    };
}

// Like the main window's model, the session's fields as they stand, with no conversion. The one
// entry put into words is SimulationRefused, which is null when the last simulation had no
// problem.
Json ErrorModelJson(const ErrorSession& s) {
    return Json::Object{
        {"MastTilt", Number(s.MastTilt)},
        {"SliderStep", Number(s.SliderStep)},
        {"AxisElevationError", Number(s.AxisElevationError)},
        {"AxisAzimuthError", Number(s.AxisAzimuthError)},
        {"DeclinationError", Number(s.DeclinationError)},
        {"GreenZoneCos", Number(s.GreenZoneCos)},
        {"PinkZoneCos", Number(s.PinkZoneCos)},
        {"ReferenceDeviation", NumbersJson(s.ReferenceDeviation, 3)},
        {"PlotFromErrors", s.PlotFromErrors},
        {"SimulationRefused", SimulationProblemKey(s.LastSimulationProblem())},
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
        // Copies the lines, so the memo keeps its own and only the copy is moved into the report.
        Json::Array lines(memo->lines.begin(), memo->lines.end());
        controls[name] = Json::Object{{"lines", std::move(lines)}};
    }
    return controls;
}

// The shared kinds come first, then the check boxes, which go into the same object.
Json ErrorControlsJson(ErrorSession& session) {
    Json::Object controls;
    AddControls(session, controls);
    for (const auto& [name, box] : session.Checks())
        controls[name] = Json::Object{{"checked", box->checked}};
    return controls;
}

Json SheetJson(const FieldSheet& sheet) {
    // Makes null the four angles of this mount and, for each satellite, the rotation, polarization
    // offset and USALS difference. The other angles become null only when they are not finite.
    const bool axis = sheet.input.axisFound;
    const MountFieldValues& mount = sheet.geometry.mount;
    Json::Array satellites;
    for (int i = 0; i < 3; ++i) {
        const SatelliteFieldValues& s = sheet.geometry.satellites[static_cast<std::size_t>(i)];
        // The longitude is in degrees already and so goes through Number; putting it through
        // Degrees would multiply it by about 57.3. The angles after it are in radians.
        satellites.push_back(Json::Object{
            {"Longitude", Number(sheet.input.satLongitudeDeg[i])},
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
    // The magnetic declination is also in degrees already. ClassicDeclination keeps its sign here,
    // whereas the sheet's mount table shows its magnitude.
    return Json::Object{
        {"Date", IsoDate(sheet.date)},
        {"MagneticModel", MagneticModelName},
        {"MagneticDeclination", sheet.magnetic.available ? Number(sheet.magnetic.degrees) : Json(nullptr)},
        {"ConeAngle", Degrees(mount.coneAngle, axis)},
        {"Declination", Degrees(mount.declination, axis)},
        {"AxisElevation", Degrees(mount.axisElevation, axis)},
        {"AxisToPolar", Degrees(mount.angleToPolarAxis, axis)},
        {"ClassicDeclination", Degrees(mount.classicDeclination)},
        {"ClassicAxisElevation", Degrees(mount.classicAxisElevation)},
        {"Satellites", std::move(satellites)},
    };
}

// Keeps the order of the recorded messages; with none the result is an empty array, not null.
Json MessagesJson(const std::vector<RecordedMessage>& messages) {
    Json::Array list;
    for (const RecordedMessage& message : messages)
        list.push_back(Json::Object{{"caption", message.caption}, {"text", message.text}});
    return list;
}
