// The main of every Qt test executable: a QApplication on the offscreen
// platform (unless the environment chose one), and a message hook that fails
// the running test on any message box it did not expect. A test that expects
// messages installs a RecordingMessageHook for its own duration.
#include "unexpected_message.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    SetMessageHook(FailOnUnexpectedMessage);
    return RUN_ALL_TESTS();
}
