#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "support/Files.h"
#include "support/TestRegistry.h"

using platform::readLines;
using platform::writeLines;

namespace {

template <typename Error, typename F>
QString errorOf(F&& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.message();
    }
    return QStringLiteral("<no error>");
}

}  // namespace

// Every test runs in a fresh temporary folder made the working directory, as the program does.
class TextFileTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString previousDir_;

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        previousDir_ = QDir::currentPath();
        QDir::setCurrent(dir_->path());
    }

    void cleanup() {
        platform::testing::resetWriteFailures();
        QDir::setCurrent(previousDir_);
        dir_.reset();
    }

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
        QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
        QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"};
        QTest::newRow("blanks kept") << QByteArray(" a \r\n\t") << QStringList{" a ", "\t"};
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
        QCOMPARE(readLines(path), QStringList());
    }

    void reportsFilesThatCannotBeOpenedOrCreated() {
        QCOMPARE(errorOf<platform::FileOpenError>([] { readLines(QStringLiteral("log/Bob.log")); }),
                 QStringLiteral("Cannot open file log/Bob.log"));
        QVERIFY(QDir().mkdir(QStringLiteral("folder")));
        QCOMPARE(errorOf<platform::FileOpenError>([] { readLines(QStringLiteral("folder")); }),
                 QStringLiteral("Cannot open file folder"));

        // The history folder must already exist: a write never makes it.
        QCOMPARE(errorOf<platform::FileCreateError>(
                     [] { writeLines(QStringLiteral("log/x.log"), {QStringLiteral("a")}); }),
                 QStringLiteral("Cannot create file log/x.log"));
        QVERIFY(!QFileInfo::exists(QStringLiteral("log")));
    }

    void writeCutOffHalfWayLeavesTheOldFile() {
        QVERIFY(QDir().mkdir(QStringLiteral("log")));
        const QString path = QStringLiteral("log/Bob.log");
        writeLines(path, {QStringLiteral("old line one"), QStringLiteral("old line two")});
        const QByteArray before = contentOf(path);

        platform::testing::failWritesAfterBytes(5);
        QCOMPARE(errorOf<platform::FileCreateError>([&] {
                     writeLines(path, {QStringLiteral("new line one"), QStringLiteral("two")});
                 }),
                 QStringLiteral("Cannot create file log/Bob.log"));
        QCOMPARE(contentOf(path), before);
        QCOMPARE(QDir(QStringLiteral("log")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Bob.log")});

        // The cut-off hits one write only.
        writeLines(path, {QStringLiteral("new")});
        QCOMPARE(contentOf(path), QByteArray("new\r\n"));
    }
};

ZINKAT_TEST(TextFileTest)
#include "TextFileTest.moc"
