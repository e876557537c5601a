#include <QDir>
#include <QTest>
#include <QTimeZone>

#include "AccountFixture.h"
#include "PlayedDetails.h"
#include "accounts/DetailLine.h"
#include "accounts/GameBlob.h"
#include "accounts/GamesDatabase.h"
#include "accounts/RecordLine.h"
#include "accounts/Records.h"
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

// A copy of fixtures/games-v1.sqlite, a database of the first schema made by the program of that
// schema, with the games of databaseFixtureGames.
void copyFirstSchemaFixture(const QString& to) {
    QFile::remove(to);
    QVERIFY(QFile::copy(QFINDTESTDATA("fixtures/games-v1.sqlite"), to));
    QFile(to).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

qint64 versionOf(const QString& path) {
    platform::sqlite::Database db(path, platform::sqlite::Database::Mode::ReadOnly);
    return db.singleInt("PRAGMA user_version");
}

// The account's games as the records take them.
std::vector<GameSummary> summariesOf(GamesDatabase& db, const QString& account) {
    std::vector<GameSummary> out;
    for (const StoredGame& g : db.games(account)) out.push_back(g.summary);
    return out;
}

void compareBests(const std::vector<GameSummary>& got, const std::vector<GameSummary>& expected) {
    QCOMPARE(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) QCOMPARE(got[i].bestWave, expected[i].bestWave);
    Records a, b;
    a.load(got);
    b.load(expected);
    for (int f = 0; f < kBestFigureCount; ++f)
        QCOMPARE(a.best(BestFigure(f)), b.best(BestFigure(f)));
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

    // A database of the first schema gets every game's best wave from its kept events, and then
    // gives the same bests as one that took the same games new. Read only, it lists its games
    // without their best wave and is left as it is.
    void aFirstSchemaDatabaseGetsItsBestWaves() {
        WorkingDir wd;
        copyFirstSchemaFixture(kGamesDatabaseFile);
        const QByteArray before = WorkingDir::bytes(kGamesDatabaseFile);
        {
            GamesDatabase reader(kGamesDatabaseFile, GamesDatabase::ReadOnly::Yes);
            const std::vector<GameSummary> old = summariesOf(reader, "Ivan");
            QCOMPARE(old.size(), size_t(4));
            QCOMPARE(old[2].captures, qint32(summaryOf(databaseFixtureGames()[2].second).captures));
            for (const GameSummary& g : old) QCOMPARE(g.bestWave, evaluation::BestWave{});
            QCOMPARE(reader.game(reader.games("Ivan")[1].id),
                     std::optional(databaseFixtureGames()[1].second));
        }
        QCOMPARE(WorkingDir::bytes(kGamesDatabaseFile), before);

        GamesDatabase migrated(kGamesDatabaseFile);
        QCOMPARE(migrated.schemaVersion(), 2);
        GamesDatabase fresh(QStringLiteral("fresh.sqlite"));
        for (const auto& [account, g] : databaseFixtureGames()) fresh.insertGame(account, g);
        for (const QString account : {"Ivan", "Anna"})
            compareBests(summariesOf(migrated, account), summariesOf(fresh, account));
        const std::vector<GameSummary> ivan = summariesOf(migrated, "Ivan");
        QCOMPARE(ivan[2].bestWave, (evaluation::BestWave{6, 1000}));  // wave 6 captured whole
        QCOMPARE(ivan[3].bestWave, evaluation::BestWave{});           // no captures
        QCOMPARE(summariesOf(migrated, "Anna")[0].bestWave, (evaluation::BestWave{8, 1000}));
        QVERIFY(ivan[0].bestWave.wave > 0);
        // The events are untouched.
        const std::vector<StoredGame> listed = migrated.games("Ivan");
        QCOMPARE(migrated.game(listed[1].id), std::optional(databaseFixtureGames()[1].second));
    }

    // A game whose events do not read keeps no best wave; the others get theirs.
    void aBrokenBlobLeavesItsGameWithoutABestWave() {
        WorkingDir wd;
        copyFirstSchemaFixture(kGamesDatabaseFile);
        {
            platform::sqlite::Database old(kGamesDatabaseFile,
                                           platform::sqlite::Database::Mode::ReadWrite);
            old.exec("UPDATE game_events SET blob = x'00' WHERE game = 3");
        }
        GamesDatabase db(kGamesDatabaseFile);
        const std::vector<GameSummary> ivan = summariesOf(db, "Ivan");
        QCOMPARE(ivan[2].bestWave, evaluation::BestWave{});
        QCOMPARE(ivan[1].bestWave, summaryOf(databaseFixtureGames()[1].second).bestWave);
        QVERIFY(ivan[1].bestWave.wave > 0);
    }

    // Killed while it fills the best waves, the migration leaves the file of the first schema
    // with every game, which the next start brings up. A failure in the middle does the same.
    void aMigrationCutOffLeavesTheOldFile() {
        WorkingDir wd;
        copyFirstSchemaFixture(kGamesDatabaseFile);
        QDir().mkdir(QStringLiteral("killed"));
        const QString killed = QStringLiteral("killed/") + kGamesDatabaseFile;
        int filled = 0;
        // What a kill leaves on the disk: the database and its journal as they are then.
        const auto killAtTheThird = [&](qint64) {
            if (++filled != 3) return;
            for (const char* suffix : {"", "-wal"})
                if (QFile::exists(kGamesDatabaseFile + QLatin1String(suffix)))
                    QVERIFY(QFile::copy(kGamesDatabaseFile + QLatin1String(suffix),
                                        killed + QLatin1String(suffix)));
        };
        GamesDatabase whole(kGamesDatabaseFile, killAtTheThird);
        QCOMPARE(filled, 5);
        QVERIFY(QFile::exists(killed));
        QCOMPARE(versionOf(killed), 1);
        {
            GamesDatabase reader(killed, GamesDatabase::ReadOnly::Yes);
            QCOMPARE(reader.games("Ivan").size(), size_t(4));
        }
        GamesDatabase next(killed);
        QCOMPARE(next.schemaVersion(), 2);
        for (const QString account : {"Ivan", "Anna"})
            compareBests(summariesOf(next, account), summariesOf(whole, account));

        copyFirstSchemaFixture(QStringLiteral("failed.sqlite"));
        const auto failAtTheSecond = [&](qint64 id) {
            if (id == 2)
                throw platform::sqlite::Error(10,
                                              QStringLiteral("disk I/O error"));  // SQLITE_IOERR
        };
        QVERIFY_THROWS_EXCEPTION(platform::sqlite::Error,
                                 GamesDatabase(QStringLiteral("failed.sqlite"), failAtTheSecond));
        QCOMPARE(versionOf(QStringLiteral("failed.sqlite")), 1);
        GamesDatabase again(QStringLiteral("failed.sqlite"));
        compareBests(summariesOf(again, "Ivan"), summariesOf(whole, "Ivan"));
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
                              f.logLine("Ivan", "Восстановлено игр: 1")}));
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
        QCOMPARE(
            f.view.log,
            (QStringList{f.logLine("Ivan", "Loading..."), f.logLine("Ivan", "Loaded"),
                         f.logLine("Ivan", "Подробности игр импортированы: 2"),
                         f.logLine("Ivan", "Подробности игр: повреждённых строк 1, пропущены")}));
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

    // The start checks a database that is there (a damaged one goes aside at once) and makes
    // none where there is none: the first game's end makes it, and keeps that game.
    void theStartMakesNoDatabase_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("none") << QByteArray();
        QTest::newRow("damaged") << QByteArray("\x13\x37 not a database at all", 25).repeated(200);
    }
    void theStartMakesNoDatabase() {
        QFETCH(QByteArray, before);
        AccountFixture f;
        if (!before.isEmpty()) WorkingDir::writeBytes(kGamesDatabaseFile, before);
        f.registry.setRootKey(platform::RootKey::LocalMachine);
        f.registry.openKey(kProfileKey, true);
        f.registry.writeString(kCurrentValue, "Ivan");
        platform::ErrorRecorder errors;
        f.commands.startUpLoad(true);
        QCOMPARE(f.view.status, QStringLiteral("Loaded"));
        QCOMPARE(errors.messages().size(), before.isEmpty() ? 0 : 1);
        QCOMPARE(QFile::exists(kGamesDatabaseFile), !before.isEmpty());
        if (!before.isEmpty()) QCOMPARE(GamesDatabase(kGamesDatabaseFile).games("Ivan").size(), 0u);
        f.finishGame(played(0));
        QCOMPARE(gamesIn("Ivan"), 1);
        QCOMPARE(f.commands.details().unstored(), 0);
        QCOMPARE(errors.messages().size(), before.isEmpty() ? 0 : 1);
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

    // A full disk at the first game of a folder without a database: the database cannot be
    // made, which is said, and neither can the history; the game stays in memory and the next
    // save makes the database and writes the game to both.
    void aFullDiskAtTheFirstGameLosesNothing() {
        AccountFixture f;
        f.select("Ivan");
        QVERIFY(!QFile::exists(kGamesDatabaseFile));
        platform::ErrorRecorder errors;
        {
            const FileSizeLimit limit(QFileInfo("log/Ivan.log").size() + 10);
            QVERIFY(limit.active());
            try {
                f.finishGame(played(0));
                QFAIL("saved");
            } catch (const GameNotSaved& e) {
                QVERIFY2(e.message().startsWith("Cannot create file log/Ivan.log"),
                         qPrintable(e.message()));
                QVERIFY2(e.message().contains("Cannot write the games' database games.sqlite"),
                         qPrintable(e.message()));
            }
        }
        // Why the database could not be made is said as it is tried.
        QCOMPARE(errors.messages().size(), 1);
        QVERIFY2(errors.messages()[0].contains("File too large"), qPrintable(errors.messages()[0]));
        QCOMPARE(historyLines("Ivan").size(), 7);  // the file as it was
        QCOMPARE(f.commands.details().unstored(), 1);
        f.commands.exitSave();
        QCOMPARE(historyLines("Ivan").size(), 8);
        QCOMPARE(gamesIn("Ivan"), 1);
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
