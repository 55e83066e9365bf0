// The field sheet in the reports.
#include "app/sheet_report.h"

#include <QJsonArray>
#include <QJsonValue>

#include <cmath>

namespace {

constexpr double DegreesPerRadian = 180.0 / 3.14159265358979323846;

// An angle in degrees, or null where it has no value.
QJsonValue Degrees(double radians, bool known = true) {
    if (!known || !std::isfinite(radians))
        return QJsonValue(QJsonValue::Null);
    return radians * DegreesPerRadian;
}

} // namespace

QJsonObject SheetJson(const FieldSheet& sheet) {
    const bool axis = sheet.input.axisFound;
    const MountFieldValues& mount = sheet.geometry.mount;
    QJsonArray satellites;
    for (int i = 0; i < 3; ++i) {
        const SatelliteFieldValues& s = sheet.geometry.satellites[static_cast<std::size_t>(i)];
        satellites.append(QJsonObject{
            {"Longitude", sheet.input.satLongitude[i]},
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
    return QJsonObject{
        {"Date", QString::fromStdString(IsoDate(sheet.date))},
        {"MagneticModel", QString::fromLatin1(MagneticModelName)},
        {"MagneticDeclination",
         sheet.magnetic.available ? QJsonValue(sheet.magnetic.degrees) : QJsonValue(QJsonValue::Null)},
        {"ConeAngle", Degrees(mount.coneAngle, axis)},
        {"Declination", Degrees(mount.declination, axis)},
        {"AxisElevation", Degrees(mount.axisElevation, axis)},
        {"AxisToPolar", Degrees(mount.angleToPolarAxis, axis)},
        {"ClassicDeclination", Degrees(mount.classicDeclination)},
        {"ClassicAxisElevation", Degrees(mount.classicAxisElevation)},
        {"Satellites", satellites},
    };
}

QStringList SheetTextLines(const FieldSheetText& text) {
    QStringList lines = QString::fromStdString(FieldSheetPlainText(text)).split('\n');
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
