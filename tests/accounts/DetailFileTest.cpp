/*
 * Tests the text line that holds one game's details and the file beside an account's history that
 * keeps those lines. Games are played once and then either wrapped in a GameDetail or finished
 * through AccountFixture, after which bytes, log lines and loaded details are compared. Several
 * cases select the account, finish a game, change or block the file on disk and then load or save
 * again. Row 0 of a history is its creation line, so the fixture's five games take rows 1 to 5 and
 * the first new game is 6.
 */
#include <QDir>
#include <QTest>

#include "AccountFixture.h"
#include "accounts/DetailFile.h"
#include "accounts/DetailLine.h"
#include "platform/Errors.h"
#include "support/TestRegistry.h"

using namespace accounts;

namespace {

// Two played games, made once: their events differ.
const game::GameEvents& played(int which) {
    // Both games are made at the first call, whichever is asked for, and live until the program
    // ends, so the returned reference stays valid. The second starts 250 ms past a full second,
    // which a format without milliseconds would lose.
    static const std::array<game::GameEvents, 2> games{
        playGame(QDateTime(QDate(2026, 3, 16), QTime(19, 0))).events,
        playGame(QDateTime(QDate(2026, 3, 16), QTime(19, 9, 30, 250))).events};
    return games[which];
}

GameDetail detailOf(const game::GameEvents& events) {
    GameDetail g;
    g.game = 7;
    g.dateText = QStringLiteral("16.03.2026");
    g.timeText = QStringLiteral("19:08:41");
    // The 17 milliseconds need a leading zero in text, as 41.017; written as 41.17 they would read
    // back as 170.
    g.end = QDateTime(QDate(2026, 3, 16), QTime(19, 8, 41, 17));
    // Eighteen different numbers from 999 down to 370, so two swapped fields would show. 999 is
    // also the largest value a line takes, as lineReading refuses 1000.
    for (int k = 0; k < kFieldCount; ++k) g.fields[k] = 999 - 37 * k;
    g.events = events;
    return g;
}

QByteArray fileBytes(const QString& path) {
    return WorkingDir::bytes(path);
}

QList<QByteArray> fileLines(const QString& path) {
    QList<QByteArray> lines = fileBytes(path).split('\n');
    // A file that ends in a line break splits into one empty piece too many: "a\nb\n" gives three
    // pieces for two lines.
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    return lines;
}

}  // namespace

// Q_OBJECT in a .cpp file needs the .moc include at the end; without it the meta-object code of
// the class is not built in.
class DetailFileTest : public QObject {
    Q_OBJECT

private slots:
    void lineRoundTrips() {
        GameDetail g = detailOf(played(0));
        QCOMPARE(int(g.events.appearances.size()), 288);
        // Makes sure the round trip has rows to carry. With empty lists it would pass without
        // testing captures or misses.
        QVERIFY(!g.events.captures.empty() && !g.events.misses.empty());
        const QByteArray line = detailLine(g);
        // The file holds one game to a line, so a line break inside would cut the game in two.
        QVERIFY(!line.contains('\n'));
        QCOMPARE(parseDetailLine(line), std::optional(g));
        // Texts of any locale, with what JSON has to escape.
        g.dateText = QStringLiteral("16 \"März\", 2026\\");
        g.timeText = QStringLiteral("下午 7:08:41\t\u0001");
        QCOMPARE(parseDetailLine(detailLine(g)), std::optional(g));
        // A game without any event.
        g.events = {QDateTime(QDate(2026, 1, 1), QTime(0, 0)), {}, {}, {}};
        QCOMPARE(parseDetailLine(detailLine(g)), std::optional(g));
    }

