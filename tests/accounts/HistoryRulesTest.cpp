/*
 * Tests the rules of an account's history: how a game's figures become a record line, how lines
 * are parsed back, what the integrity line depends on, which names are accepted, and how files are
 * saved and loaded. The early tests call the formatting and parsing functions on values alone. The
 * later ones save or write a log file, often damage it or make the write fail, and then check
 * three things together: the outcome or exception, the lines left in the history, and the bytes
 * left on disk.
 */
#include <QTest>

#include "WorkingDir.h"
#include "accounts/HistoryFile.h"
#include "accounts/HistoryRecord.h"
#include "accounts/IntegrityLine.h"
#include "accounts/RecordLine.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "support/RecordedFigures.h"
#include "support/TestRegistry.h"

using namespace accounts;

namespace {

// A game's figures: those the statistics window shows, with this Total Point, and the cells of
// the action histogram.
evaluation::GameFigures figures(qint32 totalPoint, const std::array<qint32, 10>& histogram = {}) {
    // The eight shown figures come first, with the Total Point at index 4; the ten histogram cells
    // follow from kShownFigures on and fill fields 8 to 17.
    evaluation::RecordedFigures record{80, 75, 60, 40, totalPoint, 5, 7, 3};
    std::copy(histogram.begin(), histogram.end(), record.begin() + evaluation::kShownFigures);
    return figuresRecording(record);
}

// Gives the message of a conversion error, or a null string if f ends normally. Other exceptions,
// such as a file that cannot be opened, are not caught and fail the test.
QString conversionError(const std::function<void()>& f) {
    try {
        f();
    } catch (const platform::ConvertError& e) {
        return e.message();
    }
    return {};
}

}  // namespace

