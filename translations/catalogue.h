// Where the compiled translation catalogues are: embedded in the program.
#pragma once

// The English catalogue (the program's texts are written in Russian).
inline constexpr const char* EnglishCatalogue = ":/i18n/helvarin_en.qm";
