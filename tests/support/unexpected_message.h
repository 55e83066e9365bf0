// The message hook every test main installs: a message box that the running
// test did not expect fails it. A test that expects messages installs a
// RecordingMessageHook for its own duration, which takes their place.
#pragma once

#include "base/message_hook.h"

#include <gtest/gtest.h>

#include <string>

inline void FailOnUnexpectedMessage(const std::string& text, const std::string& caption, MessageIcon) {
    ADD_FAILURE() << "unexpected message box \"" << caption << "\": " << text;
}
