/*
 * Supplies local time for display and a game time that runs on its own. startGameTime notes the
 * time of day and the monotonic count together; from then on game time is that time of day plus
 * the monotonic time gone by, so setting the system's clock during a game does not shift it.
 */
#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QLocale>

namespace platform {

namespace {
constexpr qint64 kMsecsPerDay = 86'400'000;

bool isAsciiSpace(QChar c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

}  // namespace

QString timeFormatWithoutZone(const QString& format) {
    // The program never shows the zone. Each run of t goes with the spaces around it.
    QString kept;
    // "HH:mm:ss t" becomes "HH:mm:ss". A format with nothing but the zone would leave no text,
    // hence the fallback at the end.
    for (qsizetype i = 0; i < format.size();) {
        if (format[i] != u't') {
            kept += format[i++];
            continue;
        }
        while (!kept.isEmpty() && isAsciiSpace(kept.back())) kept.chop(1);
        while (i < format.size() && format[i] == u't') ++i;
        while (i < format.size() && isAsciiSpace(format[i])) ++i;
    }
    return kept.trimmed().isEmpty() ? QStringLiteral("HH:mm:ss") : kept.trimmed();
}

qint64 Clock::msecsSinceMidnight() const {
    return localNow().time().msecsSinceStartOfDay();
}

qint64 Clock::calendarSeconds() const {
    return localNow().toSecsSinceEpoch();
}

QString Clock::longTimeText() const {
    // Worked out once, at the first call, and used for the rest of the process.
    static const QString format =
        timeFormatWithoutZone(QLocale::system().timeFormat(QLocale::LongFormat));
    return QLocale::system().toString(localNow().time(), format);
}

QString Clock::shortDateText() const {
    return QLocale::system().toString(localNow().date(), QLocale::ShortFormat);
}

void Clock::startGameTime() {
    anchored_ = true;
    // One reading serves for both the date and the time of day, so they cannot fall on different
    // sides of midnight.
    anchorLocal_ = localNow();
    anchorDayMsecs_ = anchorLocal_.time().msecsSinceStartOfDay();
    anchorMonotonic_ = monotonicMsecs();
}

qint32 Clock::gameTimeUnits() const {
    // Before a game is anchored the wall clock's time of day stands in.
    if (!anchored_) return timeUnitsOf(msecsSinceMidnight());
    return gameTimeUnitsAt(gameMsecs());
}

qint64 Clock::gameMsecs() const {
    return anchored_ ? monotonicMsecs() - anchorMonotonic_ : 0;
}

qint32 Clock::gameTimeUnitsAt(qint64 gameMsecs) const {
    // The sum does not wrap at midnight: a game begun at 23:00 is at 1041666 units two hours
    // later, above the million of a full day.
    return timeUnitsOf(anchorDayMsecs_ + gameMsecs);
}

// Noon, 43,200,000 ms, gives 500000; one unit lasts 86.4 ms.
qint32 Clock::timeUnitsOf(qint64 msecsSinceMidnight) {
    // A fraction of a day in double precision, times a million, truncated.
    return static_cast<qint32>(static_cast<double>(msecsSinceMidnight) / kMsecsPerDay * 1e6);
}

namespace {
QElapsedTimer& processTimer() {
    // Started at the first use and shared by every SystemClock, each of which subtracts its own
    // start.
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}
}  // namespace

SystemClock::SystemClock() : startNs_(processTimer().nsecsElapsed()) {}

QDateTime SystemClock::localNow() const {
    return QDateTime::currentDateTime();
}

qint64 SystemClock::monotonicMsecs() const {
    return (processTimer().nsecsElapsed() - startNs_) / 1'000'000;
}

ManualClock::ManualClock(QDateTime start) : wall_(std::move(start)) {}

QDateTime ManualClock::localNow() const {
    return wall_;
}

void ManualClock::setNow(const QDateTime& now) {
    // Moves the wall clock alone, as when someone sets the system's time; advance moves elapsed_
    // along with it.
    wall_ = now;
}

void ManualClock::advance(qint64 msecs) {
    wall_ = wall_.addMSecs(msecs);
    elapsed_ += msecs;
}

}  // namespace platform
