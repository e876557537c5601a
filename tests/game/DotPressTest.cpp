#include <QTest>

#include "GameFixture.h"
#include "support/TestRegistry.h"

// A target pressed while it is still the dot it appeared as, before its first growth tick.
class DotPressTest : public QObject {
    Q_OBJECT

private slots:
    void reactionFromTheMomentItAppeared_data() {
        QTest::addColumn<int>("wave");
        QTest::addColumn<int>("placements");
        QTest::newRow("first release of the program") << 1 << 0;
        QTest::newRow("placed anew in its wave") << 1 << 3;
        QTest::newRow("released again in the next wave") << 2 << 0;
    }
    void reactionFromTheMomentItAppeared() {
        QFETCH(int, wave);
        QFETCH(int, placements);
        GameFixture f;
        f.game->StartGame();
        // Until target 1 shows as a dot whose start is still to be taken.
        QVERIFY(f.scheduler.runUntil(
            [&] {
                return f.state().WaveSize == wave && f.state().SpawnCount >= placements &&
                       f.sprite(1).spriteVisible() && f.state().FreshSpawn[1];
            },
            100'000));
        QCOMPARE(f.sprite(1).spriteWidth(), wave == 1 && placements == 0 ? 1 : 2);
        const qint64 shown = f.clock.gameMsecs();
        f.scheduler.advance(40);  // before the first tick, 56 ms after
        QVERIFY(f.state().FreshSpawn[1]);
        const qint64 pressed = f.clock.gameMsecs();
        f.game->CaptureTarget(1, QPoint(10, 20));

        QCOMPARE(f.state().ReactionLog[1],
                 f.clock.gameTimeUnitsAt(pressed) - f.clock.gameTimeUnitsAt(shown));
        QVERIFY(f.state().ReactionLog[1] <= 1);
        const game::Capture& c = f.game->events().captures.back();
        QCOMPARE(qint64(c.reactionMs), pressed - shown);
        QCOMPARE(c.wave, wave);
    }
};

ZINKAT_TEST(DotPressTest)
#include "DotPressTest.moc"
