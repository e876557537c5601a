/*
 * Rebuilds when each recorded target life was shown, how fast it grew and when it ended. A first
 * pass turns appearances into lives, each reading the previous life of its target, so they must
 * come in time order. A second pass hands the captures to those lives. Widths are worked out on
 * demand from the first tick and the interval.
 */
#include "replay/TargetLives.h"

#include <array>

#include "game/TargetLife.h"

namespace replay {

qint32 TargetLife::widthAt(qint64 t, qint32 fullSize) const {
    // A zero interval would divide by zero below. The tick at startMs counts too: from 1000 at 100
    // ms, t = 1250 gives 250 / 100 + 1 = 3 ticks.
    if (t < startMs || interval == 0) return firstWidth;
    return game::widthAfterTicks(firstWidth, (t - startMs) / interval + 1, fullSize);
}

QRect TargetLife::rectAt(qint64 t, qint32 fullSize) const {
    // The sprite grows around the centre it had at the first tick, a pixel to each side a tick.
    const qint32 w = widthAt(t, fullSize);
    return {centre.x() - w / 2, centre.y() - w / 2, w, w};
}

std::vector<TargetLife> targetLives(const game::GameEvents& events, const game::GameState& pace) {
    std::vector<TargetLife> lives;
    lives.reserve(events.appearances.size());
    std::array<int, game::kTargetCount + 1> lastLife;
    lastLife.fill(-1);
    for (const game::Appearance& a : events.appearances) {
        if (a.target < 1 || a.target > game::kTargetCount) continue;
        TargetLife life;
        life.target = a.target;
        life.wave = a.wave;
        life.centre = a.centre;
        life.startMs = a.startMs;
        const int before = lastLife[a.target];
        const bool sameRelease = before >= 0 && lives[size_t(before)].wave == a.wave;
        life.interval = sameRelease ? game::nextLifeInterval(lives[size_t(before)].interval)
                                    : quint32(pace.StartInterval);
        life.firstWidth = a.target == 1 && before < 0 ? 1 : game::kPlacedWidth;
        life.shownMs = a.startMs - life.interval;
        // Tick n falls n - 1 intervals after startMs, so 5 ticks of 100 ms from 1000 end at 1400.
        life.endMs = a.startMs + (game::lifeTicks(life.firstWidth, pace.MaxTargetSize) - 1) *
                                     qint64(life.interval);
        // A life placed anew ends where the next one of its target shows its dot.
        if (before >= 0 && lives[size_t(before)].endMs > life.shownMs)
            lives[size_t(before)].endMs = life.shownMs;
        lastLife[a.target] = int(lives.size());
        lives.push_back(life);
    }
    for (size_t i = 0; i < events.captures.size(); ++i) {
        const game::Capture& c = events.captures[i];
        // The search from the back finds the latest life already shown at the press. If it has a
        // capture, that one stands and no older life is tried.
        for (auto it = lives.rbegin(); it != lives.rend(); ++it) {
            if (it->target != c.target || it->shownMs > c.timeMs) continue;
            if (it->capture < 0) {
                it->capture = int(i);
                it->capturedMs = c.timeMs;
            }
            break;
        }
    }
    return lives;
}

}  // namespace replay
