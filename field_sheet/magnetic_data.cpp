// Finding and reading the magnetic model once.
#include "field_sheet/magnetic_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

bool HasModel(const QString& folder) {
    return QFileInfo::exists(folder + QStringLiteral("/wmm2025.wmm"));
}

} // namespace

std::string MagneticDataDirectory() {
    QStringList candidates;
    if (QCoreApplication::instance())
        candidates << QCoreApplication::applicationDirPath() + QStringLiteral("/../share/helvarin/magnetic");
#ifdef HELVARIN_BUILD_MAGNETIC_DIR
    candidates << QStringLiteral(HELVARIN_BUILD_MAGNETIC_DIR);
#endif
    for (const QString& candidate : candidates) {
        if (HasModel(candidate))
            return QDir::cleanPath(candidate).toStdString();
    }
    return {};
}

const MagneticDeclinationModel& ProgramMagneticModel() {
    static const MagneticDeclinationModel model(MagneticDataDirectory());
    return model;
}
