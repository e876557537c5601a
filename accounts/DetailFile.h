#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "accounts/DetailLine.h"
#include "accounts/HistoryList.h"
#include "platform/FileStamp.h"

namespace accounts {

// "log/<name>.games.jsonl", beside the account's history file: one detail line per game, in the
// order of the history (accounts/DetailLine.h), each ended by LF.
QString detailFileName(const QString& name);

// What a load of a detail file found beside the history it belongs to.
struct DetailLoad {
    bool missing = false;        // there is no detail file
    bool unreadable = false;     // there is one, but it cannot be read
    qsizetype games = 0;         // games kept: their record lines are in the history
    qsizetype damaged = 0;       // lines that are no detail line
    qsizetype notInHistory = 0;  // games whose record line the history does not hold at their row

    // The line for the browser's log (after the account's name), or empty when there is
    // nothing to tell: a missing file is told only when the history holds games.
    QString note(qsizetype historyGames) const;
};

// The games' details of the current account, in memory, kept in step with its history list: a
// game's detail is appended when its record line is, and the file is written in the same save
// steps as the history file. The lines are kept once, as the bytes of the file; a game's events
// are read again when they are asked for. Lines that a load could not take (damaged, or of games
// the history does not hold) are kept aside and written back as they were, so nothing of the
// player's data is lost by ignoring them.
class GameDetails {
public:
    // Reads the account's detail file against the history just loaded (the history list with its
    // creation line first); a game counts only at the row it names, and only when that row's
    // record line is the game's. Never throws: a file that is missing or cannot be read leaves
    // no games, as the result tells.
    DetailLoad load(const QString& name, const HistoryList& history);
    void clear();

    // The detail of the game whose record line has just been appended to the history list.
    void append(const GameDetail& game);

    // Writes the details whole to the account's file, through a temporary file that replaces it
    // only when complete (platform::writeChunks); nothing is written when the file holds them
    // already, nor when there is nothing to hold. Throws platform::FileCreateError naming the
    // file when it cannot be written, for a name that would leave the folder "log", and, rather
    // than replace what it could not read, after a load that found the file unreadable.
    void write(const QString& name);

    qsizetype size() const { return qsizetype(summaries_.size()); }
    const std::vector<GameSummary>& summaries() const { return summaries_; }
    // Game i in full, read from its line (i in 0..size() - 1, in the order of the history).
    GameDetail game(qsizetype i) const;
    // Its line as the file holds it, without the line end.
    QByteArrayView line(qsizetype i) const;

private:
    using Stamp = platform::FileStamp;
    QByteArray fileBytes() const;
    void changed() { keptIn_.reset(); }

    QByteArray text_;                // the lines of the games, each followed by LF
    std::vector<qsizetype> starts_;  // where each game's line begins in text_
    std::vector<GameSummary> summaries_;
    QByteArray setAside_;  // lines a load did not take, each followed by LF
    bool unreadable_ = false;
    struct Kept {
        QString path;
        std::optional<Stamp> stamp;  // none: the file does not exist
    };
    std::optional<Kept> keptIn_;  // the file holds exactly fileBytes()
};

// Removes the temporary files that writes of detail files left in the folder "log" when the
// program was killed half-way.
void removeStaleDetailTemporaries();

}  // namespace accounts
