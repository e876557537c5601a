/*
 * Tests the two exports of an account: its history as CSV and its game details as JSON. The CSV is
 * written to a temporary working directory and read back by a small reader kept here, and by
 * Python's csv module where that is found, so the writer is not checked against its own code. The
 * JSON is read back with Qt. The last test makes writes fail and compares the folder before and
 * after.
 */
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include "AccountFixture.h"
#include "accounts/Export.h"
#include "platform/Errors.h"
#include "support/TestRegistry.h"

using namespace accounts;

namespace {

// A reader of RFC 4180 of its own: fields split by commas, records by CR LF; a quoted field
// may hold commas, line ends and doubled quotes.
QList<QStringList> readCsv(const QByteArray& bytes) {
    // Goes through the bytes once, with quoted telling whether commas and line ends are text or
    // separators. For "a""b",c the first quote opens the field, the doubled one adds a single
    // quote, the next closes it and the comma ends it, which gives a"b and c.
    QList<QStringList> records;
    QStringList record;
    QByteArray field;
    bool quoted = false, wasQuoted = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (quoted) {
            if (c == '"' && i + 1 < bytes.size() && bytes[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"' && field.isEmpty() && !wasQuoted) {
            // A quote opens a field only at its start; further in, it is taken as plain text.
            quoted = wasQuoted = true;
        } else if (c == ',' || (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) {
            record.append(QString::fromUtf8(field));
            field.clear();
            wasQuoted = false;
            if (c == '\r') {
                records.append(record);
                record.clear();
                // Steps over the LF of the pair. A CR or LF on its own outside quotes does not end
                // a record but stays in the field.
                ++i;
            }
        } else {
            field += c;
        }
    }
    // Takes in a last record without a line end. After a closing CR LF both field and record are
    // empty, so no extra record appears.
    if (!field.isEmpty() || !record.isEmpty()) record.append(QString::fromUtf8(field));
    if (!record.isEmpty()) records.append(record);
    return records;
}

// The same file read by Python's csv module, where there is a Python.
std::optional<QList<QStringList>> readCsvWithPython(const QString& path) {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // No value means there is no Python and the caller skips the comparison. A Python that fails
    // or runs over 30 seconds gives an empty list instead, which does not match the expected rows
    // and fails the test.
    if (python.isEmpty()) return std::nullopt;
    QProcess p;
    // newline='' keeps Python from changing line ends inside quoted fields. json.dumps writes
    // other letters as ASCII escapes, so the encoding of the standard output does not matter.
    p.start(python, {"-c",
                     "import csv, json, sys\n"
                     "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                     "    print(json.dumps(list(csv.reader(f))))\n",
                     path});
    if (!p.waitForFinished(30'000) || p.exitCode() != 0) return QList<QStringList>{};
    QList<QStringList> rows;
    for (const QJsonValue& row : QJsonDocument::fromJson(p.readAllStandardOutput()).array())
        rows.append(row.toVariant().toStringList());
    return rows;
}

QStringList header() {
    // Two texts, eighteen fields and the ISO time make 21 columns.
    return QStringList{"Date", "Time"} + fieldNames() + QStringList{"Played (ISO 8601)"};
}

}  // namespace

class ExportTest : public QObject {
    Q_OBJECT

private slots:
    void csvOfTheFixtureReadsBack() {
        AccountFixture f;
        f.select("Ivan");
        exportHistoryCsv(f.history, "Ivan.csv");
        const QByteArray bytes = WorkingDir::bytes("Ivan.csv");
        QVERIFY(bytes.endsWith("\r\n"));
        // The header is spelled out once, because header() takes its names from fieldNames() and
        // would follow a changed name unnoticed.
        QCOMPARE(bytes.left(bytes.indexOf("\r\n")),
                 QByteArray("Date,Time,Accuracy,Captured,Reaction,Reaction absolute,Total Point,"
                            "Action dynamic,Capture dynamic,Reaction dynamic,"
                            "Slots with 0 actions,Slots with 1 actions,Slots with 2 actions,"
                            "Slots with 3 actions,Slots with 4 actions,Slots with 5 actions,"
                            "Slots with 6 actions,Slots with 7 actions,Slots with 8 actions,"
                            "Slots with 9 or more actions,Played (ISO 8601)"));
        QList<QStringList> expected{header()};
        // Starts at 1 to pass over the creation line.
        for (qsizetype row = 1; row < f.history.size(); ++row) {
            const QString line = f.history.line(row);
            // The date fills ten characters from position 57 and the time runs from 69 to the end,
            // with two characters between them left out.
            QStringList values{line.mid(57, 10), line.mid(69)};
            for (qint16 v : f.history.records()[row].field) values.append(QString::number(v));
            values.append(QDateTime::fromString(values[0] + ' ' + values[1], "dd.MM.yyyy HH:mm:ss")
                              .toString(Qt::ISODate));
            expected.append(values);
        }
        QCOMPARE(expected.size(), 6);
        // One row written out in full guards against the loop above cutting the line wrongly in
        // the same way as the export.
        QCOMPARE(
            expected[5],
            (QStringList{"16.03.2026", "09:02:18", "89", "77", "70", "51", "172",
                         "9",          "14",       "6",  "0",  "5",  "9",  "9",
                         "3",          "1",        "0",  "0",  "0",  "0",  "2026-03-16T09:02:18"}));
        QCOMPARE(readCsv(bytes), expected);
        if (const auto python = readCsvWithPython("Ivan.csv")) QCOMPARE(*python, expected);

        // A game with details takes its end from them, to the second of its own clock.
        GameSummary detailed;
        detailed.game = 5;
        // The record line says 09:02:18 and the details end at 09:02:19.400. The column must show
        // 09:02:19, so the details win and the milliseconds are cut off.
        detailed.endWallMs = wallMsecsOf(QDateTime(QDate(2026, 3, 16), QTime(9, 2, 19, 400)));
        QCOMPARE(readCsv(historyCsv(f.history, {detailed}))[5].last(),
                 QStringLiteral("2026-03-16T09:02:19"));
    }

    // Dates and times as any locale writes them come back as they were.
    void csvQuoting_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::newRow("plain") << "3/14/26"
                               << "12:00:07 PM";
        QTest::newRow("comma") << "Sat, 14 March 2026"
                               << "12:00:07";
        // Covers quotes inside a text and at both its ends: "noon" with its own quotes is written
        // as """noon""".
        QTest::newRow("quotes") << "14 \"III\" 2026"
                                << "\"noon\"";
        QTest::newRow("letters of a locale") << "14 марта 2026 г."
                                             << "下午12:00:07";
        // One text has a bare LF and the other a CR LF, the same pair that ends a record, so the
        // quotes alone keep the row together.
        QTest::newRow("line breaks") << "14.03.2026\nSat"
                                     << "12:00\r\n07";
    }
    void csvQuoting() {
        QFETCH(QString, date);
        QFETCH(QString, time);
        WorkingDir wd;
        HistoryList history;
        history.setLines({creationLine("Ann"), WorkingDir::gameLine(20, date, time)});
        exportHistoryCsv(history, "Ann.csv");
        const QList<QStringList> rows = readCsv(WorkingDir::bytes("Ann.csv"));
        // The header and one game. A line break taken as the end of a record would give more rows.
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[1].mid(0, 3), (QStringList{date, time, "20"}));
        QCOMPARE(rows[1].size(), 21);
        // A text with a comma, a quote or a line break is quoted, its quotes doubled.
        for (QString text : {date, time})
            if (text.contains(QRegularExpression(QStringLiteral("[,\"\r\n]"))))
                QVERIFY(WorkingDir::bytes("Ann.csv").contains(
                    ('"' + text.replace(u'"', QStringLiteral("\"\"")) + '"').toUtf8()));
        // Python is compared with what readCsv made of the file, so the two readers must agree on
        // the quoting as well.
        if (const auto python = readCsvWithPython("Ann.csv")) QCOMPARE(*python, rows);
    }

    void detailsAsJson() {
        AccountFixture f;
        f.select("Ivan");
        const game::GameEvents events = playGame().events;
        f.finishGame(events);
        // The export gets a count and a function that returns the game at an index, here the
        // single game just finished.
        exportDetailsJson(
            "Ivan", f.commands.details().size(),
            [&](qsizetype i) { return f.commands.detailedGame(i); }, "Ivan.json");
        QJsonParseError error;
        const QJsonObject doc =
            QJsonDocument::fromJson(WorkingDir::bytes("Ivan.json"), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(doc["account"].toString(), QStringLiteral("Ivan"));
        QCOMPARE(doc["fields"].toVariant().toStringList(), fieldNames());
        // The rows in the file are bare numbers, so these names are what gives them meaning: index
        // 2 is x and index 5 is reactionMs, as used below.
        QCOMPARE(doc["captures"].toVariant().toStringList(),
                 (QStringList{"target", "wave", "x", "y", "timeMs", "reactionMs"}));
        const QJsonArray games = doc["games"].toArray();
        QCOMPARE(games.size(), 1);
        const QJsonObject game = games[0].toObject();
        QCOMPARE(game["game"].toInt(), 6);
        QCOMPARE(game["appearances"].toArray().size(), 288);
        const QJsonArray capture = game["captures"].toArray().last().toArray();
        QCOMPARE(capture[5].toInt(), events.captures.back().reactionMs);
        QCOMPARE(capture[2].toInt(), events.captures.back().at.x());
    }

    // A folder that cannot be written: the message names the file and nothing is left.
    void failedExportsLeaveNothing() {
        AccountFixture f;
        f.select("Ivan");
        // With a plain file of this name, no file can be created below it, whatever rights the
        // user running the test has.
        WorkingDir::writeBytes("plain", "a file, not a folder");
        // Hidden entries are listed too, so a temporary file with a leading dot would be noticed.
        const QStringList before = QDir().entryList(QDir::AllEntries | QDir::Hidden);
        // Gives the message of a failed write, or an empty text when the write went through, so an
        // unexpected success fails the comparison. Errors of another type pass on to the test.
        const auto message = [](const std::function<void()>& write) {
            try {
                write();
            } catch (const platform::FileCreateError& e) {
                return e.message();
            }
            return QString();
        };
        QCOMPARE(message([&] { exportHistoryCsv(f.history, "plain/Ivan.csv"); }),
                 QStringLiteral("Cannot create file plain/Ivan.csv"));
        QCOMPARE(message([&] {
                     exportDetailsJson(
                         "Ivan", 0, [](qsizetype) { return std::nullopt; }, "plain/x.json");
                 }),
                 QStringLiteral("Cannot create file plain/x.json"));
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden), before);

        // A write that stops half-way (a full disk) keeps the export written before.
        exportHistoryCsv(f.history, "Ivan.csv");
        const QByteArray whole = WorkingDir::bytes("Ivan.csv");
        // The extra game makes the new export differ from the old one. Without it, equal bytes
        // could also mean that the file had been written again.
        f.history.append(WorkingDir::gameLine(40));
        // The header line alone is longer than 100 bytes, so the write breaks off inside the first
        // line.
        platform::testing::failWritesAfterBytes(100);
        QCOMPARE(message([&] { exportHistoryCsv(f.history, "Ivan.csv"); }),
                 QStringLiteral("Cannot create file Ivan.csv"));
        QCOMPARE(WorkingDir::bytes("Ivan.csv"), whole);
        QStringList after = before + QStringList{"Ivan.csv"};
        // QDir lists names without regard to case by default, so the expected list is sorted in
        // the same way.
        after.sort(Qt::CaseInsensitive);
        // Ivan.csv is the only new entry, so the broken write left no part of a file behind.
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden), after);
    }
};

ZINKAT_TEST(ExportTest)
#include "ExportTest.moc"
