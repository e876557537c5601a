/*
 * Pins down how one target grows, turns, shrinks, is placed anew and retires. Many tests set a
 * sprite, its timer and its Shrinking flag by hand and call TargetTick directly; a shrinking
 * target of width 2 is the usual set-up, because its next tick places it. The others start a game
 * and let virtual time run, to check the first release, the start values and times past midnight.
 */
#include <QRect>
#include <QTest>

#include "GameFixture.h"
#include "game/Field.h"
#include "game/Placement.h"
#include "support/TestRegistry.h"

class TargetsTest : public QObject {
    Q_OBJECT

private slots:
    // Width changes by 2 a tick while the left edge moves by 1 the other way, which keeps the
    // centre in place. Turning takes a tick of its own: at 56 or 57 a growing target just sets
    // Shrinking, so 55 still grows to 57 and turns on the tick after.
    void growthTick_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("shrinking");
        QTest::addColumn<int>("widthAfter");
        QTest::addColumn<int>("leftAfter");
        QTest::addColumn<bool>("shrinkingAfter");
        QTest::newRow("55 grows to 57") << 55 << false << 57 << 99 << false;
        QTest::newRow("56 turns without change") << 56 << false << 56 << 100 << true;
        QTest::newRow("57 turns without change") << 57 << false << 57 << 100 << true;
        QTest::newRow("1 grows to 3") << 1 << false << 3 << 99 << false;
        QTest::newRow("56 shrinks to 54") << 56 << true << 54 << 101 << true;
        QTest::newRow("3 shrinks to 1") << 3 << true << 1 << 101 << true;
    }
    void growthTick() {
        QFETCH(int, width);
        QFETCH(bool, shrinking);
        GameFixture f;
        f.sprite(2).setSpriteBounds(100, 100, width, width);
        f.state().Shrinking[2] = shrinking;
        f.game->TargetTick(2);
        QTEST(f.sprite(2).spriteWidth(), "widthAfter");
        QCOMPARE(f.sprite(2).spriteHeight(), f.sprite(2).spriteWidth());
        QTEST(f.sprite(2).spriteLeft(), "leftAfter");
        // Left and top both begin at 100, so equal values mean that the two edges moved alike.
        QCOMPARE(f.sprite(2).spriteTop(), f.sprite(2).spriteLeft());
        QTEST(bool(f.state().Shrinking[2]), "shrinkingAfter");
    }

    void firstAppearanceOfTargetOneTakes58Ticks() {
        GameFixture f;
        int ticks = 0, widest = 0;
        // Takes the place of the game's own handler in order to count, so it has to pass the tick
        // on itself.
        f.timer(1).setHandler([&] {
            ++ticks;
            f.game->TargetTick(1);
            widest = std::max(widest, f.sprite(1).spriteWidth());
        });
        f.game->StartGame();
        QVERIFY(f.scheduler.runUntil([&] { return f.state().SpawnCount == 1; }, 10'000));
        // Width 1 goes through the odd sizes: 28 ticks up to 57, one to turn, 28 down to 1 and one
        // to be placed. From width 2 the peak is 56 and the same round takes 56 ticks.
        QCOMPARE(ticks, 58);
        QCOMPARE(widest, 57);
        QCOMPARE(f.sprite(1).spriteWidth(), 2);
        // The release comes 100 ms after the start, and 58 ticks of 56 ms follow: 3,348 ms.
        QCOMPARE(f.scheduler.now(), qint64(100 + 58 * 56));
    }

    void intervalsOfOneRelease() {
        GameFixture f;
        f.sprite(3).setSpriteBounds(200, 200, 2, 2);
        f.timer(3).setInterval(56);
        f.timer(3).setEnabled(true);
        // Sets up by hand what a release would leave, since no game is started here.
        f.state().FreshSpawn[3] = true;
        QList<quint32> intervals{f.timer(3).interval()};
        while (f.timer(3).enabled()) {
            QVERIFY(f.scheduler.step(100));
            // Records an interval when it differs from the last one, so the list holds one entry
            // for each pace and not one for each tick.
            if (intervals.last() != f.timer(3).interval()) intervals.append(f.timer(3).interval());
        }
        // The retiring placement still takes a tenth off: 29 becomes 27 after the retirement.
        QCOMPARE(intervals, (QList<quint32>{56, 51, 46, 42, 38, 35, 32, 29, 27}));
        // Eight placements, one for each step in the list. The tenth is taken in whole numbers: 56
        // - 5 = 51, 51 - 5 = 46, 46 - 4 = 42.
        QCOMPARE(f.state().SpawnCount, 8);
        QVERIFY(!f.sprite(3).spriteVisible());
        QCOMPARE(f.sprite(3).spriteWidth(), 2);
    }

    void placementFromAKnownGeneratorState() {
        GameFixture f;
        f.game->generator().setState(0);
        f.sprite(2).setSpriteBounds(300, 300, 2, 2);
        // With width 2 this makes the next tick a placement instead of another step down.
        f.state().Shrinking[2] = true;
        f.timer(2).setInterval(51);
        f.game->TargetTick(2);
        // Draws 0 and 346: top 0 / 80 + 40, left 346 / 65 + 40.
        QCOMPARE(f.sprite(2).spriteTop(), 40);
        // 346 / 65 is 5 in whole numbers, and 5 + 40 = 45.
        QCOMPARE(f.sprite(2).spriteLeft(), 45);
        QCOMPARE(f.sprite(2).spriteWidth(), 2);
        QVERIFY(f.sprite(2).spriteVisible());
        QVERIFY(f.state().FreshSpawn[2]);
        QVERIFY(!f.state().Shrinking[2]);
        // 51 / 10 is 5, so the placement leaves 51 - 5 = 46.
        QCOMPARE(f.timer(2).interval(), quint32(46));
    }

    void generatorBounds() {
        game::PlacementGenerator g;
        // A fixed seed gives the same 20,000 draws on each run, so a failure can be repeated.
        g.seed(20260314);
        for (int i = 0; i < 20000; ++i) {
            const int r = g.draw();
            QVERIFY(r >= 0 && r <= 32767);
        }
    }

    // Placed by the smallest or the largest draws, a target grows to full size inside the field.
    void fullSizeTargetsStayInTheField_data() {
        using game::PlacementGenerator;
        QTest::addColumn<qint32>("r1");  // the draw for the top
        QTest::addColumn<qint32>("r2");  // the draw for the left
        QTest::newRow("smallest draws") << 0 << 0;
        QTest::newRow("largest draws")
            << PlacementGenerator::kLargestDraw << PlacementGenerator::kLargestDraw;
    }
    void fullSizeTargetsStayInTheField() {
        QFETCH(qint32, r1);
        QFETCH(qint32, r2);
        GameFixture f;
        game::PlainSprite& t = f.sprite(2);
        t.setSpriteBounds(game::placementLeft(r2), game::placementTop(r1), 2, 2);
        // Growing from 2 to 56 takes 27 ticks and the turn one more; the cap of 100 ends the loop
        // if the target does not turn.
        for (int ticks = 0; !f.state().Shrinking[2] && ticks < 100; ++ticks) f.game->TargetTick(2);
        QVERIFY(f.state().Shrinking[2]);
        // Read right after the turn, which leaves the size alone, so these are the bounds at the
        // widest.
        const QRect fullSize(t.spriteLeft(), t.spriteTop(), t.spriteWidth(), t.spriteHeight());
        QCOMPARE(fullSize.width(), f.state().MaxTargetSize);
        QVERIFY2(QRect(0, 0, game::kFieldWidth, game::kFieldHeight).contains(fullSize),
                 qPrintable(QStringLiteral("%1,%2 %3x%3")
                                .arg(fullSize.left())
                                .arg(fullSize.top())
                                .arg(fullSize.width())));
    }

    void placementsInOneSecondRepeat() {
        GameFixture f;
        auto place = [&](int k) {
            f.sprite(k).setSpriteBounds(300, 300, 2, 2);
            f.state().Shrinking[k] = true;
            // A placement shortens the interval, so it is set back to 56 before each one;
            // otherwise repeated calls would bring the target closer to retiring.
            f.timer(k).setInterval(56);
            f.game->TargetTick(k);
            return QPoint(f.sprite(k).spriteLeft(), f.sprite(k).spriteTop());
        };
        f.clock.setNow(QDateTime(QDate(2026, 3, 14), QTime(12, 0, 5, 100)));
        const QPoint a1 = place(1), a2 = place(2);
        // Same second, other milliseconds: 5.100 before, 5.900 now. The two targets are placed in
        // the same order as before, so both positions must come out the same.
        f.clock.setNow(QDateTime(QDate(2026, 3, 14), QTime(12, 0, 5, 900)));
        const QPoint b1 = place(1), b2 = place(2);
        QCOMPARE(b1, a1);
        QCOMPARE(b2, a2);
        // Only 100 ms later, but in the next second, which is enough to move the target elsewhere.
        f.clock.setNow(QDateTime(QDate(2026, 3, 14), QTime(12, 0, 6, 0)));
        QVERIFY(place(1) != a1);
    }

    void startGameFromIdle() {
        GameFixture f;
        f.game->StartGame();
        QCOMPARE(f.score, QStringLiteral("0 "));
        QVERIFY(!f.startPictureVisible);
        QVERIFY(f.tweeker->enabled());
        QVERIFY(!f.tweekerOn->enabled());
        QCOMPARE(f.tweekerOn->interval(), quint32(1200));
        QCOMPARE(f.sprite(1).spriteWidth(), 1);
        QCOMPARE(f.memoLines, QStringList{f.clock.longTimeText()});
        // Started at 12:00:00.000: half a day.
        QCOMPARE(f.state().SessionStart(), 500'000);
        // The first target comes 100 ms after the start, not at once.
        f.scheduler.advance(99);
        QVERIFY(!f.timer(1).enabled());
        f.scheduler.advance(1);
        QVERIFY(f.timer(1).enabled());
        QVERIFY(f.sprite(1).spriteVisible());
    }

    // A day has 1,000,000 time units, so 23:59:00 is about 999,305. Two minutes add about 1,389,
    // and the capture must be logged near 1,000,694 instead of beginning again from 0 at midnight.
    void gameTimeGoesOnPastMidnight() {
        GameFixture f(QDateTime(QDate(2026, 3, 14), QTime(23, 59, 0)));
        f.game->StartGame();
        const qint32 start = f.state().SessionStart();
        QCOMPARE(start, platform::Clock::timeUnitsOf(qint64(23 * 3600 + 59 * 60) * 1000));
        f.scheduler.advance(120'000);  // 00:01:00 of the next day
        // Set by hand to 10 units after the start, so the reaction is positive only if the capture
        // time went on counting past midnight.
        f.state().SpawnTime[2] = start + 10;
        f.game->CaptureTarget(2);
        // The capture logs are filled from index 1, so this is the first capture, whichever target
        // was pressed.
        const qint32 captured = f.state().CaptureTimeLog[1];
        QVERIFY(captured > 999'999);
        QVERIFY(captured >= start);
        QVERIFY(f.state().ReactionLog[1] > 0);
    }
};

ZINKAT_TEST(TargetsTest)
#include "TargetsTest.moc"
