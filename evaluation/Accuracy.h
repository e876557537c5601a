#pragma once

#include "game/GameState.h"

namespace evaluation {

// A share in percent and what is left of 100 beside it.
struct Share {
    qint32 part = 0;
    qint32 rest = 100;
};

// part * 100 div whole; a whole of 0 gives the share 0 (and 100 beside it).
Share shareOf(qint32 part, qint32 whole);

// Captures among all clicks of the game (captures and misses).
Share EvaluateAccuracy(const game::GameState& state);

}  // namespace evaluation
