#pragma once

#include <QDateTime>
#include <QPoint>
#include <QtGlobal>
#include <vector>

#include "platform/Clock.h"

namespace game {

// Every event of one game, as plain data. Times are milliseconds since the game's start on the
// monotonic clock; the figures keep working in time units, and timeUnitsAt() gives the time
// units of any of these times exactly as the game's clock gave them. Places and presses are in
// pixels of the playing field (its top-left corner is 0, 0).

// One appearance of a target: it begins with the first growth tick after a release or a
// placement, when the target's start time is taken, and ends when the target is captured or
// has shrunk away.
struct Appearance {
    int target = 0;      // 1..8
    int wave = 0;        // 1..8: the wave whose release put the target on the field
    QPoint centre;       // the point the target grows around
    qint32 startMs = 0;  // the start time that its reaction is measured from
    bool operator==(const Appearance&) const = default;
};

struct Capture {
    int target = 0;
    int wave = 0;  // the wave of the appearance captured
    QPoint at;     // where the press was
    qint32 timeMs = 0;
    qint32 reactionMs = 0;  // from the start of the appearance to the press
    bool operator==(const Capture&) const = default;
};

// A press on the bare field.
struct Miss {
    int wave = 0;  // the game's wave at the press; in a pause, the wave that comes next
    QPoint at;
    qint32 timeMs = 0;
    bool operator==(const Miss&) const = default;
};

// One sample of the pointer's path over the field: a move, or a press or release of the left
// button. Moves are kept at most one a millisecond; presses and releases all.
struct AimSample {
    enum class Kind : quint8 { Move, Press, Release };
    Kind kind = Kind::Move;
    QPoint at;
    qint32 timeMs = 0;
    bool operator==(const AimSample&) const = default;
};

struct GameEvents {
    // The local date and time of the game's start, to the millisecond; its time of day is the
    // anchor of the game's time units.
    QDateTime start;
    std::vector<Appearance> appearances;  // in the order they began
    std::vector<Capture> captures;        // in the order of the presses
    std::vector<Miss> misses;
    std::vector<AimSample> path;  // the aim path, in time order

    // The time units of a moment of this game, as the capture logs hold them.
    qint32 timeUnitsAt(qint64 ms) const {
        return platform::Clock::timeUnitsOf(start.time().msecsSinceStartOfDay() + ms);
    }
    bool operator==(const GameEvents&) const = default;
};

}  // namespace game
