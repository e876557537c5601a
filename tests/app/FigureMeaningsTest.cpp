#include <QTest>

#include "AppFixture.h"
#include "app/FigureMeaningsWindow.h"
#include "app/Language.h"
#include "app/Unit1.h"
#include "evaluation/FinishedGame.h"
#include "evaluation/Reaction.h"
#include "evaluation/ui/UStatistic.h"
#include "support/TestRegistry.h"

namespace {

FigureMeaningsWindow* openedWindow() {
    return Form1->findChild<FigureMeaningsWindow*>(QStringLiteral("FFigureMeanings"));
}

// Every name the statistics window's main tab gives a figure, as it shows it now.
QStringList mainTabNames() {
    FStatistic->makeInsides();
    QStringList names;
    for (const QGroupBox* group : {FStatistic->GBAccure, FStatistic->GBCaptured,
                                   FStatistic->GBreaction, FStatistic->GBTraking})
        names << group->title();
    for (int i : {1, 2, 3, 4, 5, 6, 13}) names << FStatistic->Label[size_t(i)]->text();
    names << QStringLiteral("Total Point");
    return names;
}

}  // namespace

class FigureMeaningsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { applyLanguage(Language::Russian); }

    // The "?" menu opens it; it names every figure of the main tab in the words the tab uses, in
    // either language, and Esc closes it.
    void namesEveryFigureOfTheMainTab_data() {
        QTest::addColumn<Language>("language");
        QTest::newRow("ru") << Language::Russian;
        QTest::newRow("en") << Language::English;
    }
    void namesEveryFigureOfTheMainTab() {
        QFETCH(Language, language);
        AppFixture f;
        f.createShown();
        QVERIFY(Form1->Mhelp->actions().contains(Form1->NFigures));
        Form1->NFigures->trigger();
        FigureMeaningsWindow* window = openedWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        applyLanguage(language);
        QCoreApplication::processEvents();

        const QString text = window->shownText();
        for (const QString& name : mainTabNames()) {
            QVERIFY(!name.trimmed().isEmpty());
            QVERIFY2(text.contains(name), qPrintable(name));
        }
        // The worked example and the reference are the evaluation's own: 200 captures of 15
        // time units each, 20 misses.
        const evaluation::ReactionFigures example =
            evaluation::EvaluateReaction(gameWithReactions(200, 15, 288, 20));
        QVERIFY(text.contains(QStringLiteral("(200 − 10) × %1 / 100 = %2")
                                  .arg(example.reaction)
                                  .arg(example.totalPoint)));
        QVERIFY(text.contains(QString::number(example.ReactionReference)));

        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        Form1->NFigures->trigger();
        QCOMPARE(openedWindow(), window);
        QVERIFY(window->isVisible());
    }
};

ZINKAT_TEST(FigureMeaningsTest)
#include "FigureMeaningsTest.moc"
