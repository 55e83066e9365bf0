// Qt kept from making a runtime folder while a headless run starts.
#include "platform/headless_start.h"

#include <QString>

namespace {

// Qt's words about its standard folders, dropped while a headless run starts.
QtMessageHandler headlessPrevious = nullptr;

void DropFolderMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.startsWith(QStringLiteral("QStandardPaths: ")))
        headlessPrevious(type, context, message);
}

} // namespace

HeadlessStart::HeadlessStart() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        return;
    pointed_ = qputenv("XDG_RUNTIME_DIR", "/dev/null");
    // Qt falls back on a folder in the temporary one, which it makes: that
    // fallback is pointed at the same file, where no folder can be made.
    tmpdirWasSet_ = qEnvironmentVariableIsSet("TMPDIR");
    tmpdir_ = qgetenv("TMPDIR");
    qputenv("TMPDIR", "/dev/null");
    previous_ = qInstallMessageHandler(DropFolderMessages);
    headlessPrevious = previous_; // Qt's own handler when none was installed
#endif
}

HeadlessStart::~HeadlessStart() {
    if (!pointed_)
        return;
    qunsetenv("XDG_RUNTIME_DIR");
    if (tmpdirWasSet_)
        qputenv("TMPDIR", tmpdir_);
    else
        qunsetenv("TMPDIR");
    qInstallMessageHandler(previous_);
    headlessPrevious = nullptr;
}
