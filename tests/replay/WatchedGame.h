#pragma once

#include <QRect>
#include <map>
#include <vector>

#include "game/GameFixture.h"
#include "replay/Replay.h"
#include "support/PlayedGame.h"

// A whole game on virtual time with a scripted player who moves the pointer every 8 ms, presses
// three appearances of four once grown to a size that differs by appearance, and presses the
// bare field every 2.5 seconds. It keeps what the field showed after each moment's ticks and the
// target as it was at each capture.
struct WatchedGame {
    struct Captured {
        qint64 ms;
        QPoint at;
        QRect target;
    };
    game::GameState state;
    game::GameEvents events;
    std::map<qint64, std::vector<replay::ShownTarget>> shown;  // by game millisecond
    std::vector<Captured> captures;
    qint64 endMs = 0;  // when the game was evaluated
};

inline WatchedGame watchGame() {
    WatchedGame w;
    GameFixture f;
    f.game->StartGame();
    ScriptedPresses player(f.state());
    auto rectOf = [](const game::Sprite& s) {
        return QRect(s.spriteLeft(), s.spriteTop(), s.spriteWidth(), s.spriteHeight());
    };
    auto misses = f.scheduler.createTimer();
    misses->setInterval(2500);
    misses->setHandler([&] {
        const qint64 t = f.clock.gameMsecs();
        const QPoint at(int(t / 10 % 641), int(t / 7 % 526));
        f.game->aim(game::AimSample::Kind::Press, at);
        f.game->recordMiss(at);
        f.game->aim(game::AimSample::Kind::Release, at);
    });
    misses->setEnabled(true);
    auto moves = f.scheduler.createTimer();
    moves->setInterval(8);
    moves->setHandler([&] {
        const qint64 t = f.clock.gameMsecs();
        f.game->aim(game::AimSample::Kind::Move, QPoint(int(t / 3 % 641), int(t / 5 % 526)));
    });
    moves->setEnabled(true);
    f.runToEnd([&] {
        const qint64 now = f.clock.gameMsecs();
        for (int k = 1; k <= 8; ++k) {
            const std::optional<QPoint> at = player.pressNow(f, k);
            if (!at) continue;
            w.captures.push_back({now, *at, rectOf(f.sprite(k))});
            f.game->aim(game::AimSample::Kind::Press, *at);
            f.game->CaptureTarget(k, *at);
            f.game->aim(game::AimSample::Kind::Release, *at);
        }
        std::vector<replay::ShownTarget>& shown = w.shown[now];
        shown.clear();
        for (int k = 1; k <= 8; ++k)
            if (f.sprite(k).spriteVisible()) shown.push_back({k, rectOf(f.sprite(k))});
    });
    w.endMs = f.clock.gameMsecs();
    w.state = f.state();
    w.events = f.game->events();
    return w;
}
