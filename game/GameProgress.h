#pragma once

#include <QtGlobal>

#include "game/GameState.h"

namespace game {

constexpr int kWaveCount = 8;
// The pause between waves: this long after the first wave, longer by the step after each next.
constexpr quint32 kFirstPauseMsecs = 1400;
constexpr quint32 kPauseStepMsecs = 200;
// The pause timer's interval at the start of a game; each wave's end adds the step first.
constexpr quint32 kPauseAtStartMsecs = kFirstPauseMsecs - kPauseStepMsecs;

// How far a game has come, for the player to see while it runs.
struct GameProgress {
    int wave = 1;          // 1 to kWaveCount
    qint64 msecsLeft = 0;  // estimated from the waves' schedule; never below 0
};

// The waves' schedule as the rules run it, from the pace constants and the release timer's
// interval: the milliseconds from the moment wave `wave` is entered (the start of the game for
// wave 1, the end of the wave before it for the others, its pause included) to the end of the
// game. Each wave releases targets 1 to k one release interval apart; its last target lives
// eight lives of a growth from a dot to the full size and back, a tenth faster each, until it
// retires (target 1 starts the game as a dot one pixel smaller).
qint64 msecsFromWaveToEnd(int wave, const GameState& pace, quint32 releaseMsecs);

// The progress of a game that entered its current wave msecsInWave milliseconds ago.
GameProgress progressOf(const GameState& state, quint32 releaseMsecs, qint64 msecsInWave);

}  // namespace game
