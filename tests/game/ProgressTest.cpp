#include <QTest>
#include <algorithm>

#include "GameFixture.h"
#include "game/GameProgress.h"
#include "support/TestRegistry.h"

class ProgressTest : public QObject {
    Q_OBJECT

private slots:
    // Under the virtual clock the schedule is exact: at every tick of a whole game the time
    // left points at the moment the game ends, and the wave is the rules' own.
    void theTimeLeftEndsWithTheGame() {
        GameFixture f;
        f.scheduler.advance(5000);  // a game need not start at time 0
        const qint64 start = f.scheduler.now();
        f.game->StartGame();
        const game::GameProgress first = f.game->progress();
        QCOMPARE(first.wave, 1);
        std::vector<qint64> predictedEnds;
        std::vector<int> waves;
        qint64 lastLeft = first.msecsLeft;
        bool neverGrows = true;
        QVERIFY(f.runToEnd([&] {
            const game::GameProgress p = f.game->progress();
            predictedEnds.push_back(f.scheduler.now() + p.msecsLeft);
            waves.push_back(p.wave);
            QCOMPARE(p.wave, std::clamp(int(f.state().WaveSize), 1, 8));
            neverGrows = neverGrows && p.msecsLeft <= lastLeft;
            lastLeft = p.msecsLeft;
        }));
        const qint64 end = f.evaluatedAt;
        QCOMPARE(first.msecsLeft, end - start);
        // About three minutes: 8 waves of 8 lives of 56 ticks, the pauses and the releases.
        QCOMPARE(first.msecsLeft, qint64(165104));
        for (const qint64 predicted : predictedEnds) QCOMPARE(predicted, end);
        QVERIFY(neverGrows);
        QCOMPARE(waves.front(), 1);
        QCOMPARE(waves.back(), 8);
        QCOMPARE(f.game->progress().msecsLeft, qint64(0));
    }

    // Time spent in a wave is taken off what is left, and no estimate goes below 0.
    void theScheduleFromEachWave_data() {
        QTest::addColumn<int>("wave");
        QTest::addColumn<qint64>("fromWave");
        // Wave 8: the pause after wave 7, eight releases and the last target's eight lives.
        QTest::newRow("last wave") << 8 << qint64(2600 + 800 + 18424);
        QTest::newRow("wave 7") << 7 << qint64(2400 + 700 + 18424 + 2600 + 800 + 18424);
    }
    void theScheduleFromEachWave() {
        QFETCH(int, wave);
        QFETCH(qint64, fromWave);
        game::GameState state;
        QCOMPARE(game::msecsFromWaveToEnd(wave, state, 100), fromWave);
        state.WaveSize = wave;
        QCOMPARE(game::progressOf(state, 100, 1000).msecsLeft, fromWave - 1000);
        QCOMPARE(game::progressOf(state, 100, fromWave + 1).msecsLeft, qint64(0));
        state.WaveSize = 9;  // past the last wave, as the rules leave it for a moment
        QCOMPARE(game::progressOf(state, 100, 0).wave, 8);
    }
};

ZINKAT_TEST(ProgressTest)
#include "ProgressTest.moc"
