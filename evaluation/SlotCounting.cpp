#include "evaluation/SlotCounting.h"

#include "evaluation/CaptureLog.h"

namespace evaluation {

SlotCounts CountCapturesPerSlot(const game::GameState& state, qint32 w) {
    SlotCounts counts;
    const qint32 n = loggedCaptures(state);
    counts.c.reserve(n + 1);
    counts.c.push_back(0);
    qint32 key = state.SessionStart() / w;
    for (qint32 i = 1; i <= n; ++i) {
        const qint32 quotient = state.CaptureTimeLog[i] / w;
        if (quotient == key) {
            ++counts.c.back();
        } else {
            counts.c.push_back(1);
            key = quotient;
        }
    }
    counts.L = qint32(counts.c.size()) - 1;
    counts.d.assign(counts.c.size(), 0);
    for (qint32 i = 1; i <= counts.L; ++i) counts.d[i - 1] = counts.c[i] - counts.c[i - 1];
    if (counts.L >= 1) counts.d[counts.L] = counts.d[counts.L - 1];
    return counts;
}

SlotSeries slotSeries(const SlotCounts& counts) {
    SlotSeries series;
    series.counts = {kFigureRed, counts.c};
    series.changes = {kFigureRed, counts.d};
    series.zeroLine = {kZeroLineBlack, std::vector<qint32>(counts.c.size(), 0)};
    for (const qint32 change : counts.d)
        if (change > 0) series.dynamic += change;
    return series;
}

}  // namespace evaluation
