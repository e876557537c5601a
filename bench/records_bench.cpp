// The records of an account of 100,000 games: what a load of the account adds to find its bests,
// days and streaks from the history (half its games with details), and what a game's end adds.

#include <QCoreApplication>
#include <QRandomGenerator>
#include <cstdio>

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
            detailed.push_back(g);
        }
    }
    history.setLines(lines);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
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
