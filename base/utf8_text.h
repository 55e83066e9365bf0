// Walking UTF-8 text a code point at a time, for readers of what people type
// or paste (names, coordinates) that compare letters beyond ASCII.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The code point of `text` at `at` and the bytes it takes (`length`); a byte
// that starts no sequence, or a sequence cut short, stands for itself.
char32_t CodePointAt(std::string_view text, std::size_t at, std::size_t& length);

// `point` appended to `out` in UTF-8.
void AppendUtf8(std::string& out, char32_t point);
