/*
 * Keeps the games of all accounts in one SQLite file, each game as a row of plain columns in games
 * and a blob of its events in game_events. Opening for writing checks the file, sets the
 * connection up and brings the schema up to date; opening read-only takes an older schema as it
 * stands. Both then fix the column list that the queries share, and the row readers rely on its
 * order. Listing touches only the columns, and a blob is decoded when one game is asked for or
 * when a migration needs its events. Writes that must stand or fall together share a transaction.
 */
#include "accounts/GamesDatabase.h"

#include <QFile>
#include <QFileInfo>

#include "accounts/GameBlob.h"
#include "accounts/RecordLine.h"
#include "evaluation/WaveTable.h"

namespace accounts {

using platform::sqlite::Database;
using platform::sqlite::Statement;
using platform::sqlite::Transaction;

namespace {

// Each step brings the schema from the version before it to its own (index + 1): its tables,
// then what fills new columns of the games already kept.
struct Migration {
    const char* sql;
    // Null when the new columns need nothing beyond their defaults; it runs after sql, in the same
    // transaction.
    void (*fill)(Database&, const GamesDatabase::MigrationProbe&);
};

// Every game's best wave from its kept events, read without their aim path (a tenth of the
// time); a game whose events do not read keeps none.
void fillBestWaves(Database& db, const GamesDatabase::MigrationProbe& probe) {
    // The loop walks game_events while it updates games, so the updates don't disturb the rows
    // still to be read.
    Statement games(db, "SELECT game, blob FROM game_events ORDER BY game");
    Statement update(db, "UPDATE games SET best_wave = ?, best_wave_share = ? WHERE id = ?");
    while (games.step()) {
        const qint64 id = games.int64(0);
        if (const std::optional<game::GameEvents> events =
                decodeGameBlob(games.blobView(1), BlobPath::Skip)) {
            const evaluation::BestWave best = evaluation::bestWave(*events);
            update.bind(1, qint64(best.wave)).bind(2, qint64(best.sharePermille)).bind(3, id);
            update.run();
            update.reset();
        }
        // Called for each game, also one whose events did not decode, and while the step's
        // transaction is still open.
        if (probe) probe(id);
    }
}

// Entry v takes a file from version v to v + 1. A file past a step never runs it again, so a
// change to the schema needs a new entry at the end: an edit to an old one would reach new files
// only.
const Migration kMigrations[] = {
    // 1: games, their events, and the accounts whose detail files came in.
    {R"sql(
    CREATE TABLE games(
        id INTEGER PRIMARY KEY,
        account TEXT NOT NULL,
        row INTEGER NOT NULL,
        date_text TEXT NOT NULL,
        time_text TEXT NOT NULL,
        start_utc_ms INTEGER NOT NULL,
        start_offset_s INTEGER NOT NULL,
        end_utc_ms INTEGER NOT NULL,
        end_offset_s INTEGER NOT NULL,
        fields TEXT NOT NULL,
        appearances INTEGER NOT NULL,
        captures INTEGER NOT NULL,
        misses INTEGER NOT NULL,
        median_reaction_ms INTEGER NOT NULL);
    CREATE INDEX games_of_account ON games(account, row);
    CREATE TABLE game_events(
        game INTEGER PRIMARY KEY REFERENCES games(id) ON DELETE CASCADE,
        blob BLOB NOT NULL);
    CREATE TABLE imported(
        account TEXT PRIMARY KEY,
        games INTEGER NOT NULL);
    )sql",
     nullptr},
    // 2: each game's best wave (evaluation/WaveTable.h), its share in tenths of a percent; 0 for
    // none.
    {R"sql(
    ALTER TABLE games ADD COLUMN best_wave INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE games ADD COLUMN best_wave_share INTEGER NOT NULL DEFAULT 0;
    )sql",
     fillBestWaves},
};
// The loop in migrate indexes this array up to kSchemaVersion - 1, so a step and the version must
// be added together.
static_assert(std::size(kMigrations) == GamesDatabase::kSchemaVersion);

