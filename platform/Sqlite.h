#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <utility>

#include "platform/Errors.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform::sqlite {

// A failure of the database: SQLite's result code, its message and, where the system gave one,
// the system's reason ("No space left on device").
class Error : public LibraryError {
public:
    Error(int code, const QString& message, const QString& systemReason = {});
    int code() const { return code_; }  // the primary result code (SQLITE_FULL, ...)
    const QString& systemReason() const { return systemReason_; }
    // What went wrong in the words a player can act on: the system's reason where there is one,
    // SQLite's message otherwise.
    QString reason() const;
    // The disk, not the data: full, an I/O error, read-only, cannot open. Such a write can
    // succeed later.
    bool isStorageFault() const;

private:
    int code_;
    QString systemReason_;
};

class Database;

// One prepared statement; parameters are numbered from 1, columns from 0.
class Statement {
public:
    Statement(Database& db, const char* sql);
    ~Statement();
    Statement(Statement&& other) noexcept
        : db_(other.db_), stmt_(std::exchange(other.stmt_, nullptr)) {}
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement& operator=(Statement&&) = delete;

    Statement& bind(int index, qint64 value);
    Statement& bind(int index, const QString& text);
    Statement& bindBlob(int index, QByteArrayView bytes);
    // Runs to the next row: true when there is one, false when the statement is done.
    bool step();
    // Runs a statement that gives no rows.
    void run();
    void reset();  // ready to run again; the bound values stay

    qint64 int64(int column) const;
    QString text(int column) const;
    QByteArray blob(int column) const;
    // The blob's bytes without a copy, valid until the next step or reset.
    QByteArrayView blobView(int column) const;
    bool isNull(int column) const;

private:
    Database& db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// One connection to a database file.
class Database {
public:
    enum class Mode { ReadWriteCreate, ReadWrite, ReadOnly };
    // Throws Error when the file cannot be opened (or, ReadWrite and ReadOnly, does not exist).
    Database(const QString& path, Mode mode);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& path() const { return path_; }
    void exec(const char* sql);  // one or more statements without results
    qint64 singleInt(const char* sql);
    QString singleText(const char* sql);
    qint64 lastInsertId() const;
    int changes() const;

    // The Error for the connection's last failure, with code as the result of the call.
    Error error(int code) const;
    [[noreturn]] void fail(int code) const { throw error(code); }
    sqlite3* handle() const { return db_; }

private:
    QString path_;
    sqlite3* db_ = nullptr;
};

// A transaction that rolls back unless committed. Immediate takes the write lock at once, so a
// write never fails half-way for want of it.
class Transaction {
public:
    enum class Kind { Deferred, Immediate };
    explicit Transaction(Database& db, Kind kind = Kind::Immediate);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& db_;
    bool open_ = true;
};

}  // namespace platform::sqlite
