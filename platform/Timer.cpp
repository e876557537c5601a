#include "platform/Timer.h"

#include <QElapsedTimer>
#include <QTimer>

#include "platform/DeadlineTimer.h"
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

class QtTimer final : public DeadlineTimer {
public:
    QtTimer() {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { wake(); });
    }

protected:
    qint64 nowNs() const override { return loopClock().nsecsElapsed(); }
    void wakeAfter(int msecs) override { timer_.start(msecs); }
    void cancelWake() override { timer_.stop(); }

private:
    QTimer timer_;
};

}  // namespace

std::unique_ptr<Timer> QtTimerFactory::createTimer() {
    return std::make_unique<QtTimer>();
}

}  // namespace platform
