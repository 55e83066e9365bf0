// A display that refuses a connection now and then (a busy virtual display):
// the program's own check of the display passes, then Qt's connection is the
// one refused. The window must open all the same, and the display must not be
// called unreachable while it answers.
//
// A virtual X server (Xvfb) stands behind a relay on a display of its own;
// the relay passes every connection through but the ones it is told to
// refuse, which it closes at once.
#include "tests/app/program_run.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <atomic>
#include <csignal>
#include <sys/prctl.h>
#include <fcntl.h>
#include <poll.h>
#include <set>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

std::string SocketOf(int display) {
    return "/tmp/.X11-unix/X" + std::to_string(display);
}

int Listening(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    unlink(path.c_str());
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 16) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

int Connected(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Bytes both ways between two sockets until either closes.
void Pass(int a, int b) {
    pollfd both[2] = {{a, POLLIN, 0}, {b, POLLIN, 0}};
    char buffer[65536];
    for (;;) {
        if (poll(both, 2, 200) < 0)
            break;
        bool closed = false;
        for (int i = 0; i < 2; ++i) {
            if (!(both[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t got = read(both[i].fd, buffer, sizeof buffer);
            // send, not write: a peer that has gone must end the relay's
            // connection, not the test (SIGPIPE).
            if (got <= 0 || send(both[1 - i].fd, buffer, static_cast<std::size_t>(got), MSG_NOSIGNAL) != got)
                closed = true;
        }
        if (closed)
            break;
    }
    close(a);
    close(b);
}

// The relay in front of a server's socket: connections are counted from 1,
// and those in `refused` are closed unanswered.
class Relay {
public:
    Relay(int listening, std::string server, std::set<int> refused)
        : listening_(listening), server_(std::move(server)), refused_(std::move(refused)),
          thread_([this] { Run(); }) {}
    ~Relay() {
        stop_ = true;
        shutdown(listening_, SHUT_RDWR);
        thread_.join();
        close(listening_);
        for (std::thread& t : passing_)
            t.join();
    }
    int Connections() const { return connections_; }

private:
    void Run() {
        while (!stop_) {
            pollfd one{listening_, POLLIN, 0};
            if (poll(&one, 1, 100) <= 0)
                continue;
            const int client = accept(listening_, nullptr, nullptr);
            if (client < 0)
                continue;
            const int number = ++connections_;
            const int server = refused_.count(number) ? -1 : Connected(server_);
            if (server < 0) {
                close(client);
                continue;
            }
            passing_.emplace_back(Pass, client, server);
        }
    }

    int listening_;
    std::string server_;
    std::set<int> refused_;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    std::vector<std::thread> passing_;
    std::thread thread_;
};

// A display number of our own for the relay, from `from` on: its lock file
// made as an X server makes it, so that no server started meanwhile takes it.
int ReservedDisplay(int from) {
    for (int display = from; display < from + 500; ++display) {
        const std::string lock = "/tmp/.X" + std::to_string(display) + "-lock";
        const int fd = open(lock.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0644);
        if (fd < 0)
            continue;
        close(fd);
        if (!QFile::exists(QString::fromStdString(SocketOf(display))))
            return display;
        unlink(lock.c_str());
    }
    return -1;
}

// A process of the test's own ends with the test, however the test ends
// (a time limit's kill included): no virtual display is left behind.
void EndsWithTheTest(QProcess& process) {
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

bool WaitFor(const std::string& path, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        if (QFile::exists(QString::fromStdString(path)))
            return true;
        QThread::msleep(50);
    }
    return false;
}

TEST(FlakyDisplay, QtsOwnRefusedConnectionIsTriedAgainAndTheWindowOpens) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        GTEST_SKIP() << "no Xvfb (tools/install-deps test installs it)";
    // Xvfb chooses a free display itself and says which.
    QProcess server;
    EndsWithTheTest(server);
    server.start(xvfb, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"});
    ASSERT_TRUE(server.waitForStarted());
    QByteArray said;
    QElapsedTimer clock;
    clock.start();
    while (!said.contains('\n') && clock.elapsed() < 15000 && server.state() == QProcess::Running) {
        server.waitForReadyRead(200);
        said += server.readAllStandardOutput();
    }
    bool number = false;
    const int serverDisplay = said.trimmed().toInt(&number);
    ASSERT_TRUE(number) << "Xvfb did not start: " << said.toStdString();
    ASSERT_TRUE(WaitFor(SocketOf(serverDisplay), 10000)) << "Xvfb's socket is not there";

    const int relayDisplay = ReservedDisplay(700 + static_cast<int>(getpid() % 300));
    ASSERT_GT(relayDisplay, 0);
    const int listening = Listening(SocketOf(relayDisplay));
    ASSERT_GE(listening, 0);
    {
        // The first connection is the program's check, which passes; the
        // second is Qt's own, refused.
        Relay relay(listening, SocketOf(serverDisplay), {2});
        QProcess program;
        EndsWithTheTest(program);
        QProcessEnvironment env = CLocaleEnvironment({{"DISPLAY", QStringLiteral(":%1").arg(relayDisplay)},
                                                      {"WAYLAND_DISPLAY", QString()},
                                                      {"QT_QPA_PLATFORM", QString()},
                                                      {"XAUTHORITY", QString()}});
        program.setProcessEnvironment(env);
        program.start(HELVARIN_EXECUTABLE, {});
        ASSERT_TRUE(program.waitForStarted());
        // The check and Qt's connection, each made again, however busy the
        // machine; then a window that opened stays open, while a start that
        // failed has ended.
        QElapsedTimer waited;
        waited.start();
        while (relay.Connections() < 4 && waited.elapsed() < 20000 && program.state() == QProcess::Running)
            program.waitForFinished(100);
        // (waitForFinished is false for a program that has ended already.)
        const bool ended = program.state() == QProcess::NotRunning || program.waitForFinished(1500);
        const QString told = QString::fromUtf8(program.readAllStandardError());
        EXPECT_FALSE(ended) << "the program ended (" << program.exitCode()
                            << (program.exitStatus() == QProcess::CrashExit ? ", by a signal" : "")
                            << "): " << told.toStdString();
        EXPECT_FALSE(told.contains("does not answer")) << told.toStdString();
        EXPECT_GE(relay.Connections(), 4) << "the check and Qt's connection, each made again";
        program.kill();
        program.waitForFinished();
    }
    unlink(SocketOf(relayDisplay).c_str());
    unlink(("/tmp/.X" + std::to_string(relayDisplay) + "-lock").c_str());
    server.terminate();
    server.waitForFinished();
}

} // namespace
