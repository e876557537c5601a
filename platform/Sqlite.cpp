/*
 * Wraps the SQLite C interface in objects that own their handles and turn failing result codes
 * into Error exceptions. A Database opens the connection; a Statement is prepared on it, takes its
 * bindings, and is then stepped, its columns being read after each step that returns true. A
 * Transaction begins in its constructor and rolls back in its destructor unless commit succeeded.
 * Statements and transactions keep a reference to their Database, so it must outlive them.
 */
#include "platform/Sqlite.h"

#include <sqlite3.h>

#include <cstring>

namespace platform::sqlite {

// The low byte of an extended code is its primary code: 266 (SQLITE_IOERR_READ) becomes 10
// (SQLITE_IOERR), which isStorageFault can match.
Error::Error(int code, const QString& message, const QString& systemReason)
    : LibraryError(message), code_(code & 0xff), systemReason_(systemReason) {}

QString Error::reason() const {
    return systemReason_.isEmpty() ? message() : systemReason_;
}

bool Error::isStorageFault() const {
    switch (code_) {
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOLFS:
            return true;
        default:
            return false;
    }
}

// --- Database

Database::Database(const QString& path, Mode mode) : path_(path) {
    // Without SQLite's own mutex, one connection must not be used by two threads at the same time.
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
        case Mode::ReadWriteCreate:
            flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
            break;
        case Mode::ReadWrite:
            flags |= SQLITE_OPEN_READWRITE;
            break;
        case Mode::ReadOnly:
            flags |= SQLITE_OPEN_READONLY;
            break;
    }
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A constructor that throws gets no destructor call, so the handle, which SQLite usually
        // supplies even for a failed open, is closed here.
        try {
            fail(rc);
        } catch (...) {
            sqlite3_close_v2(db_);
            db_ = nullptr;
            throw;
        }
    }
    sqlite3_extended_result_codes(db_, 1);
    // A second program reading the file (an export) holds it only for a moment.
    sqlite3_busy_timeout(db_, 5000);
}

Database::~Database() {
    sqlite3_close_v2(db_);
}

Error Database::error(int code) const {
    QString message =
        db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString::fromUtf8(sqlite3_errstr(code));
    QString system;
    const int errnum = db_ ? sqlite3_system_errno(db_) : 0;
    const int primary = code & 0xff;
    // The system's error number counts only for codes that concern the file; with other codes it
    // could be left over from an earlier call.
    if (errnum != 0 &&
        (primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN ||
         primary == SQLITE_READONLY || primary == SQLITE_PERM))
        system = QString::fromLocal8Bit(std::strerror(errnum));
    else if (primary == SQLITE_FULL)
        system = QString::fromLocal8Bit(std::strerror(ENOSPC));
    return Error(code, message, system);
}

void Database::exec(const char* sql) {
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) fail(rc);
}

qint64 Database::singleInt(const char* sql) {
    Statement s(*this, sql);
    // No row gives 0, just as a NULL or a stored 0 does.
    return s.step() ? s.int64(0) : 0;
}

QString Database::singleText(const char* sql) {
    Statement s(*this, sql);
    return s.step() ? s.text(0) : QString();
}

qint64 Database::lastInsertId() const {
    return sqlite3_last_insert_rowid(db_);
}

int Database::changes() const {
    return sqlite3_changes(db_);
}

// --- Statement

Statement::Statement(Database& db, const char* sql) : db_(db) {
    const int rc = sqlite3_prepare_v2(db.handle(), sql, -1, &stmt_, nullptr);
    if (rc != SQLITE_OK) db.fail(rc);
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

// Parameters count from 1, while the columns read after a step count from 0.
Statement& Statement::bind(int index, qint64 value) {
    const int rc = sqlite3_bind_int64(stmt_, index, value);
    if (rc != SQLITE_OK) db_.fail(rc);
    return *this;
}

Statement& Statement::bind(int index, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, as utf8 is gone when this returns.
    const int rc = sqlite3_bind_text64(stmt_, index, utf8.constData(), sqlite3_uint64(utf8.size()),
                                       SQLITE_TRANSIENT, SQLITE_UTF8);
    if (rc != SQLITE_OK) db_.fail(rc);
    return *this;
}

Statement& Statement::bindBlob(int index, QByteArrayView bytes) {
    // An empty blob is still a blob, not NULL.
    static const char empty = 0;
    const int rc = sqlite3_bind_blob64(stmt_, index, bytes.isEmpty() ? &empty : bytes.data(),
                                       sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) db_.fail(rc);
    return *this;
}

bool Statement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Taken before the reset, which clears the system's reason.
    const Error e = db_.error(rc);
    sqlite3_reset(stmt_);
    throw e;
}

void Statement::run() {
    while (step()) {
    }
    // Makes the statement ready to run again; a reset keeps the bound values, so only those that
    // differ need binding anew.
    sqlite3_reset(stmt_);
}

void Statement::reset() {
    sqlite3_reset(stmt_);
}

qint64 Statement::int64(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

QString Statement::text(int column) const {
    // The text is fetched before its length, since fetching may convert the value to UTF-8 and
    // change the byte count. NULL gives a null string.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return QString::fromUtf8(p, sqlite3_column_bytes(stmt_, column));
}

QByteArray Statement::blob(int column) const {
    return blobView(column).toByteArray();
}

// The view points into SQLite's memory and ends with the next step, reset or destruction of the
// statement; blob returns a copy that lasts.
QByteArrayView Statement::blobView(int column) const {
    const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
    return QByteArrayView(p, sqlite3_column_bytes(stmt_, column));
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

// --- Transaction

Transaction::Transaction(Database& db, Kind kind) : db_(db) {
    // IMMEDIATE takes the write lock now, whereas a plain BEGIN waits until a statement needs a
    // lock.
    db.exec(kind == Kind::Immediate ? "BEGIN IMMEDIATE" : "BEGIN");
}

Transaction::~Transaction() {
    // A failed commit or statement may have ended the transaction already; then this is a no-op.
    if (open_ && !sqlite3_get_autocommit(db_.handle()))
        sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    db_.exec("COMMIT");
    // Reached only after COMMIT succeeded; if it throws, open_ stays true and the destructor rolls
    // back what is still pending.
    open_ = false;
}

}  // namespace platform::sqlite
