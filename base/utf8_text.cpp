// Walking UTF-8 text.
#include "base/utf8_text.h"

// Converts between UTF-8 bytes and code points. CodePointAt takes the sequence length from the
// lead byte's high bits; `length` is at least 1 on return, so a walk that adds it to `at` keeps
// moving forward. `at` must lie inside the text, since the first byte is read before any size
// check.
char32_t CodePointAt(std::string_view text, std::size_t at, std::size_t& length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    length = first < 0x80           ? 1
             : (first >> 5) == 0x6  ? 2
             : (first >> 4) == 0xE  ? 3
             : (first >> 3) == 0x1E ? 4
                                    : 1;
    if (length == 1 || at + length > text.size()) {
        length = 1;
        return first;
    }
    // The mask keeps the lead byte's payload bits. For 0xD0 0x96 the length is 2 and the mask
    // 0x1F, giving 0x10; then (0x10 << 6) | 0x16 is 0x416.
    char32_t point = first & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
        point = (point << 6) | (byte(at + i) & 0x3F);
    return point;
}

void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}
