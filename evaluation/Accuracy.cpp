/*
 * Turns captures and misses into whole percentages; one capture in three clicks gives 33 and 67,
 * the remainder being cut off.
 */
#include "evaluation/Accuracy.h"

namespace evaluation {

Share shareOf(qint32 part, qint32 whole) {
    if (whole == 0) return {0, 100};
    const auto share = qint32(qint64(part) * 100 / whole);
    return {share, 100 - share};
}

Share EvaluateAccuracy(const game::GameState& state) {
    return shareOf(state.CapturedCount, state.CapturedCount + state.MissCount);
}

}  // namespace evaluation
