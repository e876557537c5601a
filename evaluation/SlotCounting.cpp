/*
 * Walks the capture log in order, opening a slot whenever time / w changes, then derives the
 * differences between neighbouring slots. slotSeries turns both arrays into chart series of equal
 * length.
 */
#include "evaluation/SlotCounting.h"

#include "evaluation/CaptureLog.h"

namespace evaluation {

SlotCounts CountCapturesPerSlot(const game::GameState& state, qint32 w) {
    SlotCounts counts;
    const qint32 n = loggedCaptures(state);
    counts.captures.reserve(n + 1);
    counts.captures.push_back(0);
    qint32 key = state.SessionStart() / w;
    for (qint32 i = 1; i <= n; ++i) {
        // A jump over several quotients opens one slot: with w = 10, a start at 0 and captures at
        // 5, 12 and 47, the quotients 0, 1, 4 give counts 1, 1, 1.
        const qint32 quotient = state.CaptureTimeLog[i] / w;
        if (quotient == key) {
            ++counts.captures.back();
        } else {
            counts.captures.push_back(1);
            key = quotient;
        }
    }
    counts.lastSlot = qint32(counts.captures.size()) - 1;
    counts.changes.assign(counts.captures.size(), 0);
    for (qint32 i = 1; i <= counts.lastSlot; ++i)
        counts.changes[i - 1] = counts.captures[i] - counts.captures[i - 1];
    // Counts 2, 5, 1 give changes 3, -4, -4.
    if (counts.lastSlot >= 1) counts.changes[counts.lastSlot] = counts.changes[counts.lastSlot - 1];
    return counts;
}

SlotSeries slotSeries(const SlotCounts& counts) {
    SlotSeries series;
    series.counts = {kFigureRed, counts.captures};
    series.changes = {kFigureRed, counts.changes};
    series.zeroLine = {kZeroLineBlack, std::vector<qint32>(counts.captures.size(), 0)};
    for (const qint32 change : counts.changes)
        if (change > 0) series.dynamic += change;
    return series;
}

}  // namespace evaluation
