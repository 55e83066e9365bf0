// A message hook that records instead of showing: for tests and the
// headless report modes. Pure C++ (header only), so the geometry tests can
// use it as well as the window tests.
//
// While a RecordingMessageHook lives it is the installed hook; when it ends
// the hook it replaced is installed again.
#pragma once

#include "base/message_hook.h"

#include <string>
#include <utility>
#include <vector>

struct RecordedMessage {
    std::string caption;
    std::string text;
    MessageIcon icon = MessageIcon::None;

    friend bool operator==(const RecordedMessage&, const RecordedMessage&) = default;
};

class RecordingMessageHook {
public:
    RecordingMessageHook() {
        previous_ =
            SetMessageHook([this](const std::string& text, const std::string& caption, MessageIcon icon) {
                messages_.push_back({caption, text, icon});
            });
    }
    ~RecordingMessageHook() { SetMessageHook(std::move(previous_)); }

    RecordingMessageHook(const RecordingMessageHook&) = delete;
    RecordingMessageHook& operator=(const RecordingMessageHook&) = delete;

    const std::vector<RecordedMessage>& Messages() const { return messages_; }
    void Clear() { messages_.clear(); }

private:
    std::vector<RecordedMessage> messages_;
    MessageHook previous_;
};
