// The program in two halves: the executable makes the reports and the setups
// by itself, and loads the windows' library from its own place only for a
// window or a picture; without that library those runs say so and end.
#include "tests/app/program_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A copy of the executable at DIR/app/helvarin with the magnetic model beside
// it (DIR/share/helvarin/magnetic), as the build tree has them, and no
// windows' library unless one is put there.
class LoneExecutable : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir(dir_.path()).mkpath("app"));
        ASSERT_TRUE(QDir(dir_.path()).mkpath("share/helvarin/magnetic"));
        ASSERT_TRUE(QFile::copy(HELVARIN_EXECUTABLE, Executable()));
        for (const char* name : {"wmm2025.wmm", "wmm2025.wmm.cof"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(HELVARIN_MAGNETIC_DIR "/") + name,
                                    dir_.filePath(QStringLiteral("share/helvarin/magnetic/") + name)));
    }
    QString Executable() const { return dir_.filePath("app/helvarin"); }
    QString Beside() const { return dir_.filePath("app/libhelvarin-face.so"); }
    QString File(const QString& name) const { return dir_.filePath(name); }

    ProgramRun Run(const QStringList& arguments, const QString& executable) const {
        return RunLine(QStringList{executable} + arguments,
                       CLocaleEnvironment({{"QT_QPA_PLATFORM", "offscreen"}}));
    }

    QTemporaryDir dir_;
};

const char* const kMissing = "helvarin: the windows and pictures are not available: the windows' library is missing (";
const char* const kBroken = "helvarin: the windows and pictures are not available: the windows' library '";

TEST_F(LoneExecutable, MakesTheReportsAndSetupsWithoutTheWindowsLibrary) {
    const QStringList runs[] = {
        {"--report=json", "s1=13", "--reference=0.4,-0.2,0.3", "--date=2026-12-16", "--utc-offset=+03:00"},
        {"--report", "s1=13", "--errors=0,0,0,0.5", "--date=2026-12-16", "--utc-offset=+00:00"},
        {"--save=" + File("roof.helvarin.json"), "s1=13", "--report=json"},
    };
    for (const QStringList& arguments : runs) {
        const ProgramRun lone = Run(arguments, Executable());
        const ProgramRun built = Run(arguments, HELVARIN_EXECUTABLE);
        EXPECT_EQ(lone.exitCode, 0) << lone.err.toStdString();
        EXPECT_EQ(lone.out, built.out) << arguments.join(' ').toStdString();
        EXPECT_EQ(lone.err, built.err) << arguments.join(' ').toStdString();
    }
    EXPECT_TRUE(QFileInfo(File("roof.helvarin.json")).isFile());
}

// Every run that needs a window or draws a picture, with no library beside
// the executable and with a file there that is no library: the reason, exit
// code 1, and nothing written.
TEST_F(LoneExecutable, SaysAMissingOrBrokenWindowsLibrary) {
    const QStringList runs[] = {
        {"--plot=" + File("plot.png"), "s1=13"},
        {"--sheet=" + File("sheet.pdf"), "--date=2026-12-16"},
        {"s1=13"},
    };
    for (const bool broken : {false, true}) {
        if (broken) {
            QFile file(Beside());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("no library\n");
        }
        for (const QStringList& arguments : runs) {
            const ProgramRun run = Run(arguments, Executable());
            EXPECT_EQ(run.exitCode, 1) << arguments.join(' ').toStdString() << ": " << run.err.toStdString();
            EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
            const QString expected =
                broken ? kBroken + Beside() + "' could not be loaded: "
                       : kMissing + QStringLiteral("'") + Beside() + "', '" + dir_.filePath("app/");
            EXPECT_TRUE(run.err.startsWith(expected)) << run.err.toStdString();
            EXPECT_TRUE(run.err.endsWith("; 'helvarin --report' prints the results as text.\n"))
                << run.err.toStdString();
            EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(File("plot.png")));
        EXPECT_FALSE(QFileInfo::exists(File("sheet.pdf")));
    }
}

// The library is looked for beside the executable and in its installed
// folder only: one on the library path or in the current folder is not taken.
TEST_F(LoneExecutable, TakesNoWindowsLibraryFromTheLibraryPathOrTheCurrentFolder) {
    const QString elsewhere = File("elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const QString built = QFileInfo(HELVARIN_EXECUTABLE).dir().filePath("libhelvarin-face.so");
    ASSERT_TRUE(QFile::copy(built, elsewhere + "/libhelvarin-face.so"));
    QProcess process;
    process.setProcessEnvironment(CLocaleEnvironment({{"QT_QPA_PLATFORM", "offscreen"}, {"LD_LIBRARY_PATH", elsewhere}}));
    process.setWorkingDirectory(elsewhere);
    process.start(Executable(), {"--plot=" + File("plot.png")});
    const ProgramRun run = Outcome(process);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith(kMissing)) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(File("plot.png")));

    // Beside the executable, the same library draws.
    ASSERT_TRUE(QFile::copy(built, Beside()));
    const ProgramRun drawn = Run({"--plot=" + File("plot.png")}, Executable());
    EXPECT_EQ(drawn.exitCode, 0) << drawn.err.toStdString();
    EXPECT_TRUE(QFileInfo(File("plot.png")).size() > 0);
}

// The executable links no more of Qt than its core: the windows' libraries
// are the windows' library's alone.
TEST(Executable, LinksQtCoreAlone) {
    QProcess readelf;
    readelf.start("readelf", {"-d", HELVARIN_EXECUTABLE});
    if (!readelf.waitForStarted())
        GTEST_SKIP() << "readelf is not installed";
    const ProgramRun run = Outcome(readelf);
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains("[libQt6Core.so.6]"));
    for (const char* library : {"libQt6Gui", "libQt6Widgets", "libQt6PrintSupport", "libxcb"})
        EXPECT_FALSE(run.out.contains(library)) << library;
}

} // namespace
