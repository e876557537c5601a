/*
 * Tallies how many slots had each number of captures, then cuts the bars at the first pair of
 * empty cells.
 */
#include "evaluation/ActionRate.h"

#include <algorithm>

namespace evaluation {

qint32 actionHistogramLength(const ActionHistogramCells& cells) {
    // A single empty cell stays inside the chart: 3, 0, 2, 0, 0 gives the length 3.
    for (int h = 0; h + 1 < kActionHistogramCells; ++h)
        if (cells[h] == 0 && cells[h + 1] == 0) return h;
    return kActionHistogramCells;
}

SeriesPoints actionHistogramBars(const ActionHistogramCells& cells, qint32 length) {
    return {kFigureRed, std::vector<qint32>(cells.begin(), cells.begin() + length)};
}

ActionRateFigures EvaluateActionRate(const game::GameState& state) {
    ActionRateFigures f;
    const SlotCounts perSlot = CountCapturesPerSlot(state, kActionSlotWidth);
    // Slot 0 is skipped; if lastSlot is 0, every cell stays 0 and there are no bars.
    for (qint32 i = 1; i <= perSlot.lastSlot; ++i)
        ++f.ActionHistogram[std::min(perSlot.captures[i], kActionHistogramCells - 1)];
    f.ActionHistogramLength = actionHistogramLength(f.ActionHistogram);
    f.perSlot = slotSeries(perSlot);
    f.bars = actionHistogramBars(f.ActionHistogram, f.ActionHistogramLength);
    return f;
}

}  // namespace evaluation
