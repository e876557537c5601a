#pragma once

#include <functional>

#include "platform/Timer.h"

namespace game {

// The seconds counted down on the field before a game starts.
constexpr int kCountdownSeconds = 3;

// Counts the seconds before a game on a timer of its own: the game itself, its waves and its
// timing, starts only when the count reaches zero, so it runs exactly as one started at that
// moment without a count.
class Countdown {
public:
    // show: the seconds left, each time they change (0 as the count ends, just before done).
    Countdown(platform::Timer& timer, std::function<void(int)> show, std::function<void()> done);

    void start();
    // Stops the count without starting the game.
    void stop();
    bool running() const { return left_ > 0; }
    int secondsLeft() const { return left_; }

private:
    void tick();

    platform::Timer& timer_;
    std::function<void(int)> show_;
    std::function<void()> done_;
    int left_ = 0;
};

}  // namespace game
