/*
 * Turns one field of the history records into chart points, x being the game's number from 0 and y
 * its value. Record 0 is the creation line, so game n is read from record n + 1. chartPoints gets
 * the run length from runLength, then either emits each game or has appendRunPoints reduce each
 * run to at most four points.
 */
#include "accounts/ChartPoints.h"

#include <algorithm>
#include <array>

namespace accounts {

qsizetype runLength(qsizetype games) {
    if (games <= kPlainGames) return 1;
    // With 2561 games, 4 * 640 = 2560 is too few, so the length becomes 8, giving 321 runs.
    qsizetype length = kPlainGames / kRuns;
    while (games > length * kRuns) length *= 2;
    return length;
}

void appendRunPoints(const RecordList& records, int field, qsizetype from, qsizetype length,
                     QList<QPointF>& points) {
    const qsizetype games = records.size() > 1 ? qsizetype(records.size()) - 1 : 0;
    const auto value = [&](qsizetype n) { return records[n + 1].field[field]; };
    const qsizetype to = std::min(from + length, games);
    if (from >= to) return;
    qsizetype low = from, high = from;
    for (qsizetype n = from + 1; n < to; ++n) {
        if (value(n) < value(low)) low = n;
        if (value(n) > value(high)) high = n;
    }
    std::array<qsizetype, 4> picks{from, low, high, to - 1};
    // Sorting puts the points in game order and equal picks side by side, as unique needs.
    std::sort(picks.begin(), picks.end());
    const auto end = std::unique(picks.begin(), picks.end());
    for (auto it = picks.begin(); it != end; ++it)
        points.append(QPointF(qreal(*it), qreal(value(*it))));
}

QList<QPointF> chartPoints(const RecordList& records, int field) {
    const qsizetype games = records.size() > 1 ? qsizetype(records.size()) - 1 : 0;
    const qsizetype length = runLength(games);
    QList<QPointF> points;
    if (length == 1) {
        points.reserve(games);
        for (qsizetype n = 0; n < games; ++n)
            points.append(QPointF(qreal(n), qreal(records[n + 1].field[field])));
        return points;
    }
    points.reserve(4 * ((games + length - 1) / length));
    for (qsizetype from = 0; from < games; from += length)
        appendRunPoints(records, field, from, length, points);
    return points;
}

}  // namespace accounts
