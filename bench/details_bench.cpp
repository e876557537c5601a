// The games' details: the evaluation of a full game with its analyses (the figures, the waves,
// the spread of the reactions and the map of the field), and an account of 10,000 games with
// details: its select (save, load with the check and the details), the save at a game's end,
// and its exports. Prints medians in milliseconds.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "HeadlessAccountView.h"
#include "accounts/AccountCommands.h"
#include "accounts/Export.h"
#include "accounts/RecordLine.h"
#include "accounts/Sessions.h"
#include "bench/Timing.h"
#include "evaluation/GameAnalysis.h"
#include "evaluation/GameFigures.h"
#include "platform/Registry.h"
#include "support/PlayedGame.h"

namespace {

struct Figures {
    double median, p90, max;
};

Figures timed(int runs, const std::function<void()>& prepare, const std::function<void()>& work) {
    const Timings t = timeRuns(runs, prepare, work);
    return {t.median(), t.at(0.9), t.max()};
}

void report(const char* what, Figures f, double target, int runs) {
    std::printf("%-52s median %8.3f ms   p90 %8.3f ms   max %8.3f ms", what, f.median, f.p90,
                f.max);
    if (target > 0) std::printf("   (target < %g ms)", target);
    std::printf("   %d runs\n", runs);
}

// The resident memory of the process now.
double residentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    return -1;
}

const QString kName = QStringLiteral("Player");
constexpr int kGames = 10'000;

// An account of kGames games, every one with its details: four played games over and over,
// a game every four minutes, ten games a session.
void writeAccount(const std::vector<PlayedGame>& played) {
    QDir().mkdir("log");
    platform::writeLines("profile.ini", {kName});
    accounts::HistoryList history;
    history.append(accounts::creationLine(kName));
    QByteArray details;
    const QDateTime first(QDate(2025, 1, 6), QTime(18, 0));
    for (int g = 0; g < kGames; ++g) {
        const PlayedGame& p = played[size_t(g % played.size())];
        accounts::GameDetail d;
        d.events = p.events;
        d.events.start = first.addDays(g / 10).addSecs(240 * (g % 10));
        d.end = d.events.start.addSecs(185);
        d.dateText = d.end.date().toString("dd.MM.yyyy");
        d.timeText = d.end.time().toString("HH:mm:ss");
        for (int k = 0; k < accounts::kFieldCount; ++k) d.fields[k] = (g * 7 + k * 13) % 100;
        const QString line = accounts::recordLine(d.fields, d.dateText, d.timeText);
        history.append(line);
        d.game = g + 1;
        details += accounts::detailLine(d) + '\n';
    }
    accounts::SaveHistory(history, kName);
    platform::writeBytes(accounts::detailFileName(kName), details);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<PlayedGame> played;
    for (int i = 0; i < 4; ++i)
        played.push_back(playGame(QDateTime(QDate(2026, 3, 14), QTime(12, 0)).addSecs(37 * i)));
    const PlayedGame& game = played[0];
    std::printf("a full game: %zu appearances, %zu captures, %zu misses\n",
                game.events.appearances.size(), game.events.captures.size(),
                game.events.misses.size());

    // The evaluation: the figures alone, and with every analysis of the events.
    constexpr int kRuns = 300;
    volatile qint32 sink = 0;
    report("figures of a full game",
           timed(
               kRuns, [] {},
               [&] { sink = sink + evaluation::evaluateFigures(game.state).reaction.totalPoint; }),
           0, kRuns);
    report("figures and analyses of a full game",
           timed(
               kRuns, [] {},
               [&] {
                   const auto f = evaluation::evaluateFigures(game.state);
                   const auto a = evaluation::analyseGame(game.events);
                   sink = sink + f.reaction.totalPoint + a.map.hottest + a.reactions.medianMs;
               }),
           5, kRuns);

    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    writeAccount(played);
    std::printf("an account of %d games: history %.2f MiB, details %.1f MiB\n", kGames,
                QFileInfo("log/Player.log").size() / 1048576.0,
                QFileInfo(accounts::detailFileName(kName)).size() / 1048576.0);

    platform::ManualClock clock(QDateTime(QDate(2026, 3, 14), QTime(21, 0)));
    platform::Registry registry(dir.filePath("registry.json"), std::nullopt);
    HeadlessAccountView view;
    view.names = {kName};
    view.selected = 0;
    accounts::HistoryList history;
    accounts::AccountCommands commands(view, history, clock, registry);
    constexpr int kLoads = 7;
    const double before = residentMiB();
    // The select of the account: its save (nothing to write: both files hold it) and its load.
    const Figures select = timed(
        kLoads, [] {}, [&] { commands.select(); });
    if (commands.details().size() != kGames || history.size() != kGames + 1 ||
        view.log.last() != clock.longTimeText() + " Account[ Player ] Loaded") {
        std::printf("the account did not load with its details\n");
        return 1;
    }
    report("select of 10,000 games with details", select, 300, kLoads);
    std::printf("  memory of the account loaded: %.1f MiB\n", residentMiB() - before);
    accounts::GameDetails details;
    report("  of it, the details alone",
           timed(
               kLoads, [] {}, [&] { details.load(kName, history); }),
           0, kLoads);

    const auto sessions = timed(
        kLoads, [] {},
        [&] {
            const auto s = accounts::groupSessions(commands.details().summaries());
            sink = sink + qint32(s.size()) + qint32(accounts::sessionTrend(s).totalPointPerSession);
        });
    report("sessions of 10,000 games", sessions, 0, kLoads);

    // The end of a game: its record and details appended, both files written.
    QStringList shown{"80", "75", "60", "40", "150", "5", "7", "3"};
    report("save at a game's end, 10,000 games with details",
           timed(
               kLoads, [] {},
               [&] {
                   commands.appendGameRecord(shown, {}, game.events);
                   commands.saveFinishedGame();
               }),
           0, kLoads);

    report("export of the history as CSV",
           timed(
               kLoads, [] {}, [&] { accounts::exportHistoryCsv(history, "history.csv"); }),
           0, kLoads);
    report("export of the details as JSON",
           timed(
               kLoads, [] {},
               [&] { accounts::exportDetailsJson(commands.details(), kName, "details.json"); }),
           0, kLoads);
    return sink == 42 ? 1 : 0;
}
