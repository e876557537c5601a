#pragma once

#include "platform/Timer.h"

namespace platform {

// A timer that keeps its pace against deadlines: each tick is due one interval after the previous
// deadline, not after the previous wake, so a loop that wakes a little late or rounds its waits to
// whole milliseconds does not drift over a game. A subclass gives the clock and the wake-ups: the
// Qt event loop in the program, a scripted loop in tests.
class DeadlineTimer : public Timer {
public:
    static constexpr qint64 kNsPerMs = 1'000'000;

    // The loop calls this once the wait it was given has passed.
    void wake();
    // When the current tick is due, in nanoseconds of nowNs().
    qint64 deadlineNs() const { return deadlineNs_; }

protected:
    virtual qint64 nowNs() const = 0;
    // One wake after msecs (0: as soon as the loop is free), in place of any pending one.
    virtual void wakeAfter(int msecs) = 0;
    virtual void cancelWake() = 0;

    void arm() override;
    void disarm() override;

private:
    void schedule();

    qint64 deadlineNs_ = 0;
    quint64 generation_ = 0;
};

}  // namespace platform
