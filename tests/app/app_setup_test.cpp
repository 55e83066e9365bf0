// Setups on the command line, run as a script runs the program: --save and
// --open give back the same report and the same file, presets and options
// after --open override it, every bad file ends the run with exit code 2 and
// its name, and a save that fails (a full disk, a read-only folder, the
// program killed while saving) says why and leaves the old file whole.
#include "tests/app/program_run.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The program with `arguments` in the C locale; `wrapper` runs it (as another
// user); `executable` is the program.
ProgramRun Helvarin(const QStringList& arguments, const QStringList& wrapper = {},
                    const QString& executable = HELVARIN_EXECUTABLE) {
    return RunLine(wrapper + QStringList{executable} + arguments, CLocaleEnvironment());
}

QByteArray Bytes(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Write(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

const QStringList Roof{"s1=13",
                       "s2=19.2",
                       "s3=-0.8",
                       "b=-33.55",
                       "l=151.12",
                       "--step=0.1",
                       "--thresholds=0.3,1",
                       "--reference=0.2,-0.1,0.3",
                       "--date=2026-12-16"};

class SetupCommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        file_ = folder_.filePath("roof.helvarin.json");
        const ProgramRun saved = Helvarin(QStringList{"--report=json", "--save=" + file_} + Roof);
        ASSERT_EQ(saved.exitCode, 0) << saved.err.toStdString();
        report_ = saved.out;
        setup_ = Bytes(file_);
        ASSERT_FALSE(setup_.isEmpty());
    }
    QString Path(const QString& name) const { return folder_.filePath(name); }
    // The setup with a note of a quarter of a megabyte, past a 64 KB file-size
    // limit: its path, or empty when it could not be written.
    QString LongSetup() const {
        const QString longer = Path("long.helvarin.json");
        const QByteArray notes = "\"notes\": \"" + QByteArray(256 * 1024, 'n') + "\"";
        return Write(longer, QByteArray(setup_).replace("\"notes\": \"\"", notes)) ? longer : QString();
    }

    QTemporaryDir folder_;
    QString file_;
    QString report_;
    QByteArray setup_;
};

TEST_F(SetupCommandLine, AnOpenedSetupGivesTheSavedStatesReportAndFile) {
    const ProgramRun opened =
        Helvarin({"--report=json", "--open=" + file_, "--save=" + Path("again.helvarin.json")});
    ASSERT_EQ(opened.exitCode, 0) << opened.err.toStdString();
    EXPECT_EQ(opened.out, report_);
    EXPECT_EQ(opened.err, "");
    EXPECT_EQ(Bytes(Path("again.helvarin.json")), setup_);
    EXPECT_TRUE(setup_.contains("\"name\": \"roof\"")) << setup_.toStdString();
    EXPECT_TRUE(setup_.contains("\"reference\": [0.2, -0.1, 0.3]")) << setup_.toStdString();
}

// A double-click in a file manager runs the desktop entry's "helvarin FILE".
TEST_F(SetupCommandLine, AFileHandedOverByTheDesktopIsOpened) {
    const ProgramRun opened = Helvarin({"--report=json", file_});
    ASSERT_EQ(opened.exitCode, 0) << opened.err.toStdString();
    EXPECT_EQ(opened.out, report_);
    EXPECT_EQ(opened.err, "");
}

TEST_F(SetupCommandLine, WhatComesAfterItOverridesItAndItOverridesWhatComesBefore) {
    struct Case {
        QStringList arguments;
        double left; // the left satellite's longitude
        double step;
    } cases[] = {
        {{"--open=FILE", "s1=10", "--step=0.2"}, 10, 0.2},
        {{"S1=10", "--step=0.2", "--open=FILE"}, 13, 0.1},
        {{"--open=FILE"}, 13, 0.1},
    };
    for (const Case& c : cases) {
        QStringList arguments{"--report=json"};
        for (const QString& argument : c.arguments)
            arguments << QString(argument).replace("FILE", file_);
        const ProgramRun run = Helvarin(arguments);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QJsonObject report = QJsonDocument::fromJson(run.out.toUtf8()).object();
        EXPECT_EQ(report["Form1"]["model"]["SatLongitude"][0].toDouble(), c.left)
            << arguments.join(' ').toStdString();
        EXPECT_EQ(report["Form2"]["model"]["SliderStep"].toDouble(), c.step)
            << arguments.join(' ').toStdString();
    }
    // Overriding it is what the user asked for: nothing is said about it.
    const ProgramRun after = Helvarin({"--report", "--open=" + file_, "s1=10", "--errors=0,0,0,0.5"});
    EXPECT_EQ(after.exitCode, 0);
    EXPECT_EQ(after.err, "");
}

