#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/Errors.h"
#include "platform/FileReplacement.h"
#include "platform/Windows1251.h"

namespace platform {

namespace {
std::optional<qint64> failAfterBytes;  // set by the test hook for the next write only

// The text of the bytes: UTF-8 when they are valid UTF-8, else Windows-1251.
QString decode(QByteArrayView bytes, TextEncoding& encoding) {
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes = bytes.sliced(3);
    }
    // The mark is taken off once, above; a second one is the text's own character.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8(bytes);
    if (!utf8.hasError()) {
        encoding = TextEncoding::Utf8;
        return text;
    }
    encoding = TextEncoding::Windows1251;
    return decodeWindows1251(bytes);
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n') continue;
        lines.append(text.mid(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.append(text.mid(start));
    return lines;
}

const QByteArray kByteOrderMark("\xEF\xBB\xBF");

// One line's text: UTF-8 when its bytes are valid UTF-8, else Windows-1251.
QString decodeLine(QByteArrayView bytes, TextEncoding& encoding) {
    if (bytes.isValidUtf8()) {
        encoding = TextEncoding::Utf8;
        // A mark here is the line's own character; only the file's first one is taken off.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                      QStringDecoder::Flag::ConvertInitialBom);
        return utf8(bytes);
    }
    encoding = TextEncoding::Windows1251;
    return decodeWindows1251(bytes);
}

// The bytes of one line in that encoding that read back as its text; where the code page cannot
// hold it, or its bytes would read as UTF-8, in UTF-8.
QByteArray encodeLine(const QString& line, TextEncoding encoding) {
    if (encoding == TextEncoding::Windows1251) {
        if (const std::optional<QByteArray> bytes = encodeWindows1251(line)) {
            TextEncoding read{};
            if (decodeLine(*bytes, read) == line) return *bytes;
        }
    }
    return line.toUtf8();
}

// Which encoding each of lines had in before: a line equal to one of before takes its encoding.
// The lists' common start and end are matched line for line, so that removing one of two equal
// neighbours leaves the other its bytes; in between, each text takes its next unmatched line.
QList<TextEncoding> encodingsOf(const QStringList& lines, const LineEncodings& before) {
    const qsizetype n = lines.size();
    const qsizetype m = std::min(before.lines.size(), before.encodings.size());
    QList<TextEncoding> result(n, TextEncoding::Utf8);
    qsizetype head = 0;
    while (head < n && head < m && lines[head] == before.lines[head]) {
        result[head] = before.encodings[head];
        ++head;
    }
    qsizetype tail = 0;
    while (tail < n - head && tail < m - head &&
           lines[n - 1 - tail] == before.lines[m - 1 - tail]) {
        result[n - 1 - tail] = before.encodings[m - 1 - tail];
        ++tail;
    }
    QHash<QString, QList<qsizetype>> unmatched;  // the lines of before in between, in order
    for (qsizetype k = head; k < m - tail; ++k) unmatched[before.lines[k]].append(k);
    QHash<QString, qsizetype> taken;
    for (qsizetype i = head; i < n - tail; ++i) {
        const auto it = unmatched.constFind(lines[i]);
        if (it == unmatched.constEnd()) continue;
        qsizetype& next = taken[lines[i]];
        if (next < it->size()) result[i] = before.encodings[(*it)[next++]];
    }
    return result;
}

// A player's own copy such as "profile.ini.backup" or "Bob.log.Before" has the same shape as a
// temporary file; a temporary's six random characters are almost never one word like that.
bool looksLikeAWord(QStringView six) {
    for (qsizetype i = 0; i < six.size(); ++i) {
        if (!six[i].isLetter()) return false;
        if (i > 1 && six[i].isUpper() != six[1].isUpper()) return false;
    }
    return true;
}

// The file whose temporary a name is: "<file>.XXXXXX", the last six ASCII letters or digits, as
// the writes make them; nothing otherwise. Plain code rather than a pattern: it runs at every
// start, before the first window.
std::optional<QStringView> writtenFileOf(QStringView name) {
    if (name.size() < 7 || name[name.size() - 7] != u'.') return std::nullopt;
    for (const QChar c : name.last(6)) {
        const char16_t u = c.unicode();
        if (!((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')))
            return std::nullopt;
    }
    return name.first(name.size() - 7);
}

}  // namespace

namespace testing {
void failWritesAfterBytes(qint64 n) {
    failAfterBytes = n;
}
void resetWriteFailures() {
    failAfterBytes.reset();
}
}  // namespace testing

QStringList readLines(const QString& path, TextEncoding* encoding) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw FileOpenError(path);
    TextEncoding found = TextEncoding::Utf8;
    const QStringList lines = splitLines(decode(file.readAll(), found));
    if (encoding) *encoding = found;
    return lines;
}

QStringList readLinesPerLine(const QString& path, LineEncodings* encodings) {
    QByteArray bytes = readBytes(path);
    LineEncodings found;
    if (bytes.startsWith(kByteOrderMark)) {
        found.byteOrderMark = true;
        bytes.remove(0, kByteOrderMark.size());
    }
    // CR and LF are single bytes in both encodings and never inside a UTF-8 character, so the
    // lines can be cut before they are decoded.
    const auto add = [&](QByteArrayView line) {
        TextEncoding encoding{};
        found.lines.append(decodeLine(line, encoding));
        found.encodings.append(encoding);
    };
    const QByteArrayView all(bytes);
    qsizetype start = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all[i] != '\r' && all[i] != '\n') continue;
        add(all.sliced(start, i - start));
        if (all[i] == '\r' && i + 1 < all.size() && all[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < all.size()) add(all.sliced(start));
    QStringList lines = found.lines;
    if (encodings) *encodings = std::move(found);
    return lines;
}

void writeLinesPerLine(const QString& path, const QStringList& lines, LineEncodings& encodings) {
    LineEncodings written{lines, encodingsOf(lines, encodings), encodings.byteOrderMark};
    QByteArray bytes;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray line = encodeLine(lines[i], written.encodings[i]);
        // A first line that begins as a mark does would lose it to reading: a mark before it
        // keeps it.
        if (i == 0 && line.startsWith(kByteOrderMark)) written.byteOrderMark = true;
        TextEncoding encoding{};
        decodeLine(line, encoding);
        written.encodings[i] = encoding;  // what the bytes will read as, if not what was asked
        bytes += line;
        bytes += "\r\n";
    }
    if (written.byteOrderMark) bytes.prepend(kByteOrderMark);
    writeBytes(path, bytes);
    encodings = std::move(written);
}

QByteArray encodeText(const QString& text, TextEncoding encoding) {
    // Whatever is written must read back as the same text: a file that reads otherwise would
    // rename an account or cut a name.
    const auto readsBack = [&text](const QByteArray& bytes) {
        TextEncoding read{};
        return decode(bytes, read) == text;
    };
    if (encoding == TextEncoding::Windows1251) {
        // Not where the code page cannot hold a character, nor where its bytes would read as
        // other text: as UTF-8 ("Рђ" is the UTF-8 of "А") or with a mark taken off ("п»ї").
        const std::optional<QByteArray> bytes = encodeWindows1251(text);
        if (bytes && readsBack(*bytes)) return *bytes;
    }
    QByteArray utf8 = text.toUtf8();
    // A text that starts with the mark's own character keeps it behind a mark that reading
    // takes off.
    if (!readsBack(utf8)) utf8.prepend("\xEF\xBB\xBF");
    return utf8;
}

void writeLines(const QString& path, const QStringList& lines, TextEncoding encoding) {
    QString text;
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    // The temporary file lies beside the target; a missing folder is never made.
    writeBytes(path, encodeText(text, encoding));
}

QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw FileOpenError(path);
    return file.readAll();
}

void writeBytes(const QString& path, QByteArrayView bytes) {
    if (!replaceFileContent(path, bytes, std::exchange(failAfterBytes, std::nullopt)))
        throw FileCreateError(path, lastReplaceFailure());
}

void writeChunks(const QString& path, const std::function<QByteArrayView()>& next) {
    if (!replaceFileContent(path, next, std::exchange(failAfterBytes, std::nullopt)))
        throw FileCreateError(path, lastReplaceFailure());
}

void removeStaleTemporaryFiles(const QString& folder, const QString& fileName) {
    const QDir dir(folder);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (entry.isSymLink() || writtenFileOf(entry.fileName()) != fileName) continue;
        if (looksLikeAWord(entry.fileName().right(6))) continue;
        QFile::remove(entry.filePath());
    }
}

void removeStaleTemporariesOfAll(const QString& folder, const QString& suffix) {
    const QDir dir(folder);
    QStringList written;
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        // A name of one character or more before the suffix, on one line.
        const std::optional<QStringView> file = writtenFileOf(entry);
        if (file && file->size() > suffix.size() && file->endsWith(suffix) &&
            !file->contains(u'\n') && !written.contains(*file))
            written.append(file->toString());
    }
    for (const QString& file : written) removeStaleTemporaryFiles(folder, file);
}

}  // namespace platform
