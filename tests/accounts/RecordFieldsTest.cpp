#include <QTest>

#include "../evaluation/FinishedGame.h"
#include "accounts/RecordLine.h"
#include "evaluation/GameFigures.h"
#include "support/TestRegistry.h"

// A game's record line from its figures: the figures as shown, a Total Point out of its range
// as 0.
class RecordFieldsTest : public QObject {
    Q_OBJECT

private slots:
    void totalPoint_data() {
        QTest::addColumn<qint32>("captures");
        QTest::addColumn<qint32>("misses");
        QTest::addColumn<qint32>("shown");
        QTest::addColumn<QString>("stored");
        QTest::newRow("negative") << 10 << 30 << -4 << "000";
        QTest::newRow("260") << 260 << 0 << 260 << "000";
        QTest::newRow("250") << 250 << 0 << 250 << "250";
        QTest::newRow("9") << 9 << 0 << 9 << "009";
    }
    void totalPoint() {
        QFETCH(qint32, captures);
        QFETCH(qint32, misses);
        QFETCH(qint32, shown);
        QFETCH(QString, stored);
        const evaluation::GameFigures f = evaluation::evaluateFigures(
            gameWithReactions(captures, shown == -4 ? 15 : 0, 288, misses));
        QCOMPARE(f.reaction.totalPoint, shown);
        const auto fields = accounts::recordFields(f);
        QCOMPARE(accounts::recordLine(fields, "d", "t").mid(12, 3), stored);
        // Every other field is the figure as the window shows it.
        auto rest = evaluation::recordedFigures(f);
        rest[4] = fields[4];
        QCOMPARE(fields, rest);
    }
};

ZINKAT_TEST(RecordFieldsTest)
#include "RecordFieldsTest.moc"
