#pragma once

#include <QStringList>
#include <array>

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

// What a game's record keeps of its figures, as numbers: the eight figures the window shows in
// their edits and its Total Point (the accuracy, the capture rate, the reaction, the absolute
// reaction, the Total Point, the action, capture and reaction dynamics), then the ten cells of
// the action histogram. The window writes each as its plain decimal digits, so these are the
// figures as it shows them.
constexpr int kRecordedFigures = 18;
constexpr int kShownFigures = 8;
using RecordedFigures = std::array<qint32, kRecordedFigures>;
RecordedFigures recordedFigures(const GameFigures& f);

// A game's figures with those a record keeps put in place: the shares with what is left of 100
// beside them, the Total Point, the dynamics, the histogram with its length and its bars. The
// series, the click lists and the reference are left as they are.
void takeRecordedFigures(GameFigures& f, const RecordedFigures& record);

}  // namespace evaluation
