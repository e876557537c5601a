/*
 * Adds up games into bests per figure, days played and runs of consecutive days. Both load
 * overloads start from empty and pass their games to take, which updates the bests and then hands
 * the game to takeDay; add does the same for one game and also collects the news. days_ stays
 * sorted with one entry per day, and the day lookups bisect it, so a new day has to go in at its
 * place. lastRun_ and longest_ are derived from days_ and must change along with it.
 */
#include "accounts/Records.h"

#include <algorithm>

#include "accounts/RecordDate.h"

namespace accounts {

namespace {

constexpr qint64 kDayMsecs = 24 * 60 * 60 * 1000;
// The Julian day of 1970-01-01, a constant: days are also taken during static initialisation.
constexpr qint64 kJulianDayOf1970 = 2'440'588;

bool better(BestFigure figure, qint32 value, qint32 than) {
    return lowerIsBetter(figure) ? value < than : value > than;
}

// Within kNearBestPercent of the best, or equal to it; a best of 0 is nothing to come near.
bool near(BestFigure figure, qint32 value, qint32 best) {
    if (best <= 0) return false;
    // Whole numbers in 64 bits, so nothing is rounded or overflows: for a best of 200 the limit is
    // 19600, so 196 is near and 195 is not; for a reaction of 400 ms it is 40800, so 408 is the
    // last near value.
    const qint64 v = qint64(value) * 100, b = qint64(best);
    return lowerIsBetter(figure) ? v <= b * (100 + kNearBestPercent)
                                 : v >= b * (100 - kNearBestPercent);
}

}  // namespace

// Plain division would cut towards zero and put the last millisecond of 1969 on day 0; here -1
// gives -(86400000 / 86400000) = -1.
Day dayOfWall(qint64 wallMsecs) {
    // Rounded down, also before 1970.
    return wallMsecs >= 0 ? wallMsecs / kDayMsecs : -((-wallMsecs + kDayMsecs - 1) / kDayMsecs);
}

Day dayOf(const QDate& date) {
    return date.toJulianDay() - kJulianDayOf1970;
}

QDate dateOfDay(Day day) {
    return QDate::fromJulianDay(day + kJulianDayOf1970);
}

std::optional<qint32> figureOf(const GameSummary& game, BestFigure figure) {
    switch (figure) {
        case BestFigure::TotalPoint:
            return game.fields[4];
        case BestFigure::Accuracy:
            return game.fields[0];
        case BestFigure::CaptureShare:
            return game.fields[1];
        case BestFigure::Reaction:
            // Without these tests a median of 0 would become a best that no game can beat, as the
            // lower reaction wins.
            if (!game.detailed || game.captures <= 0 || game.medianReactionMs <= 0)
                return std::nullopt;
            return game.medianReactionMs;
        case BestFigure::Wave:
            if (!game.detailed || game.bestWave.wave <= 0) return std::nullopt;
            return waveValue(game.bestWave);
    }
    return std::nullopt;
}

void Records::clear() {
    *this = Records();
}

void Records::load(const std::vector<GameSummary>& games) {
    clear();
    days_.reserve(1024);
    for (const GameSummary& g : games) take(g, dayOfWall(g.endWallMs), nullptr);
}

std::vector<BestNews> Records::add(const GameSummary& game) {
    std::vector<BestNews> news;
    take(game, dayOfWall(game.endWallMs), &news);
    return news;
}

void Records::load(const HistoryList& history, const std::vector<GameSummary>& detailed) {
    clear();
    days_.reserve(1024);
    RecordDateReader reader;
    QByteArray lastDate;  // games come in runs of one date: each run's text is read once
    std::optional<QDate> date;
    GameSummary line;
    line.detailed = false;
    size_t next = 0;  // the first detailed game not taken yet
    // Row 0 is skipped, and Best::has relies on real games having rows above 0. Rows and detailed
    // games both ascend, so one pass pairs them.
    for (qsizetype row = 1; row < history.size(); ++row) {
        while (next < detailed.size() && detailed[next].game < row) ++next;
        if (next < detailed.size() && detailed[next].game == row) {
            take(detailed[next], dayOfWall(detailed[next].endWallMs), nullptr);
            ++next;
            continue;
        }
        QByteArrayView tail = history.recordTail(row);
        if (!tail.startsWith("   ")) continue;
        tail = tail.sliced(3);
        const qsizetype gap = tail.indexOf("  ");
        const QByteArrayView dateUtf8 = gap < 0 ? tail : tail.first(gap);
        if (dateUtf8 != lastDate || lastDate.isNull()) {
            lastDate = dateUtf8.toByteArray();
            date = reader.date(QString::fromUtf8(dateUtf8));
        }
        if (!date) continue;
        const Fields& fields = history.records()[size_t(row)].field;
        // line is reused for each row: only its fields and row change, while detailed stays false,
        // which keeps figureOf from giving a reaction or wave.
        std::copy(fields.begin(), fields.end(), line.fields.begin());
        line.game = row;
        take(line, dayOf(*date), nullptr);
    }
}

void Records::take(const GameSummary& game, Day day, std::vector<BestNews>* news) {
    ++games_;
    for (int f = 0; f < kBestFigureCount; ++f) {
        const auto figure = BestFigure(f);
        const std::optional<qint32> value = figureOf(game, figure);
        if (!value) continue;
        Best& best = bests_[size_t(f)];
        const bool set = !best.has() || better(figure, *value, best.value);
        // The news copies the old best, so it has to come before the best is replaced. With a best
        // of 181, 187 sets a new one and 178 is near (17800 against 17738); an equal 181 is news
        // but leaves the older game in place.
        if (news && best.has() && (set || near(figure, *value, best.value)))
            news->push_back({figure, *value, best, set});
        if (set) best = {*value, game.game, day};
    }
    takeDay(game, day);
}

void Records::takeDay(const GameSummary& game, Day day) {
    const qint32 points = game.totalPoint();
    // Strictly more, so of equal games on a day the first one taken stays its best.
    const auto beats = [&](const PlayDay& d) { return d.games == 0 || points > d.bestTotalPoint; };
    if (!days_.empty() && days_.back().day == day) {
        PlayDay& d = days_.back();
        if (beats(d)) d.bestTotalPoint = points, d.bestGame = game.game;
        ++d.games;
        return;
    }
    if (days_.empty() || days_.back().day < day) {
        days_.push_back({day, 1, points, game.game});
        // With a run of days 10 to 12, day 13 makes it four days from 10 to 13, while day 15
        // starts a new run of one.
        lastRun_ = (lastRun_.days > 0 && lastRun_.last + 1 == day)
                       ? Streak{lastRun_.days + 1, lastRun_.first, day}
                       : Streak{1, day, day};
        if (lastRun_.days >= longest_.days) longest_ = lastRun_;
        return;
    }
    // A game dated before the last day played (the clock was set back): rare, so the streaks
    // are found again from all days.
    auto at = std::lower_bound(days_.begin(), days_.end(), day,
                               [](const PlayDay& d, Day x) { return d.day < x; });
    if (at != days_.end() && at->day == day) {
        if (beats(*at)) at->bestTotalPoint = points, at->bestGame = game.game;
        ++at->games;
        return;
    }
    days_.insert(at, {day, 1, points, game.game});
    // The inserted day may join two runs or lengthen one, which the step-by-step update above
    // cannot see.
    findLongest();
}

void Records::findLongest() {
    longest_ = lastRun_ = {};
    for (const PlayDay& d : days_) {
        lastRun_ = (lastRun_.days > 0 && lastRun_.last + 1 == d.day)
                       ? Streak{lastRun_.days + 1, lastRun_.first, d.day}
                       : Streak{1, d.day, d.day};
        if (lastRun_.days >= longest_.days) longest_ = lastRun_;
    }
}

qint32 Records::gamesOn(Day day) const {
    auto at = std::lower_bound(days_.begin(), days_.end(), day,
                               [](const PlayDay& d, Day x) { return d.day < x; });
    return at != days_.end() && at->day == day ? at->games : 0;
}

Streak Records::currentStreak(Day today) const {
    // The last day played is today or yesterday in the common case; a day after today (a clock
    // set back since) does not end a streak that is alive today.
    if (lastRun_.days > 0 && (lastRun_.last == today || lastRun_.last == today - 1))
        return lastRun_;
    auto end = std::upper_bound(days_.begin(), days_.end(), today,
                                [](Day x, const PlayDay& d) { return x < d.day; });
    if (end == days_.begin()) return {};
    auto at = end - 1;  // the last day played on or before today
    if (at->day < today - 1) return {};
    Streak s{1, at->day, at->day};
    // With days 17, 18, 19 and 22 played and today 20, the walk starts at 19 and gives three days
    // from 17 to 19.
    while (at != days_.begin() && (at - 1)->day == s.first - 1) {
        --at;
        s.first = at->day;
        ++s.days;
    }
    return s;
}

qint32 Records::goalDays(qint32 goal) const {
    if (goal <= 0) return 0;
    return qint32(std::count_if(days_.begin(), days_.end(),
                                [goal](const PlayDay& d) { return d.games >= goal; }));
}

std::vector<PlayDay> Records::lastDays(Day today, int count) const {
    std::vector<PlayDay> out;
    if (count <= 0) return out;
    const Day first = today - count + 1;
    auto at = std::lower_bound(days_.begin(), days_.end(), first,
                               [](const PlayDay& d, Day x) { return d.day < x; });
    // Both sides ascend, so at moves on only when its day is met; a count of 7 on day 20 runs from
    // 14 to 20.
    for (Day day = first; day <= today; ++day) {
        if (at != days_.end() && at->day == day) {
            out.push_back(*at++);
        } else {
            out.push_back({day, 0, 0, 0});
        }
    }
    return out;
}

}  // namespace accounts
