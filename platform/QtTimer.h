#pragma once

#include <QSocketNotifier>
#include <QTimer>
#include <memory>

#include "platform/DeadlineTimer.h"

namespace platform {

// The real timer: deadlines on the monotonic clock, each wait a timer of the system set to the
// deadline itself (a timerfd the event loop watches), so that a tick comes within the loop's
// own wake-up of its moment rather than after a wait rounded to whole milliseconds. Where the
// system has no such timer, a precise single shot of the event loop.
class QtTimer final : public DeadlineTimer {
public:
    QtTimer();
    ~QtTimer() override;
    QtTimer(const QtTimer&) = delete;
    QtTimer& operator=(const QtTimer&) = delete;

    // Whether a wake is pending, and whether it waits on a timer of the system.
    bool isWaiting() const { return waiting_; }
    bool onSystemTimer() const { return fd_ >= 0; }
    // Whether the event loop watches its timer of the system.
    bool watchedByLoop() const { return notifier_ && notifier_->isEnabled(); }

protected:
    qint64 nowNs() const override;
    void wakeAfter(int msecs) override;
    void cancelWake() override;

private:
    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    QTimer fallback_;
    bool waiting_ = false;
};

}  // namespace platform
