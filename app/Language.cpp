/*
 * Chooses, stores and switches the interface language. A start takes the first source that names
 * one, from the command line through the store to the locale, and applyLanguage then puts it in
 * place by installing or removing a single Qt translator. The translator and the current language
 * are state shared by the whole file, and only applyLanguage changes them.
 */
#include "app/Language.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

#include "platform/Errors.h"
#include "settings/StoredSettings.h"

namespace {

const QString kEnglishTranslation = QStringLiteral(":/i18n/zinkat_en.qm");

Language current = Language::Russian;

// Owns the installed translator; QCoreApplication keeps just a plain pointer to it, so it has to
// live as long as it is installed.
std::unique_ptr<QTranslator>& installed() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

}  // namespace

QString languageCode(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}

std::optional<Language> languageFromCode(const QString& code) {
    const QString c = code.trimmed().toLower();
    if (c == QLatin1String("ru")) return Language::Russian;
    if (c == QLatin1String("en")) return Language::English;
    return std::nullopt;
}

Language languageForLocale(const QLocale& locale) {
    return locale.language() == QLocale::Russian ? Language::Russian : Language::English;
}

Language startingLanguage(const std::optional<Language>& asked,
                          const std::optional<QString>& storedCode, const QLocale& locale) {
    if (asked) return *asked;
    // A stored "de" gives nothing in languageFromCode, so the start goes on to the locale.
    if (storedCode)
        if (const auto stored = languageFromCode(*storedCode)) return *stored;
    return languageForLocale(locale);
}

std::optional<QString> storedLanguageCode(const QString& storeFile) {
    // A value of another type is no choice; the settings load says what is wrong.
    QString code = settings::settingsKeptAtOnce(storeFile).language;
    if (code.isEmpty()) return std::nullopt;
    return code;
}

void storeLanguage(const QString& storeFile, Language language) {
    settings::keep(storeFile, &settings::Settings::language, languageCode(language));
}

void applyLanguage(Language language) {
    // Installing and removing a translator each tell every window of the change.
    auto& translator = installed();
    // Taken out even when English is asked for again, so that two translators are never installed
    // together.
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
    // Set before the load, so that a throw below leaves Russian with no translator, a state that
    // agrees with itself.
    current = Language::Russian;
    if (language == Language::English) {
        auto english = std::make_unique<QTranslator>();
        // Built into the program; missing only from a broken build.
        if (!english->load(kEnglishTranslation))
            throw platform::LibraryError(
                QStringLiteral("Cannot load the English translation %1").arg(kEnglishTranslation));
        QCoreApplication::installTranslator(english.get());
        translator = std::move(english);
        current = Language::English;
    }
}

Language currentLanguage() {
    return current;
}
