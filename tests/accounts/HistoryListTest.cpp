/*
 * Tests how a history list holds its lines and the records read from them, and when a save touches
 * the account's file. The save test works on a real log file in a temporary folder and switches on
 * write failures, so that a save which tries to write shows itself by throwing. The other tests
 * stay in memory. The table test parses each line twice, once through the list and once as plain
 * text, and expects the same fields or the same error message from both.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "accounts/HistoryFile.h"
#include "accounts/HistoryFileBytes.h"
#include "accounts/HistoryList.h"
#include "accounts/HistoryRecord.h"
#include "accounts/RecordLine.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "support/Files.h"
#include "support/TestRegistry.h"

using accounts::HistoryList;

namespace {

// Read in threes from the left: 045 is field 0 with the value 45, 100 is field 1 and 150 is field
// 4. The date and time come after the fields and are not parsed.
const QByteArray kGame =
    "045100088071150003002001000000000002005011007004001000000   14.03.2026  12:00:00";

// Gives the message of a library error, or a null string when nothing was thrown, so an empty
// error column means that the parse must succeed. An exception of another type passes through and
// fails the test.
QString parseError(const std::function<void()>& parse) {
    try {
        parse();
    } catch (const platform::LibraryError& e) {
        return e.message();
    }
    return {};
}

QList<int> fieldsOf(const accounts::HistoryRecord& record) {
    return QList<int>(record.field.begin(), record.field.end());
}

}  // namespace

class HistoryListTest : public QObject {
    Q_OBJECT
private slots:
    // A switch or the end of the program saves the current account; when its file holds that
    // history already, it is left as it is, not written again.
    void saveOfALoadedHistoryLeavesItsFile() {
        QTemporaryDir dir;
        const QString old = QDir::currentPath();
        QDir::setCurrent(dir.path());
        // The account's file lies in log below the current directory, and a save cannot create it
        // while that folder is missing.
        QDir().mkdir(QStringLiteral("log"));
        HistoryList list;
        list.setLines({accounts::creationLine(QStringLiteral("Bob")), QString::fromLatin1(kGame)});
        accounts::SaveHistory(list, QStringLiteral("Bob"));
        const QByteArray saved = contentOf(QStringLiteral("log/Bob.log"));

        QCOMPARE(accounts::LoadHistory(list, QStringLiteral("Bob")), accounts::LoadOutcome::Passed);
        platform::testing::failWritesAfterBytes(0);  // a write now would fail
        accounts::SaveHistory(list, QStringLiteral("Bob"));
        platform::testing::resetWriteFailures();
        QCOMPARE(contentOf(QStringLiteral("log/Bob.log")), saved);
        // A save that leaves the file alone still empties the list, which is why the history is
        // loaded again below.
        QCOMPARE(list.size(), 0);

        QCOMPARE(accounts::LoadHistory(list, QStringLiteral("Bob")), accounts::LoadOutcome::Passed);
        // One more line makes the list differ from the file, so the next save has to write and
        // meets the failure.
        list.append(QString::fromLatin1(kGame));
        platform::testing::failWritesAfterBytes(0);
        QVERIFY_THROWS_EXCEPTION(platform::FileCreateError,
                                 accounts::SaveHistory(list, QStringLiteral("Bob")));
        // Creation line, loaded game and appended game: a failed save neither empties the list nor
        // leaves its integrity line in it.
        QCOMPARE(list.size(), 3);
        // Leaves the temporary folder before dir goes out of scope and deletes it.
        QDir::setCurrent(old);
    }

    void appendAndRemoveAfterAFileWithoutEnd() {
        HistoryList list;
        // No CR LF follows "last", so an append has to end that line first or the two would run
        // together as "lastnew".
        accounts::readHistoryBytes(list, kGame + "\r\n" + "last");
        list.append(QStringLiteral("new"));
        QCOMPARE(list.lines(), (QStringList{QString::fromLatin1(kGame), "last", "new"}));
        // Takes off "new" and then "last"; the next append must start cleanly after the game's
        // line.
        list.removeLast();
        list.removeLast();
        list.append(QStringLiteral("again"));
        QCOMPARE(list.lines(), (QStringList{QString::fromLatin1(kGame), "again"}));
    }

    // The records the list keeps of its lines, and the parse of the same lines as text: the
    // fields of a line of 18 numbers, or the error of its first field that is none.
    void recordsOfTheLines_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QList<int>>("fields");
        QTest::addColumn<QString>("error");
        const QString noError;
        QTest::newRow("a game") << QString::fromLatin1(kGame)
                                << QList<int>{45, 100, 88, 71, 150, 3, 2, 1, 0,
                                              0,  0,   2,  5,  11,  7, 4, 1, 0}
                                << noError;
        QTest::newRow("creation line with a Cyrillic name")
            << QStringLiteral("000000000000000000000000000000000000000000000000000000   Вася")
            << QList<int>(18, 0) << noError;
        // A sign or a leading blank uses up one of the three characters: "-12", " 12" and "+12"
        // give -12, 12 and 12.
        QTest::newRow("signs and blanks")
            << QStringLiteral("-12 12+12045100088071150003002001000000000002005011007")
            << QList<int>{-12, 12, 12, 45, 100, 88, 71, 150, 3, 2, 1, 0, 0, 0, 2, 5, 11, 7}
            << noError;
        const QString notANumber = QStringLiteral("'%1' is not a valid integer value");
        QTest::newRow("Cyrillic inside the fields")
            << QStringLiteral("04510008807115000300200100000000000200501100700Ж001000000")
            << QList<int>() << notANumber.arg(QStringLiteral("00Ж"));
        // 045 and 100 fill fields 0 and 1; field 2 begins past the end, so the message quotes an
        // empty text.
        QTest::newRow("short line")
            << QStringLiteral("045100") << QList<int>() << notANumber.arg(QString());
        // Both "00x" and the "yz0" after it are bad; the error names the first.
        QTest::newRow("not digits")
            << QStringLiteral("04510008807115000300200100000000000200501100700xyz000000")
            << QList<int>() << notANumber.arg(QStringLiteral("00x"));
        QTest::newRow("not digits in characters 48 to 53")
            << QStringLiteral("045100088071150003002001000000000002005011007000000x00")
            << QList<int>() << notANumber.arg(QStringLiteral("x00"));
        // The mark counts as a character and shifts the digits by one, so field 0 is the mark and
        // two zeros.
        QTest::newRow("a mark before the digits")
            << QChar(0xFEFF) + QString(54, u'0') << QList<int>()
            << notANumber.arg(QChar(0xFEFF) + QStringLiteral("00"));
        QTest::newRow("a mark after the digits")
            << QString(54, u'0') + QChar(0xFEFF) + QStringLiteral("   14.03.2026")
            << QList<int>(18, 0) << noError;
        QTest::newRow("empty") << QString() << QList<int>() << notANumber.arg(QString());
    }
    void recordsOfTheLines() {
        QFETCH(QString, line);
        QFETCH(QList<int>, fields);
        QFETCH(QString, error);
        HistoryList list;
        // The good line takes row 0, so a bad one must be reported as row 1 and not merely as the
        // first row.
        list.setLines(
            {QStringLiteral("000000000000000000000000000000000000000000000000000000"), line});
        accounts::RecordList fromText, fromList;
        QCOMPARE(parseError([&] { fromList = accounts::ParseHistory(list); }), error);
        QCOMPARE(parseError([&] { fromText = accounts::ParseHistory({line}); }), error);
        QCOMPARE(list.firstUnparsed(), error.isEmpty() ? -1 : 1);
        QCOMPARE(list.line(1), line);  // kept as it was, whatever it holds
        if (!error.isEmpty()) return;
        QCOMPARE(fieldsOf(fromList.at(1)), fields);
        QCOMPARE(fieldsOf(fromText.at(0)), fields);
    }
};

ZINKAT_TEST(HistoryListTest)
#include "HistoryListTest.moc"
