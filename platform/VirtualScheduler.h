#pragma once

#include <functional>
#include <vector>

#include "platform/Timer.h"

namespace platform {

class ManualClock;

// Virtual time for tests: due timers fire in deadline order, ties in the order they were started;
// handlers may change any timer. A whole game runs in milliseconds of real time.
class VirtualScheduler : public TimerFactory {
public:
    explicit VirtualScheduler(ManualClock* clock = nullptr) : clock_(clock) {}
    ~VirtualScheduler() override;

    std::unique_ptr<Timer> createTimer() override;

    qint64 now() const { return now_; }
    // Runs every tick due within the next msecs and ends with the time moved by msecs.
    void advance(qint64 msecs);
    // Runs ticks one at a time until done() holds or limitMsecs of virtual time have passed.
    // Returns whether done() held.
    bool runUntil(const std::function<bool()>& done, qint64 limitMsecs);
    // Runs the next due tick, if any is due within limit; returns false when none is.
    bool step(qint64 limitMsecs);

private:
    class VirtualTimer;
    friend class VirtualTimer;
    void moveTo(qint64 when);
    VirtualTimer* nextDue() const;

    ManualClock* clock_;
    qint64 now_ = 0;
    quint64 sequence_ = 0;
    std::vector<VirtualTimer*> timers_;
};

}  // namespace platform
