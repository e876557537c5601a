/*
 * Checks that a game cut off midway leaves no trace, by comparing two fixtures. One plays a full
 * game, starts a second and abandons it, then plays a third; the other plays just the first and
 * the last. Both are moved to the same scheduler time before the compared game and use the same
 * scripted clicks, so a difference in events, logs or counts comes from the abandoned game.
 */
#include <QTest>

#include "GameFixture.h"
#include "support/TestRegistry.h"

namespace {

// Presses every target shown, on every fourth tick, in its middle.
std::function<void()> clickingPlayer(GameFixture& f) {
    // The count is shared because a std::function may be copied and the lambda cannot change a
    // plain captured value; calls 4, 8, 12 and so on act. The fixture is held by reference and
    // must outlive the player.
    auto tick = std::make_shared<int>(0);
    return [&f, tick] {
        if (++*tick % 4 != 0) return;
        for (int k = 1; k <= game::kTargetCount; ++k) {
            const game::PlainSprite& s = f.sprite(k);
            if (s.spriteVisible())
                f.game->CaptureTarget(k, {s.spriteLeft() + s.spriteWidth() / 2,
                                          s.spriteTop() + s.spriteHeight() / 2});
        }
    };
}

struct Played {
    game::GameEvents events;
    game::GameState state;
    qint64 evaluatedAfter = 0;  // from its start
};

// Plays a game from now to its end with the clicking player.
Played playGame(GameFixture& f) {
    const qint64 start = f.scheduler.now();
    f.game->StartGame();
    // A game that does not end gives an empty result, which a caller can tell by its lack of
    // captures.
    if (!f.runToEnd(clickingPlayer(f))) return {};
    return {f.game->events(), f.state(), f.evaluatedAt - start};
}

}  // namespace

// A game thrown away in its middle leaves nothing: the game after it runs as if it had never
// started.
class AbandonTest : public QObject {
    Q_OBJECT

private slots:
    void theNextGameRunsAsIfNoneHadBeenAbandoned_data() {
        QTest::addColumn<qint64>("playedMsecs");
        QTest::newRow("before the first target") << qint64(50);
        QTest::newRow("in the first wave") << qint64(2'000);
        QTest::newRow("in wave 4") << qint64(60'000);
    }
    void theNextGameRunsAsIfNoneHadBeenAbandoned() {
        QFETCH(qint64, playedMsecs);
        // Must lie beyond the first game, the pause and the longest row's 60 seconds, since the
        // advance to it is the difference from the present time.
        constexpr qint64 kNextStart = 400'000;  // on the scheduler's time

        GameFixture with;
        const Played first = playGame(with);
        QVERIFY(!first.events.captures.empty());
        const game::GameEvents firstEvents = with.game->events();
        with.scheduler.advance(10'000);
        with.game->StartGame();
        QVERIFY(with.game->running());
        const auto player = clickingPlayer(with);
        const qint64 until = with.scheduler.now() + playedMsecs;
        QVERIFY(with.scheduler.runUntil(
            [&] {
                player();
                return with.scheduler.now() >= until;
            },
            playedMsecs + 1'000));
        QVERIFY(with.game->running());
        with.game->abandon();

        QVERIFY(!with.game->running());
        QVERIFY(with.startPictureVisible);
        // The events are again those of the last finished game, and the score goes back to its
        // count.
        QCOMPARE(with.game->events(), firstEvents);
        QCOMPARE(with.score, QString::number(first.state.CapturedCount) + u' ');
        for (int k = 1; k <= game::kTargetCount; ++k) {
            QVERIFY(!with.sprite(k).spriteVisible());
            QVERIFY(!with.timer(k).enabled());
        }
        QVERIFY(!with.tweeker->enabled() && !with.tweekerOn->enabled());
        // Nothing of it is ever evaluated.
        with.scheduler.advance(kNextStart - with.scheduler.now());
        QCOMPARE(with.evaluations, 1);
        const Played next = playGame(with);

        GameFixture without;
        // Gives this fixture the same finished game behind it; the result is not needed.
        playGame(without);
        without.scheduler.advance(kNextStart - without.scheduler.now());
        const Played expected = playGame(without);

        // Two games that both failed to end would compare equal, so one must have captures.
        QVERIFY(!expected.events.captures.empty());
        QCOMPARE(next.events, expected.events);
        QCOMPARE(next.evaluatedAfter, expected.evaluatedAfter);
        // The logs are compared whole, so entries the abandoned game left above the length in use
        // would show too.
        QCOMPARE(next.state.CaptureTimeLog, expected.state.CaptureTimeLog);
        QCOMPARE(next.state.ReactionLog, expected.state.ReactionLog);
        QCOMPARE(next.state.MissCount, expected.state.MissCount);
        QCOMPARE(next.state.SpawnCount, expected.state.SpawnCount);
    }

    void abandoningWithoutAGameChangesNothing() {
        GameFixture f;
        const Played first = playGame(f);
        f.game->abandon();
        QCOMPARE(f.game->events(), first.events);
        QCOMPARE(f.state().CapturedCount, first.state.CapturedCount);
        QCOMPARE(f.evaluations, 1);
    }
};

ZINKAT_TEST(AbandonTest)
#include "AbandonTest.moc"
