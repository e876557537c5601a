/*
 * Checks how lists of lines are read from and written to files in UTF-8 or Windows-1251. The plain
 * functions settle on one encoding for the whole file, while the per-line pair carries a
 * LineEncodings from the read to the next write so that untouched lines keep their bytes. Tables
 * give raw bytes and expected lines or the reverse, and written files are usually read back.
 * Failure tests cut a write short, by a file-size limit or a test hook, and expect the old content
 * in place. Paths are relative, so the tests depend on the working directory set in init.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include "FileSizeLimit.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "platform/Windows1251.h"
#include "support/Files.h"
#include "support/TestRegistry.h"

using platform::LineEncodings;
using platform::readLines;
using platform::readLinesPerLine;
using platform::TextEncoding;
using platform::writeLines;
using platform::writeLinesPerLine;

// Lets the enum travel inside a QVariant, which addColumn and QFETCH need. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(TextEncoding)
using Encodings = QList<TextEncoding>;

namespace {

// The caller names the exception type to expect and gets its message. An exception of another type
// passes through and fails the test, so opening and creating errors cannot be mistaken for each
// other.
template <typename Error, typename F>
QString errorOf(F&& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.message();
    }
    // Returned when nothing was thrown; it matches no expected message, so a missing error fails
    // the comparison.
    return QStringLiteral("<no error>");
}

// "Игрок" in the code page of Windows.
const QByteArray kPlayer1251("\xC8\xE3\xF0\xEE\xEA");

// Encodes a null-terminated UTF-16 literal without adding a byte-order mark. A U+FEFF written in
// the literal stays and becomes EF BB BF, which the tests of marks depend on.
QByteArray utf8(const char16_t* text) {
    return QStringView(text).toUtf8();  // fromUtf16 would take a leading mark off
}

// An account list two editors have saved: UTF-8 names and one in the code page.
const TextEncoding kUtf8 = TextEncoding::Utf8;
const TextEncoding k1251 = TextEncoding::Windows1251;
// Only the second line is in the code page. Read as a whole file its Cyrillic lines would not all
// come out right, which is why the per-line functions are tested with it.
QByteArray mixedList() {
    return utf8(u"Ёж\r\n") + kPlayer1251 + "\r\nBob\r\n" + utf8(u"Мария\r\n");
}

// Hidden and system entries are listed too, so a temporary left by a failed write shows up beside
// the expected name.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
}

}  // namespace

// Every test runs in a fresh temporary folder made the working directory, as the program does.
class TextFileTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    // The working directory belongs to the whole process, so the earlier one is kept here for
    // cleanup to restore.
    QString previousDir_;

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        // Has to be read before the next line changes it.
        previousDir_ = QDir::currentPath();
        QDir::setCurrent(dir_->path());
    }

    void cleanup() {
        // The hook keeps its state outside the test object. A test that stops early could
        // otherwise leave it armed for the next one.
        platform::testing::resetWriteFailures();
        // Steps out of the temporary folder before it is deleted, so that the process is not left
        // in a directory that no longer exists.
        QDir::setCurrent(previousDir_);
        dir_.reset();
    }

    // A line end closes a line and does not start another one. A file ending in CR LF therefore
    // has no extra empty line, and a last line without an end still counts.
    void readsLineEnds_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty file") << QByteArray() << QStringList();
        QTest::newRow("no end on last line") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("CR LF is one end") << QByteArray("a\r\n") << QStringList{"a"};
        QTest::newRow("empty line kept") << QByteArray("a\r\n\r\n") << QStringList{"a", ""};
        QTest::newRow("only an end") << QByteArray("\r\n") << QStringList{""};
        QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("LF LF is two ends") << QByteArray("a\n\n") << QStringList{"a", ""};
        QTest::newRow("CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        // Only CR followed by LF is a pair. Here LF ends "a" and CR ends an empty line before "b".
        QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
        // The first CR ends "a"; the second belongs to the LF and ends an empty line. That makes
        // three lines, not four.
        QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"};
        QTest::newRow("blanks kept") << QByteArray(" a \r\n\t") << QStringList{" a ", "\t"};
        // The literal is split because a hex escape takes in every hex digit that follows, and the
        // B of Bob is one.
        QTest::newRow("UTF-8 BOM dropped") << QByteArray(
                                                  "\xEF\xBB\xBF"
                                                  "Bob\r\n")
                                           << QStringList{"Bob"};
        QTest::newRow("UTF-8") << QByteArray("\xD0\x98\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA\r\n")
                               << QStringList{QStringLiteral("Игрок")};
    }

    void readsLineEnds() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        putFile(QStringLiteral("profile.ini"), bytes);
        QCOMPARE(readLines(QStringLiteral("profile.ini")), lines);
    }

    void writesEveryLineWithCrLfAndReadsItBack() {
        const QString path = QStringLiteral("profile.ini");
        // The null string in the middle is written as an empty line and read back as one, which
        // compares equal.
        const QStringList lines{QStringLiteral("Bob"), QString(), QStringLiteral("Игрок 1")};
        writeLines(path, lines);
        QCOMPARE(contentOf(path), QByteArray("Bob\r\n\r\n") + QStringLiteral("Игрок 1").toUtf8() +
                                      QByteArray("\r\n"));
        QCOMPARE(readLines(path), lines);

        // A shorter list replaces the whole content; no list is an empty file.
        writeLines(path, {QStringLiteral("Ann")});
        QCOMPARE(contentOf(path), QByteArray("Ann\r\n"));
        writeLines(path, {});
        QCOMPARE(contentOf(path), QByteArray());
        // An empty file gives no lines, unlike a file with a single line end, which gives one
        // empty line.
        QCOMPARE(readLines(path), QStringList());
    }

    void reportsFilesThatCannotBeOpenedOrCreated() {
        // The message repeats the path as the caller gave it, relative, and does not expand it to
        // a full one.
        QCOMPARE(errorOf<platform::FileOpenError>([] { readLines(QStringLiteral("log/Bob.log")); }),
                 QStringLiteral("Cannot open file log/Bob.log"));
        QVERIFY(QDir().mkdir(QStringLiteral("folder")));
        // A folder exists under that name but cannot be read as a file, so it gives the same error
        // as a missing file.
        QCOMPARE(errorOf<platform::FileOpenError>([] { readLines(QStringLiteral("folder")); }),
                 QStringLiteral("Cannot open file folder"));

        // The history folder must already exist: a write never makes it.
        QCOMPARE(errorOf<platform::FileCreateError>(
                     [] { writeLines(QStringLiteral("log/x.log"), {QStringLiteral("a")}); }),
                 QStringLiteral("Cannot create file log/x.log"));
        QVERIFY(!QFileInfo::exists(QStringLiteral("log")));
    }

    void readsEitherEncoding_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<TextEncoding>("encoding");
        const QString player = QStringLiteral("Игрок");
        // Pure ASCII is the same in both encodings and is reported as UTF-8, so names added later
        // need not fit the code page.
        QTest::newRow("ASCII") << QByteArray("Bob\r\n") << QStringList{"Bob"} << TextEncoding::Utf8;
        QTest::newRow("UTF-8") << player.toUtf8() << QStringList{player} << TextEncoding::Utf8;
        QTest::newRow("Windows-1251")
            << kPlayer1251 + "\r\nBob" << QStringList{player, "Bob"} << TextEncoding::Windows1251;
        // One byte that is not UTF-8 makes the whole file the code page's.
        QTest::newRow("UTF-8 line and a 1251 line")
            << QStringLiteral("Ёж\r\n").toUtf8() + kPlayer1251
            << QStringList{QStringLiteral("РЃР¶"), player} << TextEncoding::Windows1251;
        // These two bytes are a longer form of the slash that UTF-8 forbids. A lenient decoder
        // would give "/"; here they must count as invalid and be read in the code page.
        QTest::newRow("overlong UTF-8")
            << QByteArray("\xC0\xAF") << QStringList{QStringLiteral("АЇ")}
            << TextEncoding::Windows1251;
        // The last byte opens a two-byte character that never comes to its end, so the whole file
        // falls to the code page, where D0 is a letter of its own.
        QTest::newRow("UTF-8 cut at the end")
            << QByteArray("ab\xD0") << QStringList{QStringLiteral("abР")}
            << TextEncoding::Windows1251;
        // The bytes follow the three-byte pattern but stand for half of a surrogate pair, which is
        // not valid UTF-8 either.
        QTest::newRow("encoded surrogate")
            << QByteArray("\xED\xA0\x80") << QStringList{QStringLiteral("н\u00A0Ђ")}
            << TextEncoding::Windows1251;
        QTest::newRow("euro, quotes, Ukrainian letters")
            << QByteArray("\x88\x93\xAA\xBF\x94\xA5") << QStringList{QStringLiteral("€“Єї”Ґ")}
            << TextEncoding::Windows1251;
        // The code page gives this byte no character. It is read as U+0098 so that it can be
        // written back unchanged.
        QTest::newRow("unassigned 0x98")
            << QByteArray("\x98") << QStringList{QString(QChar(0x98))} << TextEncoding::Windows1251;
    }

    void readsEitherEncoding() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QFETCH(TextEncoding, encoding);
        putFile(QStringLiteral("profile.ini"), bytes);
        // Starts with the opposite of what is expected, so a read that never sets the result fails
        // the test.
        TextEncoding found =
            encoding == TextEncoding::Utf8 ? TextEncoding::Windows1251 : TextEncoding::Utf8;
        QCOMPARE(readLines(QStringLiteral("profile.ini"), &found), lines);
        QCOMPARE(found, encoding);
    }

    void writesEitherEncoding_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<QByteArray>("bytes");
        const QString player = QStringLiteral("Игрок");
        QTest::newRow("UTF-8") << QStringList{player} << TextEncoding::Utf8
                               << player.toUtf8() + "\r\n";
        QTest::newRow("Windows-1251")
            << QStringList{player, QStringLiteral("№ 1 €")} << TextEncoding::Windows1251
            << kPlayer1251 + "\r\n\xB9 1 \x88\r\n";
        // The code page has no Greek or Chinese; the whole file goes to UTF-8, nothing is lost.
        const QStringList beyond{player, QStringLiteral("Ωμέγα 王")};
        // One line that does not fit moves the whole file to UTF-8, the first line included, since
        // a plain read expects one encoding throughout.
        QTest::newRow("1251 cannot hold it")
            << beyond << TextEncoding::Windows1251 << (beyond.join("\r\n") + "\r\n").toUtf8();
        QTest::newRow("emoji") << QStringList{QStringLiteral("Bob 🎯")} << TextEncoding::Windows1251
                               << QStringLiteral("Bob 🎯\r\n").toUtf8();
        // "Рђ" in the code page is D0 90, the UTF-8 of "А": read back, it would be another name.
        QTest::newRow("1251 bytes that read as UTF-8")
            << QStringList{QStringLiteral("Рђ")} << TextEncoding::Windows1251
            << QStringLiteral("Рђ\r\n").toUtf8();
        // In the code page "п»ї" is EF BB BF, which reading takes for a byte-order mark.
        QTest::newRow("1251 bytes that begin as a mark")
            << QStringList{QStringLiteral("п»їBob"), player} << TextEncoding::Windows1251
            << (QStringLiteral("п»їBob\r\n") + player + QStringLiteral("\r\n")).toUtf8();
        // Reading drops one mark from the start of a file. The writer therefore puts an extra one
        // in front: of the six bytes the first three are dropped and the other three remain as the
        // name's own first character.
        QTest::newRow("a name that begins with the mark's character")
            << QStringList{QStringLiteral("\uFEFFBob")} << TextEncoding::Utf8
            << QByteArray(
                   "\xEF\xBB\xBF\xEF\xBB\xBF"
                   "Bob\r\n");
    }

    void writesEitherEncoding() {
        QFETCH(QStringList, lines);
        QFETCH(TextEncoding, encoding);
        QFETCH(QByteArray, bytes);
        writeLines(QStringLiteral("profile.ini"), lines, encoding);
        QCOMPARE(contentOf(QStringLiteral("profile.ini")), bytes);
        // The read is not told the encoding. The bytes alone must lead back to the same lines,
        // which is what the fallbacks to UTF-8 are for.
        QCOMPARE(readLines(QStringLiteral("profile.ini")), lines);
    }

    void readsEachLineInItsOwnEncoding_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<Encodings>("encodings");
        QTest::newRow("UTF-8 Cyrillic beside a code-page line")
            << mixedList() << QStringList{"Ёж", "Игрок", "Bob", "Мария"}
            << Encodings{kUtf8, k1251, kUtf8, kUtf8};
        // The mark at the start is dropped but decides nothing: each line is still judged by its
        // own bytes.
        QTest::newRow("a mark, then a code-page line")
            << "\xEF\xBB\xBF" + kPlayer1251 + "\r\n" + utf8(u"Ёж") << QStringList{"Игрок", "Ёж"}
            << Encodings{k1251, kUtf8};
        // D0 needs a second byte, and the line end is not a valid one. Only this line goes to the
        // code page; the whole-file read would have taken the next line with it.
        QTest::newRow("UTF-8 cut in one line only")
            << QByteArray("ab\xD0\n") + utf8(u"Ёж\r") << QStringList{"abР", "Ёж"}
            << Encodings{k1251, kUtf8};
        // Only a mark at the very start of the file is dropped. Later on it is an ordinary
        // character of its line.
        QTest::newRow("a mark inside a line is its own")
            << QByteArray("Bob\r\n\xEF\xBB\xBF") << QStringList{"Bob", QStringLiteral("\uFEFF")}
            << Encodings{kUtf8, kUtf8};
        QTest::newRow("every end of a line")
            << QByteArray("a\nb\rc\r\n\r\nd") << QStringList{"a", "b", "c", "", "d"}
            << Encodings(5, kUtf8);
        QTest::newRow("empty file") << QByteArray() << QStringList() << Encodings();
    }

    void readsEachLineInItsOwnEncoding() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QFETCH(Encodings, encodings);
        putFile(QStringLiteral("profile.ini"), bytes);
        LineEncodings found;
        QCOMPARE(readLinesPerLine(QStringLiteral("profile.ini"), &found), lines);
        // The record holds the lines beside their encodings, one for one, so that a later write
        // can match lines to the way they were stored.
        QCOMPARE(found.lines, lines);
        QCOMPARE(found.encodings, encodings);
    }

    // Lines still there keep their bytes; a name that is new is UTF-8.
    void writesBackEachLineAsItWasRead_data() {
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("written");
        const QByteArray mixed = mixedList();
        QTest::newRow("unchanged") << mixed << QStringList{"Ёж", "Игрок", "Bob", "Мария"} << mixed;
        // Lines are matched by their text and not by position: "Игрок" keeps its code-page bytes
        // with a line behind it gone.
        QTest::newRow("a line removed")
            << mixed << QStringList{"Ёж", "Игрок", "Мария"}
            << utf8(u"Ёж\r\n") + kPlayer1251 + "\r\n" + utf8(u"Мария\r\n");
        QTest::newRow("a name added")
            << mixed << QStringList{"Ёж", "Игрок", "Bob", "Мария", "Игрок 2"}
            << mixed + utf8(u"Игрок 2\r\n");
        QTest::newRow("the code-page line removed, the first line added again at the end")
            << mixed << QStringList{"Ёж", "Bob", "Мария", "Ёж"}
            << utf8(u"Ёж\r\nBob\r\nМария\r\nЁж\r\n");
        // The mark belongs to the file and not to its first line, so it stays when that line is
        // removed.
        QTest::newRow("a mark and the first line removed")
            << "\xEF\xBB\xBF" + mixed << QStringList{"Игрок", "Bob", "Мария"}
            << "\xEF\xBB\xBF" + kPlayer1251 + "\r\nBob\r\n" + utf8(u"Мария\r\n");
        // The same name in both encodings: the one that stays keeps its own bytes.
        QTest::newRow("of two equal names, the first removed")
            << kPlayer1251 + "\r\nBob\r\n" + utf8(u"Игрок\r\n") << QStringList{"Bob", "Игрок"}
            << utf8(u"Bob\r\nИгрок\r\n");
        // Matching goes by order as well as by text: "Игрок" now stands before "Bob", so it is the
        // first of the two equal names and keeps the code-page bytes.
        QTest::newRow("of two equal names, the last removed")
            << kPlayer1251 + "\r\nBob\r\n" + utf8(u"Игрок\r\n") << QStringList{"Игрок", "Bob"}
            << kPlayer1251 + "\r\nBob\r\n";
        // The old file had no mark, but without one the next read would take the name's first
        // character for it. One is added, and the second line still keeps its code-page bytes.
        QTest::newRow("a new first line that begins with the mark's character")
            << mixed << QStringList{QStringLiteral("\uFEFFЁж"), "Игрок"}
            << "\xEF\xBB\xBF" + utf8(u"\uFEFFЁж\r\n") + kPlayer1251 + "\r\n";
    }

    void writesBackEachLineAsItWasRead() {
        QFETCH(QByteArray, read);
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, written);
        const QString path = QStringLiteral("profile.ini");
        putFile(path, read);
        LineEncodings encodings;
        readLinesPerLine(path, &encodings);
        // The record is both input and result: it tells how the old lines were stored and
        // afterwards describes the file just written.
        writeLinesPerLine(path, lines, encodings);
        QCOMPARE(contentOf(path), written);
        QCOMPARE(encodings.lines, lines);
        LineEncodings again;
        QCOMPARE(readLinesPerLine(path, &again), lines);
        // A fresh read must agree with the updated record, so the next write can start from
        // either.
        QCOMPARE(again.encodings, encodings.encodings);
    }

    // Each write starts from the file as the last one left it, and a failed one changes nothing.
    void encodingsFollowEachWrite() {
        const QString path = QStringLiteral("profile.ini");
        putFile(path, mixedList());
        LineEncodings encodings;
        readLinesPerLine(path, &encodings);
        const QByteArray withoutPlayer = utf8(u"Ёж\r\nBob\r\nМария\r\n");
        // Drops the only code-page line, and with it the note of how that name was stored.
        writeLinesPerLine(path, {"Ёж", "Bob", "Мария"}, encodings);
        QCOMPARE(contentOf(path), withoutPlayer);

        // The next write breaks off after three bytes, before even the first line is complete.
        platform::testing::failWritesAfterBytes(3);
        QVERIFY(errorOf<platform::FileCreateError>([&] {
                    writeLinesPerLine(path, {"Ёж", "Мария"}, encodings);
                }).startsWith(QStringLiteral("Cannot create file profile.ini")));
        QCOMPARE(contentOf(path), withoutPlayer);
        // The record still describes the file on disk. Had it taken over the shorter list, the
        // next write would treat "Bob" as new.
        QCOMPARE(encodings.lines, (QStringList{"Ёж", "Bob", "Мария"}));

        // Removed and added again, the name is new: UTF-8, not the code page it once had.
        writeLinesPerLine(path, {"Ёж", "Bob", "Мария", "Игрок"}, encodings);
        QCOMPARE(contentOf(path), withoutPlayer + utf8(u"Игрок\r\n"));
    }

    void everyCodePageByteRoundTrips() {
        QByteArray bytes;
        for (int b = 0; b < 256; ++b) {
            // The two line-end bytes are left out because they would split the line. The other
            // 254, the null byte among them, form one line.
            if (b != '\r' && b != '\n') bytes += char(b);
        }
        bytes += "\r\n";
        putFile(QStringLiteral("profile.ini"), bytes);
        TextEncoding encoding = TextEncoding::Utf8;
        const QStringList lines = readLines(QStringLiteral("profile.ini"), &encoding);
        // The byte 0x80 follows plain ASCII here, which UTF-8 does not allow, so the file has to
        // be taken for the code page.
        QCOMPARE(encoding, TextEncoding::Windows1251);
        writeLines(QStringLiteral("copy.ini"), lines, encoding);
        // Comparing bytes shows that no two of them were read as the same character and that the
        // writer did not change to UTF-8.
        QCOMPARE(contentOf(QStringLiteral("copy.ini")), bytes);
    }

    // Qt's converter of the code page is there (ICU): without it every 1251 file would read
    // as empty lines.
    void codePageConverterIsThere() {
        QVERIFY(QStringDecoder("windows-1251").isValid());
        QVERIFY(QStringEncoder("windows-1251").isValid());
    }

    // Every byte reads as the code page's table has it and writes back as the same byte.
    void codePageTable() {
        // The characters of bytes 0x80 to 0xFF; 0xC0 to 0xFF are the Russian alphabet in order.
        constexpr char16_t kHighHalf[128] = {
            0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
            0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 0x88
            0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
            0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 0x98
            0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // 0xA0
            0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // 0xA8
            0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
            0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // 0xB8
            0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 0xC0
            0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 0xC8
            0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 0xD0
            0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 0xD8
            0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // 0xE0
            0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // 0xE8
            0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // 0xF0
            0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // 0xF8
        };
        QByteArray all;
        QString expected;
        for (int b = 0; b < 256; ++b) {
            all += char(b);
            // Bytes below 0x80 are their own character. The others index the table from 0x80 on:
            // byte 0xC0 is entry 64, U+0410.
            expected += QChar(b < 0x80 ? char16_t(b) : kHighHalf[b - 0x80]);
        }
        const QString text = platform::decodeWindows1251(all);
        // Must come before the loop, which indexes the decoded text up to 255.
        QCOMPARE(text.size(), expected.size());
        for (int b = 0; b < 256; ++b)
            QVERIFY2(text[b] == expected[b],
                     qPrintable(QStringLiteral("byte 0x%1 reads as U+%2")
                                    .arg(b, 2, 16, QChar(u'0'))
                                    .arg(text[b].unicode(), 4, 16, QChar(u'0'))));
        // All 256 characters go back to their bytes in one call. The result is optional, and an
        // empty one means that the code page cannot hold the text.
        QCOMPARE(platform::encodeWindows1251(expected), std::optional(all));
        // A character the code page lacks, after one that it has, and then a text it can hold.
        QCOMPARE(platform::encodeWindows1251(u"ж é"), std::nullopt);
        // The emoji takes two UTF-16 units, and neither may be written as a character of its own.
        QCOMPARE(platform::encodeWindows1251(u"🎯"), std::nullopt);
        QCOMPARE(platform::encodeWindows1251(u"жё"), std::optional(QByteArray("\xE6\xB8")));
    }

    // Only the list's name, a dot and six letters or digits that do not look like a word mark a
    // temporary. Names a person might have chosen, such as backup, Before or COPYOF, also have six
    // letters and must survive.
    void removesOnlyStaleTemporaryFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("removed");
        QTest::newRow("temporary of the list") << "profile.ini.AbQxZt" << true;
        QTest::newRow("letters and digits") << "profile.ini.a1B2c3" << true;
        QTest::newRow("the list itself") << "profile.ini" << false;
        QTest::newRow("a player's backup") << "profile.ini.backup" << false;
        QTest::newRow("a capitalised word") << "profile.ini.Before" << false;
        QTest::newRow("upper-case word") << "profile.ini.COPYOF" << false;
        QTest::newRow("seven characters") << "profile.ini.AbQxZtu" << false;
        QTest::newRow("five characters") << "profile.ini.AbQxZ" << false;
        QTest::newRow("not a letter") << "profile.ini.Ab-xZt" << false;
        QTest::newRow("other file's temporary") << "profile.inx.AbQxZt" << false;
        QTest::newRow("longer name") << "xprofile.ini.AbQxZt" << false;
        // The prefix before the colon tells the test what to create and is not part of the name.
        // The name itself looks like a temporary, so only the kind of entry protects it.
        QTest::newRow("folder of that name") << "dir:profile.ini.FoLdEr" << false;
        QTest::newRow("link of that name") << "link:profile.ini.LiNkEd" << false;
    }

    void removesOnlyStaleTemporaryFiles() {
        QFETCH(QString, name);
        QFETCH(bool, removed);
        QVERIFY(QDir().mkdir(QStringLiteral("data")));
        putFile(QStringLiteral("data/profile.ini"), "Bob\r\n");
        putFile(QStringLiteral("target"), "kept");
        // Without a colon the split gives one part, which is then both first and last: the name
        // itself.
        const QStringList kind = name.split(u':');
        const QString path = QStringLiteral("data/") + kind.last();
        if (kind.first() == "dir") {
            QVERIFY(QDir().mkdir(path));
        } else if (kind.first() == "link") {
            // The link gets a full path as its target, since a relative one would be looked up
            // from inside the data folder.
            QVERIFY(QFile::link(dir_->filePath(QStringLiteral("target")), path));
        } else if (kind.last() != "profile.ini") {
            // Skipped for the list itself, which already exists and would lose the content checked
            // below.
            putFile(path, "half a list");
        }
        platform::removeStaleTemporaryFiles(QStringLiteral("data"), QStringLiteral("profile.ini"));
        // QFileInfo::exists follows links, so a link whose target had gone would seem to be
        // missing. The second test still finds the link itself.
        QCOMPARE(QFileInfo::exists(path) || QFileInfo(path).isSymLink(), !removed);
        QCOMPARE(contentOf(QStringLiteral("data/profile.ini")), QByteArray("Bob\r\n"));
        QCOMPARE(contentOf(QStringLiteral("target")), QByteArray("kept"));
    }

    // A file-size limit fails writes the way a full disk does, from the first byte past it.
    void fullDiskKeepsTheOldFile_data() {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("newSize");
        // The new content fits Qt's buffer, so the failure appears only when the buffer is
        // flushed. In the last row it comes in the middle of writing.
        QTest::newRow("small file, fits Qt's write buffer") << 1000 << 6000;
        QTest::newRow("nothing fits") << 0 << 100;
        QTest::newRow("large file") << 64 * 1024 << 1024 * 1024;
    }

    void fullDiskKeepsTheOldFile() {
        QFETCH(int, limit);
        QFETCH(int, newSize);
        QVERIFY(QDir().mkdir(QStringLiteral("log")));
        const QString path = QStringLiteral("log/Bob.log");
        writeLines(path, {QStringLiteral("old line one"), QStringLiteral("old line two")});
        const QByteArray before = contentOf(path);
        // Each line is 48 digits plus CR LF, 50 bytes in all. A size of 6000 gives 120 lines, and
        // 100 gives two.
        const QStringList lines(newSize / 50, QString(48, u'7'));
        QString error;
        {
            // The limit covers just the write. The old file was saved before it, and the last
            // write of the test needs the room again.
            FileSizeLimit full(limit);
            QVERIFY(full.active());
            error = errorOf<platform::FileCreateError>([&] { writeLines(path, lines); });
        }
        QCOMPARE(error, QStringLiteral("Cannot create file log/Bob.log"));
        QCOMPARE(contentOf(path), before);
        // The unfinished temporary must be gone too, not only the old file kept.
        QCOMPARE(filesIn(QStringLiteral("log")), QStringList{QStringLiteral("Bob.log")});

        // With room again the same write goes through.
        writeLines(path, lines);
        QCOMPARE(readLines(path), lines);
    }

    void writeCutOffHalfWayLeavesTheOldFile() {
        QVERIFY(QDir().mkdir(QStringLiteral("log")));
        const QString path = QStringLiteral("log/Bob.log");
        writeLines(path, {QStringLiteral("old line one"), QStringLiteral("old line two")});
        const QByteArray before = contentOf(path);

        // Stops the write inside the first new line, at a point no file-size limit is needed for.
        // Writing straight into the old file would already have destroyed its beginning.
        platform::testing::failWritesAfterBytes(5);
        QCOMPARE(errorOf<platform::FileCreateError>([&] {
                     writeLines(path, {QStringLiteral("new line one"), QStringLiteral("two")});
                 }),
                 QStringLiteral("Cannot create file log/Bob.log"));
        QCOMPARE(contentOf(path), before);
        QCOMPARE(filesIn(QStringLiteral("log")), QStringList{QStringLiteral("Bob.log")});

        // The cut-off hits one write only.
        writeLines(path, {QStringLiteral("new")});
        QCOMPARE(contentOf(path), QByteArray("new\r\n"));
    }
};

ZINKAT_TEST(TextFileTest)
#include "TextFileTest.moc"
