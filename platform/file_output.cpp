// Whole-file writes through QSaveFile, or checked direct writes to devices.
#include "platform/file_output.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

bool Report(const QFileDevice& file, QString* error) {
    if (error)
        *error = file.errorString();
    return false;
}

// A device or a pipe: renaming a temporary file over it would replace the
// device itself, so it is written in place.
bool WriteInPlace(const QString& fileName, const QByteArray& data, QString* error) {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Report(file, error);
    if (file.write(data) != data.size() || !file.flush())
        return Report(file, error);
    file.close();
    if (file.error() != QFileDevice::NoError)
        return Report(file, error);
    return true;
}

} // namespace

bool WriteWholeFile(const QString& fileName, const QByteArray& data, QString* error) {
    const QFileInfo target(fileName);
    if (target.exists() && !target.isDir() && !target.isFile())
        return WriteInPlace(fileName, data, error);
    QSaveFile file(fileName);
    // Unbuffered, so a write that fails (a full disk) fails here, where it is
    // seen, and not in a flush that the commit would not report.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Report(file, error);
    if (file.write(data) != data.size()) {
        Report(file, error); // before cancelling, which has its own message
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return Report(file, error);
    return true;
}
