#include <QTest>
#include <csignal>

#include "platform/TerminationSignals.h"
#include "support/TestRegistry.h"

class TerminationSignalsTest : public QObject {
    Q_OBJECT

private slots:
    void aStopRequestReachesTheEventLoop() {
        int requests = 0;
        platform::onTerminationRequest([&] { ++requests; });
        std::raise(SIGTERM);  // handled: the process goes on
        QTRY_COMPARE(requests, 1);
        std::raise(SIGHUP);
        QTRY_COMPARE(requests, 2);

        // A new handler takes the place of the old one.
        int later = 0;
        platform::onTerminationRequest([&] { ++later; });
        std::raise(SIGINT);
        QTRY_COMPARE(later, 1);
        QCOMPARE(requests, 2);

        // Without a handler the signals end the process again.
        platform::onTerminationRequest({});
        struct sigaction action {};
        QCOMPARE(::sigaction(SIGTERM, nullptr, &action), 0);
        QVERIFY(action.sa_handler == SIG_DFL);
    }
};

ZINKAT_TEST(TerminationSignalsTest)
#include "TerminationSignalsTest.moc"
