#include <QTest>

#include "FinishedGame.h"
#include "evaluation/GameFigures.h"
#include "support/TestRegistry.h"

using evaluation::GameFigures;
using evaluation::RecordedFigures;

Q_DECLARE_METATYPE(game::GameState)

namespace {

QList<qint32> listOf(const RecordedFigures& r) {
    return QList<qint32>(r.begin(), r.end());
}

}  // namespace

// What a game's record keeps of its figures, and the figures a record alone gives back.
class RecordedFiguresTest : public QObject {
    Q_OBJECT

private slots:
    // In the order of a record line's fields, each as the window writes it.
    void recordOrder() {
        const GameFigures f = evaluation::evaluateFigures(
            finishedGame(41000, {41030, 41035, 41050, 41070, 41100}, {12, 10, 75, 20, 30}, 10, 5));
        QCOMPARE(listOf(evaluation::recordedFigures(f)),
                 (QList<qint32>{50, f.captureRate.rate.part, f.reaction.reaction, -21,
                                f.reaction.totalPoint, 3, f.captureRate.perSlot.dynamic,
                                f.reaction.dynamic, 0, 2, 0, 1, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(f.captureRate.rate.part, 50);
        // A negative Total Point is kept as it is shown; the record line's own range comes later.
        const GameFigures low = evaluation::evaluateFigures(gameWithReactions(10, 15, 288, 30));
        QCOMPARE(evaluation::recordedFigures(low)[4], -4);
    }

    void figuresOfARecord_data() {
        QTest::addColumn<game::GameState>("game");
        QTest::newRow("worked example") << finishedGame(41000, {41030, 41035, 41050, 41070, 41100},
                                                        {12, 10, 75, 20, 30}, 10, 5);
        QTest::newRow("no click") << finishedGame(500'000, {}, {}, 288, 0);
        QTest::newRow("negative Total Point") << gameWithReactions(10, 15, 288, 30);
        QTest::newRow("every cell")
            << finishedGame(41000, {41030, 41060, 41061, 41090, 41091, 41092, 41120, 41121, 41122,
                                    41123, 41150, 41151, 41152, 41153, 41154});
    }
    // A record gives back every figure the main tab shows and the bars of the histogram.
    void figuresOfARecord() {
        QFETCH(game::GameState, game);
        const GameFigures played = evaluation::evaluateFigures(game);
        GameFigures kept;
        evaluation::takeRecordedFigures(kept, evaluation::recordedFigures(played));
        QCOMPARE(listOf(evaluation::recordedFigures(kept)),
                 listOf(evaluation::recordedFigures(played)));
        QCOMPARE(kept.accuracy.rest, played.accuracy.rest);
        QCOMPARE(kept.captureRate.rate.rest, played.captureRate.rate.rest);
        QCOMPARE(kept.actionRate.ActionHistogramLength, played.actionRate.ActionHistogramLength);
        QCOMPARE(toList(kept.actionRate.bars.values), toList(played.actionRate.bars.values));
        QCOMPARE(kept.actionRate.bars.colour, played.actionRate.bars.colour);
        QVERIFY(kept.reaction.series4.values.empty());
    }
};

ZINKAT_TEST(RecordedFiguresTest)
#include "RecordedFiguresTest.moc"
