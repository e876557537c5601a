#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include "AppFixture.h"
#include "accounts/AccountTexts.h"
#include "accounts/ui/UBrowserAnaliz.h"
#include "app/ChangeLog.h"
#include "app/Language.h"
#include "app/PlayerTexts.h"
#include "app/ULic.h"
#include "app/Uaboutme.h"
#include "app/Unit1.h"
#include "evaluation/ui/UStatistic.h"
#include "platform/FileSizeLimit.h"
#include "platform/Registry.h"
#include "support/TestRegistry.h"
#include "support/VisibleTexts.h"

namespace {

bool hasLetters(const QString& s) {
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    return s.contains(letter);
}

bool isRussian(const QString& s) {
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    return s.contains(cyrillic);
}

// Consulted after the English translation: records every text with words that it lacks. Qt's
// own texts (contexts named after its classes, "QTabBar") are Qt's to translate.
class MissRecorder : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        const QString text = QString::fromUtf8(source);
        const bool qtOwn = context[0] == 'Q' && QChar::isUpper(context[1]);
        if (!qtOwn && hasLetters(text)) misses.insert(QString::fromLatin1(context) + u'|' + text);
        return {};
    }
    bool isEmpty() const override { return false; }
    mutable QSet<QString> misses;
};

// An account with a game played and loaded, so every window shows what it shows after a game.
void playAGameOnAnAccount(AppFixture& f) {
    f.createShown();
    AppFixture::addAccount(QStringLiteral("Bob"));
    AppFixture::selectAccount(QStringLiteral("Bob"));
    QVERIFY(f.playClickingGame());
}

QList<VisibleText> textsOfEveryWindow() {
    QList<VisibleText> all;
    for (QWidget* w :
         std::initializer_list<QWidget*>{Form1, FStatistic, FBrowserAnalize, FAboutMe, FLicensing})
        all += visibleTexts(w);
    return all;
}

// The language menu names itself in both languages and each language in itself.
bool speaksBothLanguages(const VisibleText& t) {
    return t.where.contains(QLatin1String("MLanguage")) &&
           (t.text == QStringLiteral("Язык / Language") || t.text == QStringLiteral("Русский"));
}

void chooseLanguage(QAction* item) {
    item->trigger();
    QCoreApplication::processEvents();  // the windows hear of the change
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString storedLanguage(const AppFixture& f) {
    platform::Registry reg(f.storeFile(), std::nullopt);
    reg.setRootKey(platform::RootKey::LocalMachine);
    reg.openKey(QStringLiteral("\\Software\\Morvane\\Zinkat"), false);
    return reg.valueExists("Language") ? reg.readString("Language") : QStringLiteral("<none>");
}

}  // namespace

