#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include "AppFixture.h"
#include "accounts/AccountTexts.h"
#include "accounts/ui/UBrowserAnaliz.h"
#include "app/AccountDialog.h"
#include "app/ChangeLog.h"
#include "app/Language.h"
#include "app/PlayerTexts.h"
#include "app/ReplayOpening.h"
#include "app/ULic.h"
#include "app/Uaboutme.h"
#include "app/Unit1.h"
#include "evaluation/ui/UStatistic.h"
#include "platform/FileSizeLimit.h"
#include "platform/Registry.h"
#include "replay/ui/ReplayWindow.h"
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

// Every tab of every window shown once, so that what a tab builds when it is first shown is
// there to be read.
void visitEveryTab(QWidget* window) {
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
        }
        tabs->setCurrentIndex(shown);
    }
}

// The windows a player opens from the menu besides the five: the last game's replay and the
// latency test, which the main window holds.
void openTheOtherWindows() {
    Form1->NReplay->trigger();
    Form1->NLatency->trigger();
    QCoreApplication::processEvents();
}

// The About window and the credits splash make what they show as they are first shown.
void showOnce(QWidget* window) {
    if (!window->isHidden()) return;
    window->show();
    QCoreApplication::processEvents();
    window->hide();
}

QList<VisibleText> textsOfEveryWindow() {
    showOnce(FAboutMe);
    showOnce(FLicensing);
    QList<VisibleText> all;
    for (QWidget* w : std::initializer_list<QWidget*>{Form1, FStatistic, FBrowserAnalize, FAboutMe,
                                                      FLicensing, FReplay}) {
        visitEveryTab(w);
        all += visibleTexts(w);
    }
    return all;
}

