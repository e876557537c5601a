#pragma once

#include <array>

#include "evaluation/SlotCounting.h"

namespace evaluation {

// Slot width of the action rate, in time units (1.9008 seconds).
constexpr qint32 kActionSlotWidth = 22;
constexpr int kActionHistogramCells = 10;

// How many slots (the start slot excepted) had exactly i captures; a slot with 9 or more
// captures counts in the last cell.
using ActionHistogramCells = std::array<qint32, kActionHistogramCells>;

// The smallest h for which cells h and h + 1 are both 0, looking only at pairs inside the ten
// cells; 10 (every cell shown) when there is no such pair.
qint32 actionHistogramLength(const ActionHistogramCells& cells);

// The bars of Series9: cells 0..length - 1, red.
SeriesPoints actionHistogramBars(const ActionHistogramCells& cells, qint32 length);

struct ActionRateFigures {
    ActionHistogramCells ActionHistogram{};
    qint32 ActionHistogramLength = 0;
    SlotSeries perSlot;  // Series1, Series8, Series10 and the action dynamic
    SeriesPoints bars;   // Series9: cells 0..ActionHistogramLength - 1, red
};

ActionRateFigures EvaluateActionRate(const game::GameState& state);

}  // namespace evaluation
