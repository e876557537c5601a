#pragma once

#include <array>

#include "game/GameEvents.h"
#include "game/GameState.h"

namespace game {

// Fills a game's events as the rules run: the game tells it of each release, appearance, capture
// and miss, with the game's wave and the time read once from the clock.
class EventLog {
public:
    // A new game, started at start. msBeforeStart is the time on the previous game's scale at
    // that moment: a target that goes on from that game keeps its start time, moved to the new
    // scale, so a capture of it still has its true reaction.
    void startGame(const QDateTime& start, qint64 msBeforeStart);
    void release(int target, int wave);
    // The target shows as a dot, before its appearance begins with its first growth tick: a
    // capture until then counts its reaction from here, in the wave it appears in.
    void dotShown(int target, int currentWave, qint64 ms);
    // The first growth tick of an appearance.
    void appearance(int target, int currentWave, QPoint centre, qint64 ms);
    void capture(int target, int currentWave, QPoint at, qint64 ms);
    void miss(int currentWave, QPoint at, qint64 ms);
    // The pointer over the field: kept only while a game runs (from startGame to endGame), every
    // press and release, and moves at most one a millisecond: a move in the same millisecond as
    // the last move takes its place (after any press or release of that millisecond).
    void aim(AimSample::Kind kind, QPoint at, qint64 ms);
    // The game is over: the pointer is no longer kept.
    void endGame() { running_ = false; }
    // The game running is thrown away: the events of the game before it are the last again.
    void abandonGame();

    const GameEvents& events() const { return events_; }

private:
    GameEvents events_;
    // The game before the one running and the per-target marks it left, kept until this one
    // ends or is abandoned.
    GameEvents before_;
    std::array<int, kTargetCount + 1> releaseWaveBefore_{};
    std::array<int, kTargetCount + 1> appearanceWaveBefore_{};
    std::array<qint64, kTargetCount + 1> appearanceStartBefore_{};
    // Per target (index 0 unused): the wave of its last release in this game (0: released in an
    // earlier game), and the wave and start of its current appearance.
    std::array<int, kTargetCount + 1> releaseWave_{};
    std::array<int, kTargetCount + 1> appearanceWave_{};
    std::array<qint64, kTargetCount + 1> appearanceStart_{};
    bool running_ = false;
};

}  // namespace game
