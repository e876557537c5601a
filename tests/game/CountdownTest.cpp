/*
 * Runs a countdown on virtual time and logs, through its two callbacks, the moment a number is
 * shown and the moment the start is called. One test lets the count run out; the other stops it,
 * then begins it again while it is running.
 */
#include <QTest>

#include "game/Countdown.h"
#include "platform/VirtualScheduler.h"
#include "support/TestRegistry.h"

// The seconds before a game, on virtual time.
class CountdownTest : public QObject {
    Q_OBJECT

private slots:
    void countsThreeSecondsThenStarts() {
        platform::VirtualScheduler scheduler;
        const auto timer = scheduler.createTimer();
        QList<std::pair<qint64, int>> shown;
        QList<qint64> started;
        game::Countdown countdown(
            *timer,
            [&](int left) {
                shown.append({scheduler.now(), left});
            },
            [&] { started.append(scheduler.now()); });
        countdown.start();
        QVERIFY(countdown.running());
        // One millisecond short of the end: 3, 2 and 1 have been shown, 0 has not.
        scheduler.advance(2'999);
        QVERIFY(started.isEmpty());
        QCOMPARE(countdown.secondsLeft(), 1);
        // Runs far past the end, so a second start or a further number would show up in the lists.
        scheduler.advance(10'000);
        const QList<std::pair<qint64, int>> expected{{0, 3}, {1'000, 2}, {2'000, 1}, {3'000, 0}};
        QCOMPARE(shown, expected);
        QCOMPARE(started, QList<qint64>{3'000});
        QVERIFY(!countdown.running());
        QVERIFY(!timer->enabled());
    }

    void aStoppedCountStartsNothingAndBegunAgainCountsInFull() {
        platform::VirtualScheduler scheduler;
        const auto timer = scheduler.createTimer();
        QList<qint64> started;
        game::Countdown countdown(
            *timer, [](int) {}, [&] { started.append(scheduler.now()); });
        countdown.start();
        scheduler.advance(1'500);
        countdown.stop();
        QVERIFY(!countdown.running());
        scheduler.advance(5'000);
        QVERIFY(started.isEmpty());
        countdown.start();  // at 6,500
        scheduler.advance(2'900);
        countdown.start();  // at 9,400: afresh
        scheduler.advance(10'000);
        // The count begun at 6,500 would have ended at 9,500; beginning again at 9,400 drops it,
        // leaving 9,400 + 3,000.
        QCOMPARE(started, QList<qint64>{12'400});
    }
};

ZINKAT_TEST(CountdownTest)
#include "CountdownTest.moc"
