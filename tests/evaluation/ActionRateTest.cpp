/*
 * Checks how captures are counted per time slot and how those counts become a histogram. Games are
 * built from a start time and a list of capture times; a time belongs to the slot given by
 * dividing it by 22. Cell n of the histogram tells how many slots after the start slot had n
 * captures, and its length decides how many cells become bars.
 */
#include <QTest>

#include "FinishedGame.h"
#include "evaluation/ActionRate.h"
#include "support/TestRegistry.h"

using evaluation::ActionHistogramCells;

namespace {

constexpr qint32 kStart = 41000;  // slot 1863 of 22 time units

// Capture times giving the slots after the start slot these counts, one slot apart.
QList<qint32> timesForSlots(const QList<qint32>& counts) {
    QList<qint32> times;
    qint32 slot = kStart / 22 + 1;
    for (const qint32 count : counts) {
        slot += 2;
        // The remainder keeps large counts inside one slot: for 30 captures the offsets run from 0
        // to 21 and then again from 0 to 7.
        for (qint32 i = 0; i < count; ++i) times.append(slot * 22 + i % 22);
    }
    return times;
}

QList<qint32> cells(const ActionHistogramCells& h) {
    return QList<qint32>(h.begin(), h.end());
}

}  // namespace

class ActionRateTest : public QObject {
    Q_OBJECT

private slots:
    void fiveCapturesInThreeSlots() {
        // The first three times fall in slot 1865, 41070 in 1866 and 41100 in 1868. The start slot
        // leads with 0, while the empty slots 1864 and 1867 get no entry. A change is the next
        // count minus this one, 3 - 0 and 1 - 3, and the last is 0.
        const evaluation::ActionRateFigures a = evaluation::EvaluateActionRate(
            finishedGame(kStart, {41030, 41035, 41050, 41070, 41100}));
        QCOMPARE(toList(a.perSlot.counts.values), (QList<qint32>{0, 3, 1, 1}));
        QCOMPARE(toList(a.perSlot.changes.values), (QList<qint32>{3, -2, 0, 0}));
        QCOMPARE(toList(a.perSlot.zeroLine.values), (QList<qint32>{0, 0, 0, 0}));
        QCOMPARE(a.perSlot.dynamic, 3);
        QCOMPARE(cells(a.ActionHistogram), (QList<qint32>{0, 2, 0, 1, 0, 0, 0, 0, 0, 0}));
        // The length is the index of the first of two neighbouring zeros, here cells 4 and 5.
        QCOMPARE(a.ActionHistogramLength, 4);
        QCOMPARE(toList(a.bars.values), (QList<qint32>{0, 2, 0, 1}));
        QCOMPARE(a.bars.colour, evaluation::kFigureRed);
    }

    void histogram_data() {
        QTest::addColumn<QList<qint32>>("slotCounts");  // captures of the slots after the start
        QTest::addColumn<QList<qint32>>("histogram");
        QTest::addColumn<qint32>("length");
        QTest::newRow("only slots of two or more")
            << QList<qint32>{2, 3, 2} << QList<qint32>{0, 0, 2, 1, 0, 0, 0, 0, 0, 0} << 0;
        QTest::newRow("no capture after the start slot")
            << QList<qint32>{} << QList<qint32>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 0;
        // 12, 9 and 30 all land in cell 9, and the zeros in cells 2 and 3 end the length at 2.
        QTest::newRow("ten or more count in the last cell")
            << QList<qint32>{12, 1, 9, 30} << QList<qint32>{0, 1, 0, 0, 0, 0, 0, 0, 0, 3} << 2;
        QTest::newRow("no two neighbouring zeros")
            << QList<qint32>{1, 3, 5, 7, 9} << QList<qint32>{0, 1, 0, 1, 0, 1, 0, 1, 0, 1} << 10;
        // Cell 9 is 0 but has no neighbour after it: the ten cells hold no pair of zeros.
        QTest::newRow("last cell empty")
            << QList<qint32>{1, 3, 5, 7, 8} << QList<qint32>{0, 1, 0, 1, 0, 1, 0, 1, 1, 0} << 10;
        QTest::newRow("pair of zeros at the end")
            << QList<qint32>{1, 3, 5, 7} << QList<qint32>{0, 1, 0, 1, 0, 1, 0, 1, 0, 0} << 8;
    }
    void histogram() {
        QFETCH(QList<qint32>, slotCounts);
        QFETCH(QList<qint32>, histogram);
        QFETCH(qint32, length);
        const evaluation::ActionRateFigures a =
            evaluation::EvaluateActionRate(finishedGame(kStart, timesForSlots(slotCounts)));
        QCOMPARE(cells(a.ActionHistogram), histogram);
        QCOMPARE(a.ActionHistogramLength, length);
        QCOMPARE(toList(a.bars.values), histogram.first(length));
        // One entry more than the slots given, for the start slot.
        QCOMPARE(a.perSlot.counts.values.size(), size_t(slotCounts.size() + 1));
    }

    void allInTheStartSlot() {
        // Slot 1863 runs from 40986 to 41007, so the last capture just fits. The start slot
        // appears in the counts but never in the histogram.
        const evaluation::ActionRateFigures a =
            evaluation::EvaluateActionRate(finishedGame(kStart, {41000, 41003, 41007}));
        QCOMPARE(cells(a.ActionHistogram), QList<qint32>(10, 0));
        QCOMPARE(a.ActionHistogramLength, 0);
        QCOMPARE(toList(a.perSlot.counts.values), QList<qint32>{3});
        QCOMPARE(toList(a.perSlot.changes.values), QList<qint32>{0});
        QCOMPARE(toList(a.perSlot.zeroLine.values), QList<qint32>{0});
        QCOMPARE(a.perSlot.dynamic, 0);
        QVERIFY(a.bars.values.empty());
    }
};

ZINKAT_TEST(ActionRateTest)
#include "ActionRateTest.moc"
