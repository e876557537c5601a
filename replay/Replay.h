#pragma once

#include <QPoint>
#include <QRect>
#include <optional>
#include <vector>

#include "evaluation/Accuracy.h"
#include "game/GameEvents.h"
#include "game/GameState.h"
#include "replay/TargetLives.h"

namespace replay {

// How long a press stays marked, settable by the player, and how much aim path is drawn.
constexpr qint64 kDefaultMarkMsecs = 800;
constexpr qint64 kShortestMarkMsecs = 200;
constexpr qint64 kLongestMarkMsecs = 2000;
constexpr qint64 kTrailMsecs = 500;
// The window of the actions counted at the playhead.
constexpr qint64 kActionWindowMsecs = 1000;

// A press of the game: a capture (its index in the events) or a miss.
struct Press {
    qint64 timeMs = 0;
    QPoint at;
    int capture = -1;  // -1: a miss
    bool isCapture() const { return capture >= 0; }
};

struct ShownTarget {
    int target = 0;
    QRect rect;
    bool operator==(const ShownTarget&) const = default;
};

// A press as it is marked at the playhead, fading from strength 1 at the press to 0.
struct Mark {
    Press press;
    double strength = 1;
    // Of a capture: the target at the press, its centre, how far from it the press was and the
    // reaction.
    QRect targetRect;
    QPoint centre;
    double distance = 0;
    qint32 reactionMs = 0;
};

struct TrailPoint {
    QPoint at;
    double strength = 1;  // 1 now, 0 at the trail's far end
};

// What the field shows at one moment of a game.
struct Frame {
    qint64 t = 0;
    std::vector<ShownTarget> targets;  // by target number
    std::vector<Mark> marks;           // oldest first
    std::vector<TrailPoint> trail;     // oldest first
};

// The figures of a game up to the playhead (presses at it included); at the game's end they are
// the game's own.
struct PlayheadFigures {
    qint32 appearances = 0;  // begun so far
    qint32 captures = 0;
    qint32 misses = 0;
    evaluation::Share accuracy;   // captures among presses
    evaluation::Share captured;   // captures among appearances
    qint32 medianReactionMs = 0;  // 0 without captures
    qint32 actionsLastSecond = 0;
};

// A wave from its first release to the end of its last target's life.
struct WaveBand {
    int wave = 0;
    qint64 fromMs = 0, toMs = 0;
};

// A kept game at any moment, from its events and the game's rules alone: what is shown at a time
// does not depend on what was shown before, so seeking anywhere is as exact as playing there.
class Replay {
public:
    explicit Replay(game::GameEvents events, const game::GameState& pace = {});

    const game::GameEvents& events() const { return events_; }
    const std::vector<TargetLife>& lives() const { return lives_; }
    // From the start to the end of the game: its last target retired, or its last event.
    qint64 lengthMs() const { return lengthMs_; }

    Frame frameAt(qint64 t, qint64 markMsecs = kDefaultMarkMsecs) const;
    PlayheadFigures figuresAt(qint64 t) const;
    // The wave whose band holds t, or in a pause the wave before it; 0 before the first.
    int waveAt(qint64 t) const;

    const std::vector<WaveBand>& waves() const { return waves_; }
    const std::vector<Press>& presses() const { return presses_; }  // in time order
    // The press closest before t, or after it.
    std::optional<qint64> pressBefore(qint64 t) const;
    std::optional<qint64> pressAfter(qint64 t) const;
    // Presses within the action window that ends at t.
    qint32 actionsAt(qint64 t) const;

private:
    game::GameEvents events_;
    qint32 fullSize_;
    std::vector<TargetLife> lives_;
    std::array<std::vector<int>, game::kTargetCount + 1> livesOf_;  // by shownMs
    std::vector<Press> presses_;
    std::vector<int> captureLife_;  // by capture: its life, or -1
    std::vector<WaveBand> waves_;
    qint64 lengthMs_ = 0;
};

}  // namespace replay
