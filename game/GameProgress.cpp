#include "game/GameProgress.h"

#include <algorithm>

namespace game {

namespace {

// Ticks of one life of a target that starts it fresh at this width: it grows by 2 a tick to
// the full size, turns on the next tick, shrinks by 2 a tick to a dot of 2 or less and is placed
// anew on the tick after.
qint64 lifeTicks(qint32 width, qint32 fullSize) {
    const qint64 grow = width < fullSize ? (fullSize - width + 1) / 2 : 0;
    const qint64 peak = width + 2 * grow;
    const qint64 shrink = peak > 2 ? (peak - 2 + 1) / 2 : 0;
    return grow + 1 + shrink + 1;
}

// From a target's release to its retirement.
qint64 targetMsecs(qint32 firstWidth, const GameState& pace) {
    qint64 total = 0;
    qint32 width = firstWidth;
    for (qint32 interval = pace.StartInterval;; interval -= interval / 10) {
        total += lifeTicks(width, pace.MaxTargetSize) * interval;
        width = 2;  // placed anew as a dot of 2
        if (interval < pace.RetireInterval) return total;
    }
}

qint64 pauseAfter(int wave) {
    return kFirstPauseMsecs + qint64(kPauseStepMsecs) * (wave - 1);
}

}  // namespace

qint64 msecsFromWaveToEnd(int wave, const GameState& pace, quint32 releaseMsecs) {
    qint64 total = wave > 1 ? pauseAfter(wave - 1) : 0;
    for (int k = wave; k <= kWaveCount; ++k) {
        // Target k, the wave's last, is released k intervals after the wave's release begins.
        total += qint64(releaseMsecs) * k + targetMsecs(k == 1 ? 1 : 2, pace);
        if (k < kWaveCount) total += pauseAfter(k);
    }
    return total;
}

GameProgress progressOf(const GameState& state, quint32 releaseMsecs, qint64 msecsInWave) {
    const int wave = std::clamp(int(state.WaveSize), 1, kWaveCount);
    const qint64 left = msecsFromWaveToEnd(wave, state, releaseMsecs) - msecsInWave;
    return {wave, std::max<qint64>(0, left)};
}

}  // namespace game
