#include "platform/DeadlineTimer.h"

namespace platform {

void DeadlineTimer::arm() {
    ++generation_;
    deadlineNs_ = nowNs() + qint64(interval()) * kNsPerMs;
    schedule();
}

void DeadlineTimer::disarm() {
    ++generation_;
    cancelWake();
}

void DeadlineTimer::schedule() {
    const qint64 remaining = deadlineNs_ - nowNs();
    // Round to the nearest millisecond: the loop wakes a little after the wait it is given.
    wakeAfter(remaining <= 0 ? 0 : int((remaining + kNsPerMs / 2) / kNsPerMs));
}

void DeadlineTimer::wake() {
    if (deadlineNs_ - nowNs() > kNsPerMs / 2) {  // woke early: wait for the rest
        schedule();
        return;
    }
    const quint64 generation = generation_;
    fire();
    // The handler may have turned the timer off or restarted it; then it has its own count.
    if (generation != generation_ || !enabled()) return;
    const qint64 step = qint64(interval()) * kNsPerMs;
    deadlineNs_ += step;
    const qint64 after = nowNs();
    if (deadlineNs_ < after - step) deadlineNs_ = after + step;  // far behind: no burst
    schedule();
}

}  // namespace platform