TEST_F(SetupCommandLine, ABadFileEndsTheRunNamingItAndWhatIsWrong) {
    struct Bad {
        const char* name;
        QByteArray bytes;
        const char* told;
    } cases[] = {
        {"damaged.helvarin.json", setup_.left(setup_.size() / 2),
         "helvarin: DIR/damaged.helvarin.json: not JSON text (the file is damaged or cut short)\n"},
        {"other.json", "{\"format\": \"other\", \"version\": 1}",
         "helvarin: DIR/other.json: not a Helvarin setup file (it has no \"format\": \"helvarin-setup\")\n"},
        {"newer.helvarin.json", QByteArray(setup_).replace("\"version\": 1", "\"version\": 2"),
         "helvarin: DIR/newer.helvarin.json: the file is of version 2 and this program reads versions up to "
         "1: "
         "open it with a newer Helvarin\n"},
        {"refused.helvarin.json", QByteArray(setup_).replace("\"step\": 0.1", "\"step\": 20"),
         "helvarin: DIR/refused.helvarin.json: field \"errorWindow.step\": The number must be "
         "greater "
         "than 0 and at most 10\n"},
        {"round.helvarin.json",
         QByteArray(setup_).replace("\"rounds\": [", "\"rounds\": [{\"deviationsDeg\": [0, 0, 0], \"mastTiltDeg\": 45},"),
         "helvarin: DIR/round.helvarin.json: field \"alignment.rounds[0].mastTiltDeg\": 45 lies beyond the "
         "up-downs' reach of +-30 degrees at a step of 0.1\n"},
        {"latitude.helvarin.json", QByteArray(setup_).replace("\"degrees\": -33", "\"degrees\": 95"),
         "helvarin: DIR/latitude.helvarin.json: field \"site.latitude.degrees\": a whole number from -90 to "
         "90 is "
         "expected\n"},
    };
    for (const Bad& bad : cases) {
        const QString file = Path(bad.name);
        ASSERT_TRUE(Write(file, bad.bytes));
        const ProgramRun run = Helvarin({"--report=json", "--open=" + file, "--save=" + file_});
        EXPECT_EQ(run.exitCode, 2) << bad.name;
        EXPECT_EQ(run.out, "") << bad.name;
        EXPECT_EQ(run.err, QString(bad.told).replace("DIR", folder_.path())) << run.err.toStdString();
        EXPECT_EQ(Bytes(file_), setup_) << "the setup to save was written";
    }
    const ProgramRun missing = Helvarin({"--open=" + Path("missing.helvarin.json")});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err, "helvarin: " + Path("missing.helvarin.json") +
                               ": the file cannot be read: No such file or directory\n");
}

// A device never ends (/dev/zero), a named pipe waits for ever, a folder is
// no file: only a regular file of at most 10 MB is opened, and only a regular
// file (or a new one) is saved to; each refusal says why, at once.
TEST_F(SetupCommandLine, OnlyARegularFileOfASaneSizeIsOpenedOrSavedTo) {
    const QString pipe = Path("pipe.helvarin.json");
    ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    const QString large = Path("large.helvarin.json");
    ASSERT_TRUE(Write(large, QByteArray(setup_).replace(
                                 "\"notes\": \"\"", "\"notes\": \"" + QByteArray(10 * 1024 * 1024, 'n') + "\"")));
    const QString notAFile = ": it is not a regular file (a folder, a device or a named pipe)\n";
    for (const QString& file : {QString("/dev/zero"), pipe, folder_.path()}) {
        const ProgramRun opened = Helvarin({"--open=" + file});
        EXPECT_EQ(opened.exitCode, 2) << file.toStdString();
        EXPECT_EQ(opened.err, "helvarin: " + file + ": the file cannot be read" + notAFile);
    }
    const ProgramRun tooLarge = Helvarin({"--open=" + large});
    EXPECT_EQ(tooLarge.exitCode, 2);
    EXPECT_EQ(tooLarge.err, "helvarin: " + large +
                                ": the file cannot be read: the file is larger than 10 MB, and a setup "
                                "takes a few kilobytes\n");
    for (const QString& file : {QString("/dev/full"), pipe}) {
        const ProgramRun saved = Helvarin({"--open=" + file_, "--save=" + file});
        EXPECT_EQ(saved.exitCode, 1) << file.toStdString();
        EXPECT_EQ(saved.err, "helvarin: cannot write the setup to '" + file + "'" + notAFile);
    }
}

