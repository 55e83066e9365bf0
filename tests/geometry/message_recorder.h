// Test helper: records every message the geometry shows instead of showing it,
// and puts the previous hook back when it goes out of scope.
#pragma once

#include "platform/message_hook.h"

#include <string>
#include <utility>
#include <vector>

struct RecordedMessage {
    std::string text;
    std::string caption;
    MessageIcon icon;
};

class MessageRecorder {
public:
    MessageRecorder()
        : previous_(
              SetMessageHook([this](const std::string& text, const std::string& caption, MessageIcon icon) {
                  messages_.push_back({text, caption, icon});
              })) {}
    ~MessageRecorder() { SetMessageHook(std::move(previous_)); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const std::vector<RecordedMessage>& Messages() const { return messages_; }

private:
    std::vector<RecordedMessage> messages_;
    MessageHook previous_;
};
