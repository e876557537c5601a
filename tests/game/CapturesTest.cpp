/*
 * Covers what a capture or a miss does to the game's logs, counters, score text and sounds. Most
 * tests drive a game through the fixture and call the capture directly, with virtual time moved by
 * hand, so times can be compared exactly. The choice of sound is tested twice: as a table of the
 * bare function from count and switches to file and play mode, then on the fixture's player, where
 * the mode decides whether a running sound is cut short. The logs count from 1, and their length,
 * not their size, says how many entries belong to the current game.
 */
#include <QTest>

#include "GameFixture.h"
#include "game/CaptureSound.h"
#include "support/TestRegistry.h"

using platform::PlayMode;

class CapturesTest : public QObject {
    Q_OBJECT

private slots:
    void captureLogsAndHides() {
        GameFixture f;
        f.game->StartGame();
        // Target 1 must have been placed before its spawn time is read; a width of 21 shows that
        // it is out.
        QVERIFY(f.scheduler.runUntil([&] { return f.sprite(1).spriteWidth() >= 21; }, 5000));
        const qint32 spawn = f.state().SpawnTime[1];
        f.scheduler.advance(500);
        const qint32 now = f.clock.gameTimeUnits();
        f.game->CaptureTarget(1);
        QCOMPARE(f.state().CaptureLogLength, 1);
        QCOMPARE(f.state().CapturedCount, 1);
        QCOMPARE(f.state().CaptureTimeLog[1], now);
        // The reaction runs from the target's placement to its capture, in the units of the game
        // clock.
        QCOMPARE(f.state().ReactionLog[1], now - spawn);
        QVERIFY(!f.sprite(1).spriteVisible());
        QVERIFY(f.timer(1).enabled());  // goes on unseen
        QCOMPARE(f.score, QStringLiteral("1 "));
        // Shown again at its next placement, and counted once.
        const qint32 spawnsBefore = f.state().SpawnCount;
        QVERIFY(f.scheduler.runUntil([&] { return f.sprite(1).spriteVisible(); }, 5000));
        QCOMPARE(f.state().SpawnCount, spawnsBefore + 1);
    }

    void scoreAfterTwelveCaptures() {
        GameFixture f;
        f.game->StartGame();
        // Targets 1 to 8, then 1 to 4 again, with no time passing between: a capture counts even
        // if the same target was just captured.
        for (int i = 0; i < 12; ++i) f.game->CaptureTarget(1 + i % 8);
        QCOMPARE(f.score, QStringLiteral("12 "));
        QCOMPARE(f.state().CaptureLogLength, 12);
    }

    void logsGrowPastTheirRoom() {
        GameFixture f;
        f.game->StartGame();
        for (int i = 1; i <= 300; ++i) {
            f.scheduler.advance(10);
            f.game->CaptureTarget(1 + i % 8);
        }
        QCOMPARE(f.state().CaptureLogLength, 300);
        // The first capture goes to entry 1, so 300 captures need at least 301 places.
        QVERIFY(f.state().CaptureTimeLog.size() > 300);
        QVERIFY(f.state().CaptureTimeLog[300] >= f.state().CaptureTimeLog[249]);
    }

    // Starting a game resets the length but leaves the log's contents: after five captures and
    // then one, entry 1 is new and entry 5 is still the old game's. Readers must stop at the
    // length.
    void laterGameKeepsOldEntriesAboveItsLength() {
        GameFixture f;
        f.game->StartGame();
        for (int i = 0; i < 5; ++i) f.game->CaptureTarget(2);
        const qint32 fifth = f.state().CaptureTimeLog[5];
        f.scheduler.advance(1000);
        f.game->StartGame();
        f.game->CaptureTarget(2);
        QCOMPARE(f.state().CaptureLogLength, 1);
        QCOMPARE(f.state().CaptureTimeLog[5], fifth);
    }

    void missCountsAndSounds() {
        GameFixture f;
        f.game->recordMiss();  // between games too
        QCOMPARE(f.state().MissCount, 1);
        QVERIFY(f.sound.requests().empty());
        f.soundMiss = true;
        f.game->recordMiss();
        QCOMPARE(f.state().MissCount, 2);
        QCOMPARE(f.sound.started(), QStringList{QStringLiteral("sound\\miss.wav")});
        // The score text counts captures, so two misses leave it at zero.
        QCOMPARE(f.score, QStringLiteral("0 "));
        f.game->StartGame();
        QCOMPARE(f.state().MissCount, 0);
    }