TEST_F(SetupCommandLine, AFailedSaveSaysWhyAndLeavesTheOldFileWhole) {
    // A disk that fills up: the file-size limit with its signal ignored makes
    // the write fail with the system's reason.
    const QString longer = LongSetup();
    ASSERT_FALSE(longer.isEmpty());
    QProcess shell;
    shell.setProcessEnvironment(CLocaleEnvironment());
    shell.start("/bin/bash", {"-c", "trap '' XFSZ; ulimit -f 64; exec \"$0\" --open=\"$1\" --save=\"$2\"",
                              HELVARIN_EXECUTABLE, longer, file_});
    const ProgramRun full = Outcome(shell);
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_EQ(full.err, "helvarin: cannot write the setup to '" + file_ + "': File too large\n");
    EXPECT_EQ(Bytes(file_), setup_);

    // A folder the user may not write in, with a file in it the user may:
    // run as an unprivileged user when the tests run as root.
    const QString locked = Path("locked");
    ASSERT_TRUE(QDir().mkdir(locked));
    const QString kept = locked + "/kept.helvarin.json";
    ASSERT_TRUE(Write(kept, setup_));
    QFile(kept).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther |
                               QFileDevice::WriteOther | QFileDevice::ReadGroup | QFileDevice::WriteGroup);
    QFile(locked).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                 QFileDevice::ExeOther | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    QFile(folder_.path())
        .setPermissions(QFile(folder_.path()).permissions() | QFileDevice::ExeOther | QFileDevice::ReadOther);
    const bool root = geteuid() == 0;
    const QStringList asUser =
        root ? QStringList{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"} : QStringList{};
    // That user may not reach the build's folder (a checkout under /root):
    // it runs a copy of the program from the test's own folder.
    QString program = HELVARIN_EXECUTABLE;
    if (root) {
        program = Path("helvarin");
        ASSERT_TRUE(QFile::copy(HELVARIN_EXECUTABLE, program));
        QFile(program).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                      QFileDevice::ExeOther | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    }
    QFile(file_).setPermissions(QFile(file_).permissions() | QFileDevice::ReadOther);
    const ProgramRun readOnly = Helvarin({"--open=" + file_, "s1=10", "--save=" + kept}, asUser, program);
    EXPECT_EQ(readOnly.exitCode, 1) << readOnly.err.toStdString();
    EXPECT_TRUE(readOnly.err.startsWith("helvarin: cannot write the setup to '" + kept + "': "))
        << readOnly.err.toStdString();
    EXPECT_EQ(Bytes(kept), setup_);
    QFile(locked).setPermissions(QFile(locked).permissions() | QFileDevice::WriteOwner);
}

