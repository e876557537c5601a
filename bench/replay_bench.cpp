// The replay: one frame of a whole game drawn at its busiest moment, a seek to any time, and the
// opening of a kept game from the games' database of an account of 100,000 games. Prints
// medians in milliseconds.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>

#include "accounts/GamesDatabase.h"
#include "bench/Timing.h"
#include "platform/Clock.h"
#include "platform/Timer.h"
#include "replay/Replay.h"
#include "replay/ui/ReplayField.h"
#include "replay/ui/ReplayWindow.h"
#include "support/AimPaths.h"
#include "support/PlayedGame.h"

namespace {

void report(const char* what, const Timings& t, const char* goal) {
    std::printf("%-58s median %8.3f ms   p90 %8.3f ms   max %8.3f ms   %zu runs   (goal %s)\n",
                what, t.median(), t.at(0.9), t.max(), t.ms.size(), goal);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    game::GameEvents events = playGame().events;
    events.path = aim_paths::pathFor(events, 1000);
    const replay::Replay r(events);

    // The busiest moment: the most targets, marks and trail points on the field at once.
    qint64 busiest = 0;
    size_t most = 0;
    for (qint64 t = 0; t < r.lengthMs(); t += 25) {
        const replay::Frame f = r.frameAt(t);
        const size_t things = f.targets.size() + f.marks.size() + f.trail.size();
        if (things > most) most = things, busiest = t;
    }
    const replay::Frame frame = r.frameAt(busiest);
    std::printf(
        "a game of %.1f s, %zu aim samples; busiest at %.1f s: %zu targets, %zu marks, "
        "%zu trail points\n",
        double(r.lengthMs()) / 1000, events.path.size(), double(busiest) / 1000,
        frame.targets.size(), frame.marks.size(), frame.trail.size());

    ReplayField field;
    field.resize(641, 526);
    QImage image(field.size(), QImage::Format_ARGB32_Premultiplied);
    report("a frame at the busiest moment, computed and drawn",
           timeRuns(
               300, [] {},
               [&] {
                   field.showFrame(r.frameAt(busiest));
                   QPainter painter(&image);
                   field.render(&painter);
               }),
           "< 2 ms");

    QRandomGenerator random(7);
    volatile qint32 sink = 0;
    report("a seek to any time (the frame and the figures there)",
           timeRuns(
               2000, [] {},
               [&] {
                   const qint64 t = qint64(random.bounded(quint32(r.lengthMs())));
                   sink = sink + qint32(r.frameAt(t).targets.size()) + r.figuresAt(t).captures;
               }),
           "< 1 ms");

    // An account of 100,000 kept games; the replay of one of them opened as the browser does:
    // the game read from the database, the window shown at its start.
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    accounts::GamesDatabase db(accounts::kGamesDatabaseFile);
    game::GameEvents kept = playGame().events;
    kept.path = aim_paths::pathFor(kept, 125);
    qsizetype n = 0;
    db.importGames(QStringLiteral("Player"), [&](accounts::GameDetail& d) {
        if (n == 100'000) return false;
        d.events = kept;
        d.end = kept.start.addSecs(185);
        d.game = ++n;
        return true;
    });
    platform::SystemClock clock;
    platform::QtTimerFactory timers;
    ReplayWindow window(clock, timers);
    report("opening a kept game's replay, 100,000 games",
           timeRuns(
               31, [] {},
               [&] {
                   const qint64 id = 1 + qint64(random.bounded(100'000u));
                   const std::optional<accounts::GameDetail> game = db.game(id);
                   window.showGame(game->events, game->dateText);
                   window.show();
                   window.repaint();  // painted now, not at the next pass of the event loop
                   QApplication::processEvents();
               }),
           "< 50 ms");
    return sink == 42 ? 1 : 0;
}
