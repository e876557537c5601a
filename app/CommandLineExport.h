#pragma once

#include <QString>

// `zinkat [--data DIR] --export csv|json ACCOUNT FILE`: writes what the browser's two export
// buttons write, without a display and beside a running program on the same folder (the games'
// database is read in one read transaction; nothing in the folder is written, made or locked).
// Returns the exit code: 0, or 1 with its message on standard error.
int exportFromCommandLine(const QString& dataFolder, const QString& format, const QString& account,
                          const QString& file);