class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { applyLanguage(Language::Russian); }

    // Every text marked in the sources has its English in the committed translation: lupdate
    // brings a copy of it up to date with the sources, and what it leaves unfinished is listed.
    void everyMarkedTextHasItsEnglish() {
        QTemporaryDir dir;
        const QString ts = dir.filePath(QStringLiteral("zinkat_en.ts"));
        QVERIFY(QFile::copy(QStringLiteral(ZINKAT_SOURCE_DIR "/translations/zinkat_en.ts"), ts));
        QFile::setPermissions(ts, QFile::ReadOwner | QFile::WriteOwner);
        QStringList arguments;
        for (const char* folder : {"platform", "game", "evaluation", "accounts", "app"})
            arguments << QStringLiteral(ZINKAT_SOURCE_DIR "/") + QLatin1String(folder);
        arguments << QStringLiteral("-no-obsolete") << QStringLiteral("-locations")
                  << QStringLiteral("none") << QStringLiteral("-ts") << ts;
        QProcess lupdate;
        lupdate.start(QStringLiteral(ZINKAT_LUPDATE), arguments);
        QVERIFY(lupdate.waitForFinished(120'000));
        QCOMPARE(lupdate.exitCode(), 0);

        QFile file(ts);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QStringList untranslated;
        int messages = 0;
        QString context, source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            const auto name = xml.name();
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                ++messages;
                const bool unfinished =
                    xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
                // A count's translation holds its forms as child elements.
                const QString english =
                    xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (unfinished || english.isEmpty() || isRussian(english))
                    untranslated << context + u'|' + source;
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY2(untranslated.isEmpty(),
                 qPrintable(QStringLiteral("Untranslated:\n") + untranslated.join(u'\n')));
        QVERIFY(messages > 100);
    }

    // In English no window shows a Russian text, and no text is looked up that the translation
    // lacks, with every window in the state it has after a game on an account.
    void englishShowsNoRussian() {
        AppFixture f;
        MissRecorder recorder;
        QCoreApplication::installTranslator(&recorder);
        applyLanguage(Language::English);
        playAGameOnAnAccount(f);
        QCoreApplication::processEvents();

        QStringList russian;
        for (const VisibleText& t : textsOfEveryWindow())
            if (isRussian(t.text) && !speaksBothLanguages(t)) russian << t.where + u' ' + t.text;
        // Texts the windows make only when asked.
        for (const QString& text : {accounts::deleteCurrentQuestion(QStringLiteral("Bob"), 3),
                                    notKeptStatistics(), progressText(3, 8, 65'000)})
            if (isRussian(text)) russian << text;
        QCoreApplication::removeTranslator(&recorder);
        QVERIFY2(russian.isEmpty(),
                 qPrintable(QStringLiteral("Russian in English:\n") + russian.join(u'\n')));
        QStringList misses = recorder.misses.values();
        misses.sort();
        QVERIFY2(misses.isEmpty(),
                 qPrintable(QStringLiteral("Not in the translation:\n") + misses.join(u'\n')));
    }

    // Chosen in the menu, English takes every window at once and is kept; Russian brings every
    // text back exactly as it was.
    void theMenuSwitchesEveryWindowAndBack() {
        AppFixture f;
        playAGameOnAnAccount(f);
        const QList<VisibleText> russian = textsOfEveryWindow();
        QVERIFY(Form1->LanguageRussian->isChecked());

        chooseLanguage(Form1->LanguageEnglish);
        QCOMPARE(currentLanguage(), Language::English);
        QCOMPARE(storedLanguage(f), QStringLiteral("en"));
        QVERIFY(Form1->LanguageEnglish->isChecked() && !Form1->LanguageRussian->isChecked());
        QCOMPARE(Form1->Mgame->title(), QStringLiteral("Game"));
        QCOMPARE(FStatistic->windowTitle(), QCoreApplication::translate("Statistic", "Statistica"));
        const QList<VisibleText> english = textsOfEveryWindow();
        QCOMPARE(english.size(), russian.size());
        QVERIFY(english != russian);

        chooseLanguage(Form1->LanguageRussian);
        QCOMPARE(storedLanguage(f), QStringLiteral("ru"));
        const QList<VisibleText> back = textsOfEveryWindow();
        QCOMPARE(back.size(), russian.size());
        for (qsizetype i = 0; i < back.size(); ++i) {
            QCOMPARE(back[i].where, russian[i].where);
            QCOMPARE(back[i].text, russian[i].text);
        }
    }

    // A choice the store cannot take (a full disk) is said once and leaves the store as it was;
    // the windows still take the language for this run.
    void aChoiceTheStoreCannotKeepIsSaid() {
        AppFixture f;
        f.createShown();
        storeLanguage(f.storeFile(), Language::Russian);
        const QByteArray before = readAll(f.storeFile());
        QVERIFY(!before.isEmpty());
        {
            FileSizeLimit full(16);
            QVERIFY(full.active());
            chooseLanguage(Form1->LanguageEnglish);
        }
        QCOMPARE(f.errors.messages(), QStringList{"Failed to set data for 'Language'"});
        QCOMPARE(readAll(f.storeFile()), before);
        QCOMPARE(currentLanguage(), Language::English);
        QCOMPARE(Form1->Mgame->title(), QStringLiteral("Game"));
    }

    void startingLanguage_data() {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<Language>("expected");
        const QString none;
        QTest::newRow("Russian locale") << none << none << "ru_RU" << Language::Russian;
        QTest::newRow("other locale") << none << none << "de_DE" << Language::English;
        QTest::newRow("C locale") << none << none << "C" << Language::English;
        QTest::newRow("stored over locale") << none << "en"
                                            << "ru_RU" << Language::English;
        QTest::newRow("stored Russian") << none << "ru"
                                        << "en_US" << Language::Russian;
        QTest::newRow("stored nonsense") << none << "xx"
                                         << "ru_RU" << Language::Russian;
        QTest::newRow("asked over stored") << "ru"
                                           << "en"
                                           << "en_US" << Language::Russian;
        QTest::newRow("asked in capitals") << "EN"
                                           << "ru"
                                           << "ru_RU" << Language::English;
    }
    void startingLanguage() {
        QFETCH(QString, asked);
        QFETCH(QString, stored);
        QFETCH(QString, locale);
        QFETCH(Language, expected);
        const std::optional<Language> a = asked.isNull() ? std::nullopt : languageFromCode(asked);
        const std::optional<QString> s = stored.isNull() ? std::nullopt : std::optional(stored);
        QCOMPARE(::startingLanguage(a, s, QLocale(locale)), expected);
    }

    // The choice is kept beside the settings, and a start reads it back.
    void theChoiceIsKept() {
        QTemporaryDir dir;
        const QString store = dir.filePath(QStringLiteral("registry.json"));
        QCOMPARE(storedLanguageCode(store), std::nullopt);
        storeLanguage(store, Language::English);
        QCOMPARE(storedLanguageCode(store), std::optional(QStringLiteral("en")));
        storeLanguage(store, Language::Russian);
        QCOMPARE(storedLanguageCode(store), std::optional(QStringLiteral("ru")));
    }
};

ZINKAT_TEST(TranslationTest)
#include "TranslationTest.moc"
