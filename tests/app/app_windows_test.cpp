// The program's two windows as the entry point joins them: the main window's
// "Поиск ошибок" button opens the error window and disables the main window,
// closing the error window gives the main window back, and closing the main
// window ends the program even while the error window is open.
#include "app/program_windows.h"

#include <QApplication>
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
    EXPECT_EQ(windows.Form2().SatLongitude[1], windows.Form1().SatLongitude[1]);

    windows.Form2().close();
    EXPECT_FALSE(windows.Form2().isVisible());
    EXPECT_TRUE(windows.Form1().isEnabled());
    EXPECT_TRUE(windows.Form1().isVisible());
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

} // namespace
