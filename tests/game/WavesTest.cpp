#include <QTest>
#include <numeric>

#include "GameFixture.h"
#include "support/TestRegistry.h"

namespace {

// The intervals a released target runs through: StartInterval, then a tenth faster after each
// placement, while the interval is not yet below RetireInterval.
std::vector<qint64> releaseIntervals(const game::GameState& s) {
    std::vector<qint64> intervals;
    for (qint64 a = s.StartInterval;; a -= a / 10) {
        intervals.push_back(a);
        if (a < s.RetireInterval) break;
    }
    return intervals;
}

}  // namespace

class WavesTest : public QObject {
    Q_OBJECT

private slots:
    void wholeGameFromIdle() {
        GameFixture f;
        struct Release {
            qint64 at;
            int target;
        };
        std::vector<Release> releases;
        std::vector<qint64> tweekerOff, pauseOn, pauseOff;
        std::vector<quint32> pauseIntervals;
        std::vector<std::pair<int, int>> retirements;  // target, wave before it
        std::array<bool, 9> wasOn{};
        bool tweekerWasOn = false, pauseWasOn = false;
        int waveBefore = 1;
        auto observe = [&] {
            for (int k = 1; k <= 8; ++k) {
                const bool on = f.timer(k).enabled();
                if (on && !wasOn[k]) releases.push_back({f.scheduler.now(), k});
                if (!on && wasOn[k]) retirements.push_back({k, waveBefore});
                wasOn[k] = on;
            }
            if (tweekerWasOn && !f.tweeker->enabled()) tweekerOff.push_back(f.scheduler.now());
            if (!pauseWasOn && f.tweekerOn->enabled()) {
                pauseOn.push_back(f.scheduler.now());
                pauseIntervals.push_back(f.tweekerOn->interval());
            }
            if (pauseWasOn && !f.tweekerOn->enabled()) pauseOff.push_back(f.scheduler.now());
            tweekerWasOn = f.tweeker->enabled();
            pauseWasOn = f.tweekerOn->enabled();
            waveBefore = f.state().WaveSize;
        };

        f.game->StartGame();
        tweekerWasOn = true;
        QVERIFY(f.runToEnd(observe));

        QCOMPARE(f.evaluations, 1);
        QCOMPARE(int(releases.size()), 36);
        QCOMPARE(f.state().SpawnCount, 288);

        // Wave w starts when the release timer is turned on: at the start, then at each pause end.
        QCOMPARE(int(pauseOn.size()), 7);
        QCOMPARE(int(pauseOff.size()), 7);
        std::vector<qint64> waveStart{0};
        waveStart.insert(waveStart.end(), pauseOff.begin(), pauseOff.end());
        int r = 0;
        for (int w = 1; w <= 8; ++w) {
            for (int k = 1; k <= w; ++k, ++r) {
                QCOMPARE(releases[r].target, k);
                QCOMPARE(releases[r].at, waveStart[w - 1] + 100 * k);
            }
            QCOMPARE(tweekerOff[w - 1], waveStart[w - 1] + 100 * (w + 1));
        }
        for (int w = 2; w <= 8; ++w) {
            QCOMPARE(pauseIntervals[w - 2], quint32(1200 + 200 * (w - 1)));
            QCOMPARE(pauseOff[w - 2] - pauseOn[w - 2], qint64(1200 + 200 * (w - 1)));
        }
        // Only the retirement of a wave's last target moves the wave on.
        for (auto [k, wave] : retirements)
            if (k != 8) QVERIFY2(k <= wave, "a target retired outside its waves");

        // Idle again.
        QVERIFY(f.startPictureVisible);
        QVERIFY(!f.tweeker->enabled());
        QVERIFY(!f.tweekerOn->enabled());
        for (int k = 1; k <= 8; ++k) {
            QVERIFY(!f.timer(k).enabled());
            QVERIFY(!f.sprite(k).spriteVisible());
        }

        // The duration follows from the pace of one release and the pauses. Target 1 starts its
        // first appearance of a game at width 1, two ticks longer than from width 2.
        const auto intervals = releaseIntervals(f.state());
        const qint64 ticksPerAppearance = 56;
        const qint64 release =
            ticksPerAppearance * std::accumulate(intervals.begin(), intervals.end(), qint64(0));
        QCOMPARE(release, qint64(18'424));
        qint64 expected = 2 * f.state().StartInterval;
        for (int w = 1; w <= 8; ++w) {
            if (w > 1) expected += 1200 + 200 * (w - 1);
            expected += 100 * w + release;
        }
        QCOMPARE(f.evaluatedAt, expected);
    }

    // The view hears of each next wave at the tick that begins it, and of nothing else; an
    // abandoned game's wave going back is no new wave.
    void eachWaveIsToldAsItBegins() {
        GameFixture f;
        f.game->StartGame();
        std::vector<std::pair<qint64, int>> begun;
        int wave = 1;
        QVERIFY(f.runToEnd([&] {
            if (f.state().WaveSize == wave) return;
            wave = f.state().WaveSize;
            begun.push_back({f.scheduler.now(), wave});
        }));
        QCOMPARE(int(begun.size()), 7);
        QCOMPARE(begun.back().second, 8);
        QCOMPARE(f.wavesEntered, begun);

        f.wavesEntered.clear();
        f.game->StartGame();
        QVERIFY(f.scheduler.runUntil([&] { return f.state().WaveSize == 2; }, 100'000));
        f.game->abandon();
        QCOMPARE(f.wavesEntered.size(), size_t(1));
    }

    void waveAdvanceOnlyByTheWavesLastTarget() {
        GameFixture f;
        f.game->StartGame();
        QVERIFY(f.scheduler.runUntil(
            [&] { return f.state().WaveSize == 5 && f.tweeker->enabled(); }, 200'000));
        // Retire target 3 of wave 5 by hand: nothing of the wave changes.
        QVERIFY(f.scheduler.runUntil([&] { return f.timer(3).enabled(); }, 1000));
        f.timer(3).setInterval(30);
        f.sprite(3).setSpriteBounds(100, 100, 2, 2);
        f.state().Shrinking[3] = true;
        const auto before =
            std::tuple(f.state().WaveSize, f.state().NextTarget, f.tweekerOn->interval());
        f.game->TargetTick(3);
        QVERIFY(!f.timer(3).enabled());
        QCOMPARE(std::tuple(f.state().WaveSize, f.state().NextTarget, f.tweekerOn->interval()),
                 before);
        QVERIFY(!f.tweekerOn->enabled());

        // Target 5 retiring ends wave 5: the pause before wave 6 is 2200 ms.
        QVERIFY(f.scheduler.runUntil([&] { return f.state().WaveSize == 6; }, 100'000));
        QCOMPARE(f.tweekerOn->interval(), quint32(2200));
        QVERIFY(f.tweekerOn->enabled());
        QCOMPARE(f.state().NextTarget, 1);
    }

    void startDuringWaveThree() {
        GameFixture f;
        f.game->StartGame();
        QVERIFY(f.scheduler.runUntil(
            [&] { return f.state().WaveSize == 3 && f.timer(3).enabled(); }, 100'000));
        f.scheduler.advance(3100);  // target 1 is in its second appearance, at 51 ms
        QVERIFY(f.timer(2).enabled() && f.timer(3).enabled());
        QCOMPARE(f.timer(1).interval(), quint32(51));
        const quint32 interval2 = f.timer(2).interval();

        const qint64 restart = f.scheduler.now();
        f.game->StartGame();
        QCOMPARE(f.state().SpawnCount, 0);
        QCOMPARE(f.state().WaveSize, 1);
        QCOMPARE(f.timer(1).interval(), quint32(56));
        QCOMPARE(f.sprite(1).spriteWidth(), 1);
        QCOMPARE(f.sprite(1).spriteHeight(), 1);
        // Targets 2 and 3 of the old game run on at their pace.
        QVERIFY(f.timer(2).enabled() && f.timer(3).enabled());
        QCOMPARE(f.timer(2).interval(), interval2);

        // A placement turns FreshSpawn on again; count them until target 1's first.
        int placements = 0;
        std::array<bool, 9> fresh = f.state().FreshSpawn;
        qint64 firstPlacementOf1 = -1;
        QVERIFY(f.scheduler.runUntil(
            [&] {
                for (int k = 1; k <= 8; ++k) {
                    if (f.state().FreshSpawn[k] && !fresh[k]) {
                        ++placements;
                        if (k == 1) firstPlacementOf1 = f.scheduler.now();
                    }
                    fresh[k] = f.state().FreshSpawn[k];
                }
                return firstPlacementOf1 >= 0;
            },
            10'000));
        // From width 1: 28 ticks up to 57, one turn, 28 down to 1, one placement.
        QCOMPARE(firstPlacementOf1 - restart, qint64(58 * 56));
        QVERIFY(placements > 1);  // targets 2 and 3 were placed meanwhile
        QCOMPARE(f.state().SpawnCount, placements);
        QCOMPARE(f.state().WaveSize, 1);
    }

    void secondGameStartsAtTheFirstPause() {
        GameFixture f;
        f.game->StartGame();
        QVERIFY(f.runToEnd());
        f.game->StartGame();
        QCOMPARE(f.tweekerOn->interval(), quint32(1200));
        QVERIFY(f.scheduler.runUntil([&] { return f.tweekerOn->enabled(); }, 100'000));
        QCOMPARE(f.tweekerOn->interval(), quint32(1400));
    }
};

ZINKAT_TEST(WavesTest)
#include "WavesTest.moc"
