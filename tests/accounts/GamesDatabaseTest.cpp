#include <QDir>
#include <QTest>
#include <QTimeZone>

#include "AccountFixture.h"
#include "PlayedDetails.h"
#include "accounts/DetailLine.h"
#include "accounts/GameBlob.h"
#include "accounts/GamesDatabase.h"
#include "platform/ErrorBox.h"
#include "platform/Errors.h"
#include "platform/FileSizeLimit.h"
#include "platform/Sqlite.h"
#include "support/TestRegistry.h"

using namespace accounts;

namespace {

qsizetype gamesIn(const QString& account) {
    GamesDatabase db(kGamesDatabaseFile);
    return qsizetype(db.games(account).size());
}

// The program started again on the fixture's folder, with Ivan selected.
struct NextStart {
    explicit NextStart(AccountFixture& f) : commands(view, list, f.clock, f.registry) {
        view.names = {"Ivan"};
        view.selected = 0;
        commands.select();
    }
    HeadlessAccountView view;
    HistoryList list;
    AccountCommands commands;
};

QStringList historyLines(const QString& name) {
    return platform::readLines(historyFileName(name));
}

}  // namespace

class GamesDatabaseTest : public QObject {
    Q_OBJECT

private slots:
    void aGameComesBackWhole() {
        WorkingDir wd;
        GameDetail g = detailOf(played(0), 3);
        using Kind = game::AimSample::Kind;
        g.events.path = {{Kind::Move, QPoint(10, 10), 5}, {Kind::Press, QPoint(11, 10), 6}};
        qint64 id = 0;
        {
            GamesDatabase db(kGamesDatabaseFile);
            id = db.insertGame("Ivan", g);
            QCOMPARE(db.schemaVersion(), GamesDatabase::kSchemaVersion);
            QCOMPARE(db.connection().singleText("PRAGMA journal_mode"), QStringLiteral("wal"));
            QCOMPARE(db.connection().singleInt("PRAGMA synchronous"), 2);  // FULL
            QCOMPARE(db.connection().singleInt("PRAGMA foreign_keys"), 1);
        }
        GamesDatabase db(kGamesDatabaseFile);
        QCOMPARE(db.game(id), std::optional(g));
        const std::vector<StoredGame> listed = db.games("Ivan");
        QCOMPARE(listed.size(), size_t(1));
        QCOMPARE(listed[0].id, id);
        const GameSummary expected = summaryOf(g);
        QCOMPARE(listed[0].summary.game, 3);
        QCOMPARE(listed[0].summary.fields, expected.fields);
        QCOMPARE(listed[0].summary.startWallMs, expected.startWallMs);
        QCOMPARE(listed[0].summary.endWallMs, expected.endWallMs);
        QCOMPARE(listed[0].summary.captures, expected.captures);
        QCOMPARE(listed[0].summary.medianReactionMs, expected.medianReactionMs);
        QVERIFY(db.games("Anna").empty());
    }

    // Kept as the moment it was with its offset, a time reads back even where the wall clock
    // went forward or back around it.
    void timesReadBackAcrossSummerTime_data() {
        QTest::addColumn<QDateTime>("start");
        const QTimeZone berlin("Europe/Berlin");
        QTest::newRow("just before the spring gap")
            << QDateTime(QDate(2026, 3, 29), QTime(1, 59, 59, 999), berlin);
        QTest::newRow("just after the spring gap")
            << QDateTime(QDate(2026, 3, 29), QTime(3, 0), berlin);
        QTest::newRow("the first 02:30 of autumn") << QDateTime::fromMSecsSinceEpoch(
            QDateTime(QDate(2026, 10, 25), QTime(0, 30), QTimeZone::utc()).toMSecsSinceEpoch(),
            berlin);
        QTest::newRow("the second 02:30 of autumn") << QDateTime::fromMSecsSinceEpoch(
            QDateTime(QDate(2026, 10, 25), QTime(1, 30), QTimeZone::utc()).toMSecsSinceEpoch(),
            berlin);
    }
    void timesReadBackAcrossSummerTime() {
        QFETCH(QDateTime, start);
        QVERIFY2(start.isValid(), "the time zone database (tzdata) is needed");
        WorkingDir wd;
        GameDetail g = detailOf({}, 1);
        g.events.start = start;
        g.end = start.addSecs(185);
        GamesDatabase db(kGamesDatabaseFile);
        const std::optional<GameDetail> back = db.game(db.insertGame("Ivan", g));
        QVERIFY(back);
        QCOMPARE(back->events.start.toMSecsSinceEpoch(), start.toMSecsSinceEpoch());
        QCOMPARE(back->events.start.offsetFromUtc(), start.offsetFromUtc());
        QCOMPARE(back->end.toMSecsSinceEpoch(), g.end.toMSecsSinceEpoch());
        QCOMPARE(back->end.time(), g.end.time());  // as the wall clock showed it
    }

