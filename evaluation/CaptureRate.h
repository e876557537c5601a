#pragma once

#include "evaluation/Accuracy.h"
#include "evaluation/SlotCounting.h"

namespace evaluation {

// Slot width of the capture charts, in time units (8.64 seconds).
constexpr qint32 kCaptureSlotWidth = 100;

struct CaptureRateFigures {
    Share rate;          // captures among the game's appearances
    SlotSeries perSlot;  // Series2, Series3, Series6 and the capture dynamic
};

CaptureRateFigures EvaluateCaptureRate(const game::GameState& state);

}  // namespace evaluation
