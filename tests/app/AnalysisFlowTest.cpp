/*
 * Plays whole games by pressing on the windows' controls, then compares what the analysis tabs
 * show with figures worked out from the same game's events, and checks how the browser groups an
 * account's games into sessions. playThroughTheWindows does the pressing while the fixture runs
 * virtual time, and the tests read the tabs once the game has ended. The session test selects its
 * account before the games, so that they are kept for it, and once more after them to load them.
 */
#include <QTest>

#include "AppFixture.h"
#include "accounts/ui/SessionsTab.h"
#include "accounts/ui/UBrowserAnaliz.h"
#include "app/FieldControls.h"
#include "app/Unit1.h"
#include "evaluation/GameAnalysis.h"
#include "evaluation/ui/FieldMapView.h"
#include "evaluation/ui/ReactionsTab.h"
#include "evaluation/ui/UStatistic.h"
#include "evaluation/ui/WavesTab.h"
#include "platform/ui/FigureTable.h"
#include "support/TestRegistry.h"

namespace {

// A game from the start picture to its end: every grown target pressed off its centre on every
// fifth tick, and now and then a press on the bare field.
bool playThroughTheWindows(AppFixture& f) {
    // The start picture lies on the field, so pressField finds it at this point and hands it the
    // press. The game has to be started before runGame, which returns at once while that picture
    // is shown.
    AppFixture::pressField(Form1->Bstart->geometry().center());
    int tick = 0;
    return f.runGame([&] {
        ++tick;
        for (int k = 1; k <= 8; ++k) {
            TargetPicture* t = Form1->Panel[k - 1];
            // The least width rises with the target's number, 18 for target 1 and 32 for target 8,
            // so the targets are pressed at different sizes.
            if (tick % 5 != 0 || !t->isVisible() || t->width() < 16 + 2 * k) continue;
            QTest::mousePress(t, Qt::LeftButton, {}, QPoint(t->width() / 2 - 2, t->height() / 2));
        }
        // The point moves one pixel to the right each time: x is 251 at tick 300 and 252 at tick
        // 600.
        if (tick % 300 == 0) AppFixture::pressField(QPoint(250 + tick / 300, 520));
    });
}

void addAccount(const QString& name) {
    FBrowserAnalize->EditNewName->setText(name);
    QTest::mousePress(FBrowserAnalize->LabelAdd, Qt::LeftButton);
}

void selectAccount(int row) {
    FBrowserAnalize->LBprofile->setCurrentRow(row);
    QTest::mousePress(FBrowserAnalize->LabelSelect, Qt::LeftButton);
}

}  // namespace

// What a game played through the windows shows beyond its figures.
class AnalysisFlowTest : public QObject {
    Q_OBJECT

private slots:
    void tabsShowThePlayedGame() {
        AppFixture f;
        f.createShown();
        QVERIFY(playThroughTheWindows(f));
        const game::GameEvents& events = Form1->game().events();
        const evaluation::GameAnalysis analysis = evaluation::analyseGame(events);
        QCOMPARE(analysis.whole.appearances, 288);
        QVERIFY(analysis.whole.captures > 100);
        QVERIFY(analysis.whole.misses > 5);

        const QTableWidget* waves = FStatistic->TabWaves->built().WaveTable;
        // The loop goes one past the last wave, because the row after the waves holds the whole
        // game.
        for (int i = 0; i <= evaluation::kWaveCount; ++i) {
            const evaluation::WaveRow& row =
                i < evaluation::kWaveCount ? analysis.waves[size_t(i)] : analysis.whole;
            QCOMPARE(platform::figureAt(waves, i, WavesTab::Captures),
                     QString::number(row.captures));
            QCOMPARE(platform::figureAt(waves, i, WavesTab::Misses), QString::number(row.misses));
        }
        const QBarSet* bars = FStatistic->TabReactions->built().HistogramBars;
        QCOMPARE(bars->count(), qsizetype(analysis.reactions.bins.size()));
        // The bars must add up to the number of captures, so a capture left out of the bins or
        // counted twice would show here.
        qreal charted = 0;
        for (int i = 0; i < bars->count(); ++i) charted += bars->at(i);
        QCOMPARE(charted, qreal(analysis.whole.captures));
        QCOMPARE(FStatistic->TabReactions->built().MedianLine->at(0).x(),
                 qreal(analysis.reactions.medianMs));
        QCOMPARE(FStatistic->TabMap->dots().size(), events.captures.size());
        QCOMPARE(FStatistic->TabMap->crosses().size(), events.misses.size());
        QVERIFY(f.errors.messages().isEmpty());
    }

    // Two games, a break of two hours, a third: two sessions once the account loads again.
    void sessionsOfGamesPlayed() {
        AppFixture f;
        f.createShown();
        addAccount(QStringLiteral("Ann"));
        selectAccount(0);
        for (int game = 0; game < 3; ++game) {
            // With the 30 seconds added after each game, the pause before the third is 7,230
            // seconds, against 30 between the first two.
            if (game == 2) f.clock.advance(2 * 3600 * 1000);
            QVERIFY(playThroughTheWindows(f));
            f.clock.advance(30'000);
        }
        // Row 0 is Ann, the one account in the list; selecting her again loads the games just
        // played.
        selectAccount(0);
        const accounts::SessionsTab& t = *FBrowserAnalize->sessionsTab();
        QCOMPARE(t.SessionTable->rowCount(), 2);
        QCOMPARE(platform::figureAt(t.SessionTable, 0, accounts::SessionsTab::Games),
                 QStringLiteral("2"));
        QCOMPARE(platform::figureAt(t.SessionTable, 1, accounts::SessionsTab::Games),
                 QStringLiteral("1"));
        // The lines have a point for each session and not for each game: two points after three
        // games.
        QCOMPARE(t.TotalPointLine->count(), 2);
        QCOMPARE(t.ReactionLine->count(), 2);
        QVERIFY(f.errors.messages().isEmpty());
    }
};

ZINKAT_TEST(AnalysisFlowTest)
#include "AnalysisFlowTest.moc"
