/*
 * Checks that a time format comes out without its zone, each row giving a format and what should
 * remain of it.
 */
#include <QTest>

#include "platform/Clock.h"
#include "support/TestRegistry.h"

class ClockTest : public QObject {
    Q_OBJECT

private slots:
    // The long time format loses its time zone and the spaces around it, wherever it stands.
    void theTimeZoneLeavesTheFormat_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown");
        QTest::newRow("zone last") << "HH:mm:ss t"
                                   << "HH:mm:ss";
        // A run of t's counts as one zone, however long.
        QTest::newRow("zone first") << "tttt HH:mm:ss"
                                    << "HH:mm:ss";
        // The space, tab and space before the zone go, while the no-break space before AP stays.
        QTest::newRow("between, spaces of both sides go")
            << QString::fromUtf8("h:mm:ss \t t\u00a0AP") << QString::fromUtf8("h:mm:ss\u00a0AP");
        // Each zone takes its spaces along, so the parts close up.
        QTest::newRow("two zones") << "HH t mm tt ss"
                                   << "HHmmss";
        QTest::newRow("no zone") << "HH.mm.ss"
                                 << "HH.mm.ss";
        // When nothing remains, HH:mm:ss stands in, so the time is never blank.
        QTest::newRow("nothing left") << " tt "
                                      << "HH:mm:ss";
        QTest::newRow("empty") << ""
                               << "HH:mm:ss";
    }
    void theTimeZoneLeavesTheFormat() {
        QFETCH(QString, format);
        QFETCH(QString, shown);
        QCOMPARE(platform::timeFormatWithoutZone(format), shown);
    }
};

ZINKAT_TEST(ClockTest)
#include "ClockTest.moc"
