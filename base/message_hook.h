// Modal messages behind a replaceable hook.
//
// Code below the user interface (the solvers) and the windows alike report to
// the user through ShowMessageBox / ShowMessage. The program installs a hook
// that shows a modal box; tests and the headless report install one that
// records the messages. Pure C++: no Qt here.
#pragma once

#include <functional>
#include <string>

enum class MessageIcon { None, Error, Warning, Information };

using MessageHook =
    std::function<void(const std::string& text, const std::string& caption, MessageIcon icon)>;

// Installs `hook` and returns the one it replaces. An empty hook restores the
// default, which writes the message to standard error.
MessageHook SetMessageHook(MessageHook hook);

// A modal box with the given text, caption and icon, single OK button.
void ShowMessageBox(const std::string& text, const std::string& caption, MessageIcon icon);

// A plain message whose caption is the application title.
void ShowMessage(const std::string& text);

void SetApplicationTitle(const std::string& title);
const std::string& ApplicationTitle();