    // Rewards replace the hit at certain counts, and for a few captures after some of them the hit
    // yields: it must not stop a reward still playing. The stretch differs: after 23 it covers 24
    // and 25 and is over at 26, while after 140 it still holds at 143 and is over at 144. First
    // blood has none, so 2 cuts it short.
    void rewardTable_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("captured");
        QTest::addColumn<bool>("reward");
        QTest::addColumn<QString>("file");  // empty: nothing plays
        QTest::addColumn<bool>("noStop");
        const QString hit = QStringLiteral("sound\\hit.wav");
        QTest::newRow("first blood") << 1 << true << true << "sound\\firstblood.wav" << false;
        QTest::newRow("2 cuts it short") << 2 << true << true << hit << false;
        QTest::newRow("22") << 22 << true << true << hit << false;
        QTest::newRow("laugh") << 23 << true << true << "sound\\laugh.wav" << false;
        QTest::newRow("24 yields") << 24 << true << true << hit << true;
        QTest::newRow("25 yields") << 25 << true << true << hit << true;
        QTest::newRow("26 plain") << 26 << true << true << hit << false;
        QTest::newRow("killing spree") << 40 << true << true << "sound\\killingspree.wav" << false;
        QTest::newRow("42 yields") << 42 << true << true << hit << true;
        QTest::newRow("43 plain") << 43 << true << true << hit << false;
        QTest::newRow("dominating") << 90 << true << true << "sound\\dominating.wav" << false;
        QTest::newRow("multikill") << 140 << true << true << "sound\\multikill.wav" << false;
        QTest::newRow("143 yields") << 143 << true << true << hit << true;
        QTest::newRow("144 plain") << 144 << true << true << hit << false;
        QTest::newRow("unstoppable") << 170 << true << true << "sound\\unstoppable.wav" << false;
        QTest::newRow("rampage") << 200 << true << true << "sound\\rampage.wav" << false;
        QTest::newRow("ultrakill") << 220 << true << true << "sound\\ultrakill.wav" << false;
        QTest::newRow("monsterkill") << 240 << true << true << "sound\\monsterkill.wav" << false;
        QTest::newRow("godlike") << 258 << true << true << "sound\\godlike.wav" << false;
        QTest::newRow("261 yields") << 261 << true << true << hit << true;
        QTest::newRow("holy shit") << 270 << true << true << "sound\\holyshit.wav" << false;
        QTest::newRow("273 yields") << 273 << true << true << hit << true;
        QTest::newRow("274 plain") << 274 << true << true << hit << false;
        QTest::newRow("300 plain") << 300 << true << true << hit << false;
        // With rewards off there is nothing to yield to, so even 24 gets the plain mode.
        QTest::newRow("rewards off: hit at 1") << 1 << true << false << hit << false;
        QTest::newRow("rewards off: hit at 24") << 24 << true << false << hit << false;
        QTest::newRow("captured off: silent") << 1 << false << true << "" << false;
        QTest::newRow("captured off: silent 23") << 23 << false << false << "" << false;
    }
    void rewardTable() {
        QFETCH(int, count);
        QFETCH(bool, captured);
        QFETCH(bool, reward);
        QFETCH(QString, file);
        QFETCH(bool, noStop);
        const auto choice = game::captureSound(count, captured, reward);
        if (file.isEmpty()) {
            // Silence is the lack of a choice, not a choice with an empty file name; the return
            // keeps the empty result from being read.
            QVERIFY(!choice);
            return;
        }
        QVERIFY(choice);
        QCOMPARE(choice->file, file);
        QCOMPARE(choice->mode == PlayMode::NoStop, noStop);
    }

    void rewardsOnThePlayer() {
        GameFixture f;
        f.soundCaptured = f.soundReward = f.soundMiss = true;
        f.game->StartGame();
        f.game->CaptureTarget(1);
        QCOMPARE(f.sound.playing(), QStringLiteral("sound\\firstblood.wav"));
        f.game->CaptureTarget(1);  // the hit cuts the first reward short
        QCOMPARE(f.sound.playing(), QStringLiteral("sound\\hit.wav"));
        // Here i is the number of the capture, so the loop ends on the 23rd.
        for (int i = 3; i <= 23; ++i) f.game->CaptureTarget(1);
        QCOMPARE(f.sound.playing(), QStringLiteral("sound\\laugh.wav"));
        // Forgets the starts so far but not the sound still playing, so the list below shows the
        // 24th capture alone.
        f.sound.clear();
        f.game->CaptureTarget(1);  // 24 while the laugh plays: silent
        QCOMPARE(f.sound.started(), QStringList{});
        QCOMPARE(f.sound.playing(), QStringLiteral("sound\\laugh.wav"));
        f.sound.finishPlaying();
        // The 25th still yields, but with nothing playing the hit starts.
        f.game->CaptureTarget(1);  // 25 after it ended: the hit
        QCOMPARE(f.sound.started(), QStringList{QStringLiteral("sound\\hit.wav")});
        // A miss stops whatever plays.
        for (int i = 26; i <= 40; ++i) f.game->CaptureTarget(1);
        QCOMPARE(f.sound.playing(), QStringLiteral("sound\\killingspree.wav"));
        f.game->recordMiss();
        QCOMPARE(f.sound.playing(), QStringLiteral("sound\\miss.wav"));
    }

    void switchesReadAtEachSound() {
        GameFixture f;
        f.soundReward = true;
        f.game->StartGame();
        f.game->CaptureTarget(1);
        QVERIFY(f.sound.requests().empty());  // capture sounds off
        f.soundCaptured = true;
        // The silent first capture was counted, so this one is the second and plays the hit, not
        // first blood.
        f.game->CaptureTarget(1);
        QCOMPARE(f.sound.started(), QStringList{QStringLiteral("sound\\hit.wav")});
    }
};

ZINKAT_TEST(CapturesTest)
#include "CapturesTest.moc"
