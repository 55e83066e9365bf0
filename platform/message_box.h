// Message boxes on Qt: the hook that the running program installs.
//
// Each message becomes a modal QMessageBox with the message's text, caption
// and icon and a single OK button; the call returns when the user closes it
// (a nested event loop, as a modal box has). The box is owned by the window
// that is active at that moment, so it stays in front of it.
#pragma once

#include "base/message_hook.h"

#include <QMessageBox>

#include <functional>

class QWidget;

// The window a box is owned by; by default the active modal window, else the
// active window, else none.
using MessageOwner = std::function<QWidget*()>;

// Installs the modal-box hook and returns the hook it replaced.
MessageHook InstallMessageBoxHook(MessageOwner owner = {});

QMessageBox::Icon ToQtIcon(MessageIcon icon);
