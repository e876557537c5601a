#pragma once

#include <QObject>
#include <QtGlobal>
#include <functional>
#include <memory>

namespace platform {

// A message-loop timer: an interval in milliseconds and an on/off switch. Turning it on, or
// changing the interval while it is on, starts the count afresh; setting the same value again
// changes nothing; an interval of 0 never fires. Ticks run inside the handler wrapper.
class Timer {
public:
    virtual ~Timer() = default;

    void setInterval(quint32 msecs);
    quint32 interval() const { return interval_; }
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }

protected:
    // Start counting a whole interval from now; called only while on with a non-zero interval.
    virtual void arm() = 0;
    virtual void disarm() = 0;
    void fire();

private:
    void restartIfRunning();

    quint32 interval_ = 1000;
    bool enabled_ = false;
    std::function<void()> handler_;
};

class TimerFactory {
public:
    virtual ~TimerFactory() = default;
    virtual std::unique_ptr<Timer> createTimer() = 0;
};

// Real timers on the Qt event loop, keeping their pace against deadlines (DeadlineTimer).
class QtTimerFactory : public TimerFactory {
public:
    std::unique_ptr<Timer> createTimer() override;
};

}  // namespace platform
