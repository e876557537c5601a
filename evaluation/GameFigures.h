#pragma once

#include <QStringList>

#include "evaluation/Accuracy.h"
#include "evaluation/ActionRate.h"
#include "evaluation/CaptureRate.h"
#include "evaluation/Reaction.h"

namespace evaluation {

// Everything the statistics window shows of one finished game.
struct GameFigures {
    QStringList clickTimeLines;  // "Время кликов:" and the capture times, for Memo1
    QStringList reactionLines;   // the reactions, for Memo2
    Share accuracy;
    CaptureRateFigures captureRate;
    ReactionFigures reaction;
    ActionRateFigures actionRate;
};

GameFigures evaluateFigures(const game::GameState& state);

}  // namespace evaluation
