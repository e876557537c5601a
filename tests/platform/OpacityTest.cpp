/*
 * Checks the two steps from a scroll bar position to an opacity: positions 0 to 150 become levels
 * 105 to 255, and these are shown as 156 / 255 up to 1.
 */
#include <QTest>

#include "platform/Opacity.h"
#include "support/TestRegistry.h"

class OpacityTest : public QObject {
    Q_OBJECT

private slots:
    void levelsAndTheOpacityShown_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("level");
        QTest::addColumn<qreal>("shown");
        QTest::newRow("lowest") << 0 << 105 << 156 / 255.0;
        QTest::newRow("one step up") << 1 << 106 << (156 + 99 / 150.0) / 255.0;
        // 120 * 99 / 150 = 79.2, so 235.2 / 255, about 0.922, is shown.
        QTest::newRow("design position") << 120 << 225 << (156 + 120 * 99 / 150.0) / 255.0;
        QTest::newRow("opaque end") << 150 << 255 << 1.0;
    }
    void levelsAndTheOpacityShown() {
        QFETCH(int, position);
        QFETCH(int, level);
        QFETCH(qreal, shown);
        QCOMPARE(int(platform::opacityLevel(position)), level);
        QCOMPARE(platform::shownOpacity(quint8(level)), shown);
    }

    // Every step of the scroll bar still changes what is shown, and none shows less than the
    // lowest level does.
    void everyStepShows() {
        for (int position = 1; position <= 150; ++position) {
            const qreal below = platform::shownOpacity(platform::opacityLevel(position - 1));
            // A step adds only 0.66 / 255, so rounding to whole 255ths would make some neighbours
            // equal.
            QVERIFY(platform::shownOpacity(platform::opacityLevel(position)) > below);
        }
        // Levels below 105 are held at the lowest opacity.
        QCOMPARE(platform::shownOpacity(0), platform::shownOpacity(105));
    }
};

ZINKAT_TEST(OpacityTest)
#include "OpacityTest.moc"
