// The main of every Qt test executable: a QApplication on the offscreen
// platform (unless the environment chose one), and a message hook that fails
// the running test on any message box it did not expect. A test that expects
// messages installs a RecordingMessageHook for its own duration.
#include "platform/message_hook.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

void FailOnUnexpectedMessage(const std::string& text, const std::string& caption, MessageIcon) {
    ADD_FAILURE() << "unexpected message box \"" << caption << "\": " << text;
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    SetMessageHook(FailOnUnexpectedMessage);
    return RUN_ALL_TESTS();
}