// Saving replaces the file with a new one: it keeps the old one's owner and
// group (root saving a user's setup), its mode (0400 stays 0400) and its
// setuid, setgid and sticky bits; a hard link, which the replacement breaks,
// is said.
TEST_F(SetupCommandLine, ASaveKeepsTheFilesOwnerAndModeAndSaysWhenItWasAHardLink) {
    const QByteArray path = QFile::encodeName(file_);
    const bool root = geteuid() == 0;
    for (const mode_t mode : {mode_t{0400}, mode_t{02640}, mode_t{07755}}) {
        if (root) {
            ASSERT_EQ(chown(path.constData(), 65534, 65534), 0);
        }
        ASSERT_EQ(chmod(path.constData(), mode), 0);
        const ProgramRun saved = Helvarin({"--open=" + file_, "s1=10", "--save=" + file_});
        ASSERT_EQ(saved.exitCode, 0) << saved.err.toStdString();
        EXPECT_EQ(saved.err, "");
        struct stat status {};
        ASSERT_EQ(stat(path.constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, mode) << std::oct << mode;
        if (root) {
            EXPECT_EQ(status.st_uid, 65534u);
            EXPECT_EQ(status.st_gid, 65534u);
        }
        EXPECT_TRUE(Bytes(file_).contains("\"satellites\": [10, ")) << "not saved";
        ASSERT_EQ(chmod(path.constData(), 0600), 0);
    }

    const QString other = Path("other-name.helvarin.json");
    ASSERT_EQ(link(path.constData(), QFile::encodeName(other).constData()), 0);
    const QByteArray before = Bytes(other);
    const ProgramRun linked = Helvarin({"--open=" + file_, "s1=11", "--save=" + file_});
    EXPECT_EQ(linked.exitCode, 0);
    EXPECT_EQ(linked.err, "helvarin: '" + file_ +
                              "' had other names as well (hard links): the save replaced the file, and the "
                              "other names keep the old setup\n");
    EXPECT_EQ(Bytes(other), before);
    EXPECT_TRUE(Bytes(file_).contains("\"satellites\": [11, "));
}

// A plot that cannot be written is the command line's fault, not the
// setup's: its message names the plot's file only.
TEST_F(SetupCommandLine, APlotThatCannotBeWrittenIsNotBlamedOnTheSetup) {
    const ProgramRun run = Helvarin({"--open=" + file_, "--plot=/dev/full"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "helvarin: cannot write the plot to '/dev/full': No space left on device\n");
}

// Deviations typed at the equator, which no errors fit: saved as typed, with
// a note, and the next save keeps them.
TEST_F(SetupCommandLine, DeviationsThatCouldNotBeFittedAreSavedAsTypedWithANote) {
    const QString equator = Path("equator.helvarin.json");
    const ProgramRun saved = Helvarin({"b=0.0", "--reference=0.05,0,0.04", "--save=" + equator});
    EXPECT_EQ(saved.exitCode, 0);
    EXPECT_EQ(saved.err, "helvarin: the reference deviations could not be fitted to installation errors: the "
                         "file keeps them as they were entered\n");
    const QByteArray first = Bytes(equator);
    EXPECT_TRUE(first.contains("\"reference\": [0.05, 0, 0.04]")) << first.toStdString();
    ASSERT_EQ(Helvarin({"--open=" + equator, "--save=" + equator}).exitCode, 0);
    EXPECT_EQ(Bytes(equator), first);
}

// Killed in the middle of saving: the file-size limit's signal, left to its
// default, ends the program within the write of its new file (a setup with a
// long note, past the limit). The file keeps its old bytes, whole.
TEST_F(SetupCommandLine, AProgramKilledWhileSavingLeavesTheOldFileWhole) {
    const QString longer = LongSetup();
    ASSERT_FALSE(longer.isEmpty());
    QProcess shell;
    shell.setProcessEnvironment(CLocaleEnvironment());
    shell.start("/bin/bash", {"-c", "ulimit -f 64; exec \"$0\" --open=\"$1\" --save=\"$2\"",
                              HELVARIN_EXECUTABLE, longer, file_});
    ASSERT_TRUE(shell.waitForFinished(120000));
    EXPECT_EQ(shell.exitStatus(), QProcess::CrashExit) << "the program was not killed";
    EXPECT_EQ(Bytes(file_), setup_) << "the old file was changed";
    for (const QString& left : QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden)) {
        if (left.startsWith("roof.helvarin.json."))
            QFile::remove(
                folder_.filePath(left)); // a named temporary file, where the system has no unnamed ones
    }
    // Without the limit the same save goes through.
    ASSERT_EQ(Helvarin({"--open=" + longer, "--save=" + file_}).exitCode, 0);
    EXPECT_EQ(Bytes(file_).size(), Bytes(longer).size());
}

TEST(SetupHelp, TheUsageTellsOfOpenAndSaveInBothLanguages) {
    const ProgramRun english = Helvarin({"--help"});
    EXPECT_TRUE(english.out.contains("--open=FILE.helvarin.json")) << english.out.toStdString();
    EXPECT_TRUE(english.out.contains("  --save=FILE ")) << english.out.toStdString();
    const ProgramRun russian = Helvarin({"--help", "--lang=ru"});
    EXPECT_TRUE(russian.out.contains("--open=ФАЙЛ.helvarin.json")) << russian.out.toStdString();
    EXPECT_TRUE(russian.out.contains("  --save=ФАЙЛ ")) << russian.out.toStdString();
}

} // namespace
