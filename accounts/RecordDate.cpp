/*
 * Turns the date and time texts of a record line back into Qt values. Dates are tried against
 * several locales and remembered by their text, while times are parsed by hand. readTail() cuts
 * both texts out of the UTF-8 tail and keeps a second cache keyed by the date's bytes, which falls
 * back on date() for a new one.
 */
#include "accounts/RecordDate.h"

#include <QLocale>

#include "accounts/HistoryRecord.h"

namespace accounts {

std::optional<QDate> RecordDateReader::date(const QString& text) {
    if (const auto known = dates_.constFind(text); known != dates_.constEnd()) return *known;
    std::optional<QDate> found;
    // The first locale that reads the text wins, so the system's order of day and month decides an
    // ambiguous date.
    for (const QLocale& locale :
         {QLocale::system(), QLocale(QLocale::Russian, QLocale::Russia), QLocale::c()}) {
        QDate d = locale.toDate(text, QLocale::ShortFormat);
        if (!d.isValid()) d = locale.toDate(text, QLocale::LongFormat);
        if (!d.isValid()) continue;
        // "yy" reads as 19yy; the program was not written then.
        if (d.year() < 2000 && !locale.dateFormat(QLocale::ShortFormat).contains(u"yyyy"))
            d = d.addYears(100);
        found = d;
        break;
    }
    // Failures are kept too, as an empty optional, so an unreadable text goes through the locales
    // only once.
    dates_.insert(text, found);
    return found;
}

std::optional<QTime> RecordDateReader::time(const QString& text) {
    // By hand rather than by a pattern: a history of 100,000 games reads as many times.
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto skipSpace = [&] {
        while (i < n && text[i].isSpace()) ++i;
    };
    // Takes no more than most digits and gives -1 for fewer than least: number(2, 2) reads "05"
    // but refuses a lone "5".
    const auto number = [&](int least, int most) -> int {
        int v = 0, digits = 0;
        while (i < n && digits < most && text[i] >= u'0' && text[i] <= u'9') {
            v = v * 10 + (text[i].unicode() - u'0');
            ++i;
            ++digits;
        }
        return digits >= least ? v : -1;
    };
    const auto separator = [&] {
        if (i < n && (text[i] == u':' || text[i] == u'.')) {
            ++i;
            return true;
        }
        return false;
    };
    skipSpace();
    int hour = number(1, 2);
    if (hour < 0 || !separator()) return std::nullopt;
    const int minute = number(2, 2);
    if (minute < 0) return std::nullopt;
    int second = 0;
    // Seconds may be absent, but a separator after the minutes must have two digits behind it.
    if (separator() && (second = number(2, 2)) < 0) return std::nullopt;
    skipSpace();
    if (i < n) {
        const QChar half = text[i].toUpper();
        if (half != u'A' && half != u'P') return std::nullopt;
        for (++i; i < n && (text[i] == u'.' || text[i].toUpper() == u'M'); ++i) {
        }
        skipSpace();
        if (i < n || hour < 1 || hour > 12) return std::nullopt;
        // 12 counts as 0 before the half is added: 12 AM gives 0, 12 PM gives 12, 9 PM gives 21.
        hour = hour % 12 + (half == u'P' ? 12 : 0);
    }
    const QTime t(hour, minute, second);
    // Refuses what the digit counts let through, such as hour 24 or minute 60.
    if (!t.isValid()) return std::nullopt;
    return t;
}

std::optional<QDateTime> RecordDateReader::read(const QString& dateText, const QString& timeText) {
    const std::optional<QDate> d = date(dateText);
    const std::optional<QTime> t = time(timeText);
    if (!d || !t) return std::nullopt;
    return QDateTime(*d, *t);
}

std::optional<QDateTime> RecordDateReader::readTail(QByteArrayView tail) {
    if (!tail.startsWith("   ")) return std::nullopt;
    tail = tail.sliced(3);
    const qsizetype gap = tail.indexOf("  ");
    if (gap < 0) return std::nullopt;
    // With "   05.03.2024  14:07" gap is 10: the date is the first 10 bytes and the time starts at
    // 12.
    const QByteArrayView dateUtf8 = tail.first(gap);
    auto known = datesUtf8_.constFind(dateUtf8.toByteArray());
    if (known == datesUtf8_.constEnd())
        known = datesUtf8_.insert(dateUtf8.toByteArray(), date(QString::fromUtf8(dateUtf8)));
    if (!*known) return std::nullopt;
    const std::optional<QTime> t = time(QString::fromLatin1(tail.sliced(gap + 2)));
    if (!t) return std::nullopt;
    return QDateTime(**known, *t);
}

std::optional<RecordLineTexts> recordLineTexts(const QString& recordLine) {
    // Skips the 54 digits and the three characters after them, which are not checked here; a
    // shorter line leaves an empty tail and so gives no result.
    const QString tail = recordLine.mid(kParsedChars + 3);
    const qsizetype gap = tail.indexOf(QStringLiteral("  "));
    if (gap < 0) return std::nullopt;
    return RecordLineTexts{tail.left(gap), tail.mid(gap + 2)};
}

}  // namespace accounts
