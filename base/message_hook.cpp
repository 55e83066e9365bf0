// Modal messages behind a replaceable hook: the default writes to stderr.
#include "base/message_hook.h"

#include <cstdio>
#include <utility>

namespace {

void WriteToStandardError(const std::string& text, const std::string& caption, MessageIcon) {
    // C's stdio, not a C++ stream: the browser's module then carries no
    // stream machinery at all.
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

MessageHook& CurrentHook() {
    static MessageHook hook = WriteToStandardError;
    return hook;
}

std::string& Title() {
    static std::string title = "Helvarin";
    return title;
}

} // namespace

MessageHook SetMessageHook(MessageHook hook) {
    MessageHook previous = std::move(CurrentHook());
    CurrentHook() = hook ? std::move(hook) : MessageHook(WriteToStandardError);
    return previous;
}

void ShowMessageBox(const std::string& text, const std::string& caption, MessageIcon icon) {
    // Copy first: a hook may replace itself while it runs (a nested modal loop).
    MessageHook hook = CurrentHook();
    hook(text, caption, icon);
}

void ShowMessage(const std::string& text) { ShowMessageBox(text, Title(), MessageIcon::None); }

void SetApplicationTitle(const std::string& title) { Title() = title; }

const std::string& ApplicationTitle() { return Title(); }
