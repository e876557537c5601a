#include <time.h>

#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <limits>
#include <optional>

#include "platform/Clock.h"
#include "platform/DeadlineTimer.h"
#include "platform/ErrorBox.h"
#include "platform/Errors.h"
#include "platform/QtTimer.h"
#include "platform/VirtualScheduler.h"
#include "support/TestRegistry.h"

using namespace platform;

namespace {

constexpr qint64 kMs = DeadlineTimer::kNsPerMs;

// A deadline timer on a loop of its own clock: each wake comes lateNs after the wait the timer
// asked for (before it when negative, though never before the loop is free).
class ScriptedLoopTimer final : public DeadlineTimer {
public:
    explicit ScriptedLoopTimer(qint64 lateNs) : lateNs_(lateNs) {}

    qint64 now = 0;
    std::optional<qint64> wakeAt;

    // Lets the loop run to the pending wake; false when none is pending.
    bool runToWake() {
        if (!wakeAt) return false;
        now = std::max(now, *wakeAt);
        wakeAt.reset();
        wake();
        return true;
    }

protected:
    qint64 nowNs() const override { return now; }
    void wakeAfter(int msecs) override { wakeAt = std::max(now, now + msecs * kMs + lateNs_); }
    void cancelWake() override { wakeAt.reset(); }

private:
    qint64 lateNs_;
};

}  // namespace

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

    // The real timer waits on a timer of the system set to its deadline: no tick comes before
    // its deadline, and turning it off ends the wait. The loop watches it only while it waits.
    void realTimerWaitsForItsDeadline() {
        QtTimer t;
        QVERIFY(t.onSystemTimer());
        QVERIFY(!t.watchedByLoop());
        int ticks = 0;
        qint64 earliest = std::numeric_limits<qint64>::max();
        t.setHandler([&] {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            earliest = std::min(earliest,
                                qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec - t.deadlineNs());
            if (++ticks >= 10) t.setEnabled(false);
        });
        t.setInterval(7);
        t.setEnabled(true);
        QVERIFY(t.isWaiting());
        QVERIFY(t.watchedByLoop());
        QTRY_COMPARE_WITH_TIMEOUT(ticks, 10, 5000);
        QVERIFY(!t.isWaiting());
        QVERIFY(!t.watchedByLoop());
        QVERIFY2(earliest >= 0, qPrintable(QString::number(earliest)));
        // Off before its deadline: no tick comes, although the system timer had been set.
        t.setEnabled(true);
        QVERIFY(t.isWaiting());
        t.setEnabled(false);
        QVERIFY(!t.isWaiting());
        QVERIFY(!t.watchedByLoop());
        QTest::qWait(30);
        QCOMPARE(ticks, 10);
        // Off after its deadline passed, before the loop took the expiry: none comes, and once
        // set again the next comes at its own deadline, not at once.
        t.setEnabled(true);
        QTest::qSleep(15);
        t.setEnabled(false);
        QTest::qWait(30);
        QCOMPARE(ticks, 10);
        t.setEnabled(true);
        QVERIFY(t.watchedByLoop());
        QTRY_COMPARE_WITH_TIMEOUT(ticks, 11, 5000);
        QVERIFY2(earliest >= 0, qPrintable(QString::number(earliest)));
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

    // The real timer's deadlines, on a scripted loop: late and early wakes and rounded waits do
    // not move them, a long tick is not followed by a burst, and a tick that restarts or stops
    // the timer gets its own count.
    void realTimerDeadlines_data() {
        QTest::addColumn<int>("interval");
        QTest::addColumn<qint64>("lateNs");
        QTest::addColumn<int>("atTick");       // the tick whose handler does the following
        QTest::addColumn<int>("holdMs");       // keeps the loop busy this long
        QTest::addColumn<int>("newInterval");  // 0: keeps the interval; -1: turns the timer off
        QTest::addColumn<QList<qint64>>("deadlinesMs");
        const QList<qint64> every29{29, 58, 87, 116, 145, 174, 203, 232, 261, 290};
        QTest::newRow("a loop on time") << 29 << qint64(0) << 0 << 0 << 0 << every29;
        QTest::newRow("a loop always 1 ms late") << 29 << qint64(1 * kMs) << 0 << 0 << 0 << every29;
        QTest::newRow("a loop 0.4 ms late, waits rounded")
            << 29 << qint64(4 * kMs / 10) << 0 << 0 << 0 << every29;
        QTest::newRow("a loop 0.8 ms early")
            << 29 << qint64(-8 * kMs / 10) << 0 << 0 << 0 << every29;
        QTest::newRow("a tick of 40 ms is caught up") << 29 << qint64(0) << 3 << 40 << 0 << every29;
        QTest::newRow("a tick of 100 ms: one interval after it, no burst")
            << 29 << qint64(0) << 3 << 100 << 0
            << QList<qint64>{29, 58, 87, 216, 245, 274, 303, 332, 361, 390};
        QTest::newRow("a new interval in a tick counts from then")
            << 29 << qint64(0) << 3 << 0 << 50
            << QList<qint64>{29, 58, 87, 137, 187, 237, 287, 337, 387, 437};
        QTest::newRow("turned off in a tick")
            << 56 << qint64(0) << 2 << 0 << -1 << QList<qint64>{56, 112};
    }
    void realTimerDeadlines() {
        QFETCH(int, interval);
        QFETCH(qint64, lateNs);
        QFETCH(int, atTick);
        QFETCH(int, holdMs);
        QFETCH(int, newInterval);
        QFETCH(QList<qint64>, deadlinesMs);

        ScriptedLoopTimer t(lateNs);
        QList<qint64> deadlines, ticks;
        t.setHandler([&] {
            deadlines << t.deadlineNs();
            ticks << t.now;
            if (ticks.size() != atTick) return;
            t.now += holdMs * kMs;
            if (newInterval > 0) t.setInterval(quint32(newInterval));
            if (newInterval < 0) t.setEnabled(false);
        });
        t.setInterval(quint32(interval));
        t.setEnabled(true);
        qint64 freeAt = 0;  // when the last tick's handler let the loop go
        for (int wakes = 0; ticks.size() < 10 && wakes < 1000; ++wakes) {
            const qsizetype before = ticks.size();
            if (!t.runToWake()) break;
            if (ticks.size() == before) continue;  // woke early
            // A tick comes at most half a millisecond before its deadline, and no later than the
            // loop's lateness after it (or after the loop is free again).
            const qint64 due = deadlines.last(), at = ticks.last();
            QVERIFY2(at >= due - kMs / 2, qPrintable(QString::number(at)));
            QVERIFY2(at <= std::max(due, freeAt) + std::max(lateNs, qint64(0)) + kMs / 2,
                     qPrintable(QString::number(at)));
            freeAt = t.now;
        }
        QList<qint64> expected;
        for (const qint64 ms : deadlinesMs) expected << ms * kMs;
        QCOMPARE(deadlines, expected);
        QCOMPARE(bool(t.wakeAt), newInterval >= 0);
    }

    // runUntil tells whether its condition came true, and where time stands then.
    void runUntilTellsWhetherItWasDone() {
        VirtualScheduler s;
        auto t = s.createTimer();
        int ticks = 0;
        t->setHandler([&] { ++ticks; });
        t->setInterval(30);
        t->setEnabled(true);
        QVERIFY(s.runUntil([&] { return ticks == 3; }, 1000));
        QCOMPARE(s.now(), qint64(90));  // stops at the tick that made it true
        QVERIFY(s.runUntil([&] { return ticks == 3; }, 1000));  // true already: no tick
        QCOMPARE(s.now(), qint64(90));
        QVERIFY(!s.runUntil([&] { return ticks == 100; }, 100));
        QCOMPARE(ticks, 6);
        QCOMPARE(s.now(), qint64(190));  // the whole limit has passed
        t->setEnabled(false);
        QVERIFY(!s.runUntil([&] { return ticks > 6; }, 50));  // nothing due at all
        QCOMPARE(s.now(), qint64(240));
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
