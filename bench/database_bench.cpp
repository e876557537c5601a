// The games' database: the save at a game's end and the select of an account at 1,000 and at
// 100,000 games with details, the memory such an account takes, and the bytes a game takes with
// a 125 Hz and a 1,000 Hz mouse. Prints medians in milliseconds.
//
//   bench_database                    every figure
//   bench_database --write DIR GAMES  writes a data folder with an account "Player" of GAMES
//                                     games, for `zinkat --data DIR`
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <vector>

#include "HeadlessAccountView.h"
#include "accounts/AccountCommands.h"
#include "accounts/GameBlob.h"
#include "accounts/GamesDatabase.h"
#include "accounts/RecordLine.h"
#include "accounts/Sessions.h"
#include "accounts/ui/BrowserCharts.h"
#include "bench/Timing.h"
#include "platform/Memory.h"
#include "platform/Registry.h"
#include "support/AimPaths.h"
#include "support/PlayedGame.h"

namespace {

const QString kName = QStringLiteral("Player");

void report(const char* what, const Timings& t, const char* goal) {
    std::printf("%-58s median %8.3f ms   p90 %8.3f ms   max %8.3f ms   %zu runs", what, t.median(),
                t.at(0.9), t.max(), t.ms.size());
    if (goal) std::printf("   (goal %s)", goal);
    std::printf("\n");
}

double residentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    return -1;
}

// Four played games with their aim paths at hz, used over and over.
std::vector<game::GameEvents> playedGames(int hz) {
    std::vector<game::GameEvents> games;
    for (int i = 0; i < 4; ++i) {
        game::GameEvents e =
            playGame(QDateTime(QDate(2026, 3, 14), QTime(12, 0)).addSecs(37 * i)).events;
        e.path = aim_paths::pathFor(e, hz, false, quint64(i + 1));
        games.push_back(std::move(e));
    }
    return games;
}

// A data folder in the working directory with an account of n games, every one with its
// details: a game every four minutes, ten games a session, a session a day.
void writeAccount(qsizetype n, const std::vector<game::GameEvents>& played) {
    QDir().mkdir("log");
    platform::writeLines("profile.ini", {kName});
    accounts::HistoryList history;
    history.append(accounts::creationLine(kName));
    accounts::GamesDatabase db(accounts::kGamesDatabaseFile);
    const QDateTime first(QDate(2000, 1, 3), QTime(18, 0));
    qsizetype g = 0;
    db.importGames(kName, [&](accounts::GameDetail& d) {
        if (g == n) return false;
        d.events = played[size_t(g % qsizetype(played.size()))];
        d.events.start = first.addDays(g / 10).addSecs(240 * (g % 10));
        d.end = d.events.start.addSecs(185);
        d.dateText = d.end.date().toString("dd.MM.yyyy");
        d.timeText = d.end.time().toString("HH:mm:ss");
        for (int k = 0; k < accounts::kFieldCount; ++k) d.fields[k] = int((g * 7 + k * 13) % 100);
        history.append(accounts::recordLine(d.fields, d.dateText, d.timeText));
        d.game = ++g;
        return true;
    });
    accounts::SaveHistory(history, kName);
    db.connection().exec("PRAGMA wal_checkpoint(TRUNCATE)");
}

