#include "game/Countdown.h"

namespace game {

Countdown::Countdown(platform::Timer& timer, std::function<void(int)> show,
                     std::function<void()> done)
    : timer_(timer), show_(std::move(show)), done_(std::move(done)) {
    timer_.setInterval(1000);
    timer_.setHandler([this] { tick(); });
}

void Countdown::start() {
    left_ = kCountdownSeconds;
    show_(left_);
    // Turned on afresh, so a count begun again waits its full first second.
    timer_.setEnabled(false);
    timer_.setEnabled(true);
}

void Countdown::stop() {
    timer_.setEnabled(false);
    left_ = 0;
}

void Countdown::tick() {
    if (left_ <= 0) return;
    --left_;
    show_(left_);
    if (left_ > 0) return;
    timer_.setEnabled(false);
    done_();
}

}  // namespace game
