#pragma once

#include <vector>

#include "game/GameEvents.h"

namespace evaluation {

// Width of a bar of the reaction histogram.
constexpr qint32 kReactionBinMs = 100;

// How a game's reactions, in milliseconds, spread out. Percentiles by nearest rank
// (evaluation/Percentiles.h).
struct ReactionSpread {
    qint32 count = 0;  // captures
    qint32 fastestMs = 0;
    qint32 p10Ms = 0;
    qint32 medianMs = 0;
    qint32 p90Ms = 0;
    qint32 slowestMs = 0;
    int slowestCapture = -1;  // index in the game's captures; the first of equals; -1: none
    // bins[i] counts the reactions from i * binWidthMs up to (not including) (i + 1) *
    // binWidthMs; the last bin holds the slowest. A reaction below 0 counts in bin 0.
    qint32 binWidthMs = kReactionBinMs;
    std::vector<qint32> bins;
};

ReactionSpread reactionSpread(const game::GameEvents& events, qint32 binWidthMs = kReactionBinMs);

// Where a reaction stands between fast and slow, for colouring it: 0 at or below the 10th
// percentile, 1 at or above the 90th, in proportion between; 0.5 when the two are equal.
double reactionShade(qint32 reactionMs, const ReactionSpread& spread);

// A slow capture: at or above the game's 90th percentile and above its median, so that a game
// whose reactions are all alike has none.
bool isSlow(qint32 reactionMs, const ReactionSpread& spread);

}  // namespace evaluation
