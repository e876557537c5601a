/*
 * Works out a finished game's figures from its state, and copies the recorded ones to and from a
 * flat array. recordedFigures and takeRecordedFigures must agree on every position: the eight
 * shown figures first, then the histogram cells from kShownFigures on.
 */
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
    // Captures are numbered from 1 in both logs, so entry 0 is not listed; n captures give n
    // reaction lines, and n + 1 click lines with the heading.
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

RecordedFigures recordedFigures(const GameFigures& f) {
    // The order here is the array's layout, which takeRecordedFigures reads by index. The cells
    // left out of this list start at 0 until the loop fills them.
    RecordedFigures r{f.accuracy.part,
                      f.captureRate.rate.part,
                      f.reaction.reaction,
                      f.reaction.absolute,
                      f.reaction.totalPoint,
                      f.actionRate.perSlot.dynamic,
                      f.captureRate.perSlot.dynamic,
                      f.reaction.dynamic};
    for (int i = 0; i < kActionHistogramCells; ++i)
        r[size_t(kShownFigures + i)] = f.actionRate.ActionHistogram[size_t(i)];
    return r;
}

void takeRecordedFigures(GameFigures& f, const RecordedFigures& record) {
    // Only the part is kept in the array, so the rest is derived again: 83 gives 17.
    f.accuracy = {record[0], 100 - record[0]};
    f.captureRate.rate = {record[1], 100 - record[1]};
    f.reaction.reaction = record[2];
    f.reaction.absolute = record[3];
    f.reaction.totalPoint = record[4];
    f.actionRate.perSlot.dynamic = record[5];
    f.captureRate.perSlot.dynamic = record[6];
    f.reaction.dynamic = record[7];
    ActionRateFigures& a = f.actionRate;
    for (int i = 0; i < kActionHistogramCells; ++i)
        a.ActionHistogram[size_t(i)] = record[size_t(kShownFigures + i)];
    // The length and the bars are not in the array; they follow from the restored cells, the
    // length first because it sets how many cells become bars.
    a.ActionHistogramLength = actionHistogramLength(a.ActionHistogram);
    a.bars = actionHistogramBars(a.ActionHistogram, a.ActionHistogramLength);
}

}  // namespace evaluation
