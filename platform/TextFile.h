#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Whole text files of lines, as the class library's string lists load and save them.
// Reading: CR, LF or CR LF end a line; a last line without an end still counts; UTF-8.
// Throws FileOpenError ("Cannot open file %s") when the file cannot be read.
QStringList readLines(const QString& path);

// Writes every line followed by CR LF, in UTF-8, to a temporary file that replaces the old one
// only when it is complete, so a failed write leaves the previous file as it was.
// Throws FileCreateError ("Cannot create file %s") when the file cannot be written.
void writeLines(const QString& path, const QStringList& lines);

namespace testing {
// Makes the next writeLines stop after n bytes have reached its temporary file, as a full disk or
// a crash would; the write then fails and the old file stays.
void failWritesAfterBytes(qint64 n);
void resetWriteFailures();
}  // namespace testing

}  // namespace platform
