#pragma once

#include <QString>

#include "accounts/GamesDatabase.h"

namespace accounts {

// "log/<name>.games.jsonl": where the games' details were kept before the games' database, one
// detail line per game (accounts/DetailLine.h). It is read once, into the database, and never
// written again.
QString detailFileName(const QString& name);

struct DetailImport {
    bool done = false;        // the file was read now: its games came in
    qsizetype games = 0;      // games taken into the database
    qsizetype damaged = 0;    // lines that are no detail line, passed over
    bool unreadable = false;  // there is a file, but it cannot be read: nothing came in
};

// Brings the account's detail file into the database, in one transaction, the first time the
// account loads after the database came; then never again. The file stays as it is. Throws
// platform::sqlite::Error when the database cannot take the games (nothing came in then, and
// the next load tries again).
DetailImport importDetailFile(GamesDatabase& db, const QString& name);

}  // namespace accounts
