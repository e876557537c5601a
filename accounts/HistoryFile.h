#pragma once

#include <QString>
#include <QStringList>

#include "accounts/HistoryList.h"
#include "accounts/HistoryRecord.h"
#include "platform/TextFile.h"

namespace accounts {

enum class LoadOutcome { Short, Passed, Failed };

// "log/<name>.log", relative to the working directory.
QString historyFileName(const QString& name);

// A name that stays inside the folder "log": not empty, no path separator, no control
// character, not "." or "..". Other names are kept exactly as typed.
bool isSafeAccountName(const QString& name);

// The longest name, in bytes of its file name, whose files all fit the 255-byte limit of a
// file name: the longest of them is the temporary file of the games' detail file,
// "<name>.games.jsonl.XXXXXX", so 255 - 12 - 7 = 236 bytes. A longer name would make an
// account whose history can never be written.
constexpr qsizetype kMaxNameBytes = 236;
bool fitsFileNameLimit(const QString& name);

// Reads the account's history file into the list, in one pass; returns the encoding it was read
// in. Throws platform::FileOpenError when it cannot be read, and for a name that would leave
// the folder "log", which is never opened.
platform::TextEncoding readHistoryInto(HistoryList& history, const QString& name);

// The check of a history just read into the list: fewer than two lines is Short; otherwise the
// last line is taken off as the stored integrity line and compared with the one computed from
// the rest (records receives the parse). Failed empties the list. A line that does not parse
// throws platform::ConvertError and leaves the list without its last line.
LoadOutcome checkHistory(HistoryList& history, const QString& name, RecordList& records);
// The same, with the records left in the list (HistoryList::records()).
LoadOutcome checkHistory(HistoryList& history, const QString& name);

// Fills the list from the account's file and checks it.
LoadOutcome LoadHistory(HistoryList& history, const QString& name, RecordList& records,
                        platform::TextEncoding* encoding = nullptr);
LoadOutcome LoadHistory(HistoryList& history, const QString& name,
                        platform::TextEncoding* encoding = nullptr);

// Writes the lines with a fresh integrity line to the account's file, whole, in the encoding
// given, through a temporary file, so a failed write (platform::FileCreateError) leaves the old
// file as it was.
void WriteHistory(const QStringList& lines, const QString& name,
                  platform::TextEncoding encoding = platform::TextEncoding::Utf8);

// The same for the history list, without a copy of its lines.
void WriteHistory(HistoryList& history, const QString& name,
                  platform::TextEncoding encoding = platform::TextEncoding::Utf8);

// WriteHistory, then empties the list. When the write fails the list is as it was before the
// call.
void SaveHistory(HistoryList& history, const QString& name,
                 platform::TextEncoding encoding = platform::TextEncoding::Utf8);

// Removes the temporary files that writes of history files left in the folder "log" when the
// program was killed half-way.
void removeStaleHistoryTemporaries();

}  // namespace accounts
