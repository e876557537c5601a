#include "platform/Timer.h"

#include <QElapsedTimer>

#include "platform/ErrorBox.h"
#include "platform/QtTimer.h"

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

}  // namespace

QtTimer::QtTimer() {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { wake(); });
}

qint64 QtTimer::nowNs() const {
    return loopClock().nsecsElapsed();
}

void QtTimer::wakeAfter(int msecs) {
    timer_.start(msecs);
}

void QtTimer::cancelWake() {
    timer_.stop();
}

std::unique_ptr<Timer> QtTimerFactory::createTimer() {
    return std::make_unique<QtTimer>();
}

}  // namespace platform
