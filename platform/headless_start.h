// The start of a run without a window, apart from the display check: it needs
// QtCore alone.
#pragma once

#include <QByteArray>
#include <QtGlobal>

// While it lives (around the making of the application object of a headless
// run), Qt is kept from making a runtime folder. Qt 6.4 looks for a Flatpak
// marker in XDG_RUNTIME_DIR while it starts; without that variable it makes
// /tmp/runtime-USER and says so on standard error, although a run without a
// display needs no runtime folder at all. Where XDG_RUNTIME_DIR is unset it
// is pointed, for the start only, at a file that is no folder, and so is
// TMPDIR, where Qt would make its fallback (so nothing is made and nothing
// found); Qt's words about it are not passed on: standard error is kept for
// the program's own.
class HeadlessStart {
public:
    HeadlessStart();
    ~HeadlessStart();
    HeadlessStart(const HeadlessStart&) = delete;
    HeadlessStart& operator=(const HeadlessStart&) = delete;

private:
    bool pointed_ = false;
    bool tmpdirWasSet_ = false;
    QByteArray tmpdir_;
    QtMessageHandler previous_ = nullptr;
};
