#pragma once

#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "accounts/DetailFileImport.h"
#include "accounts/DetailLine.h"
#include "accounts/GamesDatabase.h"
#include "accounts/HistoryList.h"

namespace accounts {

// What a load of the current account's details found.
struct DetailLoad {
    qsizetype games = 0;     // games of the history that have details
    qsizetype restored = 0;  // games the database held after the history's last line
    DetailImport import;     // the account's old detail file, brought in at this load

    // The lines for the browser's log (after the account's name); none when there is nothing to
    // tell.
    QStringList notes() const;
};

// The details of the current account's games, kept in step with its history list. Only what
// lists and sessions need stays in memory (accounts/GameSummary); a game's events are read from
// the games' database when they are asked for. A game that has just ended stays here in full
// until the database has taken it.
class GameDetails {
public:
    // Lists the account's games against its history (the list with its creation line first):
    // first its old detail file comes into the database (the first time only), then every game
    // the database holds after the history's last record line (a save cut off between the
    // database and the history file) is appended to the history, and then each game counts
    // only at the row it names and only when that row's record line is the game's: the latest
    // such game of a row. Throws platform::sqlite::Error when the database cannot be read.
    DetailLoad load(GamesDatabase& db, const QString& name, HistoryList& history);
    // Only the last step of a load: changes nothing in the database nor in the history, for a
    // reader beside a running program. Returns the number of games with details.
    qsizetype list(GamesDatabase& db, const QString& name, const HistoryList& history);
    void clear();

    // The detail of the game whose record line has just been appended to the history list.
    void append(const GameDetail& game);
    // Puts every game that the database does not hold yet into it, one transaction each, in
    // order. Throws platform::sqlite::Error at the first that fails; it and those after it stay
    // here for the next try.
    void store(GamesDatabase& db, const QString& name);
    qsizetype unstored() const { return qsizetype(pending_.size()); }

    qsizetype size() const { return qsizetype(summaries_.size()); }
    const std::vector<GameSummary>& summaries() const { return summaries_; }
    // Game i in full (i in 0..size() - 1, in the order of the history): from memory when the
    // database has not taken it yet, else from db; none when it cannot be read.
    std::optional<GameDetail> game(qsizetype i, GamesDatabase* db) const;
    qint64 id(qsizetype i) const { return ids_[size_t(i)]; }  // 0: not in the database yet

private:
    std::vector<GameSummary> summaries_;
    std::vector<qint64> ids_;
    std::map<qsizetype, GameDetail> pending_;  // by index, the games not stored yet
};

}  // namespace accounts
