/*
 * Runs timers against a counter of milliseconds, without waiting. Timers enter themselves in the
 * scheduler's list and hold their own deadlines. A step picks the earliest armed one, moves the
 * time to its deadline and only then fires it.
 */
#include "platform/VirtualScheduler.h"

#include <algorithm>

#include "platform/Clock.h"

namespace platform {

class VirtualScheduler::VirtualTimer final : public Timer {
public:
    explicit VirtualTimer(VirtualScheduler* owner) : owner_(owner) {
        owner_->timers_.push_back(this);
    }
    ~VirtualTimer() override {
        if (owner_) std::erase(owner_->timers_, this);
    }

    // A timer may outlive the scheduler: without an owner, arming does nothing and destruction
    // leaves the list alone.
    void detach() { owner_ = nullptr; }
    bool armed = false;
    qint64 deadline = 0;
    quint64 startOrder = 0;

    void tick() {
        // Periodic: the next deadline is one interval on, unless the handler restarts the count.
        deadline += interval();
        // With interval 1000, a tick at 1000 first sets 2000; a handler that then sets 300
        // restarts the count to 1300.
        fire();
    }

protected:
    void arm() override {
        if (!owner_) return;
        armed = true;
        deadline = owner_->now_ + interval();
        startOrder = ++owner_->sequence_;
    }
    void disarm() override { armed = false; }

private:
    VirtualScheduler* owner_;
};

VirtualScheduler::~VirtualScheduler() {
    for (VirtualTimer* t : timers_) t->detach();
}

std::unique_ptr<Timer> VirtualScheduler::createTimer() {
    return std::make_unique<VirtualTimer>(this);
}

VirtualScheduler::VirtualTimer* VirtualScheduler::nextDue() const {
    VirtualTimer* best = nullptr;
    for (VirtualTimer* t : timers_) {
        if (!t->armed) continue;
        if (!best || t->deadline < best->deadline ||
            (t->deadline == best->deadline && t->startOrder < best->startOrder))
            best = t;
    }
    return best;
}

void VirtualScheduler::moveTo(qint64 when) {
    if (when <= now_) return;
    if (clock_) clock_->advance(when - now_);
    now_ = when;
}

bool VirtualScheduler::step(qint64 limitMsecs) {
    VirtualTimer* due = nextDue();
    // The limit is inclusive: at 100 with limit 50, a deadline of 150 fires and 151 does not.
    if (!due || due->deadline > now_ + limitMsecs) return false;
    moveTo(due->deadline);
    due->tick();
    return true;
}

void VirtualScheduler::advance(qint64 msecs) {
    const qint64 end = now_ + msecs;
    while (step(end - now_)) {
    }
    moveTo(end);
}

bool VirtualScheduler::runUntil(const std::function<bool()>& done, qint64 limitMsecs) {
    const qint64 end = now_ + limitMsecs;
    while (!done()) {
        if (!step(end - now_)) {
            // Nothing more is due, so the remaining time passes before done() is asked once more.
            moveTo(end);
            return done();
        }
    }
    return true;
}

}  // namespace platform