// The columns readSummary and the texts read; a database of the first schema, read only, has no
// best wave.
QByteArray gameColumns(int schema) {
    // Readers take these columns by position, from id at 0 to best_wave_share at 14. The two zeros
    // stand in for the missing columns, so the positions hold for either schema.
    return QByteArray(
               "id, row, date_text, time_text, start_utc_ms, start_offset_s, end_utc_ms, "
               "end_offset_s, fields, appearances, captures, misses, median_reaction_ms, ") +
           (schema >= 2 ? "best_wave, best_wave_share" : "0, 0");
}
constexpr int kBlobColumn = 15;  // after the game's columns

QString fieldDigits(const std::array<qint32, kFieldCount>& fields) {
    QString digits;
    digits.reserve(kFieldCount * 3);
    for (qint32 v : fields) digits += formatThreeDigits(v);
    return digits;
}

// Reads three digits per field: "007045120" gives 7, 45, 120. A character that is no digit counts
// as 0, so "1x5" gives 105, and fields beyond the end of a short text stay 0.
std::array<qint32, kFieldCount> fieldsOfDigits(QByteArrayView digits) {
    std::array<qint32, kFieldCount> fields{};
    for (int k = 0; k < kFieldCount && 3 * k + 3 <= digits.size(); ++k) {
        qint32 v = 0;
        for (int i = 3 * k; i < 3 * k + 3; ++i) {
            const char c = digits[i];
            v = v * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
        }
        fields[size_t(k)] = v;
    }
    return fields;
}

// The offset is kept beside the UTC time, so the game shows the clock time of where it was played,
// whatever the zone of the machine that reads it.
QDateTime momentOf(qint64 utcMs, qint64 offsetSeconds) {
    return QDateTime::fromMSecsSinceEpoch(utcMs, Qt::OffsetFromUTC, int(offsetSeconds));
}

// The columns of kGameColumns but the texts.
void readSummary(const Statement& s, GameSummary& m) {
    m.game = qsizetype(s.int64(1));
    // Wall time is UTC moved by the offset, which is in seconds: 1,000,000 ms at an offset of
    // 7,200 s gives 8,200,000 ms.
    m.startWallMs = s.int64(4) + s.int64(5) * 1000;
    m.endWallMs = s.int64(6) + s.int64(7) * 1000;
    m.fields = fieldsOfDigits(s.blobView(8));
    m.appearances = qint32(s.int64(9));
    m.captures = qint32(s.int64(10));
    m.misses = qint32(s.int64(11));
    m.medianReactionMs = qint32(s.int64(12));
    m.bestWave = {int(s.int64(13)), qint32(s.int64(14))};
}

std::vector<StoredGame> storedGames(Statement& s) {
    std::vector<StoredGame> games;
    while (s.step()) {
        StoredGame g;
        g.id = s.int64(0);
        readSummary(s, g.summary);
        g.dateText = s.text(2);
        g.timeText = s.text(3);
        games.push_back(std::move(g));
    }
    return games;
}

// Writes both rows of a game but opens no transaction; the caller holds one, or a failure between
// the two could leave a game without events. The counts, median and best wave come from summaryOf,
// so that lists never need the blob.
void insertInto(Database& db, const QString& account, const GameDetail& game) {
    const GameSummary summary = summaryOf(game);
    Statement row(db,
                  "INSERT INTO games(account, row, date_text, time_text, start_utc_ms, "
                  "start_offset_s, end_utc_ms, end_offset_s, fields, appearances, captures, "
                  "misses, median_reaction_ms, best_wave, best_wave_share) VALUES "
                  "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    const QDateTime start = game.events.start, end = game.end;
    row.bind(1, account)
        .bind(2, qint64(game.game))
        .bind(3, game.dateText)
        .bind(4, game.timeText)
        .bind(5, start.toMSecsSinceEpoch())
        .bind(6, qint64(start.offsetFromUtc()))
        .bind(7, end.toMSecsSinceEpoch())
        .bind(8, qint64(end.offsetFromUtc()))
        .bind(9, fieldDigits(game.fields))
        .bind(10, qint64(summary.appearances))
        .bind(11, qint64(summary.captures))
        .bind(12, qint64(summary.misses))
        .bind(13, qint64(summary.medianReactionMs))
        .bind(14, qint64(summary.bestWave.wave))
        .bind(15, qint64(summary.bestWave.sharePermille))
        .run();
    Statement events(db, "INSERT INTO game_events(game, blob) VALUES (?, ?)");
    // The id is read before this insert runs, while the last inserted row is still the one in
    // games.
    events.bind(1, db.lastInsertId()).bindBlob(2, encodeGameBlob(game.events)).run();
}

}  // namespace

