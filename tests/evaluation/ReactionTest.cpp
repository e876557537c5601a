/*
 * Checks the reaction figures of a finished game: the reference reaction that follows from three
 * settings, the figures measured against it, and the series drawn from the single reactions. The
 * states are built by hand, and apart from the reference test they keep the default settings of
 * GameState. The expected figures therefore rest on the default reference of 246, and a change of
 * those defaults alters them too.
 */
#include <QTest>

#include "FinishedGame.h"
#include "evaluation/Reaction.h"
#include "support/TestRegistry.h"

class ReactionTest : public QObject {
    Q_OBJECT

private slots:
    void reference_data() {
        QTest::addColumn<qint32>("startInterval");
        QTest::addColumn<qint32>("retireInterval");
        QTest::addColumn<qint32>("maxTargetSize");
        QTest::addColumn<qint32>("reference");
        QTest::newRow("standard settings") << 56 << 32 << 56 << 246;
        QTest::newRow("odd target size") << 56 << 32 << 55 << 237;  // m = 55
        // When the start interval does not exceed the retire interval there is no reference, and 0
        // stands for that; the next row reaches the same 0 by another way.
        QTest::newRow("never above retirement") << 32 << 32 << 56 << 0;
        QTest::newRow("too slow to ever retire") << 9 << 5 << 56 << 0;
    }
    void reference() {
        QFETCH(qint32, startInterval);
        QFETCH(qint32, retireInterval);
        QFETCH(qint32, maxTargetSize);
        game::GameState state;
        state.StartInterval = startInterval;
        state.RetireInterval = retireInterval;
        state.MaxTargetSize = maxTargetSize;
        // QTEST compares with the column of the given name in the current row.
        QTEST(evaluation::ComputeReactionReference(state), "reference");
    }

    // Captures with the same reaction each, so S = n * each.
    void figures_data() {
        QTest::addColumn<qint32>("captures");
        QTest::addColumn<qint32>("each");
        QTest::addColumn<qint32>("spawns");
        QTest::addColumn<qint32>("misses");
        QTest::addColumn<qint32>("reaction");
        QTest::addColumn<qint32>("absolute");
        QTest::addColumn<qint32>("totalPoint");
        // The average of 15 is 6.1 % of the reference 246, and 100 less that rounds to 94.
        QTest::newRow("200 captures, S 3000") << 200 << 15 << 288 << 20 << 94 << 45 << 178;
        // Same average, so the reaction stays at 94; the absolute figure falls from 45 to -112
        // because it also weighs the targets that were not captured.
        QTest::newRow("100 captures, S 1500") << 100 << 15 << 288 << 40 << 94 << -112 << 75;
        QTest::newRow("21 misses count as 10") << 200 << 15 << 288 << 21 << 94 << 45 << 178;
        QTest::newRow("negative Total Point") << 10 << 15 << 288 << 30 << 94 << -2964 << -4;
        // A reaction of 0 gives the full 100. The absolute figure still stays below it, as 28 of
        // the 288 targets were not captured.
        QTest::newRow("instant captures") << 260 << 0 << 288 << 0 << 100 << 88 << 260;
        // Without captures there is no average to divide out. The figures are 0, and the five
        // misses do not pull Total Point below zero.
        QTest::newRow("no capture") << 0 << 0 << 288 << 5 << 0 << 0 << 0;
        QTest::newRow("no click at all") << 0 << 0 << 288 << 0 << 0 << 0 << 0;
    }
    void figures() {
        QFETCH(qint32, captures);
        QFETCH(qint32, each);
        QFETCH(qint32, spawns);
        QFETCH(qint32, misses);
        const evaluation::ReactionFigures f =
            evaluation::EvaluateReaction(gameWithReactions(captures, each, spawns, misses));
        // The helper sets no intervals or target size, so this value comes from the defaults.
        QCOMPARE(f.ReactionReference, 246);
        QTEST(f.reaction, "reaction");
        QTEST(f.absolute, "absolute");
        QTEST(f.totalPoint, "totalPoint");
    }

    void unreachableReferenceGivesZeros() {
        game::GameState state = gameWithReactions(50, 10, 288, 3);
        // Equal intervals make the reference 0. The state still has 50 captures, so the zeros
        // below come from the reference and not from an empty game.
        state.StartInterval = state.RetireInterval;
        const evaluation::ReactionFigures f = evaluation::EvaluateReaction(state);
        QCOMPARE(f.ReactionReference, 0);
        QCOMPARE(f.reaction, 0);
        QCOMPARE(f.absolute, 0);
        QCOMPARE(f.totalPoint, 0);
    }

    void series_data() {
        QTest::addColumn<QList<qint32>>("reactions");
        QTest::addColumn<QList<qint32>>("series4");
        QTest::addColumn<QList<qint32>>("series5");
        QTest::addColumn<qint32>("dynamicSum");
        QTest::addColumn<qint32>("dynamic");
        // series4 starts at 50 and then holds 50 less each reaction, drawn no lower than 0: 75
        // gives -25, shown as 0. series5 takes the change before that cut, here -25 - 40 = -65,
        // and draws 0 for a change beyond 50 either way.
        QTest::newRow("12, 10, 75") << QList<qint32>{12, 10, 75} << QList<qint32>{50, 38, 40, 0}
                                    << QList<qint32>{-12, 2, 0} << 0 << 0;
        // The uncut changes are -160, 140, -130 and 140. All are drawn as 0, yet the two rises
        // make up the dynamic sum of 280.
        QTest::newRow("160, 20, 150, 10")
            << QList<qint32>{160, 20, 150, 10} << QList<qint32>{50, 0, 30, 0, 40}
            << QList<qint32>{0, 0, 0, 0} << 280 << 2;
        // Changes of exactly -50 and 50 are still drawn, so the limit belongs to the range.
        QTest::newRow("edges of the drawn change")
            << QList<qint32>{50, 0, 49} << QList<qint32>{50, 0, 50, 1}
            << QList<qint32>{-50, 50, -49} << 0 << 0;
        QTest::newRow("below zero stands above 50")
            << QList<qint32>{-5} << QList<qint32>{50, 55} << QList<qint32>{5} << 0 << 0;
        QTest::newRow("no capture")
            << QList<qint32>{} << QList<qint32>{50} << QList<qint32>{} << 0 << 0;
    }
    void series() {
        QFETCH(QList<qint32>, reactions);
        QFETCH(QList<qint32>, series4);
        QFETCH(QList<qint32>, series5);
        const evaluation::ReactionFigures f =
            evaluation::EvaluateReaction(finishedGame(500'000, {}, reactions));
        QCOMPARE(toList(f.series4.values), series4);
        QCOMPARE(toList(f.series5.values), series5);
        // One zero for each capture, so one value fewer than series4 with its leading 50.
        QCOMPARE(toList(f.series7.values), QList<qint32>(reactions.size(), 0));
        QTEST(f.dynamicSum, "dynamicSum");
        QTEST(f.dynamic, "dynamic");
        QCOMPARE(f.series4.colour, evaluation::kFigureRed);
        QCOMPARE(f.series5.colour, evaluation::kFigureRed);
        QCOMPARE(f.series7.colour, evaluation::kZeroLineBlack);
    }
};

ZINKAT_TEST(ReactionTest)
#include "ReactionTest.moc"
