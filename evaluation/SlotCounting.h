#pragma once

#include <vector>

#include "evaluation/SeriesPoints.h"
#include "game/GameState.h"

namespace evaluation {

// Captures per slot of w time units: slot 0 is the slot of the game's start, and each change of
// the quotient time / w opens the next slot. The arrays grow with the game, however many slots
// it has.
struct SlotCounts {
    qint32 lastSlot = 0;           // index of the last slot
    std::vector<qint32> captures;  // captures in slots 0..lastSlot
    // captures[i + 1] - captures[i]; the last difference repeats in changes[lastSlot]
    std::vector<qint32> changes;
};

// w > 0.
SlotCounts CountCapturesPerSlot(const game::GameState& state, qint32 w);

// The three series a slot count is drawn as, and the sum of its increases.
struct SlotSeries {
    SeriesPoints counts;    // captures per slot, red
    SeriesPoints changes;   // their changes, red
    SeriesPoints zeroLine;  // a 0 per slot, black
    qint32 dynamic = 0;     // sum of the positive changes
};

SlotSeries slotSeries(const SlotCounts& counts);

}  // namespace evaluation