    // An empty file (a database before any schema) is brought up to the current version; a
    // database of a later version, or of another program, is left exactly as it is.
    void schemaVersions() {
        WorkingDir wd;
        WorkingDir::writeBytes(kGamesDatabaseFile, {});
        {
            GamesDatabase db(kGamesDatabaseFile);
            QCOMPARE(db.schemaVersion(), GamesDatabase::kSchemaVersion);
            db.insertGame("Ivan", detailOf(played(0), 1));
        }
        QCOMPARE(gamesIn("Ivan"), 1);

        {
            platform::sqlite::Database later(kGamesDatabaseFile,
                                             platform::sqlite::Database::Mode::ReadWrite);
            later.exec("PRAGMA user_version = 99");
        }
        const QByteArray before = WorkingDir::bytes(kGamesDatabaseFile);
        QVERIFY_THROWS_EXCEPTION(NewerDatabase, GamesDatabase{kGamesDatabaseFile});
        QCOMPARE(WorkingDir::bytes(kGamesDatabaseFile), before);

        QFile::remove(kGamesDatabaseFile);
        {
            platform::sqlite::Database other(kGamesDatabaseFile,
                                             platform::sqlite::Database::Mode::ReadWriteCreate);
            other.exec("CREATE TABLE notes(text)");
        }
        QVERIFY_THROWS_EXCEPTION(DamagedDatabase, GamesDatabase{kGamesDatabaseFile});
    }

    // Games played on an account are in the database at each game's end and come back with
    // the account; the history file is as it always was.
    void gamesComeBackWithTheirAccount() {
        AccountFixture f;
        f.select("Ivan");
        f.finishGame(played(0), 40);
        f.finishGame(played(1), 60);
        QCOMPARE(gamesIn("Ivan"), 2);
        QCOMPARE(historyLines("Ivan").size(), 9);  // creation, 7 games, integrity

        f.view.log.clear();
        f.select("Ivan");  // saves (nothing new) and loads again
        QCOMPARE(f.view.log,
                 (QStringList{f.logLine("Ivan", "Saving..."), f.logLine("Ivan", "Saved"),
                              f.logLine("Ivan", "Loading..."), f.logLine("Ivan", "Loaded")}));
        const GameDetails& d = f.commands.details();
        QCOMPARE(d.size(), 2);
        QCOMPARE(f.commands.detailedGame(0)->events, played(0));
        QCOMPARE(f.commands.detailedGame(1)->events, played(1));
        QCOMPARE(d.summaries()[1].game, 7);
        QVERIFY(describesRecordLine(*f.commands.detailedGame(1), f.history.line(7)));
        QCOMPARE(d.summaries()[1].start(), played(1).start);
        QCOMPARE(d.summaries()[1].end(), f.clock.localNow());
    }

    // A kill after the database took a game and before the history file did: the next load
    // puts the game back into the history, writes it and says so once.
    void aGameCutOffFromTheHistoryIsRestored() {
        AccountFixture f;
        f.select("Ivan");
        f.finishGame(played(0), 40);
        const QStringList saved = historyLines("Ivan");
        f.finishGame(played(1), 60);
        const QByteArray full = WorkingDir::bytes("log/Ivan.log");
        platform::writeLines(historyFileName("Ivan"), saved);  // as the kill left it

        // The next start on the same folder.
        NextStart next(f);
        auto& [view, list, commands] = next;
        QCOMPARE(view.log,
                 (QStringList{f.logLine("Ivan", "Loading..."), f.logLine("Ivan", "Loaded"),
                              f.logLine("Ivan", "1 game restored")}));
        QCOMPARE(WorkingDir::bytes("log/Ivan.log"), full);
        QCOMPARE(commands.details().size(), 2);
        QCOMPARE(commands.detailedGame(1)->events, played(1));
        QCOMPARE(view.chartedRecords, 8);
    }

    // An old account's detail file comes into the database once, damaged and foreign lines
    // passed over; the file is never changed.
    void anOldDetailFileIsImportedOnce() {
        AccountFixture f;
        const QString row6 = WorkingDir::gameLine(70, "16.03.2026", "19:08:41");
        QStringList lines = platform::readLines(historyFileName("Ivan"));
        lines.removeLast();
        WorkingDir::saveAccount("Ivan", (lines << row6).mid(1));
        GameDetail fits = detailOf(played(0), 6);
        fits.fields = storedFields(row6);
        GameDetail foreign = detailOf(played(1), 99);
        const QByteArray file =
            detailLine(fits) + "\n{\"game\":6,\"date\"\n" + detailLine(foreign) + "\n\n";
        WorkingDir::writeBytes(detailFileName("Ivan"), file);

        f.view.log.clear();
        f.select("Ivan");
        QCOMPARE(f.view.log,
                 (QStringList{f.logLine("Ivan", "Loading..."), f.logLine("Ivan", "Loaded"),
                              f.logLine("Ivan", "2 games' details imported"),
                              f.logLine("Ivan", "Game details: 1 line damaged, ignored")}));
        QCOMPARE(f.commands.details().size(), 1);  // the foreign game is kept, not shown
        QCOMPARE(f.commands.detailedGame(0)->events, played(0));
        QCOMPARE(gamesIn("Ivan"), 2);

        f.view.log.clear();
        f.select("Ivan");
        QCOMPARE(f.view.log.size(), 4);  // saving, saved, loading, loaded: no second import
        QCOMPARE(gamesIn("Ivan"), 2);
        QCOMPARE(WorkingDir::bytes(detailFileName("Ivan")), file);
    }

