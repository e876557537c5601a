#include "accounts/HistoryFileBytes.h"

#include <QFile>
#include <cstring>
#include <functional>

#include "platform/Errors.h"
#include "platform/Windows1251.h"

namespace accounts {

namespace {

constexpr qint64 kChunk = 256 * 1024;  // what a read or a write takes at a time
constexpr QByteArrayView kMark("\xEF\xBB\xBF");

// A file, or bytes in memory, read a piece at a time, twice: once to learn its encoding, once
// to take its lines.
using ReadPiece = std::function<QByteArrayView()>;  // empty at the end
using Rewind = std::function<void()>;

// Where a UTF-8 check of the bytes so far may stop without cutting a character in two: bytes
// after it are kept for the next piece of the file.
qsizetype completeCharacters(QByteArrayView bytes) {
    for (qsizetype back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const uchar c = uchar(bytes[bytes.size() - back]);
        if ((c & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        const qsizetype length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return length > back ? bytes.size() - back : bytes.size();
    }
    return bytes.size();
}

// The first piece holds the whole file or a full chunk, so a leading mark is never cut.
QByteArrayView withoutMark(QByteArrayView piece, bool& first) {
    if (!first) return piece;
    first = false;
    return piece.startsWith(kMark) ? piece.sliced(kMark.size()) : piece;
}

// Reads the pieces once: whether the whole is valid UTF-8 after a leading byte-order mark, and
// how many line feeds it holds.
bool readsAsUtf8(const ReadPiece& next, qsizetype& lineFeeds) {
    QByteArray joined;  // a character cut by the end of a piece, then the next piece
    bool first = true;
    bool valid = true;
    lineFeeds = 0;
    for (QByteArrayView piece = next(); !piece.isEmpty(); piece = next()) {
        piece = withoutMark(piece, first);
        for (const char *p = piece.data(), *end = p + piece.size();
             (p = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)))); ++p)
            ++lineFeeds;
        if (!valid) continue;
        QByteArrayView bytes = piece;
        if (!joined.isEmpty()) {
            joined += piece;
            bytes = joined;
        }
        const qsizetype cut = completeCharacters(bytes);
        valid = bytes.first(cut).isValidUtf8();
        joined = bytes.sliced(cut).toByteArray();
    }
    return valid && joined.isEmpty();
}

// Takes every line of the pieces into the list. Tells the list whether every line ended in
// CR LF, the last one included, and no mark led the text: what a write of the same lines gives.
platform::TextEncoding loadLines(HistoryList& into, const ReadPiece& next, const Rewind& rewind,
                                 qint64 size) {
    qsizetype lineFeeds = 0;
    const bool utf8 = readsAsUtf8(next, lineFeeds);
    rewind();
    HistoryList::Refill refill(into, lineFeeds + 1, size);
    const auto take = [&](QByteArrayView line) {
        if (utf8) {
            refill.add(line);
        } else {
            refill.add(platform::decodeWindows1251(line).toUtf8());
        }
    };
    bool asWritten = true;
    QByteArray pending;   // a line cut by the end of a piece
    bool skipLf = false;  // the last piece ended in the CR of a CR LF
    bool first = true;
    for (QByteArrayView piece = next(); !piece.isEmpty(); piece = next()) {
        const QByteArrayView text = withoutMark(piece, first);
        if (text.size() != piece.size()) asWritten = false;
        const char* p = text.data();
        const char* end = p + text.size();
        if (skipLf && p < end) {
            skipLf = false;
            if (*p == '\n') {
                ++p;
            } else {
                asWritten = false;  // a CR alone
            }
        }
        while (p < end) {
            const char* lf = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
            const char* stop = lf ? lf : end;
            const char* cr = static_cast<const char*>(std::memchr(p, '\r', size_t(stop - p)));
            const char* lineEnd = cr ? cr : lf;
            if (!lineEnd) {  // the rest of the piece begins a line
                pending += QByteArrayView(p, end - p);
                break;
            }
            const QByteArrayView segment(p, lineEnd - p);
            if (pending.isEmpty()) {
                take(segment);
            } else {
                pending += segment;
                take(pending);
                pending.clear();
            }
            if (lineEnd == lf) {
                asWritten = false;  // a LF without its CR
                p = lf + 1;
            } else if (cr + 1 == end) {
                skipLf = true;  // its LF, if any, begins the next piece
                p = end;
            } else if (cr[1] == '\n') {
                p = cr + 2;
            } else {
                asWritten = false;  // a CR alone
                p = cr + 1;
            }
        }
    }
    if (skipLf) asWritten = false;  // the file ended in a CR alone
    if (!pending.isEmpty()) {
        take(pending);
        asWritten = false;  // the last line had no end
    }
    refill.setAsWritten(asWritten);
    return utf8 ? platform::TextEncoding::Utf8 : platform::TextEncoding::Windows1251;
}

void appendFileLine(const HistoryLines& lines, qsizetype row, QByteArray& out) {
    if (lines.isRecord(row)) {
        char digits[kParsedChars];
        char* d = digits;
        for (qint32 value : lines.records()[size_t(row)].field) {
            *d++ = char('0' + value / 100);
            *d++ = char('0' + value / 10 % 10);
            *d++ = char('0' + value % 10);
        }
        out.append(digits, kParsedChars);
    }
    out += lines.text(row);
    out += "\r\n";
}

}  // namespace

platform::TextEncoding readHistoryFile(HistoryList& into, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw platform::FileOpenError(path);
    QByteArray buffer(kChunk, Qt::Uninitialized);
    const ReadPiece next = [&]() -> QByteArrayView {
        const qint64 got = file.read(buffer.data(), kChunk);
        return got > 0 ? QByteArrayView(buffer.constData(), got) : QByteArrayView();
    };
    return loadLines(
        into, next, [&] { file.seek(0); }, file.size());
}

platform::TextEncoding readHistoryBytes(HistoryList& into, QByteArrayView bytes) {
    bool given = false;
    const ReadPiece next = [&]() -> QByteArrayView {
        if (given) return {};
        given = true;
        return bytes;
    };
    return loadLines(
        into, next, [&] { given = false; }, bytes.size());
}

QByteArray historyFileBytes(const HistoryLines& lines, const QString& lastLine,
                            platform::TextEncoding encoding) {
    QByteArray bytes;
    bytes.reserve(lines.textBytes() + lines.size() * (kParsedChars + 2) + lastLine.size() + 2);
    for (qsizetype row = 0; row < lines.size(); ++row) appendFileLine(lines, row, bytes);
    bytes += lastLine.toUtf8() + "\r\n";
    if (encoding == platform::TextEncoding::Utf8) return bytes;
    return platform::encodeText(QString::fromUtf8(bytes), encoding);
}

void writeHistoryFile(HistoryList& history, const QString& path, const QString& lastLine,
                      platform::TextEncoding encoding) {
    const HistoryLines& lines = history.stored();
    if (encoding != platform::TextEncoding::Utf8) {
        platform::writeBytes(path, historyFileBytes(lines, lastLine, encoding));
    } else {
        qsizetype row = 0;
        bool lastDone = false;
        QByteArray piece;
        platform::writeChunks(path, [&]() -> QByteArrayView {
            piece.clear();
            while (row < lines.size() && piece.size() < kChunk) appendFileLine(lines, row++, piece);
            if (row == lines.size() && !lastDone && piece.size() < kChunk) {
                piece += lastLine.toUtf8() + "\r\n";
                lastDone = true;
            }
            return piece;
        });
    }
    history.noteKeptIn(path);
}

}  // namespace accounts
