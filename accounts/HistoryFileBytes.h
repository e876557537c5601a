#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "accounts/HistoryList.h"
#include "platform/TextFile.h"

namespace accounts {

// The bytes of a history file, read into a history list and made from its lines.
//
// Reading takes a whole file in one pass over a small buffer: CR, LF or CR LF end a line, a
// last line without an end still counts, a leading byte-order mark is dropped; a file whose
// bytes are not all valid UTF-8 is read as Windows-1251. It returns the encoding the file was
// read in and tells the list whether the file had the layout a write gives (CR LF after every
// line, no mark).
platform::TextEncoding readHistoryFile(HistoryList& into, const QString& path);  // FileOpenError
platform::TextEncoding readHistoryBytes(HistoryList& into, QByteArrayView bytes);

// The lines as a file, each followed by CR LF, with lastLine after them; in encoding.
QByteArray historyFileBytes(const HistoryLines& lines, const QString& lastLine,
                            platform::TextEncoding encoding);

// Writes that file through a temporary file that replaces the old one only when complete, a
// piece at a time (throws platform::FileCreateError as platform::writeBytes does), and notes
// that the file holds the list.
void writeHistoryFile(HistoryList& history, const QString& path, const QString& lastLine,
                      platform::TextEncoding encoding);

}  // namespace accounts