    // Qt Test runs lineReading once for each row added here. The rows built from head and events
    // differ from the good line in one respect, so a wrong result points at that change.
    void lineReading_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("reads");
        const QByteArray head =
            R"({"game":2,"date":"d","time":"t","start":"2026-03-16T19:00:00.000",)"
            R"("end":"2026-03-16T19:03:05.120","fields":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18],)";
        // Rows are bare numbers told apart by position: a capture holds target, wave, x, y, time
        // and reaction, and a miss begins with its wave.
        const QByteArray events =
            R"("appearances":[[1,1,57,273,112]],"captures":[[1,1,60,270,900,788]],"misses":[[1,20,30,5000]]})";
        QTest::newRow("as written") << head + events << true;
        // The pattern for colons includes the closing quote of a key, so the colons inside the
        // times stay as they are and the spaces fall between tokens only.
        QTest::newRow("white space") << " " +
                                            QByteArray(head + events)
                                                .replace(",", " ,\t ")
                                                .replace("[", "[ ")
                                                .replace("\":", "\" :") +
                                            "\r"
                                     << true;
        // mid(1) drops the opening brace of head and chopped(1) its trailing comma, so the lists
        // come first and the braces still match.
        QTest::newRow("keys in another order")
            << QByteArray(R"({"misses":[],"captures":[],"appearances":[],)") +
                   head.mid(1).chopped(1) + "}"
            << true;
        // An unknown key is passed over whole, with the list and object nested in it, and the
        // known keys after it are still read.
        QTest::newRow("a key of a later version")
            << head + R"("mouse":{"dpi":[800,"x"],"ok":true},)" + events << true;
        QTest::newRow("cut short") << QByteArray(head + events).chopped(9) << false;
        QTest::newRow("trailing text") << head + events + "x" << false;
        QTest::newRow("not JSON") << QByteArray("071064058037112004006002003009") << false;
        // Taking events from "captures" on leaves out the appearances. An empty list would read, a
        // missing one does not.
        QTest::newRow("a key missing")
            << head + events.mid(events.indexOf("\"captures\"")) << false;
        // The line gives game as 2 and then as 3. It is refused rather than one of the two being
        // chosen.
        QTest::newRow("a key twice") << head + R"("game":3,)" + events << false;
        QTest::newRow("field of 1000")
            << QByteArray(head).replace("[1,2,", "[1000,2,") + events << false;
        QTest::newRow("17 fields") << QByteArray(head).replace("17,18]", "17]") + events << false;
        QTest::newRow("target 9") << head + QByteArray(events).replace("[[1,1,57", "[[9,1,57")
                                  << false;
        // "[[1,20" matches the row of the miss alone, since the other two rows go on with 1,57 and
        // 1,60.
        QTest::newRow("wave 0") << head + QByteArray(events).replace("[[1,20", "[[0,20") << false;
        QTest::newRow("short row") << head + QByteArray(events).replace(",788]", "]") << false;
        QTest::newRow("number as text")
            << head + QByteArray(events).replace("5000]", "\"5000\"]") << false;
        // The pattern stops at 19:00, so it changes start and leaves end, which has 19:03. 30
        // February has the right shape but is no date.
        QTest::newRow("no such day")
            << QByteArray(head).replace("2026-03-16T19:00", "2026-02-30T19:00") + events << false;
        // Row 0 is the creation line, so it cannot be a game's.
        QTest::newRow("row 0") << QByteArray(head).replace("\"game\":2", "\"game\":0") + events
                               << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void lineReading() {
        QFETCH(QByteArray, line);
        QFETCH(bool, reads);
        QCOMPARE(parseDetailLine(line).has_value(), reads);
    }

    // Games played on an account are kept beside its history and come back with it.
    void gamesComeBackWithTheirAccount() {
        AccountFixture f;
        f.select("Ivan");
        f.finishGame(played(0), 40);
        f.finishGame(played(1), 60);
        const QList<QByteArray> lines = fileLines(detailFileName("Ivan"));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(parseDetailLine(lines[0])->game, 6);
        QCOMPARE(parseDetailLine(lines[1])->game, 7);

        f.view.log.clear();
        f.select("Ivan");  // saves and loads again
        QCOMPARE(f.view.log,
                 (QStringList{f.logLine("Ivan", "Saving..."), f.logLine("Ivan", "Saved"),
                              f.logLine("Ivan", "Loading..."), f.logLine("Ivan", "Loaded")}));
        const GameDetails& d = f.commands.details();
        QCOMPARE(d.size(), 2);
        QCOMPARE(d.game(0).events, played(0));
        QCOMPARE(d.game(1).events, played(1));
        QCOMPARE(d.game(1).game, 7);
        // The record line comes from the history file and the details from their own file; this
        // check ties the two together for row 7.
        QVERIFY(describesRecordLine(d.game(1), f.history.line(7)));
        // finishGame with base 60 shows the figures 60 to 67, so the first field tells this game
        // from the one before, which began at 40.
        QCOMPARE(d.game(1).fields[0], 60);
        QCOMPARE(d.summaries()[1].start(), played(1).start);
        QCOMPARE(d.summaries()[1].end(), f.clock.localNow());  // no time passed since
        QCOMPARE(d.summaries()[1].medianReactionMs, summaryOf(d.game(1)).medianReactionMs);
        QCOMPARE(d.summaries()[0].captures, qint32(played(0).captures.size()));
    }

