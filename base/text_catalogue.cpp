// The translator behind TrText.
#include "base/text_catalogue.h"

#include <mutex>
#include <utility>

namespace {

// Keeps one translator and a generation counter as function-local statics behind a single mutex.
// Current() and Generation() hand out bare references, so a caller must hold that mutex while
// using them. Installing a translator changes both under one lock, and TrText works on its own
// copy of the translator.
std::mutex& TranslatorMutex() {
    static std::mutex mutex;
    return mutex;
}

TextTranslator& Current() {
    static TextTranslator translator;
    return translator;
}

unsigned long& Generation() {
    static unsigned long generation = 0;
    return generation;
}

} // namespace

TextTranslator SetTextTranslator(TextTranslator translator) {
    const std::lock_guard<std::mutex> lock(TranslatorMutex());
    ++Generation();
    return std::exchange(Current(), std::move(translator));
}

unsigned long TextTranslatorGeneration() {
    const std::lock_guard<std::mutex> lock(TranslatorMutex());
    return Generation();
}

std::string TrText(const char* context, const char* source) {
    TextTranslator translator;
    {
        // The copy lets the call below run with the mutex free, so a translator may itself call
        // TrText without deadlocking.
        const std::lock_guard<std::mutex> lock(TranslatorMutex());
        translator = Current();
    }
    return translator ? translator(context, source) : std::string(source);
}

std::string FillText(const std::string& text, const std::vector<std::string>& values) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // With two values, "%3" fails the size check and is copied as plain text, as is a '%' at
        // the very end.
        const bool place = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9' &&
                           static_cast<std::size_t>(text[i + 1] - '1') < values.size();
        if (place) {
            out += values[static_cast<std::size_t>(text[i + 1] - '1')];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
