#pragma once

#include "evaluation/SeriesPoints.h"
#include "game/GameState.h"

namespace evaluation {

// The reaction a target's life stands for, from the pace constants (246 with the standard
// ones). 0 for settings under which a target would never speed up to retirement.
qint32 ComputeReactionReference(const game::GameState& state);

struct ReactionFigures {
    qint32 ReactionReference = 0;
    qint32 reaction = 0;    // over the captured targets
    qint32 absolute = 0;    // also charging every appearance not captured
    qint32 totalPoint = 0;  // may be negative
    qint32 dynamicSum = 0;  // sum of the jumps above 50 time units
    qint32 dynamic = 0;     // dynamicSum div 100, as shown
    SeriesPoints series4;   // 50 - R per capture, the baseline R0 first; red
    SeriesPoints series5;   // change from the capture before, within +-50; red
    SeriesPoints series7;   // zero line; black
};

// A game without captures (or with a reference of 0) has reaction, absolute reaction and
// Total Point 0.
ReactionFigures EvaluateReaction(const game::GameState& state);

}  // namespace evaluation
