/*
 * Boils a game's capture reactions down to percentiles and histogram bins, against which
 * reactionShade and isSlow then judge single reactions. The slowest capture's index is found in
 * game order, before sorting loses it.
 */
#include "evaluation/ReactionSpread.h"

#include <algorithm>

#include "evaluation/Percentiles.h"

namespace evaluation {

ReactionSpread reactionSpread(const game::GameEvents& events, qint32 binWidthMs) {
    ReactionSpread s;
    s.binWidthMs = std::max(binWidthMs, 1);
    std::vector<qint32> sorted;
    sorted.reserve(events.captures.size());
    for (qsizetype i = 0; i < qsizetype(events.captures.size()); ++i) {
        const qint32 ms = events.captures[i].reactionMs;
        sorted.push_back(ms);
        // The strict comparison keeps the first of equals; the -1 test admits the first capture
        // even at 0 ms.
        if (s.slowestCapture < 0 || ms > s.slowestMs) {
            s.slowestMs = ms;
            s.slowestCapture = int(i);
        }
    }
    if (sorted.empty()) return s;
    std::sort(sorted.begin(), sorted.end());
    s.count = qint32(sorted.size());
    s.fastestMs = sorted.front();
    s.p10Ms = percentileOfSorted(sorted, 10);
    s.medianMs = percentileOfSorted(sorted, 50);
    s.p90Ms = percentileOfSorted(sorted, 90);
    // With bins of 100 ms a slowest of 730 needs 730 / 100 + 1 = 8 bins and falls into bins[7].
    s.bins.assign(std::max(s.slowestMs, 0) / s.binWidthMs + 1, 0);
    for (qint32 ms : sorted) ++s.bins[std::max(ms, 0) / s.binWidthMs];
    return s;
}

double reactionShade(qint32 reactionMs, const ReactionSpread& spread) {
    // Equal percentiles would make the division below one by zero.
    if (spread.p90Ms <= spread.p10Ms) return 0.5;
    const double t = double(reactionMs - spread.p10Ms) / double(spread.p90Ms - spread.p10Ms);
    return std::clamp(t, 0.0, 1.0);
}

bool isSlow(qint32 reactionMs, const ReactionSpread& spread) {
    return spread.count > 0 && reactionMs >= spread.p90Ms && reactionMs > spread.medianMs;
}

}  // namespace evaluation
