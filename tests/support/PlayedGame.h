#pragma once

#include <QDateTime>
#include <array>
#include <optional>

#include "game/GameEvents.h"
#include "game/GameFixture.h"

// The scripted player's choice of presses: three appearances of four, each pressed near its
// centre once grown to a size that differs by appearance. Asked after every tick.
class ScriptedPresses {
public:
    explicit ScriptedPresses(const game::GameState& state) : fresh_(state.FreshSpawn) {}

    // Where to press target k now, or nothing; a press it gives counts as made.
    std::optional<QPoint> pressNow(GameFixture& f, int k) {
        const game::PlainSprite& s = f.sprite(k);
        if (fresh_[k] && !f.state().FreshSpawn[k]) {
            appearanceOf_[k] = ++appearances_;
            captured_[k] = false;
        }
        fresh_[k] = f.state().FreshSpawn[k];
        if (!s.spriteVisible() || captured_[k] || appearanceOf_[k] % 4 == 0 ||
            s.spriteWidth() < 9 + 7 * ((appearanceOf_[k] * 5) % 7))
            return std::nullopt;
        captured_[k] = true;
        return QPoint(s.spriteLeft() + s.spriteWidth() / 2 + k - 4,
                      s.spriteTop() + s.spriteHeight() / 2 + 2);
    }

private:
    std::array<bool, 9> fresh_, captured_{};
    std::array<int, 9> appearanceOf_{};
    int appearances_ = 0;
};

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
    ScriptedPresses player(f.state());
    auto presses = f.scheduler.createTimer();
    presses->setInterval(2500);
    presses->setHandler([&] {
        const qint64 t = f.scheduler.now();
        f.game->recordMiss(QPoint(int(t / 10 % 641), int(t / 7 % 526)));
    });
    presses->setEnabled(true);
    f.runToEnd([&] {
        for (int k = 1; k <= 8; ++k)
            if (const std::optional<QPoint> at = player.pressNow(f, k))
                f.game->CaptureTarget(k, *at);
    });
    return {f.state(), f.game->events()};
}
