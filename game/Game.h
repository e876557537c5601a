#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <optional>

#include "game/EventLog.h"
#include "game/GameProgress.h"
#include "game/GameState.h"
#include "game/PlacementGenerator.h"
#include "game/Sprite.h"
#include "platform/Clock.h"
#include "platform/SoundPlayer.h"
#include "platform/Timer.h"

namespace game {

// What the rules need of the main window and its neighbours.
class GameView {
public:
    virtual ~GameView() = default;
    virtual void appendStartTimeLine(const QString& line) = 0;  // the statistics click memo
    virtual void setScoreCaption(const QString& caption) = 0;   // the score label
    virtual void setStartPictureVisible(bool visible) = 0;
    virtual bool soundCapturedOn() const = 0;
    virtual bool soundMissOn() const = 0;
    virtual bool soundRewardOn() const = 0;
    virtual void evaluateGame() = 0;
    // The game has entered its next wave.
    virtual void waveEntered() {}
};

struct GameTimers {
    platform::Timer* tweeker;                               // release timer
    platform::Timer* tweekerOn;                             // pause timer
    std::array<platform::Timer*, kTargetCount> sizeTimers;  // targets 1..8
};

// The game's rules: start, the life of the targets, the waves, captures and misses.
class Game {
public:
    Game(GameView& view, platform::Clock& clock, platform::SoundPlayer& sound,
         std::array<Sprite*, kTargetCount> targets, GameTimers timers);

    // Sets every timer's handler to the rule it drives.
    void connectTimers();

    void StartGame();
    // Whether a game runs: from its start to its end.
    bool running() const { return running_; }
    // Throws the running game away: its timers stop and the start picture comes back; nothing of
    // it is evaluated, and the state, the targets, the placements and the events are again as
    // they were before it started, so the next game runs as if it never had.
    void abandon();
    void TargetTick(int k);
    void TweekerTimer();
    void TweekerONTimer();
    // at: where the press was, in pixels of the playing field; it goes into the game's events.
    void CaptureTarget(int k, QPoint at = {});
    void recordMiss(QPoint at = {});  // a press on the bare field
    void PlayCaptureSound();
    // The pointer over the playing field, as the window reports it: a move, or a press or
    // release of the left button, at a point of the field (a press is reported before the
    // capture or miss it makes, which then takes its time). The game keeps its aim path while it
    // runs.
    void aim(AimSample::Kind kind, QPoint at);

    // The wave of the game and the time it has left, as far as its schedule tells.
    GameProgress progress() const;

    GameState& state() { return state_; }
    const GameState& state() const { return state_; }
    // Every appearance, capture and miss of the game started last.
    const GameEvents& events() const { return eventLog_.events(); }
    PlacementGenerator& generator() { return generator_; }
    Sprite& target(int k) { return *targets_[k - 1]; }
    platform::Timer& targetTimer(int k) { return *timers_.sizeTimers[k - 1]; }

private:
    qint32 now() const { return clock_.gameTimeUnits(); }
    // The time of the press at at: the press reported last, when it was there and is still the
    // last thing the pointer did, or now.
    qint64 pressMsecs(QPoint at);
    void placeAnew(int k);
    // Target k shows as a dot: a press before its first growth tick counts from now.
    void showDot(int k);
    void retire(int k);
    void endGame();

    GameView& view_;
    platform::Clock& clock_;
    platform::SoundPlayer& sound_;
    std::array<Sprite*, kTargetCount> targets_;
    GameTimers timers_;
    GameState state_;
    EventLog eventLog_;
    PlacementGenerator generator_;
    qint64 waveEnteredMsecs_ = 0;  // on the game's clock
    struct Press {
        QPoint at;
        qint64 ms;
    };
    std::optional<Press> lastPress_;
    bool running_ = false;
    // What a start changes, as it was before the start, for an abandon to put back.
    struct BeforeStart {
        GameState state;
        PlacementGenerator generator;
        std::array<QRect, kTargetCount> bounds;
        quint32 pauseMsecs = 0;
        qint64 waveEnteredMsecs = 0;
    };
    BeforeStart beforeStart_;
};

}  // namespace game
