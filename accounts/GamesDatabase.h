#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "accounts/DetailLine.h"
#include "platform/Sqlite.h"

namespace accounts {

// "games.sqlite" in the data folder: every game of every account with its details.
inline const QString kGamesDatabaseFile = QStringLiteral("games.sqlite");

// A game's row as the database lists it, without its events.
struct StoredGame {
    qint64 id = 0;
    GameSummary summary;
    QString dateText, timeText;  // as its record line writes them
};

// The same while it is listed: the texts as SQLite holds them (UTF-8), valid during the call.
struct ListedGame {
    qint64 id;
    const GameSummary& summary;
    QByteArrayView dateUtf8, timeUtf8;
};

// The games' database. A game is a row of `games` (its account, its row in the history, its
// date and time texts, its start and end as UTC milliseconds with the local offset of that
// moment, the 54 digits of its record line, the counts the lists need and its best wave) and a row
// of `game_events` with its events and aim path as one blob (accounts/GameBlob.h), so that listing
// games never reads their events. WAL journal, synchronous=FULL, foreign keys on, the schema's
// version in PRAGMA user_version. Every write is one transaction: a kill at any moment leaves
// the database as it was before it or after it.
class GamesDatabase {
public:
    static constexpr int kSchemaVersion = 2;

    // Told the id of each game whose new columns a step of the schema has filled, inside that
    // step's transaction: for tests of a kill in the middle.
    using MigrationProbe = std::function<void(qint64 game)>;

    // Opens the database at path, making it where there is none, and brings its schema up to
    // date. Throws platform::sqlite::Error when it cannot be opened or written (a read-only
    // folder, a full disk), DamagedDatabase when the file is no database or fails its check,
    // and NewerDatabase when a later version of the program made it.
    explicit GamesDatabase(const QString& path, const MigrationProbe& probe = {});
    // Opens an existing database to read it only, for a program that runs beside the one that
    // writes it; nothing is made or changed. A database of an earlier schema lists its games
    // without what later versions added (their best wave).
    enum class ReadOnly { Yes };
    GamesDatabase(const QString& path, ReadOnly);

    const QString& path() const { return db_.path(); }
    int schemaVersion();

    // The game, events and all, in one transaction; returns its id.
    qint64 insertGame(const QString& account, const GameDetail& game);
    // The games next gives (true while it gives one) in one transaction, and the account marked
    // as imported from its detail file.
    void importGames(const QString& account, const std::function<bool(GameDetail&)>& next);
    bool hasImported(const QString& account);

    // The account's games without their events, by row in the history, then as written.
    std::vector<StoredGame> games(const QString& account);
    void listGames(const QString& account, const std::function<void(const ListedGame&)>& take);
    // The account's games written after every game it holds at or before row lastRow: what a
    // save that was cut off after the database and before the history file left. In the order
    // they were written.
    std::vector<StoredGame> gamesAfter(const QString& account, qsizetype lastRow);
    // A game in full; none when there is no game of that id or its blob does not read.
    std::optional<GameDetail> game(qint64 id);

    // Removes every game of the account, in one transaction.
    void removeAccount(const QString& account);

    // For tests and benchmarks: the connection.
    platform::sqlite::Database& connection() { return db_; }

private:
    void migrate(const MigrationProbe& probe);
    platform::sqlite::Database db_;
    QByteArray columns_;  // of a game, as this schema has them
};

class DamagedDatabase : public platform::LibraryError {
public:
    DamagedDatabase(const QString& path, const QString& reason);
};

class NewerDatabase : public platform::LibraryError {
public:
    NewerDatabase(const QString& path, int version);
};

// Moves a damaged database aside as "<path>.damaged-YYYYMMDD-HHMMSS" (its journal files with
// it), so that a new one can be made; returns the new name, or empty when it could not be moved.
QString moveDamagedAside(const QString& path, const QDateTime& now);

}  // namespace accounts
