#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <algorithm>

#include "evaluation/GameAnalysis.h"
#include "evaluation/GameFigures.h"
#include "evaluation/ui/ReactionsTab.h"
#include "evaluation/ui/UStatistic.h"
#include "evaluation/ui/WavesTab.h"
#include "support/PlayedGame.h"
#include "support/TestRegistry.h"
#include "support/VisibleTexts.h"

namespace {

// Translates every text of the statistics window and of its picture menus to its source behind
// "EN:", so that a text set again shows it and a text left alone does not.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        const QLatin1String c(context);
        if ((c == QLatin1String("Statistic") || c == QLatin1String("ChartPicture")) && *source)
            return QStringLiteral("EN:") + QString::fromUtf8(source);
        return {};
    }
    bool isEmpty() const override { return false; }
};

// Installed for its lifetime, the windows told of it as the program tells them.
class English {
public:
    English() { change(QCoreApplication::installTranslator(&translator_)); }
    ~English() { change(QCoreApplication::removeTranslator(&translator_)); }

private:
    static void change(bool done) {
        QVERIFY(done);
        QCoreApplication::processEvents();
    }
    MarkingTranslator translator_;
};

bool hasLetters(const QString& s) {
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    return s.contains(letter);
}

// What the window shows, and what it shows beyond the controls' own texts: the hint of a
// table's caption, the legends' bar labels and the charts' menus.
QList<VisibleText> shownTexts(TFStatistic& w) {
    // All of it made: the charts and the insides of the analysis tabs.
    w.charts();
    const WavesTab::Insides& waves = w.TabWaves->built();
    const ReactionsTab::Insides& reactions = w.TabReactions->built();
    QList<VisibleText> texts = visibleTexts(&w);
    texts.append({QStringLiteral("WaveTable caption hint"),
                  waves.WaveTable->horizontalHeaderItem(WavesTab::MedianReaction)->toolTip()});
    texts.append({QStringLiteral("CaptureShareBars"), waves.CaptureShareBars->label()});
    texts.append({QStringLiteral("HistogramBars"), reactions.HistogramBars->label()});
    for (const QAction* a : w.findChildren<QAction*>())
        if (a->parent() != &w)
            texts.append({a->parent()->objectName() + u' ' + a->objectName(), a->text()});
    return texts;
}

// The click times of a game stay in the language they were written in, and the charts' series
// names that no legend shows stay names.
bool staysAsWritten(const VisibleText& t) {
    static const QRegularExpression seriesName(QStringLiteral("^Series\\d+x?$"));
    return t.where.contains(QLatin1String("Memo1")) ||
           (t.where.endsWith(QLatin1String(" series")) && seriesName.match(t.text).hasMatch());
}

QList<int> stretches(const QList<QLabel*>& labels) {
    QList<int> result;
    for (const QLabel* label : labels) result.append(label->font().stretch());
    return result;
}

}  // namespace

// A change of language while the statistics window is open sets every text it shows again.
class StatisticLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        played_ = playGame();
        analysis_ = evaluation::analyseGame(played_.events);
    }

    void everyTextFollowsTheLanguage_data() {
        QTest::addColumn<QString>("game");
        QTest::newRow("before the first game") << "none";
        QTest::newRow("after a game") << "played";
        QTest::newRow("after a game without a press") << "no press";
    }
    void everyTextFollowsTheLanguage() {
        QFETCH(QString, game);
        TFStatistic w;
        w.makeInsides();  // what it shows, as once shown
        game::GameEvents none;
        none.appearances = played_.events.appearances;
        if (game != QLatin1String("none")) {
            w.Memo1->appendPlainText(QStringLiteral("12:00:00"));
            w.showFigures(evaluation::evaluateFigures(played_.state));
        }
        if (game == QLatin1String("played")) w.ShowGameAnalysis(played_.events, analysis_);
        if (game == QLatin1String("no press"))
            w.ShowGameAnalysis(none, evaluation::analyseGame(none));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QList<VisibleText> russian = shownTexts(w);
        const QStringList reactions = w.Memo2->lines();
        const QList<QLabel*> labels = w.TabSheet1->findChildren<QLabel*>();
        const QList<int> faces = stretches(labels);
        {
            English english;
            const QList<VisibleText> shownInEnglish = shownTexts(w);
            QCOMPARE(shownInEnglish.size(), russian.size());
            for (qsizetype i = 0; i < russian.size(); ++i) {
                const VisibleText& was = russian[i];
                const VisibleText& is = shownInEnglish[i];
                const QString name = was.where + QStringLiteral(": ") + is.text;
                QCOMPARE(is.where, was.where);
                if (hasLetters(was.text) && !staysAsWritten(was))
                    QVERIFY2(is.text.contains(QLatin1String("EN:")), qPrintable(name));
                else
                    QVERIFY2(is.text == was.text, qPrintable(name));
            }
            // The memo of reactions: its caption in the new language, the games' lines kept.
            QCOMPARE(w.Memo2->lines(),
                     QStringList{QStringLiteral("EN:Задержка")} + reactions.mid(1));
            // The longer texts are fitted again: each label of the main tab shows all of its own.
            for (QLabel* label : labels)
                QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <=
                             label->contentsRect().width(),
                         qPrintable(label->objectName() + u' ' + label->text()));
        }
        const QList<VisibleText> back = shownTexts(w);
        QCOMPARE(back.size(), russian.size());
        for (qsizetype i = 0; i < back.size(); ++i) QCOMPARE(back[i].text, russian[i].text);
        QCOMPARE(stretches(labels), faces);  // and in the faces they had
    }

    // What is first made after a change of language is made in the new language, as what was
    // made before shows it then.
    void madeAfterTheChangeInTheNewLanguage() {
        TFStatistic madeBefore;
        shownTexts(madeBefore);
        TFStatistic madeAfter;
        madeAfter.showFigures(evaluation::evaluateFigures(played_.state));
        madeBefore.showFigures(evaluation::evaluateFigures(played_.state));
        English english;
        const QList<VisibleText> changed = shownTexts(madeBefore);
        const QList<VisibleText> made = shownTexts(madeAfter);
        QCOMPARE(made.size(), changed.size());
        for (qsizetype i = 0; i < made.size(); ++i) {
            QCOMPARE(made[i].where, changed[i].where);
            QCOMPARE(made[i].text, changed[i].text);
        }
        // The charts made after the change among them.
        const auto title = std::find_if(made.begin(), made.end(), [](const VisibleText& t) {
            return t.where.endsWith(QLatin1String("Chart1 chart title"));
        });
        QVERIFY(title != made.end());
        QCOMPARE(title->text, QStringLiteral("EN:ActionPerSecond"));
    }

    // A game shown after the change writes its click times under a caption in the new language;
    // the captions of the games before stay as they were written.
    void aLaterGameWritesInTheNewLanguage() {
        TFStatistic w;
        w.makeInsides();  // what it shows, as once shown
        w.showFigures(evaluation::evaluateFigures(played_.state));
        English english;
        w.showFigures(evaluation::evaluateFigures(played_.state));
        const QStringList memo = w.Memo1->lines();
        QCOMPARE(memo.count(QStringLiteral("Время кликов:")), 1);
        QCOMPARE(memo.count(QStringLiteral("EN:Время кликов:")), 1);
        QVERIFY(memo.indexOf(QStringLiteral("Время кликов:")) <
                memo.indexOf(QStringLiteral("EN:Время кликов:")));
    }

private:
    PlayedGame played_;
    evaluation::GameAnalysis analysis_;
};

ZINKAT_TEST(StatisticLanguageTest)
#include "StatisticLanguageTest.moc"