    void deleteRemovesTheGamesAndTheFiles() {
        AccountFixture f;
        f.view.editNewName = "Anna";
        f.commands.add();
        f.select("Anna");
        f.finishGame(played(0));
        f.select("Ivan");
        f.finishGame(played(1));
        f.view.selected = int(f.view.names.indexOf("Anna"));
        f.commands.remove();
        QCOMPARE(f.view.status, QStringLiteral("Deleted"));
        QCOMPARE(gamesIn("Anna"), 0);
        QCOMPARE(gamesIn("Ivan"), 1);
        QCOMPARE(QDir("log").entryList(QDir::Files), QStringList{"Ivan.log"});
    }

    // A database that is no database, or cut short, is moved aside with one message and a new
    // one is made; the history files are not touched.
    void aDamagedDatabaseIsMovedAside_data() {
        QTest::addColumn<QByteArray>("damage");
        QTest::newRow("random bytes")
            << QByteArray("\x13\x37 not a database at all", 25).repeated(200);
        QTest::newRow("cut short") << QByteArray("cut");
    }
    void aDamagedDatabaseIsMovedAside() {
        QFETCH(QByteArray, damage);
        AccountFixture f;
        f.select("Ivan");
        for (int i = 0; i < 40; ++i) f.finishGame(played(i % 2));
        f.commands.exitSave();
        QByteArray bytes = WorkingDir::bytes(kGamesDatabaseFile);
        {
            // The journal's pages into the file, so that cutting it damages what it holds.
            GamesDatabase db(kGamesDatabaseFile);
            db.connection().exec("PRAGMA wal_checkpoint(TRUNCATE)");
        }
        bytes = WorkingDir::bytes(kGamesDatabaseFile);
        QVERIFY(bytes.size() > 8192);
        WorkingDir::writeBytes(kGamesDatabaseFile,
                               damage == "cut" ? bytes.left(bytes.size() / 2) : damage);
        const QByteArray damaged = WorkingDir::bytes(kGamesDatabaseFile);
        const QByteArray history = WorkingDir::bytes("log/Ivan.log");

        platform::ErrorRecorder errors;
        NextStart next(f);
        auto& [view, list, commands] = next;
        QCOMPARE(view.status, QStringLiteral("Loaded"));
        QCOMPARE(errors.messages().size(), 1);
        const QString aside =
            "games.sqlite.damaged-20260316-" + f.clock.localNow().toString("HHmmss");
        QVERIFY2(errors.messages()[0].contains("moved aside as " + aside),
                 qPrintable(errors.messages()[0]));
        QCOMPARE(WorkingDir::bytes(aside), damaged);
        QCOMPARE(WorkingDir::bytes("log/Ivan.log"), history);
        QCOMPARE(list.size(), 46);  // every game is still in the history
        QCOMPARE(commands.details().size(), 0);
        QCOMPARE(GamesDatabase(kGamesDatabaseFile).schemaVersion(), GamesDatabase::kSchemaVersion);
    }

    // A full disk at a game's end: one message that names what failed and why, the game kept in
    // memory; the next save writes it to both.
    void aFullDiskLosesNothing() {
        AccountFixture f;
        f.select("Ivan");
        f.finishGame(played(0));
        platform::ErrorRecorder errors;
        {
            const FileSizeLimit limit(QFileInfo("log/Ivan.log").size() + 10);
            QVERIFY(limit.active());
            try {
                f.finishGame(played(1));
                QFAIL("saved");
            } catch (const GameNotSaved& e) {
                const QStringList lines = e.message().split('\n');
                QCOMPARE(lines[0], QStringLiteral("Cannot create file log/Ivan.log"));
                QVERIFY2(lines[1].contains("File too large"), qPrintable(e.message()));
                QVERIFY2(e.message().contains("Cannot write the games' database games.sqlite"),
                         qPrintable(e.message()));
            }
        }
        QCOMPARE(historyLines("Ivan").size(), 8);  // the game before is there
        QCOMPARE(f.commands.details().unstored(), 1);
        f.commands.exitSave();
        QCOMPARE(historyLines("Ivan").size(), 9);
        QCOMPARE(gamesIn("Ivan"), 2);
        QCOMPARE(f.commands.details().unstored(), 0);
    }

    // Names that would leave the folder "log" are never written for.
    void hostileNamesAreRefused() {
        WorkingDir wd;
        WorkingDir::writeBytes("x.games.jsonl", detailLine(detailOf(played(0), 1)) + '\n');
        GamesDatabase db(kGamesDatabaseFile);
        QVERIFY(!importDetailFile(db, "../x").done);
        QVERIFY(db.games("../x").empty());
    }
};

ZINKAT_TEST(GamesDatabaseTest)
#include "GamesDatabaseTest.moc"
