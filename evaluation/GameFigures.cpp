#include "evaluation/GameFigures.h"

#include <QCoreApplication>

#include "evaluation/CaptureLog.h"

namespace evaluation {

GameFigures evaluateFigures(const game::GameState& state) {
    GameFigures f;
    const qint32 n = loggedCaptures(state);
    f.clickTimeLines.reserve(n + 1);
    f.reactionLines.reserve(n);
    // In the language of the moment: the memo keeps each game's lines as they were written.
    f.clickTimeLines.append(QCoreApplication::translate("Statistic", "Время кликов:"));
    for (qint32 i = 1; i <= n; ++i) {
        f.clickTimeLines.append(QString::number(state.CaptureTimeLog[i]));
        f.reactionLines.append(QString::number(state.ReactionLog[i]));
    }
    f.accuracy = EvaluateAccuracy(state);
    f.captureRate = EvaluateCaptureRate(state);
    f.reaction = EvaluateReaction(state);
    f.actionRate = EvaluateActionRate(state);
    return f;
}

}  // namespace evaluation