// Texts the windows make only when asked: questions and notes.
QStringList textsMadeWhenAsked() {
    return {accounts::deleteCurrentQuestion(QStringLiteral("Bob"), 3), notKeptStatistics(),
            progressText(3, 8, 65'000)};
}

// The captions the interface has always had, which it shows in these words, partly English, in
// Russian as well; a text made of them and of the player's own names needs no Russian.
const QStringList& keptCaptions() {
    static const QStringList captions = [] {
        QStringList c{// main window and its information windows
                      "Zinkat", "Version ", "1.0 PRO", "MAIL: ", " v", "DefaultUser",
                      // statistics window
                      "Statistica", "main", "action/sec", "Capturing", "Reaction", "Help",
                      "TOTAL POINT :", "ActionPerSecond", "Action", "Dynamic of ActionPerSecond",
                      "APS Per AllTime", "Time(second)", "CapturedPer(10)Second",
                      "Dynamic of CapturedPer(10)Second", "Series3x", "ReactionPer(10)Second",
                      "Dynamic of ReactionPer(10)Second", "ReactionPerSecond",
                      "Dynamic ReactionPerSecond", "Total Point",
                      // analysis browser and its account manager
                      "Browser of analyse", "ProFile", "Data", "Accurace", "Capture", "Total",
                      "Dynamic", "Profile manager", "status:", "[ select ]", "[ delete ]",
                      "[ add ]", "Select account from left list and push this",
                      "Write some new account at left-bottom  field and push this",
                      "History:", "APS Per All Time", "TheGames", "Percent (%)",
                      "Reaction Absolute", "Points", "Accure", "Captured", "Loaded", "Saved",
                      "Deleted", "WRONG key", "Loading...", "Saving...", " Account[ ", " ] Loaded",
                      " ] Loading...", " ] Saving...", " ] Saved",
                      " WRONG key? LogFile is damaged !!!", "сurrent account",
                      // the names the help texts give
                      "PROFESSIONAL", "log", "profile.ini"};
        for (int i = 0; i <= 9; ++i) c << QString::number(i) + QStringLiteral("/sec");
        // The charts' series keep their names (their legends are hidden).
        for (int i = 1; i <= 18; ++i) c << QStringLiteral("Series%1").arg(i);
        // The longest first, so that a caption inside a longer one is not taken out alone.
        std::sort(c.begin(), c.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
        return c;
    }();
    return captions;
}

// Names that are the same in every language: formats and their files' endings, keys, systems,
// the makers' names in the credits and the About window, and the months of a date in the system's
// own format, as the record lines keep it.
bool isAName(const QString& word) {
    static const QSet<QString> names{
        "CSV",   "csv",    "JSON",    "json", "PNG",   "ISO", "Ctrl",    "Shift",     "Alt",
        "Esc",   "Home",   "End",     "X11",  "XTest", "Qt",  "SDL",     "offscreen", "p50",
        "p99",   "Zinkat", "Windows", "XP",   "Vista", "ICQ", "Morvane", "Team",      "Kestrel",
        "Frost", "Lynx",   "Jan",     "Feb",  "Mar",   "Apr", "May",     "Jun",       "Jul",
        "Aug",   "Sep",    "Oct",     "Nov",  "Dec"};
    return names.contains(word);
}

// The Latin words of a text shown in Russian that are neither kept captions nor the player's
// account name "Bob" nor names nor e-mail addresses; empty for a text that is right in Russian.
QStringList strayLatin(QString text) {
    static const QRegularExpression markup(QStringLiteral("<[^>]*>|&\\w+;"));
    if (Qt::mightBeRichText(text)) text.replace(markup, QStringLiteral(" "));
    static const QRegularExpression address(QStringLiteral("[\\w.]+@[\\w.]+|\\(c\\)"));
    text.replace(address, QStringLiteral(" "));
    for (const QString& caption : keptCaptions()) {
        // A caption as a whole: "Reaction" is not a part of "Reactions".
        const QRegularExpression whole(QStringLiteral("(?<![A-Za-z])%1(?![A-Za-z])")
                                           .arg(QRegularExpression::escape(caption.trimmed())));
        text.replace(whole, QStringLiteral(" "));
    }
    static const QRegularExpression keys(QStringLiteral("\\b(Ctrl|Shift|Alt)\\+\\w+|\\bF\\d+\\b"));
    text.replace(keys, QStringLiteral(" "));
    static const QRegularExpression latinWord(QStringLiteral("[A-Za-z][A-Za-z0-9]*"));
    QStringList stray;
    for (const QRegularExpressionMatch& m : latinWord.globalMatch(text))
        if (m.captured() != QLatin1String("Bob") && !isAName(m.captured())) stray << m.captured();
    return stray;
}

// The language menu names itself in both languages and each language in itself.
bool speaksBothLanguages(const VisibleText& t) {
    return t.where.contains(QLatin1String("MLanguage")) &&
           (t.text == QStringLiteral("Язык / Language") || t.text == QStringLiteral("Русский") ||
            t.text == QStringLiteral("English"));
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
        for (const char* folder : {"platform", "game", "evaluation", "accounts", "replay", "app"})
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
                const QString english = xml.readElementText(QXmlStreamReader::IncludeChildElements);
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

        openTheOtherWindows();

        QStringList russian;
        for (const VisibleText& t : textsOfEveryWindow())
            if (isRussian(t.text) && !speaksBothLanguages(t)) russian << t.where + u' ' + t.text;
        for (const QString& text : textsMadeWhenAsked())
            if (isRussian(text)) russian << text;
        QCoreApplication::removeTranslator(&recorder);
        QVERIFY2(russian.isEmpty(),
                 qPrintable(QStringLiteral("Russian in English:\n") + russian.join(u'\n')));
        QStringList misses = recorder.misses.values();
        misses.sort();
        QVERIFY2(misses.isEmpty(),
                 qPrintable(QStringLiteral("Not in the translation:\n") + misses.join(u'\n')));
    }

    // In Russian every text is Russian but for the interface's kept captions, the player's names
    // and names such as CSV: a text added in English alone, or an English unit in a Russian text
    // ("250 ms"), is listed.
    void russianShowsNoStrayEnglish() {
        AppFixture f;
        playAGameOnAnAccount(f);
        openTheOtherWindows();

        QStringList stray;
        auto check = [&stray](const QString& where, const QString& text) {
            if (speaksBothLanguages({where, text})) return;
            if (const QStringList words = strayLatin(text); !words.isEmpty())
                stray << where + QStringLiteral(" <") + words.join(u' ') + QStringLiteral("> ") +
                             text.left(60).replace(u'\n', u' ');
        };
        for (const VisibleText& t : textsOfEveryWindow()) check(t.where, t.text);
        for (const QString& text : textsMadeWhenAsked()) check(QStringLiteral("asked"), text);
        // One line each: a long failure message would be cut short.
        for (const QString& line : stray) qWarning("English in Russian: %s", qPrintable(line));
        QVERIFY(stray.isEmpty());
    }

    // Chosen in the menu, English takes every window at once and is kept; Russian brings every
    // text back exactly as it was.
    void theMenuSwitchesEveryWindowAndBack() {
        AppFixture f;
        playAGameOnAnAccount(f);
        openTheOtherWindows();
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

    // A hidden window that has made nothing yet makes nothing at a change of language, and
    // makes what it shows in the new language when it is first shown.
    void aWindowFirstShownAfterAChangeSpeaksTheNewLanguage() {
        AppFixture f;
        f.createShown();
        const std::initializer_list<platform::Form*> windows{FAboutMe, FLicensing, FReplay,
                                                             FAccountDialog, FStatistic};
        for (QWidget* w : windows) QVERIFY(w->findChildren<QWidget*>().isEmpty());
        chooseLanguage(Form1->LanguageEnglish);
        for (QWidget* w : windows) {
            QVERIFY2(w->findChildren<QWidget*>().isEmpty(), qPrintable(w->objectName()));
            w->show();
            QCoreApplication::processEvents();
            QVERIFY2(!w->findChildren<QWidget*>().isEmpty(), qPrintable(w->objectName()));
            const QList<VisibleText> texts = visibleTexts(w);
            QVERIFY(!texts.isEmpty());
            for (const VisibleText& t : texts)
                QVERIFY2(!isRussian(t.text) || speaksBothLanguages(t),
                         qPrintable(t.where + u' ' + t.text));
            w->hide();
        }
        QCOMPARE(FAboutMe->label1()->text(), QStringLiteral("Version 1.0 PRO"));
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
