// The language choice and the catalogue behind the texts.
#include "platform/language.h"

#include "base/text_catalogue.h"
#include "translations/catalogue.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace {

// Russian until UseLanguage has loaded another catalogue.
Language& InUse() {
    static Language language = Language::Russian;
    return language;
}

// The one catalogue, alive as long as the program: the application object
// keeps only a pointer to it.
QTranslator& Catalogue() {
    static auto* translator = new QTranslator;
    return *translator;
}

bool CatalogueLoaded() {
    return !Catalogue().isEmpty();
}

std::string Translate(const char* context, const char* source) {
    // A text the catalogue lacks comes back empty and is shown in its source wording.
    const QString text = Catalogue().translate(context, source);
    return text.isEmpty() ? std::string(source) : text.toStdString();
}

} // namespace

Language LanguageOf(const QLocale& locale) {
    // The order of the list decides: "de-DE", "ru-RU", "en-US" gives Russian, because German is
    // passed over and Russian comes before English.
    for (const QString& name : locale.uiLanguages()) {
        if (name.startsWith(QLatin1String("ru"), Qt::CaseInsensitive))
            return Language::Russian;
        if (name.startsWith(QLatin1String("en"), Qt::CaseInsensitive))
            return Language::English;
    }
    return Language::English;
}

Language SystemLanguage() {
    return LanguageOf(QLocale::system());
}

std::optional<Language> LanguageNamed(std::string_view code) {
    const QString name = QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())).toLower();
    if (name == QLatin1String("ru"))
        return Language::Russian;
    if (name == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

bool UseLanguage(Language language) {
    // Everything goes back to Russian before the load is tried, so a failed load leaves no
    // half-made switch: no translator installed, and TrText returning its source texts.
    if (QCoreApplication::instance() && CatalogueLoaded())
        QCoreApplication::removeTranslator(&Catalogue());
    InUse() = Language::Russian;
    SetTextTranslator(nullptr);
    if (language == Language::Russian)
        return true;
    if (!Catalogue().load(QString::fromLatin1(EnglishCatalogue)))
        return false;
    InUse() = language;
    SetTextTranslator(Translate);
    // Without an application object this does nothing; InstallLanguage must then be called again
    // once the object is made.
    InstallLanguage();
    return true;
}

Language LanguageInUse() {
    return InUse();
}

void InstallLanguage() {
    // Russian needs no catalogue, as the source texts are already Russian, so nothing is installed
    // for it.
    if (QCoreApplication::instance() && InUse() == Language::English && CatalogueLoaded())
        QCoreApplication::installTranslator(&Catalogue());
}
