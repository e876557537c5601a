#include "accounts/ChartPoints.h"

#include <algorithm>
#include <array>

namespace accounts {

QList<QPointF> chartPoints(const RecordList& records, int field) {
    const qsizetype games = records.size() > 1 ? qsizetype(records.size()) - 1 : 0;
    const auto value = [&](qsizetype n) { return records[n + 1].field[field]; };
    QList<QPointF> points;
    if (games <= kPlainGames) {
        points.reserve(games);
        for (qsizetype n = 0; n < games; ++n) points.append(QPointF(qreal(n), qreal(value(n))));
        return points;
    }
    points.reserve(4 * kRuns);
    for (qsizetype run = 0; run < kRuns; ++run) {
        const qsizetype from = run * games / kRuns;
        const qsizetype to = (run + 1) * games / kRuns;
        qsizetype low = from, high = from;
        for (qsizetype n = from + 1; n < to; ++n) {
            if (value(n) < value(low)) low = n;
            if (value(n) > value(high)) high = n;
        }
        std::array<qsizetype, 4> picks{from, low, high, to - 1};
        std::sort(picks.begin(), picks.end());
        const auto end = std::unique(picks.begin(), picks.end());
        for (auto it = picks.begin(); it != end; ++it)
            points.append(QPointF(qreal(*it), qreal(value(*it))));
    }
    return points;
}

}  // namespace accounts
