// The display check: one connection to the X server, opened and closed.
#include "platform/display_probe.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#ifdef HELVARIN_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace {

#ifdef HELVARIN_HAVE_XCB
// The X server's own answer: the connection, its authorisation included.
bool XServerAnswers(const QByteArray& display) {
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool answers = connection != nullptr && xcb_connection_has_error(connection) == 0;
    if (connection != nullptr)
        xcb_disconnect(connection);
    return answers;
}
#endif

} // namespace

std::string DisplayName() {
    return qEnvironmentVariable("DISPLAY").toStdString();
}

DisplayState ProbeDisplay() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool display = qEnvironmentVariableIsSet("DISPLAY");
    if (!display && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return DisplayState::None;
#ifdef HELVARIN_HAVE_XCB
    if (display && (platform.isEmpty() || platform.startsWith("xcb")) && !XServerAnswers(qgetenv("DISPLAY")))
        return DisplayState::Unreachable;
#endif
    return DisplayState::Available;
#else
    return DisplayState::Available;
#endif
}