// Qt Test runs a slot once for each row of the slot with the same name and _data at its end. A
// column must be added and fetched under the same name and type, and each row must fill the
// columns in their order.
class HistoryRulesTest : public QObject {
    Q_OBJECT

private slots:
    void threeDigits_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("7") << 7 << "007";
        QTest::newRow("45") << 45 << "045";
        QTest::newRow("100") << 100 << "100";
        QTest::newRow("999") << 999 << "999";
        QTest::newRow("0") << 0 << "000";
        // A value that does not fit three digits is stored as 000, neither cut nor clamped: a
        // longer text would shift the fields after it.
        QTest::newRow("-3") << -3 << "000";
        QTest::newRow("1000") << 1000 << "000";
        QTest::newRow("12345") << 12345 << "000";
    }
    void threeDigits() {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(formatThreeDigits(value), text);
    }

    void totalPoint_data() {
        QTest::addColumn<qint32>("shownTotal");
        QTest::addColumn<QString>("stored");
        // 251 would fit three digits, so the zero comes from the Total Point's own upper limit of
        // 250.
        QTest::newRow("251") << 251 << "000";
        QTest::newRow("250") << 250 << "250";
        QTest::newRow("-1") << -1 << "000";
        QTest::newRow("0") << 0 << "000";
        QTest::newRow("9") << 9 << "009";
    }
    void totalPoint() {
        QFETCH(qint32, shownTotal);
        QFETCH(QString, stored);
        const auto fields = recordFields(figures(shownTotal));
        // Field 4 starts at character 4 * 3 = 12. The date and time are placeholders, since they
        // come after the fields.
        QCOMPARE(recordLine(fields, "d", "t").mid(12, 3), stored);
    }

    void recordLineLayout() {
        const std::array<qint32, 10> histogram{4, 10, 6, 2, 1, 0, 0, 0, 0, 1};
        const QString line = recordLine(recordFields(figures(150, histogram)),
                                        QStringLiteral("14.03.2026"), QStringLiteral("12:00:07"));
        // Eighteen groups of three digits, three blanks, the date, two blanks, the time. The
        // histogram starts at character 24 with 004, 010 and 006.
        QCOMPARE(line, QStringLiteral("080075060040150005007003004010006002001000000000000001"
                                      "   14.03.2026  12:00:07"));
        const RecordList records = ParseHistory({line});
        QCOMPARE(records.size(), size_t(1));
        const accounts::Fields expected{80, 75, 60, 40, 150, 5, 7, 3, 4,
                                        10, 6,  2,  1,  0,   0, 0, 0, 1};
        // The parse gives back the numbers that went in, histogram included, so writing and
        // reading agree on the order of the fields.
        QCOMPARE(records[0].field, expected);
    }

    // Only the first 54 characters are read back, so any date or time format parses alike.
    void parseIgnoresDateAndTime_data() {
        QTest::addColumn<QString>("tail");
        QTest::newRow("dotted") << "   14.03.2026  12:00:07";
        QTest::newRow("iso") << "   2026-03-14  12:00:07";
        QTest::newRow("us, am/pm") << "   3/14/26  12:00:07 PM";
        QTest::newRow("letters") << "   Sat, 14 March  noon";
        QTest::newRow("nothing") << "";
    }
    void parseIgnoresDateAndTime() {
        QFETCH(QString, tail);
        // Cuts the line right after its last field, so the tail is the one difference between the
        // two parsed texts.
        const QString digits = WorkingDir::gameLine(20).left(kParsedChars);
        QCOMPARE(ParseHistory({digits + tail})[0].field, ParseHistory({digits})[0].field);
    }

    // The underscore keeps the slot's name apart from accounts::creationLine; a member of the same
    // name would hide that function from the unqualified calls in this class.
    void creationLine_() {
        const QString line = creationLine(QStringLiteral("Bob"));
        QCOMPARE(line, QString(54, u'0') + QStringLiteral("   Bob"));
        // A creation line parses like a game whose fields are all zero, so it gives a record of
        // its own and records keep the same rows as lines.
        QCOMPARE(ParseHistory({line})[0].field, accounts::Fields{});
    }

    void parseErrors_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");
        const QString good = WorkingDir::gameLine(10);
        QTest::newRow("letters in field 0")
            << QStringLiteral("0a1") + good.mid(3) << "'0a1' is not a valid integer value";
        // Field 17 covers characters 51 to 53, the last ones that are parsed.
        QTest::newRow("letters in field 17") << good.left(51) + QStringLiteral("x27") + good.mid(54)
                                             << "'x27' is not a valid integer value";
        // A blank in front of a number is accepted, one between digits is not.
        QTest::newRow("blank inside") << good.left(6) + QStringLiteral("1 2") + good.mid(9)
                                      << "'1 2' is not a valid integer value";
        // Forty characters fill fields 0 to 12 and give field 13 a single digit, which still reads
        // as a number; field 14 is empty and raises the error.
        QTest::newRow("line too short") << good.left(40) << "'' is not a valid integer value";
    }
    void parseErrors() {
        QFETCH(QString, line);
        QFETCH(QString, message);
        // A good line goes first, so the error has to come from a later line than the first.
        QCOMPARE(conversionError([&] { ParseHistory({WorkingDir::gameLine(1), line}); }), message);
    }

    void threeCharacterFieldsReadAsTheLibraryReadsThem() {
        // The nine characters replace fields 0 to 2: "-12", " 34" and "+05".
        const QString line = QStringLiteral("-12 34+05") + WorkingDir::gameLine(1).mid(9);
        const auto f = ParseHistory({line})[0].field;
        QCOMPARE(f[0], -12);
        QCOMPARE(f[1], 34);
        QCOMPARE(f[2], 5);
    }

    // What the integrity line depends on: fields 0 to 6 of every record (7 to 17 not), the number
    // of lines and the length of the name; the same records give the same line again. An empty
    // list gives five zeros.
    void whatTheIntegrityLineDependsOn() {
        const RecordList none;
        QCOMPARE(ComputeIntegrityLine(none, 0, 3), QStringLiteral("00000"));

        const RecordList records =
            ParseHistory({creationLine("Bob"), WorkingDir::gameLine(30), WorkingDir::gameLine(50)});
        // The arguments after the records are the number of lines and the length of the name, here
        // three lines and the three letters of "Bob".
        const QString line = ComputeIntegrityLine(records, 3, 3);
        QVERIFY(!line.isEmpty());
        QCOMPARE(ComputeIntegrityLine(records, 3, 3), line);   // the same again
        QVERIFY(ComputeIntegrityLine(records, 3, 4) != line);  // the name's length counts
        QVERIFY(ComputeIntegrityLine(records, 4, 3) != line);  // so does the count of lines

        // Fields 0 to 6 enter the line, 7 to 17 do not.
        for (int k = 0; k < kFieldCount; ++k) {
            // A fresh copy for each field, so that the changes do not add up and a different line
            // is due to field k alone.
            RecordList changed = records;
            changed[1].field[k] += 7;
            QCOMPARE(ComputeIntegrityLine(changed, 3, 3) != line, k <= 6);
        }
    }

    void integrityLineHasNoSeparatorsAndSignsWhenNegative() {
        RecordList records = ParseHistory({creationLine("A")});
        // -99 is the lowest number three characters can hold. The fields not listed, 7 to 17,
        // become zero, and they do not enter the line anyway.
        records[0].field = {-99, -99, -99, -99, -99, -99, -99};
        const QString line = ComputeIntegrityLine(records, 1, 1);
        QVERIFY(line.contains(u'-'));
        for (QChar c : line) QVERIFY(c.isDigit() || c == u'-');
    }

    void accountNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("Bob") << "Bob" << true;
        QTest::newRow("blank and underscore") << "Bob Smith_2" << true;
        QTest::newRow("cyrillic") << QStringLiteral("Вася") << true;
        // Dots are refused only when they are the whole name, as in "." and ".." below; inside a
        // name they do not lead to another folder.
        QTest::newRow("dots inside") << "a..b" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("../x") << "../x" << false;
        QTest::newRow("a/b") << "a/b" << false;
        QTest::newRow("a\\b") << "a\\b" << false;
        QTest::newRow(".") << "." << false;
        QTest::newRow("..") << ".." << false;
        // Control characters are refused as well: newline, tab and the delete character, code 127.
        QTest::newRow("newline") << "Bob\nx" << false;
        QTest::newRow("tab") << "Bob\tx" << false;
        QTest::newRow("delete") << QStringLiteral("Bob\x7f") << false;
    }
    void accountNames() {
        QFETCH(QString, name);
        QFETCH(bool, safe);
        QCOMPARE(isSafeAccountName(name), safe);
    }

    void saveWritesThreeLinesAndLoadPasses() {
        WorkingDir wd;
        HistoryList history;
        history.setLines({creationLine("Bob"), WorkingDir::gameLine(40)});
        SaveHistory(history, "Bob");
        // A successful save empties the history, so the load below has to get its lines from the
        // file.
        QCOMPARE(history.size(), 0);
        const QStringList file = platform::readLines("log/Bob.log");
        // Creation line, game and integrity line.
        QCOMPARE(file.size(), 3);
        QCOMPARE(file[0], creationLine("Bob"));
        QCOMPARE(file[1], WorkingDir::gameLine(40));
        // readLines gives lines without their ends, so the closing CR LF is checked on the bytes.
        QVERIFY(WorkingDir::bytes("log/Bob.log").endsWith(file[2].toUtf8() + "\r\n"));

        RecordList records;
        QCOMPARE(LoadHistory(history, "Bob", records), LoadOutcome::Passed);
        QCOMPARE(history.lines(), file.mid(0, 2));
        QCOMPARE(records.size(), size_t(2));
        QCOMPARE(records[1].field[0], 40);
    }

    void newAccountIsShort() {
        WorkingDir wd;
        // A file with nothing but its creation line has no integrity line to check. That is the
        // outcome Short, not Failed, and the line is kept.
        platform::writeLines("log/Ann.log", {creationLine("Ann")});
        HistoryList history;
        RecordList records;
        QCOMPARE(LoadHistory(history, "Ann", records), LoadOutcome::Short);
        QCOMPARE(history.lines(), QStringList{creationLine("Ann")});
        platform::writeLines("log/Empty.log", {});
        QCOMPARE(LoadHistory(history, "Empty", records), LoadOutcome::Short);
        // The load replaces what the history held: Ann's line from the load before is gone.
        QCOMPARE(history.size(), 0);
    }

    void damagedFilesFail_data() {
        QTest::addColumn<QByteArray>("damage");
        QTest::newRow("one character of the last line") << QByteArray("last");
        QTest::newRow("an extra empty line") << QByteArray("empty line");
        QTest::newRow("a figure edited") << QByteArray("figure");
        QTest::newRow("a game removed") << QByteArray("removed");
    }
    void damagedFilesFail() {
        QFETCH(QByteArray, damage);
        WorkingDir wd;
        WorkingDir::saveAccount("Bob", {WorkingDir::gameLine(30), WorkingDir::gameLine(60)});
        QStringList lines = platform::readLines("log/Bob.log");
        if (damage == "last") {
            QString& last = lines.last();
            // Swaps in a digit that surely differs: a 1 becomes 2, anything else becomes 1.
            last[last.size() - 1] = last.back() == u'1' ? u'2' : u'1';
        } else if (damage == "figure") {
            // Field 0 was 30 and becomes 99, while the integrity line stays the one made for 30.
            lines[1].replace(0, 3, QStringLiteral("099"));
        } else if (damage == "removed") {
            // Row 0 is the creation line, so row 2 is the second game.
            lines.removeAt(2);
        }
        QByteArray content;
        for (const QString& l : lines) content += l.toUtf8() + "\r\n";
        if (damage == "empty line") content += "\r\n";
        WorkingDir::writeBytes("log/Bob.log", content);

        HistoryList history;
        RecordList records;
        QCOMPARE(LoadHistory(history, "Bob", records), LoadOutcome::Failed);
        // A failed check leaves no lines in the history, yet the damaged file stays on disk byte
        // for byte.
        QCOMPARE(history.size(), 0);
        QCOMPARE(WorkingDir::bytes("log/Bob.log"), content);
    }

    void lettersInAFileStopTheLoad() {
        WorkingDir wd;
        WorkingDir::saveAccount("Bob", {WorkingDir::gameLine(30)});
        QStringList lines = platform::readLines("log/Bob.log");
        // Characters 3 to 5 are field 1 of the game.
        lines[1].replace(3, 3, QStringLiteral("abc"));
        platform::writeLines("log/Bob.log", lines);
        HistoryList history;
        RecordList records;
        QCOMPARE(conversionError([&] { LoadHistory(history, "Bob", records); }),
                 QStringLiteral("'abc' is not a valid integer value"));
        // The error is thrown while the lines are parsed, so no outcome is returned and, unlike
        // after Failed, the history is not emptied.
        QCOMPARE(history.lines(), lines.mid(0, 2));  // the lines read, less the last one
    }

    void missingOrHostileFilesAreNotOpened() {
        WorkingDir wd;
        // A history where "log/../x.log" would reach: opening it would load it.
        platform::writeLines("x.log", {creationLine("x")});
        HistoryList history;
        RecordList records;
        // The first name has no file, the second is refused although its file exists; both give
        // the same error, with the path built from the name.
        for (const QString name : {"Nobody", "../x"}) {
            try {
                LoadHistory(history, name, records);
                QFAIL("loaded");
            } catch (const platform::FileOpenError& e) {
                QCOMPARE(e.message(), "Cannot open file log/" + name + ".log");
            }
            QCOMPARE(history.size(), 0);
        }
    }

    // A failed write keeps the old file and leaves the history as it was, without the integrity
    // line that was appended for it.
    void failedSavesKeepTheOldFileAndTheHistory() {
        WorkingDir wd;
        WorkingDir::saveAccount("Bob", {WorkingDir::gameLine(30)});
        const QByteArray before = WorkingDir::bytes("log/Bob.log");
        // One game more than the file holds, so there is something to write and a partial write
        // would show in the bytes.
        const QStringList lines{creationLine("Bob"), WorkingDir::gameLine(30),
                                WorkingDir::gameLine(70)};
        HistoryList history;
        history.setLines(lines);

        // Lets the write break off about halfway through, where a file written in place would
        // already have lost its old content.
        platform::testing::failWritesAfterBytes(before.size() / 2);
        QVERIFY_THROWS_EXCEPTION(platform::FileCreateError, SaveHistory(history, "Bob"));
        QCOMPARE(WorkingDir::bytes("log/Bob.log"), before);
        QCOMPARE(history.lines(), lines);

        // Without the folder the file cannot even be created, a second way to fail after the
        // broken write.
        QVERIFY(QDir("log").removeRecursively());
        try {
            SaveHistory(history, "Bob");
            QFAIL("saved");
        } catch (const platform::FileCreateError& e) {
            QCOMPARE(e.message(), QStringLiteral("Cannot create file log/Bob.log"));
        }
        QCOMPARE(history.lines(), lines);

        QDir().mkdir("log");
        // The same history is saved once more without being set again. The load must pass and give
        // exactly three lines, which an integrity line left over from a failed save would spoil.
        SaveHistory(history, "Bob");
        RecordList records;
        QCOMPARE(LoadHistory(history, "Bob", records), LoadOutcome::Passed);
        QCOMPARE(history.lines(), lines);
    }
};

ZINKAT_TEST(HistoryRulesTest)
#include "HistoryRulesTest.moc"
