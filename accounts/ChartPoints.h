#pragma once

#include <QList>
#include <QPointF>

#include "accounts/HistoryRecord.h"

namespace accounts {

// A series shows one point per game while the history has no more than kPlainGames games
// after its creation line. A longer history has more games than the chart has pixels: it is
// cut into runs of runLength(games) games from the first game on, each shown by its first,
// lowest, highest and last game, which draws the same line at a small fraction of the cost.
// The runs keep their bounds as games are added, so that a new game changes only the last run,
// until the runs would be more than kRuns and their length doubles.
constexpr qsizetype kPlainGames = 2560;
constexpr qsizetype kRuns = 640;  // about the width of a plot area in pixels
// The games of each run: 1 up to kPlainGames games, else the least power of two from 4 on that
// makes no more than kRuns runs (between kRuns / 2 and kRuns of them).
qsizetype runLength(qsizetype games);
QList<QPointF> chartPoints(const RecordList& records, int field);
// The points of the run that begins at game from (0: the first after the creation line), as
// chartPoints gives them, appended to points.
void appendRunPoints(const RecordList& records, int field, qsizetype from, qsizetype length,
                     QList<QPointF>& points);

}  // namespace accounts