DamagedDatabase::DamagedDatabase(const QString& path, const QString& reason)
    : LibraryError(QStringLiteral("The games' database %1 is damaged: %2").arg(path, reason)) {}

NewerDatabase::NewerDatabase(const QString& path, int version)
    : LibraryError(QStringLiteral("The games' database %1 was made by a newer version of Zinkat "
                                  "(schema %2); its games are left as they are")
                       .arg(path)
                       .arg(version)) {}

GamesDatabase::GamesDatabase(const QString& path, const MigrationProbe& probe)
    : db_(path, Database::Mode::ReadWriteCreate) {
    try {
        // A file that is no database fails at its first read.
        const QString check = db_.singleText("PRAGMA quick_check");
        if (check != QStringLiteral("ok")) throw DamagedDatabase(path, check);
    } catch (const platform::sqlite::Error& e) {
        // A storage fault says nothing about the file's contents, so it goes on unchanged; other
        // errors here count as damage.
        if (e.isStorageFault()) throw;
        throw DamagedDatabase(path, e.message());
    }
    // SQLite keeps this setting per connection, so it must be set at every opening for the
    // reference to games to be enforced.
    db_.exec("PRAGMA foreign_keys = ON");
    if (db_.singleText("PRAGMA journal_mode = WAL")
            .compare(QStringLiteral("wal"), Qt::CaseInsensitive) != 0)
        throw DamagedDatabase(path, QStringLiteral("no write-ahead journal"));
    // With a write-ahead journal, FULL syncs it at each commit, so a committed game outlives a
    // power cut.
    db_.exec("PRAGMA synchronous = FULL");
    migrate(probe);
    columns_ = gameColumns(kSchemaVersion);
}

GamesDatabase::GamesDatabase(const QString& path, ReadOnly) : db_(path, Database::Mode::ReadOnly) {
    const qint64 version = db_.singleInt("PRAGMA user_version");
    if (version > kSchemaVersion) throw NewerDatabase(path, int(version));
    // An earlier schema is read as it is: the program that writes it brings it up to date.
    if (version < 1) throw DamagedDatabase(path, QStringLiteral("schema %1").arg(version));
    columns_ = gameColumns(int(version));
}

int GamesDatabase::schemaVersion() {
    return int(db_.singleInt("PRAGMA user_version"));
}

void GamesDatabase::migrate(const MigrationProbe& probe) {
    const int version = schemaVersion();
    if (version > kSchemaVersion) throw NewerDatabase(path(), version);
    // A new, empty file is also at version 0 and passes; only one that already has tables is
    // refused.
    if (version == 0 && db_.singleInt("SELECT count(*) FROM sqlite_schema") > 0)
        throw DamagedDatabase(path(), QStringLiteral("tables of another program"));
    // Version 0 runs both steps, version 1 only the second, and the current version none.
    for (int v = version; v < kSchemaVersion; ++v) {
        // One transaction each: a kill in the middle leaves the file of the version before.
        Transaction t(db_);
        db_.exec(kMigrations[v].sql);
        if (kMigrations[v].fill) kMigrations[v].fill(db_, probe);
        db_.exec(QByteArray("PRAGMA user_version = " + QByteArray::number(v + 1)).constData());
        t.commit();
    }
}

qint64 GamesDatabase::insertGame(const QString& account, const GameDetail& game) {
    Transaction t(db_);
    insertInto(db_, account, game);
    const qint64 id = db_.lastInsertId();  // the events' row has the game's id
    t.commit();
    return id;
}

void GamesDatabase::importGames(const QString& account,
                                const std::function<bool(GameDetail&)>& next) {
    Transaction t(db_);
    qint64 count = 0;
    // One GameDetail serves the whole loop, so next must set every part of it, or values of the
    // game before would stay.
    for (GameDetail g; next(g); ++count) insertInto(db_, account, g);
    // Marked in the same transaction, even when no game came, so that hasImported answers true
    // exactly when the import was committed.
    Statement(db_, "INSERT OR REPLACE INTO imported(account, games) VALUES (?, ?)")
        .bind(1, account)
        .bind(2, count)
        .run();
    t.commit();
}

