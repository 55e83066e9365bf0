// The whole-file writer: a file is written completely or not at all, and
// every way it can fail (the folder, the disk, the final naming) is reported
// with the system's reason, leaving nothing behind.
#include "platform/file_output.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <sys/resource.h>

namespace {

QByteArray Contents(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A disk that is full after `bytes`: the file-size limit fails every write
// beyond it (its signal ignored, as a full disk raises none), for as long as
// this lives.
class FullDiskAfter {
public:
    explicit FullDiskAfter(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDiskAfter() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST(WriteWholeFile, WritesEveryByteAndReplacesTheOldFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("sheet.pdf");
    ASSERT_TRUE(WriteWholeFile(file, QByteArray(10000, 'a')));
    const QByteArray replacement = QByteArray(20000, 'b');
    QString error;
    ASSERT_TRUE(WriteWholeFile(file, replacement, &error)) << error.toStdString();
    EXPECT_EQ(Contents(file), replacement);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"sheet.pdf"});
}

struct Failure {
    const char* what;
    QString name;                        // in the temporary folder
    std::function<bool(const QString& file, const QByteArray& data, QString* error)> write;
    const char* reason;                  // the system's words, as strerror gives them
    int code;                            // the same error's number
};

// Whether `error` tells the system's reason: its words in English (as Qt's
// file errors give them) or in the language of the user's locale (as the C
// library gives them).
bool TellsTheReason(const QString& error, const char* english, int code) {
    return error.contains(QString::fromUtf8(english)) || error.contains(QString::fromLocal8Bit(std::strerror(code)));
}

TEST(WriteWholeFile, AFailureIsReportedWithTheSystemsReasonAndLeavesNothing) {
    const QByteArray data(64 * 1024, 'x');
    const Failure failures[] = {
        {"a folder that does not exist", "missing/sheet.pdf", WriteWholeFile, "No such file or directory", ENOENT},
        {"a full disk", "sheet.pdf",
         [](const QString& file, const QByteArray& bytes, QString* error) {
             const FullDiskAfter full(4096);
             return WriteWholeFile(file, bytes, error);
         },
         "File too large", EFBIG},
        // Written first and named last: a name longer than the system takes
        // fails only in the final naming.
        {"a name the system refuses when the file is named", QString(256, 'n'), WriteWholeFile,
         "File name too long", ENAMETOOLONG},
    };
    for (const Failure& failure : failures) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        QString error;
        EXPECT_FALSE(failure.write(folder.filePath(failure.name), data, &error)) << failure.what;
        EXPECT_TRUE(TellsTheReason(error, failure.reason, failure.code)) << failure.what << ": " << error.toStdString();
        EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty())
            << failure.what << ": a file was left";
    }
}

TEST(WriteWholeFile, AFailedWriteKeepsTheGoodFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("sheet.pdf");
    const QByteArray good(1000, 'g');
    ASSERT_TRUE(WriteWholeFile(file, good));
    QString error;
    {
        const FullDiskAfter full(4096);
        EXPECT_FALSE(WriteWholeFile(file, QByteArray(64 * 1024, 'x'), &error));
    }
    EXPECT_TRUE(TellsTheReason(error, "File too large", EFBIG)) << error.toStdString();
    EXPECT_EQ(Contents(file), good);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"sheet.pdf"});
}

} // namespace
