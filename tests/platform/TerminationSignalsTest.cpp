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
    }
};

ZINKAT_TEST(TerminationSignalsTest)
#include "TerminationSignalsTest.moc"
