// Writing a whole file so that it is either written completely or not at all:
// a failed write (a full disk, a folder that cannot be written) is reported
// with its reason, and never leaves a half-written file in place of a good one.
#pragma once

#include <QByteArray>
#include <QString>

// Writes `data` to `fileName`. A regular file (new or existing) is written
// beside it first and renamed over it only when every byte is out; a file
// that is no regular file (a device such as /dev/full, a pipe) cannot be
// replaced and is written directly, every write and the final flush checked.
// False, with the reason in `error`, when the file could not be written.
// A regular file replaced keeps its owner and group (where the process may
// give them) and its mode, setuid, setgid and sticky bits included.
bool WriteWholeFile(const QString& fileName, const QByteArray& data, QString* error = nullptr);
// The same, telling in `hardLinkBroken` whether the file replaced had other
// names (hard links): the replacement leaves them with the old contents.
bool WriteWholeFileTellingLinks(const QString& fileName, const QByteArray& data, QString* error,
                                bool* hardLinkBroken);
