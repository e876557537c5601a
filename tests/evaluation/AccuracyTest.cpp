/*
 * Checks two percentages computed from a finished game, captures among clicks and captures among
 * appearances, each as a part and the rest up to 100. Both tests are table-driven and build their
 * game with gameWithReactions.
 */
#include <QTest>

#include "FinishedGame.h"
#include "evaluation/Accuracy.h"
#include "evaluation/CaptureRate.h"
#include "support/TestRegistry.h"

using evaluation::Share;

class AccuracyTest : public QObject {
    Q_OBJECT

private slots:
    void accuracy_data() {
        QTest::addColumn<qint32>("captured");
        QTest::addColumn<qint32>("missed");
        QTest::addColumn<qint32>("part");
        QTest::addColumn<qint32>("rest");
        QTest::newRow("200 and 50") << 200 << 50 << 80 << 20;
        // 2 of 3 clicks is 66.67 %, cut to 66; the rest is 100 - 66 = 34, so the two still add up
        // to 100.
        QTest::newRow("2 and 1 truncates") << 2 << 1 << 66 << 34;
        QTest::newRow("no miss") << 9 << 0 << 100 << 0;
        QTest::newRow("misses only") << 0 << 7 << 0 << 100;
        // With no clicks there is nothing to divide by; the result is fixed at 0 and 100.
        QTest::newRow("no click at all") << 0 << 0 << 0 << 100;
    }
    void accuracy() {
        QFETCH(qint32, captured);
        QFETCH(qint32, missed);
        QFETCH(qint32, part);
        QFETCH(qint32, rest);
        const Share s = evaluation::EvaluateAccuracy(gameWithReactions(captured, 10, 288, missed));
        QCOMPARE(s.part, part);
        QCOMPARE(s.rest, rest);
    }

    void captureRate_data() {
        QTest::addColumn<qint32>("captured");
        QTest::addColumn<qint32>("spawns");
        QTest::addColumn<qint32>("part");
        QTest::addColumn<qint32>("rest");
        // 150 * 100 / 288 is 52.08, cut to 52, which leaves 48.
        QTest::newRow("150 of 288") << 150 << 288 << 52 << 48;
        QTest::newRow("every appearance") << 288 << 288 << 100 << 0;
        QTest::newRow("none captured") << 0 << 288 << 0 << 100;
        QTest::newRow("no appearance") << 0 << 0 << 0 << 100;
    }
    void captureRate() {
        QFETCH(qint32, captured);
        QFETCH(qint32, spawns);
        QFETCH(qint32, part);
        QFETCH(qint32, rest);
        // The misses stay 0 here, as only captures and appearances vary.
        const Share s =
            evaluation::EvaluateCaptureRate(gameWithReactions(captured, 10, spawns, 0)).rate;
        QCOMPARE(s.part, part);
        QCOMPARE(s.rest, rest);
    }
};

ZINKAT_TEST(AccuracyTest)
#include "AccuracyTest.moc"
