// The display check's patience with a display that refuses now and then, and
// the guard that turns Qt's abort at a failed start into a message of ours.
#include "platform/display_probe.h"

#include <QStringList>
#include <QtGlobal>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <iostream>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

using std::chrono::milliseconds;

struct Refusals {
    int refusedFirst;   // connections refused before one is answered
    bool connected;
    int tries;
    int pauses;
};

TEST(ConnectWithRetries, TriesAgainAFewTimesWithinASecond) {
    const Refusals cases[] = {
        {0, true, 1, 0},  // answered at once: no pause
        {1, true, 2, 1},  // the busy display of one start in three
        {4, true, 5, 4},  // the last try answers
        {5, false, 5, 4}, // a display that is gone: given up, no pause after the last try
        {100, false, 5, 4},
    };
    for (const Refusals& c : cases) {
        int tries = 0;
        std::vector<milliseconds> pauses;
        const bool connected = ConnectWithRetries([&] { return ++tries > c.refusedFirst; },
                                                  [&](milliseconds pause) { pauses.push_back(pause); });
        EXPECT_EQ(connected, c.connected) << c.refusedFirst;
        EXPECT_EQ(tries, c.tries) << c.refusedFirst;
        ASSERT_EQ(static_cast<int>(pauses.size()), c.pauses) << c.refusedFirst;
        milliseconds waited{0};
        for (milliseconds pause : pauses) {
            EXPECT_GT(pause.count(), 0);
            waited += pause;
        }
        EXPECT_LT(waited, milliseconds(1000)) << "the user waits no more than a second";
    }
}

TEST(DisplayStartGuardDeathTest, QtsAbortBecomesOurMessageAndExitCodeOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const DisplayStartGuard guard([](const QString& reason) {
                std::cerr << "helvarin: no window: " << reason.toStdString() << '\n';
            });
            qWarning("qt.qpa.xcb: could not connect to display :99");
            qFatal("This application failed to start because no Qt platform plugin could be initialized.");
        },
        testing::ExitedWithCode(1),
        testing::AllOf(testing::HasSubstr("helvarin: no window: This application failed to start"),
                       testing::Not(testing::HasSubstr("could not connect")),
                       testing::Not(testing::HasSubstr("\nThis application"))));
}

TEST(DisplayStartGuard, PassesQtsMessagesOnWhenTheStartSucceeded) {
    static QStringList seen;
    seen.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { seen << message; });
    {
        const DisplayStartGuard guard([](const QString&) {});
        qWarning("held back");
        EXPECT_TRUE(seen.isEmpty());
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(seen, QStringList{"held back"});
}

// A busy display may close Qt's connection at once: the write that follows
// must fail (Qt then tells it, and the program starts again) instead of
// ending the program with a broken pipe; afterwards the signal is the
// program's as before.
TEST(DisplayStartGuard, AConnectionClosedAtOnceFailsItsWriteInsteadOfEndingTheProgram) {
    struct sigaction before {};
    sigaction(SIGPIPE, nullptr, &before);
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    close(ends[1]); // the display's end, closed unanswered
    {
        const DisplayStartGuard guard([](const QString&) {});
        const char byte = 0;
        EXPECT_EQ(write(ends[0], &byte, 1), -1);
        EXPECT_EQ(errno, EPIPE);
    }
    close(ends[0]);
    struct sigaction after {};
    sigaction(SIGPIPE, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

} // namespace
