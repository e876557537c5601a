#pragma once

#include <QPoint>
#include <QRect>
#include <vector>

#include "game/GameEvents.h"
#include "game/GameState.h"

namespace replay {

// One life of a target in a kept game, from its appearance: where it grew, on which interval,
// and when it was on the field. Times are milliseconds of the game.
struct TargetLife {
    int target = 0;
    int wave = 0;
    QPoint centre;
    qint32 firstWidth = 2;   // its width before its first growth tick
    quint32 interval = 0;    // of its size timer
    qint64 shownMs = 0;      // its dot is on the field from here (its release or placement)
    qint64 startMs = 0;      // its first growth tick
    qint64 endMs = 0;        // the tick that places it anew or retires it
    qint64 capturedMs = -1;  // hidden from here on; -1 when it got away
    int capture = -1;        // its capture in the events, or -1

    // Whether it is on the field at t: from its dot to its capture or end.
    bool shownAt(qint64 t) const {
        return t >= shownMs && t < endMs && (capturedMs < 0 || t < capturedMs);
    }
    // Its width at t: every tick due at t or before has run.
    qint32 widthAt(qint64 t, qint32 fullSize) const;
    // Its place at t, as the game's sprite had it.
    QRect rectAt(qint64 t, qint32 fullSize) const;
};

// The lives of a game's targets, in the order of their appearances, sized by the game's own rule
// of a tick. Each release starts a target at the start interval, each life after it a tenth
// faster; the first life of target 1 begins as a dot of 1, every other life as a dot of 2. A
// capture belongs to the life of its target that was on the field when it was pressed.
std::vector<TargetLife> targetLives(const game::GameEvents& events,
                                    const game::GameState& pace = {});

}  // namespace replay
