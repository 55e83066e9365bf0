// The program's texts in the user's language, for code without Qt.
//
// Every text the program shows is written in Russian, the program's own
// language, and looked up in the translation catalogue for the language in
// use. Code above the platform translates with Qt (tr()); the geometry and
// the number texts, which know no Qt, ask TrText, and the platform installs
// the catalogue behind it. Until then, and for Russian, a text is itself.
//
// The translation tools find the texts by the call: TrText("Context", "text")
// with both arguments written out as literals.
#pragma once

#include <functional>
#include <string>
#include <vector>

using TextTranslator = std::function<std::string(const char* context, const char* source)>;

// Installs `translator` and returns the one it replaces; an empty one makes
// every text itself again.
TextTranslator SetTextTranslator(TextTranslator translator);
// A number that changes with every translator installed: texts made while it
// stays the same are in the same language, and may be kept.
unsigned long TextTranslatorGeneration();

// `source` (UTF-8) in the language in use.
std::string TrText(const char* context, const char* source);

// `text` with its places %1 ... %9 filled with `values` in one pass, so that
// a value holding "%2" (a file name, say) stays as it is.
std::string FillText(const std::string& text, const std::vector<std::string>& values);
