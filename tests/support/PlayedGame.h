#pragma once

#include <QDateTime>

#include "game/GameEvents.h"
#include "game/GameFixture.h"

// A whole game on virtual time with a scripted player: three appearances of four are pressed
// near their centre once grown to a size that differs by target, and the bare field is pressed
// every 2.5 seconds, in waves and pauses alike.
struct PlayedGame {
    game::GameState state;
    game::GameEvents events;
};

inline PlayedGame playGame(QDateTime start = QDateTime(QDate(2026, 3, 14), QTime(12, 0))) {
    GameFixture f(start);
    f.game->StartGame();
    std::array<bool, 9> fresh = f.state().FreshSpawn, captured{};
    int appearances = 0;
    std::array<int, 9> appearanceOf{};
    auto presses = f.scheduler.createTimer();
    presses->setInterval(2500);
    presses->setHandler([&] {
        const qint64 t = f.scheduler.now();
        f.game->recordMiss(QPoint(int(t / 10 % 641), int(t / 7 % 526)));
    });
    presses->setEnabled(true);
    f.runToEnd([&] {
        for (int k = 1; k <= 8; ++k) {
            game::PlainSprite& s = f.sprite(k);
            if (fresh[k] && !f.state().FreshSpawn[k]) {
                appearanceOf[k] = ++appearances;
                captured[k] = false;
            }
            fresh[k] = f.state().FreshSpawn[k];
            if (s.spriteVisible() && !captured[k] && appearanceOf[k] % 4 != 0 &&
                s.spriteWidth() >= 9 + 7 * ((appearanceOf[k] * 5) % 7)) {
                f.game->CaptureTarget(k, QPoint(s.spriteLeft() + s.spriteWidth() / 2 + k - 4,
                                                s.spriteTop() + s.spriteHeight() / 2 + 2));
                captured[k] = true;
            }
        }
    });
    return {f.state(), f.game->events()};
}
