#pragma once

#include <QTimer>

#include "platform/DeadlineTimer.h"

namespace platform {

// The real timer: deadlines on a monotonic clock, each wait a precise single shot of the event
// loop.
class QtTimer final : public DeadlineTimer {
public:
    QtTimer();
    // The loop's timer that wakes this one.
    const QTimer& loopTimer() const { return timer_; }

protected:
    qint64 nowNs() const override;
    void wakeAfter(int msecs) override;
    void cancelWake() override;

private:
    QTimer timer_;
};

}  // namespace platform
