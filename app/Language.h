#pragma once

#include <QLocale>
#include <QString>
#include <optional>

// The language of the interface. Russian is the language the texts are written in; English is
// their translation, built into the program.
enum class Language { Russian, English };

// "ru" and "en", as the command line and the settings store spell them.
QString languageCode(Language language);
// The language of a code, in any case; nothing for any other text.
std::optional<Language> languageFromCode(const QString& code);

// Russian for a Russian locale, English for every other.
Language languageForLocale(const QLocale& locale);

// Which language a start uses: the command line's, else the one kept in the store, else the
// locale's. A stored value that names no language is passed over.
Language startingLanguage(const std::optional<Language>& asked,
                          const std::optional<QString>& storedCode, const QLocale& locale);

// The language kept in the settings store, if one is: the value "Language" of the settings key.
// A store that cannot be read keeps nothing.
std::optional<QString> storedLanguageCode(const QString& storeFile);
// Keeps the language in the settings store. Throws platform::LibraryError when it cannot.
void storeLanguage(const QString& storeFile, Language language);

// Puts the language in place for every window: the windows get a language change and set their
// texts again. English loads the built-in translation, Russian takes it away.
void applyLanguage(Language language);
Language currentLanguage();
