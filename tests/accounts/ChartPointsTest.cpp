#include <QTest>
#include <algorithm>

#include "accounts/ChartPoints.h"
#include "support/TestRegistry.h"

class ChartPointsTest : public QObject {
    Q_OBJECT

private slots:
    // A history longer than a chart has pixels draws the same line from fewer points: every
    // run of games keeps its first, lowest, highest and last game, at their own places.
    void longHistoriesKeepTheirShape_data() {
        QTest::addColumn<int>("games");
        QTest::newRow("at the limit") << int(accounts::kPlainGames);
        QTest::newRow("above it") << int(accounts::kPlainGames) + 1;
        QTest::newRow("a last run of one game") << 2 * int(accounts::kPlainGames) + 1;
        QTest::newRow("100,000") << 100'000;
    }
    void longHistoriesKeepTheirShape() {
        QFETCH(int, games);
        accounts::RecordList records(games + 1);
        for (int n = 1; n <= games; ++n) records[n].field[4] = (n * 37) % 200 + 10;
        records[games / 3].field[4] = 250;  // one best game
        records[games / 2].field[4] = 0;    // one game of no points
        const QList<QPointF> points = accounts::chartPoints(records, 4);
        if (games <= accounts::kPlainGames) {
            QCOMPARE(points.size(), games);
        } else {
            QVERIFY(points.size() <= 4 * accounts::kRuns);
        }
        QCOMPARE(points.first(), QPointF(0, records[1].field[4]));
        QCOMPARE(points.last(), QPointF(games - 1, records[games].field[4]));
        QVERIFY(points.contains(QPointF(games / 3 - 1, 250)));
        QVERIFY(points.contains(QPointF(games / 2 - 1, 0)));
        for (qsizetype i = 1; i < points.size(); ++i) {
            QVERIFY(points[i].x() > points[i - 1].x());
            QCOMPARE(points[i].y(), qreal(records[int(points[i].x()) + 1].field[4]));
        }
        // Every run of games is drawn between its lowest and its highest game; there are no
        // more runs than a chart has pixels, nor fewer than half as many.
        const qsizetype length = accounts::runLength(games);
        const qsizetype runs = (games + length - 1) / length;
        if (games <= accounts::kPlainGames) {
            QCOMPARE(length, 1);
        } else {
            QVERIFY(runs <= accounts::kRuns);
            QVERIFY(runs > accounts::kRuns / 2);
        }
        QList<qsizetype> checked;
        for (qsizetype run = 0; run < runs; run += runs / 7 + 1) checked << run;
        checked << runs - 1;  // the last, which may be short
        for (const qsizetype run : checked) {
            const qsizetype from = run * length, to = std::min<qsizetype>(from + length, games);
            qint32 low = 1000, high = -1;
            for (qsizetype n = from; n < to; ++n) {
                low = std::min<qint32>(low, records[n + 1].field[4]);
                high = std::max<qint32>(high, records[n + 1].field[4]);
            }
            qint32 shownLow = 1000, shownHigh = -1;
            for (const QPointF& p : points) {
                if (p.x() < from || p.x() >= to) continue;
                shownLow = std::min(shownLow, qint32(p.y()));
                shownHigh = std::max(shownHigh, qint32(p.y()));
            }
            QCOMPARE(shownLow, low);
            QCOMPARE(shownHigh, high);
        }
    }
};

ZINKAT_TEST(ChartPointsTest)
#include "ChartPointsTest.moc"