// The select of the account and the save at a game's end, at n games.
void measureAccount(qsizetype n, const std::vector<game::GameEvents>& played, int saves) {
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    writeAccount(n, played);
    std::printf("an account of %lld games: history %.1f MiB, database %.1f MiB\n",
                static_cast<long long>(n), QFileInfo("log/Player.log").size() / 1048576.0,
                QFileInfo(accounts::kGamesDatabaseFile).size() / 1048576.0);

    platform::ManualClock clock(QDateTime(QDate(2026, 3, 14), QTime(21, 0)));
    platform::Registry registry(dir.filePath("registry.json"), std::nullopt);
    HeadlessAccountView view;
    view.names = {kName};
    view.selected = 0;
    accounts::HistoryList history;
    accounts::AccountCommands commands(view, history, clock, registry);
    commands.database();  // opened as at start-up

    // The select as the browser does it: load with the check and the details, the points of
    // every chart series and the sessions.
    const double before = residentMiB();
    volatile qsizetype sink = 0;
    const Timings select = timeRuns(
        n >= 100'000 ? 7 : 15, [] {},
        [&] {
            commands.select();
            for (const accounts::SeriesLayout& s : accounts::seriesLayouts())
                sink = sink + accounts::chartPoints(commands.records(), s.field).size();
            sink = sink +
                   qsizetype(accounts::groupSessions(
                                 accounts::sessionGames(history, commands.details().summaries()))
                                 .size());
        });
    if (commands.details().size() != n || history.size() != n + 1) {
        std::printf("the account did not load with its details\n");
        std::exit(1);
    }
    const QByteArray what =
        QByteArray("select (load, check, charts, sessions), ") + QByteArray::number(n) + " games";
    report(what.constData(), select, n >= 100'000 ? "<= 300 ms" : nullptr);
    std::printf("  memory of the account selected, over the process before: %.1f MiB%s\n",
                residentMiB() - before, n >= 100'000 ? "   (goal <= 30 MiB)" : "");

    // The sessions of an account whose games have no details: every game read from its line.
    const Timings fromLines = timeRuns(
        5, [] {},
        [&] {
            sink = sink +
                   qsizetype(accounts::groupSessions(accounts::sessionGames(history, {})).size());
        });
    report(QByteArray("  sessions of " + QByteArray::number(n) + " games from their record lines")
               .constData(),
           fromLines, nullptr);

    // A game's end: the database's transaction alone, and the whole save with the history
    // file.
    const game::GameEvents& game = played[0];
    const std::array<qint32, accounts::kFieldCount> fields{80, 75, 60, 40, 150, 5, 7, 3};
    accounts::GamesDatabase& db = *commands.database();
    accounts::GameDetail detail;
    detail.events = game;
    detail.end = game.start.addSecs(185);
    detail.dateText = "14.03.2026";
    detail.timeText = "21:00:00";
    const Timings insert = timeRuns(
        saves, [] {}, [&] { db.insertGame(QStringLiteral("Other"), detail); });
    report(QByteArray("  the database's part of a game's end, " + QByteArray::number(n) + " games")
               .constData(),
           insert, "<= 5 ms");
    const Timings save = timeRuns(
        saves, [&] { commands.appendGameRecord(fields, game); },
        [&] { commands.saveFinishedGame(); });
    report(QByteArray("  the whole save at a game's end, " + QByteArray::number(n) + " games")
               .constData(),
           save, n >= 100'000 ? "<= 80 ms" : nullptr);
    QDir::setCurrent(QDir::tempPath());
}

// The start after an update of the program onto a database of the first schema of n games:
// every game's best wave found from its events, in one transaction.
void measureMigration(qsizetype n, const std::vector<game::GameEvents>& played) {
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    writeAccount(n, played);
    {
        accounts::GamesDatabase db(accounts::kGamesDatabaseFile);
        db.connection().exec(
            "ALTER TABLE games DROP COLUMN best_wave; ALTER TABLE games DROP COLUMN "
            "best_wave_share; PRAGMA user_version = 1; VACUUM");
    }
    const Timings t = timeRuns(
        1, [] {}, [] { accounts::GamesDatabase db(accounts::kGamesDatabaseFile); });
    report(
        QByteArray("the first start on a database of schema 1, " + QByteArray::number(n) + " games")
            .constData(),
        t, nullptr);
    QDir::setCurrent(QDir::tempPath());
}

// The bytes one game takes in the database: its blob, and its share of the file.
void measureBytes(const char* what, const std::vector<game::GameEvents>& played) {
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    constexpr int kGames = 200;
    qint64 blobs = 0;
    size_t samples = 0;
    {
        accounts::GamesDatabase db(accounts::kGamesDatabaseFile);
        int g = 0;
        db.importGames(kName, [&](accounts::GameDetail& d) {
            if (g == kGames) return false;
            d.events = played[size_t(g % int(played.size()))];
            d.end = d.events.start.addSecs(185);
            d.game = ++g;
            blobs += accounts::encodeGameBlob(d.events).size();
            samples += d.events.path.size();
            return true;
        });
        db.connection().exec("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    std::printf("bytes a game takes, %s: blob %lld, in the file %lld, %zu path samples%s\n", what,
                static_cast<long long>(blobs / kGames),
                static_cast<long long>(QFileInfo(accounts::kGamesDatabaseFile).size() / kGames),
                samples / kGames, QByteArray(what).contains("1,000") ? "   (goal <= 40 KB)" : "");
    QDir::setCurrent(QDir::tempPath());
}

}  // namespace

int main(int argc, char** argv) {
    platform::returnLargeBlocksToTheSystem();  // as the program does
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 4 && args[1] == "--write") {
        if (!QDir().mkpath(args[2]) || !QDir::setCurrent(args[2])) {
            std::fprintf(stderr, "cannot use the folder %s\n", qPrintable(args[2]));
            return 1;
        }
        writeAccount(args[3].toLongLong(), playedGames(125));
        std::printf("%s: an account \"%s\" of %s games; start it with zinkat --data %s\n",
                    qPrintable(args[2]), qPrintable(kName), qPrintable(args[3]),
                    qPrintable(args[2]));
        return 0;
    }
    const std::vector<game::GameEvents> at125 = playedGames(125), at1000 = playedGames(1000);
    measureBytes("125 Hz mouse", at125);
    measureBytes("1,000 Hz mouse", at1000);
    measureAccount(1'000, at125, 31);
    measureAccount(100'000, at125, 15);
    measureMigration(100'000, at125);
    return 0;
}
