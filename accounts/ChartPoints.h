#pragma once

#include <QList>
#include <QPointF>

#include "accounts/HistoryRecord.h"

namespace accounts {

// A series shows one point per game while the history has no more than kPlainGames games
// after its creation line. A longer history has more games than the chart has pixels: it is
// cut into kRuns runs of games, each shown by its first, lowest, highest and last game, which
// draws the same line at a small fraction of the cost.
constexpr qsizetype kPlainGames = 2560;
constexpr qsizetype kRuns = 640;  // about the width of a plot area in pixels
QList<QPointF> chartPoints(const RecordList& records, int field);

}  // namespace accounts
