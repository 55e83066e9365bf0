// Finding the magnetic model.
#include "field_sheet/magnetic_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Goes from the executable's folder up through ".." and returns the cleaned path, or an empty
// string without wmm2025.wmm or an application object.
std::string MagneticDataDirectory() {
    if (!QCoreApplication::instance())
        return {};
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/helvarin/magnetic");
    if (!QFileInfo::exists(folder + QStringLiteral("/wmm2025.wmm")))
        return {};
    return QDir::cleanPath(folder).toStdString();
}
