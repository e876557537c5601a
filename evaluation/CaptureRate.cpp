/*
 * Rates captures against appearances, and counts them by slot for the capture charts.
 */
#include "evaluation/CaptureRate.h"

namespace evaluation {

CaptureRateFigures EvaluateCaptureRate(const game::GameState& state) {
    return {shareOf(state.CapturedCount, state.SpawnCount),
            slotSeries(CountCapturesPerSlot(state, kCaptureSlotWidth))};
}

}  // namespace evaluation
