#include <QTest>

#include "GameFixture.h"
#include "support/TestRegistry.h"

namespace {

QPoint centreOf(const game::Sprite& s) {
    return {s.spriteLeft() + s.spriteWidth() / 2, s.spriteTop() + s.spriteHeight() / 2};
}

}  // namespace

// The events a game keeps, against what a scripted player saw and did on virtual time.
class EventsTest : public QObject {
    Q_OBJECT

private slots:
    void wholeGameKeepsEveryEvent() {
        GameFixture f;
        const QDateTime startedAt = f.clock.localNow();
        f.game->StartGame();
        const qint64 start = f.scheduler.now();

        std::vector<game::Appearance> appearances;
        std::vector<game::Capture> captures;
        std::vector<game::Miss> misses;
        std::array<bool, 9> fresh = f.state().FreshSpawn, running{};
        std::array<int, 9> releaseWave{}, appearanceOf{};
        std::array<qint64, 9> appearanceStart{};
        std::array<bool, 9> captured{};
        int wavesReleased = 0, missesInPauses = 0;

        auto player = [&] {
            const qint64 now = f.scheduler.now() - start;
            for (int k = 1; k <= 8; ++k) {
                game::PlainSprite& s = f.sprite(k);
                if (f.timer(k).enabled() && !running[k]) {
                    if (k == 1) ++wavesReleased;  // every wave begins with target 1
                    releaseWave[k] = wavesReleased;
                }
                running[k] = f.timer(k).enabled();
                if (fresh[k] && !f.state().FreshSpawn[k]) {
                    appearances.push_back({k, releaseWave[k], centreOf(s), qint32(now)});
                    appearanceOf[k] = int(appearances.size());
                    appearanceStart[k] = now;
                    captured[k] = false;
                }
                fresh[k] = f.state().FreshSpawn[k];
                // Every fourth appearance gets away; the others are pressed a little off
                // their centre once they have grown to a size of their own.
                if (s.spriteVisible() && !captured[k] && appearanceOf[k] % 4 != 0 &&
                    s.spriteWidth() >= 15 + 5 * (k % 4)) {
                    const QPoint at = centreOf(s) + QPoint(k - 4, 2);
                    f.game->CaptureTarget(k, at);
                    captures.push_back(
                        {k, releaseWave[k], at, qint32(now), qint32(now - appearanceStart[k])});
                    captured[k] = true;
                }
            }
        };
        // A press on the bare field every 2.5 seconds, in the waves and in the pauses between
        // them, outside the releases.
        auto presses = f.scheduler.createTimer();
        presses->setInterval(2500);
        presses->setHandler([&] {
            if (f.tweeker->enabled()) return;
            const qint64 now = f.scheduler.now() - start;
            const bool pause = f.tweekerOn->enabled();
            missesInPauses += pause;
            const QPoint at(int(now / 10 % 641), int(now / 7 % 526));
            f.game->recordMiss(at);
            misses.push_back({pause ? wavesReleased + 1 : wavesReleased, at, qint32(now)});
        });
        presses->setEnabled(true);
        QVERIFY(f.runToEnd(player));

        const game::GameEvents& e = f.game->events();
        QCOMPARE(e.start, startedAt);
        QCOMPARE(int(e.appearances.size()), 288);
        QCOMPARE(f.state().SpawnCount, 288);
        QCOMPARE(e.appearances, appearances);
        QCOMPARE(appearances.back().wave, 8);
        QCOMPARE(e.captures.size(), captures.size());
        QCOMPARE(e.captures, captures);
        QCOMPARE(e.misses, misses);
        QVERIFY(missesInPauses > 0 && missesInPauses < int(misses.size()));
        QCOMPARE(qsizetype(e.misses.size()), qsizetype(f.state().MissCount));

        // Beside the figures' time units: the same moments as the capture logs hold them.
        QCOMPARE(qsizetype(e.captures.size()), qsizetype(f.state().CaptureLogLength));
        QCOMPARE(e.timeUnitsAt(0), f.state().SessionStart());
        for (size_t i = 0; i < e.captures.size(); ++i) {
            const game::Capture& c = e.captures[i];
            QCOMPARE(e.timeUnitsAt(c.timeMs), f.state().CaptureTimeLog[i + 1]);
            QCOMPARE(e.timeUnitsAt(c.timeMs) - e.timeUnitsAt(c.timeMs - c.reactionMs),
                     f.state().ReactionLog[i + 1]);
        }
    }

    // A target that goes on from a game started over keeps its true reaction, and counts in the
    // new game's wave.
    void startOverKeepsTheReactionOfARunningTarget() {
        GameFixture f;
        f.game->StartGame();
        QVERIFY(f.scheduler.runUntil(
            [&] { return f.state().WaveSize == 3 && f.timer(3).enabled(); }, 100'000));
        QVERIFY(f.scheduler.runUntil([&] { return f.sprite(2).spriteWidth() >= 30; }, 5000));
        const game::Appearance begun = f.game->events().appearances.back();
        QCOMPARE(begun.target, 3);  // released after target 2
        const game::Appearance second = [&] {
            for (auto it = f.game->events().appearances.rbegin();; ++it)
                if (it->target == 2) return *it;
        }();
        const qint64 secondStart = f.scheduler.now() - f.clock.gameMsecs() + second.startMs;

        f.scheduler.advance(5);
        f.game->StartGame();
        QVERIFY(f.game->events().appearances.empty());
        f.scheduler.advance(7);
        f.game->CaptureTarget(2, QPoint(10, 20));
        const game::Capture& c = f.game->events().captures.at(0);
        QCOMPARE(c.target, 2);
        QCOMPARE(c.wave, 1);
        QCOMPARE(c.timeMs, 7);
        QCOMPARE(qint64(c.reactionMs), f.scheduler.now() - secondStart);
        QCOMPARE(c.at, QPoint(10, 20));
    }
};

ZINKAT_TEST(EventsTest)
#include "EventsTest.moc"
