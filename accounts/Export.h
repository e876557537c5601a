#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "accounts/GameDetails.h"
#include "accounts/HistoryList.h"

namespace accounts {

// The English names of the 18 fields of a record line, in their order: the columns of the CSV
// and the names the JSON export gives the numbers of "fields".
const QStringList& fieldNames();

// The games of an account's history as CSV (RFC 4180): a header row, then one row per game with
// the date and the time as its record line writes them, its 18 fields and the end of the game as
// ISO 8601 local date and time (from the game's details, given in the order of the history, else
// read from its record line; empty when neither tells), which a spreadsheet sorts; rows end with
// CR LF, and a value holding a comma, a quote or a line end is quoted, its quotes doubled. Row 0
// of the history list is the account's creation line, not a game.
QByteArray historyCsv(const HistoryList& history, const std::vector<GameSummary>& detailed = {});

// Game i of the games to export (0..count - 1), in full; none to leave it out.
using DetailedGame = std::function<std::optional<GameDetail>(qsizetype i)>;

// The games with details as one JSON document:
//   {"account":NAME,"fields":[the names above],"appearances":[...],"captures":[...],
//    "misses":[...],"path":[...],"games":[one game's detail line, as accounts/DetailLine.h
//    shows it, ...]}
// where "appearances", "captures", "misses" and "path" name the numbers of one row of each.
QByteArray detailsJson(const QString& accountName, qsizetype count, const DetailedGame& game);

// Write the exports to path whole, through a temporary file that replaces it only when
// complete (the JSON a game at a time, so that no copy of all games is ever in memory); a
// failure throws platform::FileCreateError naming the file and leaves nothing behind.
void exportHistoryCsv(const HistoryList& history, const QString& path,
                      const std::vector<GameSummary>& detailed = {});
void exportDetailsJson(const QString& accountName, qsizetype count, const DetailedGame& game,
                       const QString& path);

}  // namespace accounts
