#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "accounts/HistoryFile.h"
#include "accounts/HistoryList.h"
#include "accounts/HistoryRecord.h"
#include "accounts/RecordLine.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "support/Files.h"
#include "support/TestRegistry.h"

using accounts::HistoryList;
using platform::TextEncoding;

Q_DECLARE_METATYPE(platform::TextEncoding)

namespace {

const QByteArray kGame =
    "045100088071150003002001000000000002005011007004001000000   14.03.2026  12:00:00";

// What the list makes of bytes must be what the text file reader makes of the same file.
QStringList readByTextFile(const QByteArray& bytes, TextEncoding& encoding) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.log"));
    putFile(path, bytes);
    return platform::readLines(path, &encoding);
}

QString parseError(const std::function<void()>& parse) {
    try {
        parse();
    } catch (const platform::LibraryError& e) {
        return e.message();
    }
    return {};
}

}  // namespace

class HistoryListTest : public QObject {
    Q_OBJECT
private slots:
    // asWritten: whether the bytes are what a write of their lines gives, so that a save may leave
    // the file as it is; any other layout is written anew.
    void fileBytesReadAsTheTextFileReads_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("asWritten");
        QTest::newRow("CR LF") << QByteArray(kGame + "\r\n" + kGame + "\r\n") << true;
        QTest::newRow("LF") << QByteArray(kGame + "\n" + kGame + "\n") << false;
        QTest::newRow("CR") << QByteArray(kGame + "\r" + kGame + "\r") << false;
        QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd\r\n") << false;
        QTest::newRow("a lone CR in the middle of a line")
            << QByteArray(kGame + "\r\n000   Bo\rb\r\n") << false;
        QTest::newRow("no end on the last") << QByteArray(kGame + "\r\n" + kGame) << false;
        QTest::newRow("empty lines") << QByteArray("\r\n\r\n\n\r") << false;
        QTest::newRow("empty file") << QByteArray() << true;
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF" + kGame + "\r\n") << false;
        QTest::newRow("UTF-8 name")
            << QByteArray("000   \xD0\x92\xD0\xB0\xD1\x81\xD1\x8F\r\n") << true;
        QTest::newRow("Windows-1251 name") << QByteArray("000   \xC2\xE0\xF1\xFF\r\n") << true;
        QTest::newRow("1251 without an end") << QByteArray("000   \xC2\xE0\xF1\xFF") << false;
        QTest::newRow("a NUL byte") << QByteArray("a\0b\r\n", 5) << true;
    }
    void fileBytesReadAsTheTextFileReads() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, asWritten);
        TextEncoding expectedEncoding{};
        const QStringList expected = readByTextFile(bytes, expectedEncoding);
        HistoryList list;
        QCOMPARE(list.setFileBytes(bytes), expectedEncoding);
        QCOMPARE(list.readAsWritten(), asWritten);
        QCOMPARE(list.lines(), expected);
        QCOMPARE(list.size(), expected.size());
        QCOMPARE(list.rowCount(), int(expected.size()));
        for (int row = 0; row < expected.size(); ++row)
            QCOMPARE(list.data(list.index(row)).toString(), expected[row]);
    }

    // Files are read a piece at a time: a line end or a character cut by a piece's end.
    void longFilesReadAsTheTextFileReads_data() {
        QTest::addColumn<QByteArray>("bytes");
        const qsizetype piece = 256 * 1024;
        const auto filler = [](qsizetype size) {
            QByteArray bytes;
            while (bytes.size() < size) bytes += kGame + "\r\n";
            bytes.truncate(size);
            return bytes;
        };
        QTest::newRow("CR LF across") << QByteArray(filler(piece - 1) + "\r\n" + kGame);
        QTest::newRow("CR alone at the end of a piece")
            << QByteArray(filler(piece - 1) + "\rx\r\n");
        QTest::newRow("two-byte character across")
            << QByteArray(filler(piece - 1) + "\xD0\x92 name\r\n");
        QTest::newRow("four-byte character across")
            << QByteArray(filler(piece - 2) + "\xF0\x9F\x8E\xAF\r\n");
        QTest::newRow("four-byte character split 3 + 1")
            << QByteArray(filler(piece - 3) + "\xF0\x9F\x8E\xAF\r\n");
        QTest::newRow("1251 after a long UTF-8 start")
            << QByteArray(filler(piece + 5000) + "\xC2\xE0\xF1\xFF\r\n");
        QTest::newRow("line longer than a piece")
            << QByteArray(QByteArray(piece * 2 + 7, 'a') + "\r\n");
    }
    void longFilesReadAsTheTextFileReads() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("long.log"));
        putFile(path, bytes);
        TextEncoding expectedEncoding{};
        const QStringList expected = platform::readLines(path, &expectedEncoding);
        HistoryList list;
        QCOMPARE(list.readFile(path), expectedEncoding);
        QCOMPARE(list.size(), expected.size());
        QVERIFY(list.lines() == expected);
    }

    // A save of a list that the file already holds, unchanged on both sides, leaves the file as
    // it is; any change on either side writes it.
    void unchangedFileIsNotWrittenAgain() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("h.log"));
        HistoryList list;
        list.setLines({QString::fromLatin1(kGame)});
        QVERIFY(!list.isKeptIn(path));
        list.writeFile(path, QStringLiteral("1"), TextEncoding::Utf8);
        QVERIFY(list.isKeptIn(path));
        list.append(QStringLiteral("next"));
        QVERIFY(!list.isKeptIn(path));
        list.writeFile(path, QStringLiteral("2"), TextEncoding::Utf8);
        QVERIFY(list.isKeptIn(path));
        putFile(path, "another program wrote this\r\n");
        QVERIFY(!list.isKeptIn(path));

        // Read back: kept only where the file has the layout a write gives.
        putFile(path, kGame + "\r\n9\r\n");
        list.readFile(path);
        QVERIFY(list.readAsWritten());
        putFile(path, kGame + "\n9\n");
        list.readFile(path);
        QVERIFY(!list.readAsWritten());
    }

    // A switch or the end of the program saves the current account; when its file holds that
    // history already, it is left as it is, not written again.
    void saveOfALoadedHistoryLeavesItsFile() {
        QTemporaryDir dir;
        const QString old = QDir::currentPath();
        QDir::setCurrent(dir.path());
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
        QCOMPARE(list.size(), 0);

        QCOMPARE(accounts::LoadHistory(list, QStringLiteral("Bob")), accounts::LoadOutcome::Passed);
        list.append(QString::fromLatin1(kGame));
        platform::testing::failWritesAfterBytes(0);
        QVERIFY_THROWS_EXCEPTION(platform::FileCreateError,
                                 accounts::SaveHistory(list, QStringLiteral("Bob")));
        QCOMPARE(list.size(), 3);
        QDir::setCurrent(old);
    }

    void appendAndRemoveAfterAFileWithoutEnd() {
        HistoryList list;
        list.setFileBytes(kGame + "\r\n" + "last");
        list.append(QStringLiteral("new"));
        QCOMPARE(list.lines(), (QStringList{QString::fromLatin1(kGame), "last", "new"}));
        list.removeLast();
        list.removeLast();
        list.append(QStringLiteral("again"));
        QCOMPARE(list.lines(), (QStringList{QString::fromLatin1(kGame), "again"}));
    }

    void writtenFileHoldsTheLinesAndTheLastLine_data() {
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("UTF-8") << TextEncoding::Utf8
                               << QByteArray("a\r\n\xD0\x92\xD0\xB0\r\n123\r\n");
        QTest::newRow("Windows-1251")
            << TextEncoding::Windows1251 << QByteArray("a\r\n\xC2\xE0\r\n123\r\n");
    }
    void writtenFileHoldsTheLinesAndTheLastLine() {
        QFETCH(TextEncoding, encoding);
        QFETCH(QByteArray, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("h.log"));
        HistoryList list;
        list.setLines({QStringLiteral("a"), QStringLiteral("Ва")});
        list.writeFile(path, QStringLiteral("123"), encoding);
        QCOMPARE(contentOf(path), expected);
        QCOMPARE(list.lines(), (QStringList{"a", "Ва"}));  // the last line is the file's only
    }

    void failedWriteKeepsTheListAndTheFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("h.log"));
        putFile(path, "old\r\n");
        HistoryList list;
        list.setFileBytes(kGame + "\r\n");
        platform::testing::failWritesAfterBytes(10);
        QVERIFY_THROWS_EXCEPTION(platform::FileCreateError,
                                 list.writeFile(path, QStringLiteral("1"), TextEncoding::Utf8));
        QCOMPARE(contentOf(path), QByteArray("old\r\n"));
        QCOMPARE(list.lines(), QStringList{QString::fromLatin1(kGame)});
        list.append(QStringLiteral("next"));
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.line(1), QStringLiteral("next"));
    }

    // Parsing the stored bytes gives what parsing the text gives, errors included.
    void parseOfTheListEqualsParseOfItsText_data() {
        QTest::addColumn<QString>("line");
        QTest::newRow("a game") << QString::fromLatin1(kGame);
        QTest::newRow("creation line with a Cyrillic name")
            << QStringLiteral("000000000000000000000000000000000000000000000000000000   Вася");
        QTest::newRow("signs and blanks")
            << QStringLiteral("-12 12+12045100088071150003002001000000000002005011007");
        QTest::newRow("Cyrillic inside the fields")
            << QStringLiteral("04510008807115000300200100000000000200501100700Ж001000000");
        QTest::newRow("short line") << QStringLiteral("045100");
        QTest::newRow("not digits")
            << QStringLiteral("04510008807115000300200100000000000200501100700xyz000000");
        QTest::newRow("not digits in characters 48 to 53")
            << QStringLiteral("045100088071150003002001000000000002005011007000000x00");
        QTest::newRow("empty") << QString();
    }
    void parseOfTheListEqualsParseOfItsText() {
        QFETCH(QString, line);
        HistoryList list;
        list.setLines({line});
        accounts::RecordList fromText, fromList;
        const QString textError = parseError([&] { fromText = accounts::ParseHistory({line}); });
        const QString listError = parseError([&] { fromList = accounts::ParseHistory(list); });
        QCOMPARE(listError, textError);
        QCOMPARE(fromList.size(), fromText.size());
        if (!fromText.empty()) QCOMPARE(fromList[0].field, fromText[0].field);
    }
};

ZINKAT_TEST(HistoryListTest)
#include "HistoryListTest.moc"