bool GamesDatabase::hasImported(const QString& account) {
    Statement s(db_, "SELECT 1 FROM imported WHERE account = ?");
    s.bind(1, account);
    return s.step();
}

std::vector<StoredGame> GamesDatabase::games(const QString& account) {
    Statement s(db_,
                QByteArray("SELECT " + columns_ + " FROM games WHERE account = ? ORDER BY row, id")
                    .constData());
    s.bind(1, account);
    return storedGames(s);
}

void GamesDatabase::listGames(const QString& account,
                              const std::function<void(const ListedGame&)>& take) {
    Statement s(db_,
                QByteArray("SELECT " + columns_ + " FROM games WHERE account = ? ORDER BY row, id")
                    .constData());
    s.bind(1, account);
    GameSummary summary;
    while (s.step()) {
        readSummary(s, summary);
        // The date and time are views into the current row, good only until the next step; take
        // must copy what it keeps.
        take({s.int64(0), summary, s.blobView(2), s.blobView(3)});
    }
}

// "After" goes by id, the order of writing, not by row alone. With lastRow 5 and the newest game
// up to that row at id 9, a game at id 10 is returned, but one at id 4 for row 7 is not, as it was
// written earlier. With no game up to lastRow, the limit is 0 and all the account's games come.
std::vector<StoredGame> GamesDatabase::gamesAfter(const QString& account, qsizetype lastRow) {
    Statement s(db_, QByteArray("SELECT " + columns_ +
                                " FROM games WHERE account = ?1 AND id > (SELECT coalesce(max(id), "
                                "0) FROM games WHERE account = ?1 AND row <= ?2) ORDER BY id")
                         .constData());
    s.bind(1, account).bind(2, qint64(lastRow));
    return storedGames(s);
}

std::optional<GameDetail> GamesDatabase::game(qint64 id) {
    Statement s(db_, QByteArray("SELECT " + columns_ +
                                ", blob FROM games JOIN game_events ON game = id WHERE id = ?")
                         .constData());
    s.bind(1, id);
    if (!s.step()) return std::nullopt;
    std::optional<game::GameEvents> events = decodeGameBlob(s.blobView(kBlobColumn));
    // A blob that does not decode gives the same answer as an unknown id: no game.
    if (!events) return std::nullopt;
    GameDetail g;
    g.game = qsizetype(s.int64(1));
    g.dateText = s.text(2);
    g.timeText = s.text(3);
    g.end = momentOf(s.int64(6), s.int64(7));
    g.fields = fieldsOfDigits(s.blobView(8));
    g.events = std::move(*events);
    // Set after the move, which would otherwise overwrite it with the blob's null start.
    g.events.start = momentOf(s.int64(4), s.int64(5));
    return g;
}

void GamesDatabase::removeAccount(const QString& account) {
    Transaction t(db_);
    // Events go first, since they are found through the account's rows in games.
    Statement(db_, "DELETE FROM game_events WHERE game IN (SELECT id FROM games WHERE account = ?)")
        .bind(1, account)
        .run();
    Statement(db_, "DELETE FROM games WHERE account = ?").bind(1, account).run();
    // Without its mark, an account of the same name can import a detail file again.
    Statement(db_, "DELETE FROM imported WHERE account = ?").bind(1, account).run();
    t.commit();
}

// Returns the new path, or an empty string when the rename fails and the file stays where it was.
// A taken name gets -2, then -3, so an earlier damaged file is never replaced.
QString moveDamagedAside(const QString& path, const QDateTime& now) {
    const QString base =
        path + QStringLiteral(".damaged-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = base;
    for (int n = 2; QFileInfo::exists(aside); ++n) aside = base + QStringLiteral("-%1").arg(n);
    if (!QFile::rename(path, aside)) return {};
    // The journal belongs to the file it was written for.
    for (const char* suffix : {"-wal", "-shm"}) {
        // SQLite finds a journal by the database's name, so one left here would be met by a new
        // database at this path. If it cannot be moved, it is deleted.
        const QString journal = path + QLatin1String(suffix);
        if (QFileInfo::exists(journal) && !QFile::rename(journal, aside + QLatin1String(suffix)))
            QFile::remove(journal);
    }
    return aside;
}

}  // namespace accounts
