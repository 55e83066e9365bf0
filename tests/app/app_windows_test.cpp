// The program's two windows as the entry point joins them: the main window's
// "Поиск ошибок" button opens the error window and disables the main window,
// closing the error window gives the main window back, and closing the main
// window ends the program even while the error window is open.
#include "app/program_windows.h"

#include <QApplication>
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

} // namespace
