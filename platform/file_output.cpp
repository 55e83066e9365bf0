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

// Writes the whole of `data`. A write that stops short (the disk filled up
// part of the way) is not an error to Qt, which then has no reason to give;
// the rest is written again, and that write fails with the system's reason.
bool WriteAll(QFileDevice& file, const QByteArray& data) {
    qint64 done = 0;
    while (done < data.size()) {
        const qint64 written = file.write(data.constData() + done, data.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// A device or a pipe: renaming a temporary file over it would replace the
// device itself, so it is written in place.
bool WriteInPlace(const QString& fileName, const QByteArray& data, QString* error) {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Report(file, error);
    if (!WriteAll(file, data) || !file.flush())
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
    if (!WriteAll(file, data)) {
        Report(file, error); // before cancelling, which has its own message
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return Report(file, error);
    return true;
}
