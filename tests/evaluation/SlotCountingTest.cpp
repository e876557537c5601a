/*
 * Checks how the capture times of a game are counted into slots of time, and the series and
 * dynamic drawn from those counts. Hand-made states go through CountCapturesPerSlot for the bare
 * counts and through EvaluateCaptureRate or EvaluateActionRate for the figures built on them. The
 * first slot is that of the session start, and it is present even when it holds no capture.
 */
#include <QTest>
#include <numeric>

#include "FinishedGame.h"
#include "evaluation/ActionRate.h"
#include "evaluation/CaptureRate.h"
#include "evaluation/SlotCounting.h"
#include "support/TestRegistry.h"

using evaluation::kFigureRed;
using evaluation::kZeroLineBlack;

class SlotCountingTest : public QObject {
    Q_OBJECT

private slots:
    // The capture charts: captures per slot of 100 time units, their changes, the zero line
    // and the capture dynamic.
    void captureSlots_data() {
        QTest::addColumn<qint32>("start");
        QTest::addColumn<QList<qint32>>("times");
        QTest::addColumn<QList<qint32>>("counts");
        QTest::addColumn<QList<qint32>>("changes");
        QTest::addColumn<qint32>("dynamic");
        // 41420 comes two empty hundreds after slot 1 but goes into slot 2, as empty stretches are
        // left out. The changes are 3 - 2 and 1 - 3, and the last one is repeated to make the
        // series as long as the counts.
        QTest::newRow("six captures in three slots")
            << 41000 << QList<qint32>{41020, 41050, 41130, 41150, 41180, 41420}
            << QList<qint32>{2, 3, 1} << QList<qint32>{1, -2, -2} << 1;
        // The start slot stays in the list with 0 captures, so the first change is 2 - 0. The
        // dynamic adds up the rises only: 2.
        QTest::newRow("empty start slot")
            << 41000 << QList<qint32>{41120, 41130, 41250} << QList<qint32>{0, 2, 1}
            << QList<qint32>{2, -1, -1} << 2;
        QTest::newRow("all in the start slot") << 41000 << QList<qint32>{41001, 41050, 41099}
                                               << QList<qint32>{3} << QList<qint32>{0} << 0;
        QTest::newRow("no capture")
            << 41000 << QList<qint32>{} << QList<qint32>{0} << QList<qint32>{0} << 0;
        // The dynamic takes in the repeated last change as well: 3 + 2 + 2 = 7. A capture at
        // exactly 41100 belongs to the new slot, not to the start slot.
        QTest::newRow("last difference counts again")
            << 41000 << QList<qint32>{41100, 41110, 41120, 41200, 41210, 41220, 41230, 41240}
            << QList<qint32>{0, 3, 5} << QList<qint32>{3, 2, 2} << 7;
        QTest::newRow("a quiet stretch opens no slot")
            << 41000 << QList<qint32>{41050, 41900, 41950} << QList<qint32>{1, 2}
            << QList<qint32>{1, 1} << 2;
        // 1,000,020 is only 70 units after the start and still opens a slot, because the boundary
        // lies at the full hundred and is not measured from the start.
        QTest::newRow("past midnight keeps counting")
            << 999'950 << QList<qint32>{999'990, 1'000'020, 1'000'030} << QList<qint32>{1, 2}
            << QList<qint32>{1, 1} << 2;
    }
    void captureSlots() {
        QFETCH(qint32, start);
        QFETCH(QList<qint32>, times);
        QFETCH(QList<qint32>, counts);
        QFETCH(QList<qint32>, changes);
        QFETCH(qint32, dynamic);
        const game::GameState state = finishedGame(start, times);
        const evaluation::SlotCounts perSlot = evaluation::CountCapturesPerSlot(state, 100);
        // lastSlot is an index, one less than the number of slots.
        QCOMPARE(perSlot.lastSlot, counts.size() - 1);

        const evaluation::SlotSeries s = evaluation::EvaluateCaptureRate(state).perSlot;
        QCOMPARE(toList(s.counts.values), counts);
        QCOMPARE(toList(s.changes.values), changes);
        QCOMPARE(toList(s.zeroLine.values), QList<qint32>(counts.size(), 0));
        QCOMPARE(s.dynamic, dynamic);
        QCOMPARE(s.counts.colour, kFigureRed);
        QCOMPARE(s.changes.colour, kFigureRed);
        QCOMPARE(s.zeroLine.colour, kZeroLineBlack);
    }

    // Every capture is counted, however many slots a game has.
    void slotsGrowWithTheGame() {
        QList<qint32> times;
        // Puts exactly one capture into each of the 300 slots after the start slot, which itself
        // stays empty.
        for (qint32 i = 1; i <= 300; ++i) times.append(41000 + 100 * i);
        const game::GameState state = finishedGame(41000, times);
        const evaluation::SlotCounts perSlot = evaluation::CountCapturesPerSlot(state, 100);
        QCOMPARE(perSlot.lastSlot, 300);
        QCOMPARE(perSlot.captures.size(), size_t(301));
        QCOMPARE(perSlot.captures.front(), 0);
        QVERIFY(std::all_of(perSlot.captures.begin() + 1, perSlot.captures.end(),
                            [](qint32 c) { return c == 1; }));
        QCOMPARE(perSlot.changes[0], 1);
        // The last slot has no successor; it repeats the difference before it, 1 - 1 = 0.
        QCOMPARE(perSlot.changes[300], 0);

        QList<qint32> fast;
        // At 22 units apart each capture falls into an action slot of its own. With the empty
        // start slot that makes 301 slots, of which the histogram counts 300 holding one capture.
        for (qint32 i = 1; i <= 300; ++i) fast.append(41000 + 22 * i);
        const evaluation::ActionRateFigures a =
            evaluation::EvaluateActionRate(finishedGame(41000, fast));
        QCOMPARE(a.perSlot.counts.values.size(), size_t(301));
        QCOMPARE(a.ActionHistogram[1], 300);
    }

    // A log length beyond the logs' entries (a state made by hand) reads only what is there.
    void lengthBeyondTheLogsIsCut() {
        // The helper makes the logs longer than these two captures need and fills the remaining
        // entries with 0.
        game::GameState state = finishedGame(41000, {41010, 41020});
        state.CaptureLogLength = 5000;
        const evaluation::SlotCounts perSlot = evaluation::CountCapturesPerSlot(state, 100);
        const qint32 total = std::accumulate(perSlot.captures.begin(), perSlot.captures.end(), 0);
        // Entry 0 holds the session start and is no capture; the other entries are counted, the
        // unused zeros among them.
        QCOMPARE(total, qint32(state.CaptureTimeLog.size()) - 1);
    }
};

ZINKAT_TEST(SlotCountingTest)
#include "SlotCountingTest.moc"
