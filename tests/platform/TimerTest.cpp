#include <QElapsedTimer>
#include <QTest>

#include "platform/Clock.h"
#include "platform/ErrorBox.h"
#include "platform/Errors.h"
#include "platform/VirtualScheduler.h"
#include "support/TestRegistry.h"

using namespace platform;

class TimerTest : public QObject {
    Q_OBJECT

private slots:
    void timerSemantics() {
        VirtualScheduler s;
        auto t = s.createTimer();
        QList<qint64> ticks;
        t->setHandler([&] { ticks.append(s.now()); });
        t->setInterval(100);
        s.advance(500);
        QVERIFY(ticks.isEmpty());  // off
        t->setEnabled(true);
        s.advance(250);
        QCOMPARE(ticks, (QList<qint64>{600, 700}));
        t->setEnabled(true);  // the same value again changes nothing
        t->setInterval(100);
        s.advance(60);
        QCOMPARE(ticks.size(), 3);
        QCOMPARE(ticks.last(), qint64(800));
        t->setInterval(50);  // a new interval while on counts afresh from now
        s.advance(60);
        QCOMPARE(ticks.last(), qint64(860));
        t->setEnabled(false);
        t->setEnabled(true);  // turning on counts afresh too
        s.advance(49);
        QCOMPARE(ticks.size(), 4);
        s.advance(1);
        QCOMPARE(ticks.last(), qint64(920));
        t->setInterval(0);  // never fires
        s.advance(1000);
        QCOMPARE(ticks.size(), 5);
    }

    void dueTimersInDeadlineOrderTiesInStartOrder() {
        VirtualScheduler s;
        auto a = s.createTimer(), b = s.createTimer(), c = s.createTimer();
        QStringList order;
        a->setHandler([&] { order << QStringLiteral("a%1").arg(s.now()); });
        b->setHandler([&] { order << QStringLiteral("b%1").arg(s.now()); });
        c->setHandler([&] {
            order << QStringLiteral("c%1").arg(s.now());
            a->setEnabled(false);  // a handler may change another timer
        });
        b->setInterval(50);
        b->setEnabled(true);
        a->setInterval(50);
        a->setEnabled(true);
        c->setInterval(120);
        c->setEnabled(true);
        s.advance(160);
        QCOMPARE(order, (QStringList{"b50", "a50", "b100", "a100", "c120", "b150"}));
    }

    void errorsEndInTheBox() {
        ErrorRecorder box;
        VirtualScheduler s;
        auto t = s.createTimer();
        t->setHandler([] { throw FileOpenError(QStringLiteral("log/x.log")); });
        t->setInterval(10);
        t->setEnabled(true);
        s.advance(10);
        runHandler([] { throw std::runtime_error("not ours"); });
        QCOMPARE(box.messages(), (QStringList{"Cannot open file log/x.log", ""}));
    }

    void realTimerKeepsItsPace() {
        // Deadline scheduling: ten ticks of 29 ms take 290 ms, not 10 rounded-up waits more.
        QtTimerFactory factory;
        auto t = factory.createTimer();
        QElapsedTimer clock;
        int ticks = 0;
        qint64 tenth = 0;
        t->setHandler([&] {
            if (++ticks == 10) {
                tenth = clock.elapsed();
                t->setEnabled(false);
            }
        });
        t->setInterval(29);
        clock.start();
        t->setEnabled(true);
        QTRY_COMPARE_WITH_TIMEOUT(ticks, 10, 5000);
        QVERIFY2(tenth >= 289, qPrintable(QString::number(tenth)));
    }

    void timeUnits_data() {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<int>("units");
        QTest::newRow("midnight") << QTime(0, 0) << 0;
        QTest::newRow("noon") << QTime(12, 0) << 500'000;
        QTest::newRow("one unit is 86.4 ms") << QTime(0, 0, 0, 87) << 1;
        QTest::newRow("just under") << QTime(0, 0, 0, 86) << 0;
        QTest::newRow("last ms") << QTime(23, 59, 59, 999) << 999'999;
    }
    void timeUnits() {
        QFETCH(QTime, time);
        QTEST(Clock::timeUnitsOf(time.msecsSinceStartOfDay()), "units");
    }

    void gameTimeIsAnchoredAtTheStart() {
        ManualClock clock(QDateTime(QDate(2026, 6, 1), QTime(23, 59, 59)));
        clock.startGameTime();
        const qint32 start = clock.gameTimeUnits();
        clock.advance(2000);  // past midnight
        QVERIFY(clock.gameTimeUnits() > 999'999);
        // A jump of the wall clock does not move the game's time.
        clock.setNow(QDateTime(QDate(2026, 6, 2), QTime(8, 0)));
        QCOMPARE(clock.gameTimeUnits(), Clock::timeUnitsOf(qint64(86'400'000) + 1000));
        QVERIFY(clock.gameTimeUnits() > start);
    }

    void integerConversion_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        QTest::newRow("digits") << "045" << true << 45;
        QTest::newRow("negative") << "-12" << true << -12;
        QTest::newRow("letters") << "0a5" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("blank inside") << "0 5" << false << 0;
    }
    void integerConversion() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        try {
            const int v = strToInt(text);
            QVERIFY(valid);
            QTEST(v, "value");
        } catch (const ConvertError& e) {
            QVERIFY(!valid);
            QCOMPARE(e.message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
        }
    }
};

ZINKAT_TEST(TimerTest)
#include "TimerTest.moc"
