// Whole-file writes through QSaveFile, or checked direct writes to devices.
#include "platform/file_output.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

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

// The owner, group and mode of a regular file about to be replaced.
struct Kept {
    bool regular = false;
#ifdef Q_OS_UNIX
    struct stat status {};
#endif
};

Kept KeptOf(const QString& fileName) {
    Kept kept;
#ifdef Q_OS_UNIX
    kept.regular = ::stat(QFile::encodeName(fileName).constData(), &kept.status) == 0 && S_ISREG(kept.status.st_mode);
#else
    Q_UNUSED(fileName);
#endif
    return kept;
}

// The new file takes the old one's owner and group first (a change of owner
// clears setuid and setgid), then its mode. Giving a file away is root's
// alone: an ordinary user's own file keeps its owner anyway.
void Restore(const QString& fileName, const Kept& kept) {
#ifdef Q_OS_UNIX
    if (!kept.regular)
        return;
    const QByteArray path = QFile::encodeName(fileName);
    // Each as far as the process may: the new file is written either way.
    if (::chown(path.constData(), kept.status.st_uid, kept.status.st_gid) != 0 &&
        ::chown(path.constData(), static_cast<uid_t>(-1), kept.status.st_gid) != 0) {
    }
    if (::chmod(path.constData(), kept.status.st_mode & 07777) != 0) {
    }
#else
    Q_UNUSED(fileName);
    Q_UNUSED(kept);
#endif
}

} // namespace

bool WriteWholeFile(const QString& fileName, const QByteArray& data, QString* error) {
    return WriteWholeFileTellingLinks(fileName, data, error, nullptr);
}

bool WriteWholeFileTellingLinks(const QString& fileName, const QByteArray& data, QString* error,
                                bool* hardLinkBroken) {
    if (hardLinkBroken)
        *hardLinkBroken = false;
    const QFileInfo target(fileName);
    if (target.exists() && !target.isDir() && !target.isFile())
        return WriteInPlace(fileName, data, error);
    // A link's target is the file replaced (QSaveFile writes beside it).
    const QString replaced = target.isSymLink() ? target.canonicalFilePath() : fileName;
    const Kept kept = KeptOf(replaced);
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
    Restore(replaced, kept);
#ifdef Q_OS_UNIX
    if (hardLinkBroken)
        *hardLinkBroken = kept.regular && kept.status.st_nlink > 1;
#endif
    return true;
}
