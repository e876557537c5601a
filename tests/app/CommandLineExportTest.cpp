/*
 * Runs the program's export inside the test process while a GamesDatabase object stays open on the
 * same folder, and checks the exit codes, the files written and that the data folder is unchanged.
 * The test builds a folder with one account and two games, in the history file and the database
 * alike, then takes a snapshot, exports and compares. The output goes to a second folder, so it
 * cannot show up in the comparison.
 */
#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include "accounts/GamesDatabase.h"
#include "accounts/HistoryFile.h"
#include "accounts/RecordLine.h"
#include "app/Program.h"
#include "support/Files.h"
#include "support/PlayedGame.h"
#include "support/TestRegistry.h"

namespace {

// Every file of the folder with its bytes, but the database's shared-memory index, which any
// reader may touch.
QMap<QString, QByteArray> snapshot(const QString& folder) {
    // The keys are relative paths, so comparing two maps shows files added and removed as well as
    // changed bytes.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.endsWith(QStringLiteral("-shm")))
            files.insert(QDir(folder).relativeFilePath(path), contentOf(path));
    }
    return files;
}

// The program's name goes first, as in argv; the result is the exit code.
int run(const QStringList& arguments) {
    return runProgram(QStringList{QStringLiteral("zinkat")} + arguments);
}

}  // namespace

// `zinkat --export`: what the browser's buttons write, beside a program that holds the folder.
class CommandLineExportTest : public QObject {
    Q_OBJECT

private slots:
    void exportsBesideARunningProgram() {
        QTemporaryDir data, out;
        const QString previous = QDir::currentPath();
        // The account list, the history and the database are named relative to the working folder,
        // so it is moved while they are written. It is put back before the exports, which then
        // have to find the folder through --data alone.
        QDir::setCurrent(data.path());
        QDir().mkdir("log");
        putFile("profile.ini", "Ann\r\n");
        accounts::HistoryList history;
        history.append(accounts::creationLine("Ann"));
        // The program that runs on the folder: its database stays open.
        auto running = std::make_unique<accounts::GamesDatabase>(accounts::kGamesDatabaseFile);
        for (int g = 1; g <= 2; ++g) {
            accounts::GameDetail d;
            d.events = playGame(QDateTime(QDate(2026, 3, 14), QTime(12, 4 * g))).events;
            // The played path is replaced by a single known sample, whose time of 70 is looked for
            // in the JSON below.
            d.events.path = {{game::AimSample::Kind::Press, QPoint(3, 4), 70}};
            d.end = d.events.start.addSecs(185);
            d.dateText = "14.03.2026";
            d.timeText = d.end.time().toString("HH:mm:ss");
            // Within a game no two fields are alike: game 1 has 10, 11, 12 and so on, game 2 has
            // 20, 21, 22.
            for (int k = 0; k < accounts::kFieldCount; ++k) d.fields[k] = 10 * g + k;
            d.game = g;
            history.append(accounts::recordLine(d.fields, d.dateText, d.timeText));
            running->insertGame("Ann", d);
        }
        accounts::WriteHistory(history, "Ann");
        QDir::setCurrent(previous);
        // Taken after the last write of the preparation, with the database still open.
        const auto before = snapshot(data.path());

        const QString json = out.filePath("ann.json"), csv = out.filePath("ann.csv");
        QCOMPARE(run({"--data", data.path(), "--export", "json", "Ann", json}), 0);
        QCOMPARE(run({"--data", data.path(), "--export", "csv", "Ann", csv}), 0);
        const QJsonObject doc = QJsonDocument::fromJson(contentOf(json)).object();
        const QJsonArray games = doc["games"].toArray();
        QCOMPARE(games.size(), 2);
        QCOMPARE(games[1].toObject()["game"].toInt(), 2);
        // A sample is an array in the order that the document's own "path" list names, kind, x, y,
        // timeMs, so index 3 holds the 70 put in above.
        QCOMPARE(games[1].toObject()["path"].toArray()[0].toArray()[3].toInt(), 70);
        QCOMPARE(doc["path"].toVariant().toStringList(), (QStringList{"kind", "x", "y", "timeMs"}));
        QCOMPARE(contentOf(csv).count("\r\n"), 3);  // the header and two games

        // Failures end in 1 and write nothing.
        QCOMPARE(run({"--data", data.path(), "--export", "json", "Nobody", out.filePath("x")}), 1);
        QCOMPARE(run({"--data", data.path(), "--export", "xml", "Ann", out.filePath("x")}), 1);
        // A name with a path in it ends in 1 just as an unknown account does.
        QCOMPARE(run({"--data", data.path(), "--export", "json", "../Ann", out.filePath("x")}), 1);
        QVERIFY(!QFile::exists(out.filePath("x")));
        // This covers the failed runs as well as the two that succeeded.
        QCOMPARE(snapshot(data.path()), before);
    }
};

ZINKAT_TEST(CommandLineExportTest)
#include "CommandLineExportTest.moc"
