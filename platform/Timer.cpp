#include "platform/Timer.h"

#include <QElapsedTimer>
#include <QTimer>

#include "platform/ErrorBox.h"

namespace platform {

void Timer::setInterval(quint32 msecs) {
    if (msecs == interval_) return;
    interval_ = msecs;
    restartIfRunning();
}

void Timer::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (on)
        restartIfRunning();
    else
        disarm();
}

void Timer::restartIfRunning() {
    if (!enabled_) return;
    if (interval_ == 0)
        disarm();
    else
        arm();
}

void Timer::fire() {
    if (handler_) runHandler(handler_);
}

namespace {

QElapsedTimer& loopClock() {
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return clock;
}

class QtTimer final : public Timer {
public:
    QtTimer() {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { onTimeout(); });
    }

protected:
    void arm() override {
        ++generation_;
        deadlineNs_ = loopClock().nsecsElapsed() + qint64(interval()) * kNsPerMs;
        schedule();
    }
    void disarm() override {
        ++generation_;
        timer_.stop();
    }

private:
    static constexpr qint64 kNsPerMs = 1'000'000;

    void schedule() {
        const qint64 remaining = deadlineNs_ - loopClock().nsecsElapsed();
        // Round to the nearest millisecond: the loop fires a little after the wait it is given.
        const qint64 wait = remaining <= 0 ? 0 : (remaining + kNsPerMs / 2) / kNsPerMs;
        timer_.start(int(wait));
    }

    void onTimeout() {
        const qint64 now = loopClock().nsecsElapsed();
        if (deadlineNs_ - now > kNsPerMs / 2) {  // woke early: wait for the rest
            schedule();
            return;
        }
        const quint64 generation = generation_;
        fire();
        // The handler may have turned the timer off or restarted it; then it has its own count.
        if (generation != generation_ || !enabled()) return;
        const qint64 step = qint64(interval()) * kNsPerMs;
        deadlineNs_ += step;
        const qint64 after = loopClock().nsecsElapsed();
        if (deadlineNs_ < after - step) deadlineNs_ = after + step;  // far behind: no burst
        schedule();
    }

    QTimer timer_;
    qint64 deadlineNs_ = 0;
    quint64 generation_ = 0;
};

}  // namespace

std::unique_ptr<Timer> QtTimerFactory::createTimer() {
    return std::make_unique<QtTimer>();
}

}  // namespace platform
