// The language of the program's texts: Russian (the program's own) or
// English, chosen once at start-up, before the first text is made.
//
// Numbers keep the decimal separator of the user's locale in either language
// (locale_setup.h); only words change.
#pragma once

#include <optional>
#include <string_view>

class QLocale;

enum class Language { Russian, English };

// Russian where the user's interface language is Russian, English everywhere
// else: the first of the locale's interface languages (on Unix LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG, as Qt reads them) that is one of the two.
Language LanguageOf(const QLocale& locale);
Language SystemLanguage();

// "ru" or "en" (the letter case aside); nothing for any other text.
std::optional<Language> LanguageNamed(std::string_view code);

// Puts the catalogue of `language` behind TrText and Qt's tr() (in the
// application object once there is one: see InstallLanguage). May be called
// before the application object exists. False when the catalogue cannot be
// read; the texts are then Russian.
bool UseLanguage(Language language);
Language LanguageInUse();

// Gives the application object (made after UseLanguage) the catalogue.
void InstallLanguage();
