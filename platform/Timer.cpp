#include "platform/Timer.h"

#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>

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

QtTimer::QtTimer() {
    fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ >= 0) {
        // Watched only while a wake is pending: the loop polls every watched descriptor at each
        // of its wakes, and a game holds a dozen timers of which one or two wait.
        notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
        notifier_->setEnabled(false);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
            quint64 expirations = 0;
            if (::read(fd_, &expirations, sizeof expirations) != sizeof expirations) return;
            waiting_ = false;
            notifier_->setEnabled(false);
            wake();
        });
    }
    fallback_.setSingleShot(true);
    fallback_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&fallback_, &QTimer::timeout, [this] {
        waiting_ = false;
        wake();
    });
}

QtTimer::~QtTimer() {
    notifier_.reset();
    if (fd_ >= 0) ::close(fd_);
}

qint64 QtTimer::nowNs() const {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void QtTimer::wakeAfter(int msecs) {
    waiting_ = true;
    if (fd_ < 0) {
        fallback_.start(msecs);
        return;
    }
    // The deadline itself, not the rounded wait: one already past fires at once.
    const qint64 at = std::max<qint64>(deadlineNs(), 1);
    itimerspec when{};
    when.it_value.tv_sec = at / 1'000'000'000;
    when.it_value.tv_nsec = at % 1'000'000'000;
    timerfd_settime(fd_, TFD_TIMER_ABSTIME, &when, nullptr);
    notifier_->setEnabled(true);
}

void QtTimer::cancelWake() {
    waiting_ = false;
    if (fd_ < 0) {
        fallback_.stop();
        return;
    }
    // Setting the timer clears an expiry already counted, and the loop no longer watches it.
    const itimerspec off{};
    timerfd_settime(fd_, 0, &off, nullptr);
    notifier_->setEnabled(false);
}

std::unique_ptr<Timer> QtTimerFactory::createTimer() {
    return std::make_unique<QtTimer>();
}

}  // namespace platform
