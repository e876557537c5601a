#pragma once

#include <QDate>
#include <array>
#include <optional>
#include <vector>

#include "accounts/DetailLine.h"
#include "accounts/HistoryList.h"
#include "evaluation/WaveTable.h"

namespace accounts {

// A local day of the player: days since 1970-01-01 on the wall clock (accounts/DetailLine.h), so
// a change of summer time neither splits nor joins days.
using Day = qint64;
Day dayOfWall(qint64 wallMsecs);
Day dayOf(const QDate& date);
QDate dateOfDay(Day day);

// The figures a player keeps a best of. The best wave is the best of the games' best waves
// (evaluation/WaveTable.h), as one value: waveValue.
enum class BestFigure { TotalPoint, Accuracy, CaptureShare, Reaction, Wave };
constexpr int kBestFigureCount = 5;
// Whether a smaller value is the better one (the reaction).
constexpr bool lowerIsBetter(BestFigure f) {
    return f == BestFigure::Reaction;
}

// A best and the game it came from.
struct Best {
    qint32 value = 0;
    qsizetype game = 0;  // the row of its record line; 0: no game has this figure yet
    Day day = 0;         // the day the game ended
    bool has() const { return game > 0; }
    bool operator==(const Best&) const = default;
};

// A figure of a game that beat its best or came within kNearBestPercent of it.
constexpr qint32 kNearBestPercent = 2;
struct BestNews {
    BestFigure figure = BestFigure::TotalPoint;
    qint32 value = 0;
    Best before;       // the best until this game
    bool set = false;  // a new best; otherwise near it or equal to it
    bool operator==(const BestNews&) const = default;
};

// Days in a row, each with at least one game.
struct Streak {
    qint32 days = 0;
    Day first = 0, last = 0;
    bool operator==(const Streak&) const = default;
};

// One day of play: how many games ended that day, and its best Total Point.
struct PlayDay {
    Day day = 0;
    qint32 games = 0;
    qint32 bestTotalPoint = 0;
    qsizetype bestGame = 0;  // the row of that game; 0 on a day without games
    bool operator==(const PlayDay&) const = default;
};

// What the kept games of an account add up to: the bests, the days played, the streaks. Built
// once from every game of the history when the account loads, then one game at a time as
// games end; neither reads all games again.
class Records {
public:
    // The games in history order, as sessionGames gives them (those without details from their
    // record lines: their reaction is not known and makes no best).
    void load(const std::vector<GameSummary>& games);
    // The same straight from the history list (row 1 on) and the summaries of its games with
    // details (in history order): a game without details counts on the date its record line
    // writes, read in any of the formats accounts/RecordDate.h knows; a line whose date reads in
    // none is left out. Cheaper than sessionGames: no time of day is read.
    void load(const HistoryList& history, const std::vector<GameSummary>& detailed);
    void clear();
    // Takes a game that has just ended; returns, in the order of BestFigure, what it set or came
    // near. A figure that had no best yet gives no news.
    std::vector<BestNews> add(const GameSummary& game);

    qsizetype games() const { return games_; }
    const Best& best(BestFigure figure) const { return bests_[size_t(figure)]; }
    // The days with games, the first first.
    const std::vector<PlayDay>& days() const { return days_; }
    qint32 gamesOn(Day day) const;
    // The streak that is still alive today: it ends today or, while today has no game yet,
    // yesterday (a day ends the streak only when it is over). Zero days otherwise.
    Streak currentStreak(Day today) const;
    // The longest ever; of equal ones the latest.
    Streak longestStreak() const { return longest_; }
    // The days with at least goal games; 0 for no goal.
    qint32 goalDays(qint32 goal) const;
    // The count days that end with today, the oldest first, days without games included.
    std::vector<PlayDay> lastDays(Day today, int count) const;

private:
    void take(const GameSummary& game, Day day, std::vector<BestNews>* news);
    void takeDay(const GameSummary& game, Day day);
    void findLongest();

    qsizetype games_ = 0;
    std::array<Best, kBestFigureCount> bests_{};
    std::vector<PlayDay> days_;
    Streak longest_, lastRun_;  // lastRun_: the run of days that ends with the last day played
};

// A best wave as one value that orders as bests do: a higher share first, then of equal shares
// the later wave.
constexpr qint32 waveValue(const evaluation::BestWave& wave) {
    return wave.sharePermille * 10 + wave.wave;
}
constexpr evaluation::BestWave bestWaveOfValue(qint32 value) {
    return {int(value % 10), value / 10};
}

// The value a game has of a figure; none where the game does not tell (no capture, no
// details).
std::optional<qint32> figureOf(const GameSummary& game, BestFigure figure);

}  // namespace accounts