    // A history written before details existed loads as before, with one line in the log, and
    // is saved byte for byte as it was, without a detail file.
    void anOldHistoryLoadsAndSavesAsBefore() {
        AccountFixture f;
        const QByteArray before = fileBytes("log/Ivan.log");
        f.select("Ivan");
        QCOMPARE(f.view.current, QStringLiteral("Ivan"));
        QCOMPARE(f.view.status, QStringLiteral("Loaded"));
        // The creation line is counted too: one line and five games.
        QCOMPARE(f.view.chartedRecords, 6);
        QCOMPARE(f.view.log,
                 (QStringList{f.logLine("Ivan", "Loading..."), f.logLine("Ivan", "Loaded"),
                              f.logLine("Ivan", "No game details")}));
        QCOMPARE(f.commands.details().size(), 0);
        // A game without its events, then the save of a switch and of the end.
        f.commands.appendGameRecord({"80", "75", "60", "40", "150", "5", "7", "3"}, {});
        f.commands.saveFinishedGame();
        // Taking the added game out brings the list back to its five games, so the file that
        // exitSave writes can be compared with the first bytes.
        f.history.removeLast();
        f.commands.exitSave();
        QCOMPARE(fileBytes("log/Ivan.log"), before);
        QVERIFY(!QFileInfo::exists(detailFileName("Ivan")));
        QCOMPARE(QDir("log").entryList(QDir::Files), QStringList{"Ivan.log"});
    }

    // Lines that do not fit the history are ignored for their games, told in one line of the
    // log, and kept in the file: the load goes on, and nothing of them is lost.
    void detailsThatDoNotFit_data() {
        QTest::addColumn<QList<QByteArray>>("extra");
        QTest::addColumn<QString>("note");
        GameDetail other = detailOf(played(1));
        // The number fits a row, but the texts and fields from detailOf are not those of the game
        // finished there. A matching row number alone is therefore not enough to be accepted.
        other.game = 6;  // another game at the row of the one played
        GameDetail beyond = detailOf(played(1));
        beyond.game = 99;
        QTest::newRow("damaged") << QList<QByteArray>{"{\"game\":6,\"date\"", "]]"}
                                 << "Game details: 2 lines damaged, ignored";
        QTest::newRow("another game at its row")
            << QList<QByteArray>{detailLine(other)}
            << "Game details: 1 game not in the history, ignored";
        // Game 99 reads well and fails only against the history, while "{}" is valid JSON without
        // the needed keys and counts as damaged. Both counts go into one note.
        QTest::newRow("beyond the history, and damaged")
            << QList<QByteArray>{detailLine(beyond), "{}"}
            << "Game details: 1 line damaged, 1 game not in the history, ignored";
        // The empty array is a mark for the test body, which puts a copy of the good line in its
        // place. The first line takes row 6, and the second is counted as not in the history.
        QTest::newRow("the same game twice") << QList<QByteArray>{QByteArray()}
                                             << "Game details: 1 game not in the history, ignored";
    }
    void detailsThatDoNotFit() {
        QFETCH(QList<QByteArray>, extra);
        QFETCH(QString, note);
        AccountFixture f;
        f.select("Ivan");
        f.finishGame(played(0));
        f.commands.exitSave();
        const QByteArray good = fileBytes(detailFileName("Ivan"));
        QByteArray content = good;
        // good is a single line with its line break; chopped(1) takes the break off because the
        // loop adds one to every line.
        for (const QByteArray& line : extra)
            content += (line.isEmpty() ? good.chopped(1) : line) + '\n';
        WorkingDir::writeBytes(detailFileName("Ivan"), content);

        f.view.log.clear();
        f.select("Ivan");
        QCOMPARE(f.view.status, QStringLiteral("Loaded"));
        QCOMPARE(f.view.current, QStringLiteral("Ivan"));
        // No "Saving..." comes first here, unlike a switch with the account still open. exitSave
        // has already run, so select reads the file as it was written above.
        QCOMPARE(f.view.log, (QStringList{f.logLine("Ivan", "Loading..."),
                                          f.logLine("Ivan", "Loaded"), f.logLine("Ivan", note)}));
        QCOMPARE(f.commands.details().size(), 1);
        QCOMPARE(f.commands.details().game(0).events, played(0));

        // The next game goes in after the games that fit; the rest follows as it was.
        f.finishGame(played(1));
        // The expected file has three parts in order: the game that fitted, the new game at index
        // 1, then the ignored lines byte for byte. content.mid(good.size()) is exactly those extra
        // lines.
        QCOMPARE(
            fileBytes(detailFileName("Ivan")),
            good + f.commands.details().line(1).toByteArray() + '\n' + content.mid(good.size()));
    }

