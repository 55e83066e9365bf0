// The display check: connections to the X server, opened and closed; and the
// guard over Qt's own connection.
#include "platform/display_probe.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <csignal>
#include <cstdlib>
#include <thread>
#include <utility>

#ifdef HELVARIN_HAVE_XCB
#include <xcb/xcb.h>
#endif
#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {

#if defined(Q_OS_UNIX)
// A display that closes a connection at once (a busy virtual display) makes
// the first write to it fail; with SIGPIPE in force that write ends the
// program (xcb writes with writev) before anyone can ask again. While a
// connection is made the signal is ignored, so the write fails and says so.
class BrokenPipeIgnored {
public:
    BrokenPipeIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGPIPE, &ignore, &previous_);
    }
    ~BrokenPipeIgnored() { Restore(); }
    BrokenPipeIgnored(const BrokenPipeIgnored&) = delete;
    BrokenPipeIgnored& operator=(const BrokenPipeIgnored&) = delete;
    // The disposition in force before: ignoring is kept across exec, so it is
    // restored before the program starts again.
    void Restore() { sigaction(SIGPIPE, &previous_, nullptr); }

private:
    struct sigaction previous_ {};
};
#else
class BrokenPipeIgnored {
public:
    void Restore() {}
};
#endif

#ifdef HELVARIN_HAVE_XCB
// The X server's own answer: the connection, its authorisation included.
bool XServerAnswers(const QByteArray& display) {
    const BrokenPipeIgnored brokenPipe;
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool answers = connection != nullptr && xcb_connection_has_error(connection) == 0;
    if (connection != nullptr)
        xcb_disconnect(connection);
    return answers;
}
#endif

void Sleep(std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
}

// The guard in force, for the message handler (a plain function).
struct GuardState {
    std::function<void(const QString&)> failed;
    std::function<void()> startAgain;
    QtMessageHandler previous = nullptr;
    QList<std::pair<QtMsgType, QString>> held;
    BrokenPipeIgnored brokenPipe; // while Qt makes its own connection
};
// Set and cleared by DisplayStartGuard. GuardMessages uses it unchecked, so that handler may be
// installed only while this is set, and only one guard may live at a time.
GuardState* guardState = nullptr;

void GuardMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        guardState->held.append({type, message});
        return;
    }
    (void)context;
    guardState->brokenPipe.Restore();
    if (guardState->startAgain)
        guardState->startAgain();
    guardState->failed(message);
    // Nothing of the half-made application may run its destructors.
    std::_Exit(1);
}

} // namespace

std::string DisplayName() {
    return qEnvironmentVariable("DISPLAY").toStdString();
}

bool ConnectWithRetries(const std::function<bool()>& connects,
                        const std::function<void(std::chrono::milliseconds)>& pause, int attempts,
                        std::chrono::milliseconds between) {
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        if (connects())
            return true;
        // With five attempts and 200 ms the pauses follow tries 1 to 4, 800 ms in all besides the
        // tries themselves. With attempts at zero or below, nothing is asked and the answer is
        // false.
        if (attempt < attempts)
            pause(between);
    }
    return false;
}

DisplayState ProbeDisplay() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool display = qEnvironmentVariableIsSet("DISPLAY");
    if (!display && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return DisplayState::None;
#ifdef HELVARIN_HAVE_XCB
    // An empty QT_QPA_PLATFORM counts as set in the test above but as unset here. With only
    // WAYLAND_DISPLAY set, or a platform such as "offscreen", no server is asked and the result is
    // Available.
    if (display && (platform.isEmpty() || platform.startsWith("xcb"))) {
        const QByteArray name = qgetenv("DISPLAY");
        if (!ConnectWithRetries([&name] { return XServerAnswers(name); }, Sleep))
            return DisplayState::Unreachable;
    }
#endif
    return DisplayState::Available;
#else
    return DisplayState::Available;
#endif
}

DisplayStartGuard::DisplayStartGuard(std::function<void(const QString&)> failed,
                                     std::function<void()> startAgain) {
    guardState = new GuardState{std::move(failed), std::move(startAgain), nullptr, {}, {}};
    guardState->previous = qInstallMessageHandler(GuardMessages);
}

DisplayStartGuard::~DisplayStartGuard() {
    // The previous handler goes back first: no message may reach GuardMessages once the state is
    // deleted, and the held ones must go to the previous handler, not be held again.
    qInstallMessageHandler(guardState->previous);
    const QList<std::pair<QtMsgType, QString>> held = std::move(guardState->held);
    delete guardState;
    guardState = nullptr;
    for (const auto& [type, message] : held)
        qt_message_output(type, QMessageLogContext(), message);
}

namespace {
constexpr const char* StartCountVariable = "HELVARIN_DISPLAY_START";
} // namespace

void StartAgainForDisplay(char** arguments) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!qEnvironmentVariableIsSet("DISPLAY") || !(platform.isEmpty() || platform.startsWith("xcb")))
        return;
    bool counted = false;
    const int starts = qEnvironmentVariableIntValue(StartCountVariable, &counted);
    const int made = counted && starts > 0 ? starts : 1;
    if (made >= DisplayAttempts)
        return;
    qputenv(StartCountVariable, QByteArray::number(made + 1));
    Sleep(DisplayRetryPause);
    execv("/proc/self/exe", arguments);
    qunsetenv(StartCountVariable); // the new start could not be made: this one tells why
#else
    (void)arguments;
#endif
}

void StartedWindows() {
    qunsetenv(StartCountVariable);
}
