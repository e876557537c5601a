#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

namespace platform {

// Time of day, calendar seconds and the system's time and date texts. A game's time units are
// anchored once at its start and then follow a monotonic clock, so they never wrap at midnight
// nor jump with a change of the system clock.
// A locale's long time format without its time zone ("t"); "HH:mm:ss" when nothing is left.
QString timeFormatWithoutZone(const QString& format);

class Clock {
public:
    virtual ~Clock() = default;

    // Local date and time now (what the player's wall clock shows).
    virtual QDateTime localNow() const = 0;
    // A monotonic count of milliseconds; only differences mean anything.
    virtual qint64 monotonicMsecs() const = 0;

    qint64 msecsSinceMidnight() const;
    qint64 calendarSeconds() const;  // seconds since 1970, UTC
    QString longTimeText() const;    // e.g. "14:05:33", as the locale writes it, no time zone
    QString shortDateText() const;   // the locale's short date

    // Anchors the game's time units at the local time of day now.
    void startGameTime();
    // The current time in time units (a millionth of a day) on the anchored scale; before the
    // first anchor it is the plain time of day.
    qint32 gameTimeUnits() const;
    // Milliseconds on the monotonic clock since the anchor (0 before the first one), and the time
    // units of such a moment: gameTimeUnitsAt(gameMsecs()) is gameTimeUnits(), so a caller that
    // needs both reads the clock once.
    qint64 gameMsecs() const;
    qint32 gameTimeUnitsAt(qint64 gameMsecs) const;
    // The local date and time of the anchor.
    QDateTime gameStart() const { return anchorLocal_; }

    static qint32 timeUnitsOf(qint64 msecsSinceMidnight);

private:
    bool anchored_ = false;
    QDateTime anchorLocal_;
    qint64 anchorDayMsecs_ = 0;
    qint64 anchorMonotonic_ = 0;
};

class SystemClock : public Clock {
public:
    SystemClock();
    QDateTime localNow() const override;
    qint64 monotonicMsecs() const override;

private:
    qint64 startNs_;
};

// A clock set by hand; it also advances with whatever drives it (a virtual scheduler).
class ManualClock : public Clock {
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2026, 1, 15), QTime(12, 0)));
    QDateTime localNow() const override;
    qint64 monotonicMsecs() const override { return elapsed_; }
    void setNow(const QDateTime& now);  // moves the wall clock only
    void advance(qint64 msecs);         // moves both clocks

private:
    QDateTime wall_;
    qint64 elapsed_ = 0;
};

}  // namespace platform