    void missingOrDamagedFilesNeverStopTheLoad() {
        AccountFixture f;
        // The length is given because the text begins with a zero byte, which would otherwise end
        // it at once. It counts 11 bytes with the line break; the comparison below uses 10, as
        // fileLines takes the break away.
        WorkingDir::writeBytes(detailFileName("Ivan"), QByteArray("\x00\xff garbage\n", 11));
        f.select("Ivan");
        QCOMPARE(f.view.status, QStringLiteral("Loaded"));
        QCOMPARE(f.history.size(), 6);
        QCOMPARE(f.view.log.last(), f.logLine("Ivan", "Game details: 1 line damaged, ignored"));
        // Kept as it was beside the games that come.
        f.finishGame(played(0));
        const QList<QByteArray> lines = fileLines(detailFileName("Ivan"));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(parseDetailLine(lines[0])->events, played(0));
        QCOMPARE(lines[1], QByteArray("\x00\xff garbage", 10));
    }

    // A detail file that cannot be written is told by its name; the history is on disk, and the
    // next save writes the details of every game.
    void aFailedWriteIsToldAndRetried() {
        AccountFixture f;
        f.select("Ivan");
        QVERIFY(QDir("log").mkdir("Ivan.games.jsonl"));  // in the way of the file
        try {
            f.finishGame(played(0));
            QFAIL("written");
        } catch (const platform::FileCreateError& e) {
            QCOMPARE(e.message(), QStringLiteral("Cannot create file log/Ivan.games.jsonl"));
        }
        // All eight lines are there although the details failed, so the game's result does not
        // hang on the second file.
        QCOMPARE(platform::readLines("log/Ivan.log").size(), 8);  // creation, 6 games, integrity
        // The folder has to go before the next game ends, or that write would fail in the same
        // way.
        QVERIFY(QDir("log").rmdir("Ivan.games.jsonl"));
        f.finishGame(played(1));
        const QList<QByteArray> lines = fileLines(detailFileName("Ivan"));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(parseDetailLine(lines[0])->events, played(0));
        QCOMPARE(parseDetailLine(lines[1])->game, 7);
        // Nothing else is in the folder, so the failed write left no temporary file behind.
        QCOMPARE(QDir("log").entryList(QDir::Files), (QStringList{"Ivan.games.jsonl", "Ivan.log"}));
    }

    void deleteRemovesBothFiles() {
        AccountFixture f;
        f.select("Ivan");
        f.finishGame(played(0));
        QVERIFY(QFileInfo::exists(detailFileName("Ivan")));
        // Index 0 is Ivan, the one name the fixture lists.
        f.view.selected = 0;
        f.commands.remove();
        QCOMPARE(f.view.status, QStringLiteral("Deleted"));
        QCOMPARE(f.commands.details().size(), 0);
        QCOMPARE(QDir("log").entryList(QDir::Files), QStringList());
    }

    // Names that would leave the folder "log" name no detail file of ours.
    void hostileNamesAreRefused() {
        WorkingDir wd;
        // This readable game lies just where log/../x.games.jsonl leads. The load below still
        // reports it missing, which shows that the name was turned down and not that there was
        // nothing to find.
        WorkingDir::writeBytes("x.games.jsonl", detailLine(detailOf(played(0))) + '\n');
        HistoryList history;
        GameDetails details;
        const DetailLoad load = details.load("../x", history);
        QVERIFY(load.missing);
        QCOMPARE(details.size(), 0);
        // Writing refuses the same name with an error, where loading only reports the file as
        // missing. The message shows the path as it was put together, with the ".." still in it.
        try {
            details.write("../x");
            QFAIL("written");
        } catch (const platform::FileCreateError& e) {
            QCOMPARE(e.message(), QStringLiteral("Cannot create file log/../x.games.jsonl"));
        }
    }

    void staleTemporariesGoAtStart() {
        AccountFixture f;
        // Both endings have six characters, so length alone does not mark a temporary: Ab12Cd must
        // go and backup must stay.
        for (const char* name : {"log/Ivan.games.jsonl.Ab12Cd", "log/Ivan.games.jsonl.backup"})
            WorkingDir::writeBytes(name, "{");
        f.commands.startUpLoad(false);
        QCOMPARE(QDir("log").entryList(QDir::Files),
                 (QStringList{"Ivan.games.jsonl.backup", "Ivan.log"}));
    }
};

ZINKAT_TEST(DetailFileTest)
#include "DetailFileTest.moc"
