// The program's two windows as the entry point joins them: the main window's
// "Поиск ошибок" button opens the error window and disables the main window,
// closing the error window gives the main window back, and closing the main
// window ends the program even while the error window is open; the windows
// show one program.
#include "app/error_window_options.h"
#include "app/program_windows.h"
#include "base/number_text.h"
#include "tests/app/program_run.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

void ClickSearchButton(TForm1& main) {
    auto* button = main.findChild<QPushButton*>("Button2");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled()); // it stays disabled until the error window is joined
    QTest::mouseClick(button, Qt::LeftButton);
}

TEST(ProgramWindows, TheErrorWindowIsMadeHiddenAndOpensFromTheMainWindow) {
    ProgramWindows windows;
    windows.Form1().show();
    EXPECT_FALSE(windows.Form2().isVisible());
    EXPECT_TRUE(windows.Form2().isWindow());

    ClickSearchButton(windows.Form1());
    EXPECT_TRUE(windows.Form2().isVisible());
    EXPECT_FALSE(windows.Form1().isEnabled());
    EXPECT_TRUE(windows.Form2().isEnabled());
    EXPECT_EQ(windows.Form2().Session().SatLongitude[1], windows.Form1().Session().SatLongitude[1]);

    windows.Form2().close();
    EXPECT_FALSE(windows.Form2().isVisible());
    EXPECT_TRUE(windows.Form1().isEnabled());
    EXPECT_TRUE(windows.Form1().isVisible());
}

// While two satellites share a longitude there is no axis: the error window
// would plot the previous, unrelated one, so its button waits for an axis.
TEST(ProgramWindows, TheSearchButtonWaitsForAnAxis) {
    ProgramWindows windows;
    windows.Form1().show();
    auto* button = windows.Form1().findChild<QPushButton*>("Button2");
    auto* centreList = windows.Form1().findChild<QComboBox*>("ComboBox2");
    ASSERT_TRUE(button && centreList);
    EXPECT_TRUE(button->isEnabled());

    centreList->setCurrentIndex(45); // 80.0 deg E, the left satellite's longitude
    emit centreList->activated(45);
    EXPECT_FALSE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(windows.Form2().isVisible());

    centreList->setCurrentIndex(80); // back to 28.2 deg E
    emit centreList->activated(80);
    EXPECT_TRUE(button->isEnabled());
}

// The message loop runs until the main window is closed, whatever else is
// open. The guard only keeps a broken build from hanging the suite.
TEST(ProgramWindows, ClosingTheMainWindowEndsTheMessageLoopWhileTheErrorWindowIsOpen) {
    ProgramWindows windows;
    windows.Form1().show();
    QTimer::singleShot(0, &windows.Form1(), [&windows] {
        ClickSearchButton(windows.Form1());
        EXPECT_TRUE(windows.Form2().isVisible());
        windows.Form1().close();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(60000);
    EXPECT_EQ(QApplication::exec(), 0) << "the program went on after its main window was closed";
}

// A headless --plot draws the error window's plot without the window: the
// same picture, pixel for pixel, as the window shows for the same errors.
TEST(ProgramWindows, TheHeadlessPlotIsTheWindowsPicture) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("arc.png");
    const ProgramRun run =
        RunLine({HELVARIN_EXECUTABLE, "--errors=0.5,-0.3,1.2,0.1", "--plot=" + file}, CLocaleEnvironment());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The C locale's separator, as the program run had (the plot writes 28.2).
    struct PointSeparator {
        char previous = DecimalSeparator();
        PointSeparator() { SetDecimalSeparator('.'); }
        ~PointSeparator() { SetDecimalSeparator(previous); }
    } point;
    ProgramWindows windows;
    ErrorWindowOptions options;
    options.errors = std::array<double, 4>{0.5, -0.3, 1.2, 0.1};
    ASSERT_FALSE(ApplyErrorWindowOptions(windows.Form2(), options).has_value());
    const QImage shown = windows.Form2().PlotImage();
    const QImage saved = QImage(file, "PNG").convertToFormat(shown.format());
    ASSERT_EQ(saved.size(), shown.size());
    EXPECT_TRUE(saved == shown) << "the saved plot differs from the window's";
}

// The windows are views of one program: the error window the main window's
// button opened is the program's, and the date and the time zone picked on
// the sheet are the ones the program's report and sheet are made for.
TEST(ProgramWindows, TheWindowsShowOneProgram) {
    ProgramWindows windows;
    windows.Form1().show();
    EXPECT_FALSE(windows.Core().ErrorWindowOpen());
    ClickSearchButton(windows.Form1());
    EXPECT_TRUE(windows.Core().ErrorWindowOpen());
    windows.Form2().close();
    EXPECT_FALSE(windows.Core().ErrorWindowOpen());

    windows.Sheet().SetDate({2027, 6, 21});
    windows.Sheet().SetUtcOffset(180);
    EXPECT_EQ(windows.Core().Marks()["date"].AsString(), "2027-06-21");
    EXPECT_EQ(windows.Core().UtcOffset(), 180);
    EXPECT_EQ(windows.Core().SheetTextJson()["title"].AsString(), windows.Sheet().Texts().title);
}

} // namespace
