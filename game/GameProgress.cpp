/*
 * Estimates the time a game has left by adding up the size ticks, releases and pauses its rules
 * would run, less the time already spent in the wave.
 */
#include "game/GameProgress.h"

#include <algorithm>

#include "game/TargetLife.h"

namespace game {

namespace {

// From a target's release to its retirement.
qint64 targetMsecs(qint32 firstWidth, const GameState& pace) {
    qint64 total = 0;
    qint32 width = firstWidth;
    // From 56 with a limit of 32, the intervals run 56, 51, 46, 42, 38, 35, 32, 29; 32 is not
    // below the limit, so 29 is the last.
    for (quint32 interval = quint32(pace.StartInterval);; interval = nextLifeInterval(interval)) {
        total += lifeTicks(width, pace.MaxTargetSize) * interval;
        width = kPlacedWidth;
        if (lastLife(interval, pace.RetireInterval)) return total;
    }
}

qint64 pauseAfter(int wave) {
    return kFirstPauseMsecs + qint64(kPauseStepMsecs) * (wave - 1);
}

}  // namespace

qint64 msecsFromWaveToEnd(int wave, const GameState& pace, quint32 releaseMsecs) {
    // A later wave is entered as its pause begins: wave 2 starts with 1400.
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
