#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// How the bytes of a text file stand for its characters.
enum class TextEncoding { Utf8, Windows1251 };

// Whole text files of lines, as the class library's string lists load and save them.
// Reading: CR, LF or CR LF end a line; a last line without an end still counts. A file whose
// bytes are valid UTF-8 (a leading byte-order mark is dropped) is read as UTF-8, any other as
// Windows-1251, the code page such files were written in; encoding, when given, tells which.
// Throws FileOpenError ("Cannot open file %s") when the file cannot be read.
QStringList readLines(const QString& path, TextEncoding* encoding = nullptr);

// Writes every line followed by CR LF to a temporary file that replaces the old one only when it
// is complete and on the disk, so a failed write leaves the previous file as it was.
// Throws FileCreateError ("Cannot create file %s") when the file cannot be written.
// When a line holds a character that Windows-1251 cannot hold, the file is written in UTF-8
// instead: a name is never lost to the code page, and reading tells the encoding again.
void writeLines(const QString& path, const QStringList& lines,
                TextEncoding encoding = TextEncoding::Utf8);

// The encoding of every line of a text file as it was last read or written, for files whose lines
// came from different hands: a list of names that one editor saved in Windows-1251 and another
// in UTF-8 must not have every UTF-8 name read as the code page because of one line.
struct LineEncodings {
    QStringList lines;
    QList<TextEncoding> encodings;  // one for each line
    bool byteOrderMark = false;     // the file began with a UTF-8 byte-order mark
};

// Reads as readLines does, but decides the encoding line by line: each line is UTF-8 when its
// bytes are valid UTF-8, else Windows-1251. A leading byte-order mark belongs to the file and is
// dropped from its first line. Throws FileOpenError.
QStringList readLinesPerLine(const QString& path, LineEncodings* encodings);

// Writes lines as writeLines does (CR LF after each, in place only when complete), every line
// that is still there from the last reading or writing in that line's encoding, so that it keeps
// its bytes; a line that is new, or that the code page cannot hold, is UTF-8. Lines are matched
// by their text, in order: among equal lines the first is taken, except where the lists agree at
// their ends. On success encodings becomes what was written. Throws FileCreateError, leaving the
// file and encodings as they were.
void writeLinesPerLine(const QString& path, const QStringList& lines, LineEncodings& encodings);

// The same at the level of bytes, for callers that keep a file's bytes as they are: the whole
// file (FileOpenError when it cannot be read); writeBytes puts bytes in place as writeLines does
// (FileCreateError). QByteArrayView::isValidUtf8 tells whether bytes are UTF-8.
QByteArray readBytes(const QString& path);
void writeBytes(const QString& path, QByteArrayView bytes);
// The same with the bytes given a piece at a time, so that a long file needs no copy in memory;
// next returns an empty piece at the end.
void writeChunks(const QString& path, const std::function<QByteArrayView()>& next);

// The bytes of text in a file of that encoding, which read back as the same text. Where the
// code page cannot hold a character, or its bytes would read back otherwise (they are valid
// UTF-8, or begin as a byte-order mark does), the text is given in UTF-8; reading tells the
// encoding again.
QByteArray encodeText(const QString& text, TextEncoding encoding);

// Removes what writes into folder left behind when the program was killed half-way: the
// temporary files named fileName + "." + six letters or digits. Only regular files of that name
// are removed, and none whose six letters read as a word ("backup", "Before", "COPYOF"): the file
// itself and anything else stay.
void removeStaleTemporaryFiles(const QString& folder, const QString& fileName);
// The same for every file of the folder whose name ends in suffix (".log"), also for a file
// whose first write never completed.
void removeStaleTemporariesOfAll(const QString& folder, const QString& suffix);

namespace testing {
// Makes the next writeLines stop after n bytes have reached its temporary file, as a full disk or
// a crash would; the write then fails and the old file stays.
void failWritesAfterBytes(qint64 n);
void resetWriteFailures();
}  // namespace testing

}  // namespace platform
