#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "AccountFixture.h"
#include "PlayedDetails.h"
#include "accounts/GamesDatabase.h"
#include "accounts/HistoryFile.h"
#include "accounts/RecordLine.h"
#include "platform/ErrorBox.h"
#include "platform/FileSizeLimit.h"
#include "support/TestRegistry.h"

using namespace accounts;

namespace {

// A game's end as the window gives it: the save returns before the history file is written.
void endGame(AccountFixture& f, int which) {
    f.clock.advance(200'000);
    f.commands.appendGameRecord(recordFields(figuresRecording({80, 75, 60, 40, 150, 5, 7, 3})),
                                played(which % 2));
    f.commands.saveFinishedGame();
}

// The account's file as the next start reads it: the lines before the integrity line, none when
// it fails its check.
qsizetype gamesOnDisk(const QString& name) {
    HistoryList list;
    if (LoadHistory(list, name) != LoadOutcome::Passed) return -1;
    return list.size() - 1;
}

// Far longer than the database grows at a game's end, and long enough that its write takes a
// while.
QStringList longHistory() {
    QStringList games;
    for (int i = 0; i < 20'000; ++i) games.append(WorkingDir::gameLine(i % 50));
    return games;
}

qsizetype gamesInDatabase(const QString& name) {
    GamesDatabase db(kGamesDatabaseFile);
    return qsizetype(db.games(name).size());
}

}  // namespace

class HistoryBesideTest : public QObject {
    Q_OBJECT

private slots:
    // Saves given one after another land in their order: the file ends with every game, and
    // lines appended after a write was given are not taken as written by it.
    void writesLandInOrder() {
        AccountFixture f;
        f.select("Ivan");
        const qsizetype before = gamesOnDisk("Ivan");
        for (int i = 0; i < 30; ++i) endGame(f, i);
        QCOMPARE(gamesInDatabase("Ivan"), 30);
        f.commands.finishWrites();
        QCOMPARE(gamesOnDisk("Ivan"), before + 30);
        QVERIFY(f.history.isKeptIn(historyFileName("Ivan")));

        endGame(f, 30);
        f.commands.appendGameRecord(recordFields(figuresRecording({1, 2, 3, 4, 5, 6, 7, 8})),
                                    played(0));
        f.commands.finishWrites();
        QCOMPARE(gamesOnDisk("Ivan"), before + 31);
        QVERIFY(!f.history.isKeptIn(historyFileName("Ivan")));
        // The exit writes what the last write did not hold.
        f.commands.exitSave();
        QCOMPARE(gamesOnDisk("Ivan"), before + 32);
    }

    // The file is the one of the folder the game ended in, though the working directory moves
    // before the write (a benchmark's folders, a test's).
    void theWriteKeepsItsFolder() {
        AccountFixture f;
        WorkingDir::saveAccount("Ivan", longHistory());
        f.select("Ivan");
        const qsizetype before = gamesOnDisk("Ivan");
        endGame(f, 0);
        const QString folder = QDir::currentPath();
        QTemporaryDir elsewhere;
        QDir::setCurrent(elsewhere.path());
        f.commands.finishWrites();
        QVERIFY(!QFileInfo::exists("log/Ivan.log"));
        QDir::setCurrent(folder);
        QCOMPARE(gamesOnDisk("Ivan"), before + 1);
    }

    // A full disk when the history file is written beside: the database has the game, the old
    // file stays whole, the same message as a failed save is shown, and the next save writes
    // the game into the file.
    void aFailedWriteBesideIsShownAndMended() {
        AccountFixture f;
        // Only the history's rewrite passes the limit.
        WorkingDir::saveAccount("Ivan", longHistory());
        f.select("Ivan");
        endGame(f, 0);
        f.commands.finishWrites();
        const QByteArray old = WorkingDir::bytes("log/Ivan.log");

        platform::ErrorRecorder errors;
        {
            const FileSizeLimit limit(old.size() + 10);
            QVERIFY(limit.active());
            endGame(f, 1);  // the database takes it; no error yet to show
            f.commands.finishWrites();
        }
        QCOMPARE(errors.messages().size(), 1);
        const QStringList lines = errors.messages()[0].split('\n');
        QCOMPARE(lines[0], QStringLiteral("Cannot create file log/Ivan.log"));
        QVERIFY2(lines[1].contains("File too large"), qPrintable(errors.messages()[0]));
        QVERIFY(errors.messages()[0].endsWith(gameKeptNote()));
        QVERIFY(!errors.messages()[0].contains("database"));
        QCOMPARE(WorkingDir::bytes("log/Ivan.log"), old);
        QCOMPARE(gamesInDatabase("Ivan"), 2);

        endGame(f, 2);
        f.commands.finishWrites();
        QCOMPARE(errors.messages().size(), 1);
        QCOMPARE(gamesOnDisk("Ivan"), 20'003);
    }

    // A command that removes or replaces the files waits for the write first: deleting the
    // account right after a game's end leaves no file behind that the write would bring back.
    void commandsWaitForTheWrite() {
        AccountFixture f;
        WorkingDir::saveAccount("Ivan", longHistory());
        f.select("Ivan");
        endGame(f, 0);
        f.view.selected = 0;
        f.commands.remove();  // the current account, asked and answered yes
        QCOMPARE(f.view.status, QStringLiteral("Deleted"));
        f.commands.finishWrites();
        QVERIFY(!QFileInfo::exists("log/Ivan.log"));
        QCOMPARE(QDir("log").entryList(QDir::Files), QStringList());
    }
};

ZINKAT_TEST(HistoryBesideTest)
#include "HistoryBesideTest.moc"
