// The records of an account of 100,000 games: what a load of the account adds to find its bests,
// days and streaks from the history (half its games with details), and what a game's end adds.
//
//   bench_records --write DIR  writes a data folder with an account "Ivan" of games over the
//                              last seven weeks up to today, for `zinkat --data DIR`

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cstdio>

#include "accounts/HistoryFile.h"
#include "accounts/HistoryList.h"
#include "accounts/RecordLine.h"
#include "accounts/Records.h"
#include "accounts/Sessions.h"
#include "bench/Timing.h"

namespace {

constexpr int kGames = 100'000;
constexpr int kRuns = 9;

// Three years of play, a few games most days and none on some, the later half with details.
void generate(accounts::HistoryList& history, std::vector<accounts::GameSummary>& detailed) {
    QRandomGenerator random(2323);
    QStringList lines{accounts::creationLine(QStringLiteral("Anna"))};
    QDateTime at(QDate(2024, 1, 1), QTime(18, 0));
    for (int i = 1; i <= kGames; ++i) {
        at = at.addSecs(random.bounded(40) == 0 ? 86'400 * random.bounded(1, 3) : 200);
        std::array<qint32, accounts::kFieldCount> fields{};
        for (int k = 0; k < 8; ++k) fields[size_t(k)] = random.bounded(40, 100);
        fields[4] = random.bounded(50, 250);
        lines << accounts::recordLine(fields, at.date().toString(u"dd.MM.yyyy"),
                                      at.time().toString(u"HH:mm:ss"));
        if (i > kGames / 2) {
            accounts::GameSummary g;
            g.game = i;
            g.endWallMs = accounts::wallMsecsOf(at);
            g.startWallMs = g.endWallMs - 185'000;
            g.fields = fields;
            g.captures = 150;
            g.medianReactionMs = random.bounded(350, 700);
            g.bestWave = {random.bounded(1, 9), random.bounded(700, 1001)};
            detailed.push_back(g);
        }
    }
    history.setLines(lines);
}

// Seven weeks of a player who trains most days: a gap now and then, a streak up to today with
// two games already played today.
int writeFolder(const QString& dir) {
    if (!QDir().mkpath(dir + QStringLiteral("/log")) || !QDir::setCurrent(dir)) return 1;
    QRandomGenerator random(23);
    const QDate today = QDate::currentDate();
    QStringList lines{accounts::creationLine(QStringLiteral("Ivan"))};
    for (int back = 48; back >= 0; --back) {
        const bool rest = back > 6 && random.bounded(5) == 0;
        const int games = back == 0 ? 2 : rest ? 0 : random.bounded(1, 8);
        for (int g = 0; g < games; ++g) {
            std::array<qint32, accounts::kFieldCount> fields{};
            fields[0] = random.bounded(80, 99);
            fields[1] = random.bounded(70, 97);
            fields[2] = fields[3] = random.bounded(60, 95);
            fields[4] = std::min(250, 120 + (48 - back) + random.bounded(0, 60));
            lines << accounts::recordLine(fields, today.addDays(-back).toString(u"dd.MM.yyyy"),
                                          QTime(18, 4 * g, 7).toString(u"HH:mm:ss"));
        }
    }
    accounts::WriteHistory(lines, QStringLiteral("Ivan"));
    QFile list(QStringLiteral("profile.ini"));
    if (!list.open(QIODevice::WriteOnly)) return 1;
    list.write("Ivan\r\n");
    std::printf("%s: an account \"Ivan\" of %lld games; start it with zinkat --data %s\n",
                qPrintable(dir), qlonglong(lines.size() - 1), qPrintable(dir));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--write")
        return writeFolder(QString::fromLocal8Bit(argv[2]));
    accounts::HistoryList history;
    std::vector<accounts::GameSummary> detailed;
    generate(history, detailed);

    std::vector<accounts::GameSummary> games;
    accounts::Records records;
    const Timings read = timeRuns(
        kRuns, [] {}, [&] { games = accounts::sessionGames(history, detailed); });
    const Timings load = timeRuns(
        kRuns, [] {}, [&] { records.load(games); });
    const Timings whole = timeRuns(
        kRuns, [] {}, [&] { records.load(history, detailed); });
    accounts::GameSummary next = games.back();
    next.game += 1;
    next.endWallMs += 300'000;
    const Timings end = timeRuns(
        kRuns, [] {},
        [&] {
            records.add(next);
            next.endWallMs += 300'000;
        });
    const accounts::Day today = accounts::dayOfWall(games.back().endWallMs);
    std::printf(
        "records of %d games (%zu days played, half the games with details): from the history "
        "list %.1f ms (median of %d; target < 50 ms); from the games as the sessions take them "
        "%.1f ms, after %.1f ms to take them\n",
        kGames, records.days().size(), whole.median(), kRuns, load.median(), read.median());
    std::printf(
        "a game's end adds %.4f ms; streak now %d days, longest %d, goal of 5 met on %d "
        "days\n",
        end.median(), records.currentStreak(today).days, records.longestStreak().days,
        records.goalDays(5));
    return 0;
}
