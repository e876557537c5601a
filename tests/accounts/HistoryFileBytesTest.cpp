#include <QTemporaryDir>
#include <QTest>

#include "accounts/HistoryFileBytes.h"
#include "accounts/HistoryList.h"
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
const QString kGameText = QString::fromLatin1(kGame);
const QString kVasya = QStringLiteral("000   Вася");

// Whole game lines, each with its CR LF, then the start of one more line of 'x' without an
// end, size bytes in all; lines receives the lines, that last one included.
QByteArray filler(qsizetype size, QStringList& lines) {
    QByteArray bytes;
    lines.clear();
    while (bytes.size() + kGame.size() + 2 <= size) {
        bytes += kGame + "\r\n";
        lines << kGameText;
    }
    const QByteArray rest(size - bytes.size(), 'x');
    lines << QString::fromLatin1(rest);
    return bytes + rest;
}

}  // namespace

// The one reader of history files and its writer, checked against the lines and bytes they
// must give.
class HistoryFileBytesTest : public QObject {
    Q_OBJECT
private slots:
    // asWritten: whether the bytes are what a write of their lines gives, so that a save may leave
    // the file as it is; any other layout is written anew.
    void linesOfTheBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<bool>("asWritten");
        const QStringList twoGames{kGameText, kGameText};
        const TextEncoding utf8 = TextEncoding::Utf8, cp1251 = TextEncoding::Windows1251;
        QTest::newRow("CR LF") << QByteArray(kGame + "\r\n" + kGame + "\r\n") << twoGames << utf8
                               << true;
        QTest::newRow("LF") << QByteArray(kGame + "\n" + kGame + "\n") << twoGames << utf8 << false;
        QTest::newRow("CR") << QByteArray(kGame + "\r" + kGame + "\r") << twoGames << utf8 << false;
        QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd\r\n") << QStringList{"a", "b", "c", "d"}
                               << utf8 << false;
        QTest::newRow("a lone CR in the middle of a line")
            << QByteArray(kGame + "\r\n000   Bo\rb\r\n") << QStringList{kGameText, "000   Bo", "b"}
            << utf8 << false;
        QTest::newRow("no end on the last")
            << QByteArray(kGame + "\r\n" + kGame) << twoGames << utf8 << false;
        QTest::newRow("empty lines")
            << QByteArray("\r\n\r\n\n\r") << QStringList{"", "", "", ""} << utf8 << false;
        QTest::newRow("empty file") << QByteArray() << QStringList() << utf8 << true;
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF" + kGame + "\r\n")
                                         << QStringList{kGameText} << utf8 << false;
        QTest::newRow("a second mark is the line's own")
            << QByteArray(
                   "\xEF\xBB\xBF\xEF\xBB\xBF"
                   "a\r\n")
            << QStringList{QStringLiteral("\uFEFFa")} << utf8 << false;
        QTest::newRow("UTF-8 name") << QByteArray("000   \xD0\x92\xD0\xB0\xD1\x81\xD1\x8F\r\n")
                                    << QStringList{kVasya} << utf8 << true;
        QTest::newRow("Windows-1251 name")
            << QByteArray("000   \xC2\xE0\xF1\xFF\r\n") << QStringList{kVasya} << cp1251 << true;
        QTest::newRow("1251 without an end")
            << QByteArray("000   \xC2\xE0\xF1\xFF") << QStringList{kVasya} << cp1251 << false;
        QTest::newRow("a NUL byte") << QByteArray("a\0b\r\n", 5)
                                    << QStringList{QString::fromUtf8("a\0b", 3)} << utf8 << true;
    }
    void linesOfTheBytes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QFETCH(TextEncoding, encoding);
        QFETCH(bool, asWritten);
        HistoryList list;
        QCOMPARE(accounts::readHistoryBytes(list, bytes), encoding);
        QCOMPARE(list.readAsWritten(), asWritten);
        QCOMPARE(list.lines(), lines);
        QCOMPARE(list.rowCount(), int(lines.size()));
        for (int row = 0; row < lines.size(); ++row)
            QCOMPARE(list.data(list.index(row)).toString(), lines[row]);

        // The same from a file, into a list that held other lines.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f.log"));
        putFile(path, bytes);
        HistoryList fromFile;
        fromFile.setLines({QStringLiteral("old")});
        QCOMPARE(accounts::readHistoryFile(fromFile, path), encoding);
        QCOMPARE(fromFile.readAsWritten(), asWritten);
        QCOMPARE(fromFile.lines(), lines);
    }

    // Files are read a piece at a time: a line end or a character cut by a piece's end.
    void longFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<TextEncoding>("encoding");
        const qsizetype piece = 256 * 1024;
        QStringList lines;
        QByteArray bytes = filler(piece - 1, lines) + "\r\n" + kGame;
        QTest::newRow("CR LF across")
            << bytes << (lines + QStringList{kGameText}) << TextEncoding::Utf8;
        bytes = filler(piece - 1, lines) + "\rx\r\n";
        QTest::newRow("CR alone at the end of a piece")
            << bytes << (lines + QStringList{"x"}) << TextEncoding::Utf8;
        const auto endingIn = [&](qsizetype size, const QByteArray& end, const QString& text) {
            QByteArray b = filler(size, lines) + end;
            lines.last() += text;
            return b;
        };
        QTest::newRow("two-byte character across")
            << endingIn(piece - 1, "\xD0\x92 name\r\n", QStringLiteral("В name")) << lines
            << TextEncoding::Utf8;
        QTest::newRow("four-byte character across")
            << endingIn(piece - 2, "\xF0\x9F\x8E\xAF\r\n", QStringLiteral("🎯")) << lines
            << TextEncoding::Utf8;
        QTest::newRow("four-byte character split 3 + 1")
            << endingIn(piece - 3, "\xF0\x9F\x8E\xAF\r\n", QStringLiteral("🎯")) << lines
            << TextEncoding::Utf8;
        QTest::newRow("1251 after a long UTF-8 start")
            << endingIn(piece + 5000, "\xC2\xE0\xF1\xFF\r\n", QStringLiteral("Вася")) << lines
            << TextEncoding::Windows1251;
        QTest::newRow("line longer than a piece")
            << QByteArray(QByteArray(piece * 2 + 7, 'a') + "\r\n")
            << QStringList{QString(piece * 2 + 7, u'a')} << TextEncoding::Utf8;
    }
    void longFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QFETCH(TextEncoding, encoding);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("long.log"));
        putFile(path, bytes);
        HistoryList list;
        QCOMPARE(accounts::readHistoryFile(list, path), encoding);
        QCOMPARE(list.size(), lines.size());
        QVERIFY(list.lines() == lines);
    }

    // A save of a list that the file already holds, unchanged on both sides, leaves the file as
    // it is; any change on either side writes it.
    void unchangedFileIsNotWrittenAgain() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("h.log"));
        HistoryList list;
        list.setLines({kGameText});
        QVERIFY(!list.isKeptIn(path));
        accounts::writeHistoryFile(list, path, QStringLiteral("1"), TextEncoding::Utf8);
        QVERIFY(list.isKeptIn(path));
        list.append(QStringLiteral("next"));
        QVERIFY(!list.isKeptIn(path));
        accounts::writeHistoryFile(list, path, QStringLiteral("2"), TextEncoding::Utf8);
        QVERIFY(list.isKeptIn(path));
        putFile(path, "another program wrote this\r\n");
        QVERIFY(!list.isKeptIn(path));

        // Read back: kept only where the file has the layout a write gives.
        putFile(path, kGame + "\r\n9\r\n");
        accounts::readHistoryFile(list, path);
        QVERIFY(list.readAsWritten());
        putFile(path, kGame + "\n9\n");
        accounts::readHistoryFile(list, path);
        QVERIFY(!list.readAsWritten());
    }

    // The file written a piece at a time, and the bytes made of a copy of the lines (as for a
    // write on another thread), are the same.
    void writtenFileHoldsTheLinesAndTheLastLine_data() {
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("UTF-8") << TextEncoding::Utf8
                               << QByteArray(kGame + "\r\na\r\n\xD0\x92\xD0\xB0\r\n123\r\n");
        QTest::newRow("Windows-1251")
            << TextEncoding::Windows1251 << QByteArray(kGame + "\r\na\r\n\xC2\xE0\r\n123\r\n");
    }
    void writtenFileHoldsTheLinesAndTheLastLine() {
        QFETCH(TextEncoding, encoding);
        QFETCH(QByteArray, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("h.log"));
        HistoryList list;
        list.setLines({kGameText, QStringLiteral("a"), QStringLiteral("Ва")});
        const accounts::HistoryLines taken = list.stored();
        list.append(QStringLiteral("after the copy"));
        list.removeLast();
        accounts::writeHistoryFile(list, path, QStringLiteral("123"), encoding);
        QCOMPARE(contentOf(path), expected);
        QCOMPARE(accounts::historyFileBytes(taken, QStringLiteral("123"), encoding), expected);
        // The last line is the file's only.
        QCOMPARE(list.lines(), (QStringList{kGameText, "a", "Ва"}));
    }

    // Lines longer in all than a piece of a write.
    void longFileIsWrittenWhole() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("h.log"));
        QStringList lines;
        const QByteArray bytes = filler(256 * 1024 * 2 + 100, lines);
        HistoryList list;
        list.setLines(lines);
        accounts::writeHistoryFile(list, path, QStringLiteral("7"), TextEncoding::Utf8);
        QCOMPARE(contentOf(path), bytes + "\r\n7\r\n");
    }

    void failedWriteKeepsTheListAndTheFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("h.log"));
        putFile(path, "old\r\n");
        HistoryList list;
        accounts::readHistoryBytes(list, kGame + "\r\n");
        platform::testing::failWritesAfterBytes(10);
        QVERIFY_THROWS_EXCEPTION(
            platform::FileCreateError,
            accounts::writeHistoryFile(list, path, QStringLiteral("1"), TextEncoding::Utf8));
        platform::testing::resetWriteFailures();
        QCOMPARE(contentOf(path), QByteArray("old\r\n"));
        QVERIFY(!list.isKeptIn(path));
        QCOMPARE(list.lines(), QStringList{kGameText});
        list.append(QStringLiteral("next"));
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.line(1), QStringLiteral("next"));
    }
};

ZINKAT_TEST(HistoryFileBytesTest)
#include "HistoryFileBytesTest.moc"
