// The translator behind TrText.
#include "platform/text_catalogue.h"

#include <mutex>
#include <utility>

namespace {

std::mutex& TranslatorMutex() {
    static std::mutex mutex;
    return mutex;
}

TextTranslator& Current() {
    static TextTranslator translator;
    return translator;
}

} // namespace

TextTranslator SetTextTranslator(TextTranslator translator) {
    const std::lock_guard<std::mutex> lock(TranslatorMutex());
    return std::exchange(Current(), std::move(translator));
}

std::string TrText(const char* context, const char* source) {
    TextTranslator translator;
    {
        const std::lock_guard<std::mutex> lock(TranslatorMutex());
        translator = Current();
    }
    // The copy is called after the lock is released, so a translator may itself call TrText or
    // SetTextTranslator without deadlock, and a replacement made meanwhile cannot destroy the one
    // running. An empty translator yields the source text.
    return translator ? translator(context, source) : std::string(source);
}
