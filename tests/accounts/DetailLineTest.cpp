/*
 * Checks the text form of one game's details in both directions, without going through an account
 * or a file. A GameDetail turned into a line and parsed again must equal the first one, with
 * awkward texts, with no events and with an aim path. A second test feeds in lines edited by hand
 * and asks only whether they read.
 */
#include <QDir>
#include <QTest>

#include "AccountFixture.h"
#include "PlayedDetails.h"
#include "accounts/DetailLine.h"
#include "platform/Errors.h"
#include "support/TestRegistry.h"

using namespace accounts;

class DetailLineTest : public QObject {
    Q_OBJECT

private slots:
    void lineRoundTrips() {
        GameDetail g = detailOf(played(0));
        // A full game is used so that the comparison below covers many rows; the two checks that
        // follow rule out a game with empty lists.
        QCOMPARE(int(g.events.appearances.size()), 288);
        QVERIFY(!g.events.captures.empty() && !g.events.misses.empty());
        const QByteArray line = detailLine(g);
        QVERIFY(!line.contains('\n'));
        QCOMPARE(parseDetailLine(line), std::optional(g));
        // Texts of any locale, with what JSON has to escape.
        g.dateText = QStringLiteral("16 \"März\", 2026\\");
        g.timeText = QStringLiteral("下午 7:08:41\t\u0001");
        QCOMPARE(parseDetailLine(detailLine(g)), std::optional(g));
        // A game without any event.
        g.events = {QDateTime(QDate(2026, 1, 1), QTime(0, 0)), {}, {}, {}, {}};
        QCOMPARE(parseDetailLine(detailLine(g)), std::optional(g));
        // With its aim path, which lines of older games do not have.
        using Kind = game::AimSample::Kind;
        // Covers a negative position, a last value of -1 and both ends of the 32-bit range. The
        // lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int.
        g.events.path = {{Kind::Move, QPoint(-3, 7), -1},
                         {Kind::Press, QPoint(5, 6), 0},
                         {Kind::Release, QPoint(2147483647, -2147483647 - 1), 2147483647}};
        const QByteArray withPath = detailLine(g);
        // A kind is stored as a number, Move as 0 and Press as 1, followed by x, y and the last
        // value. Lines already on disk depend on these numbers staying the same.
        QVERIFY(withPath.contains(",\"path\":[[0,-3,7,-1],[1,5,6,0],"));
        QCOMPARE(parseDetailLine(withPath), std::optional(g));
        // One sample with kind 3 makes the whole line unreadable; the sample is not dropped on its
        // own.
        QVERIFY(!parseDetailLine(QByteArray(withPath).replace("[[0,-3", "[[3,-3")));
    }

    void lineReading_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("reads");
        const QByteArray head =
            R"({"game":2,"date":"d","time":"t","start":"2026-03-16T19:00:00.000",)"
            R"("end":"2026-03-16T19:03:05.120","fields":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18],)";
        // There is no path here and the line still reads, so path may be missing, while leaving
        // out the appearances makes the line fail.
        const QByteArray events =
            R"("appearances":[[1,1,57,273,112]],"captures":[[1,1,60,270,900,788]],"misses":[[1,20,30,5000]]})";
        QTest::newRow("as written") << head + events << true;
        QTest::newRow("white space") << " " +
                                            QByteArray(head + events)
                                                .replace(",", " ,\t ")
                                                .replace("[", "[ ")
                                                .replace("\":", "\" :") +
                                            "\r"
                                     << true;
        QTest::newRow("keys in another order")
            << QByteArray(R"({"misses":[],"captures":[],"appearances":[],)") +
                   head.mid(1).chopped(1) + "}"
            << true;
        QTest::newRow("a key of a later version")
            << head + R"("mouse":{"dpi":[800,"x"],"ok":true},)" + events << true;
        QTest::newRow("cut short") << QByteArray(head + events).chopped(9) << false;
        QTest::newRow("trailing text") << head + events + "x" << false;
        QTest::newRow("not JSON") << QByteArray("071064058037112004006002003009") << false;
        QTest::newRow("a key missing")
            << head + events.mid(events.indexOf("\"captures\"")) << false;
        QTest::newRow("a key twice") << head + R"("game":3,)" + events << false;
        QTest::newRow("field of 1000")
            << QByteArray(head).replace("[1,2,", "[1000,2,") + events << false;
        // The fields have no names in the line, so their number must be exact: with 17 it would
        // not be clear which one is gone.
        QTest::newRow("17 fields") << QByteArray(head).replace("17,18]", "17]") + events << false;
        QTest::newRow("target 9") << head + QByteArray(events).replace("[[1,1,57", "[[9,1,57")
                                  << false;
        QTest::newRow("wave 0") << head + QByteArray(events).replace("[[1,20", "[[0,20") << false;
        // A wave is bounded on both sides, as 0 and 9 are both refused.
        QTest::newRow("wave 9") << head + QByteArray(events).replace("[[1,20", "[[9,20") << false;
        // Without 788 the capture has five numbers in place of six.
        QTest::newRow("short row") << head + QByteArray(events).replace(",788]", "]") << false;
        QTest::newRow("number as text")
            << head + QByteArray(events).replace("5000]", "\"5000\"]") << false;
        QTest::newRow("no such day")
            << QByteArray(head).replace("2026-03-16T19:00", "2026-02-30T19:00") + events << false;
        QTest::newRow("row 0") << QByteArray(head).replace("\"game\":2", "\"game\":0") + events
                               << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    // A refused line gives an empty optional, so has_value is the whole answer here. The values of
    // good lines are compared in lineRoundTrips.
    void lineReading() {
        QFETCH(QByteArray, line);
        QFETCH(bool, reads);
        QCOMPARE(parseDetailLine(line).has_value(), reads);
    }
};

ZINKAT_TEST(DetailLineTest)
#include "DetailLineTest.moc"
