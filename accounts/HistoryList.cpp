#include "accounts/HistoryList.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <functional>

#include "platform/Errors.h"
#include "platform/Windows1251.h"

namespace accounts {

namespace {

constexpr qint64 kChunk = 256 * 1024;  // what a read or a write takes at a time

// Reads a line that starts with 54 plain digits: then its fields are those digits, and writing
// the fields again as three digits each gives the same text. False for any other line.
bool readRecordText(QByteArrayView line, HistoryRecord& record) {
    if (line.size() < kParsedChars) return false;
    const char* text = line.data();
    // Eight bytes at a time (the last word overlaps the one before it): each byte's high half
    // must be 3, and stay 3 when 6 is added to the low half, which holds for '0' to '9' only.
    constexpr quint64 high = 0xF0F0F0F0F0F0F0F0ull, three = 0x3030303030303030ull,
                      six = 0x0606060606060606ull;
    for (qsizetype at : {0, 8, 16, 24, 32, 40, kParsedChars - 8}) {
        quint64 word;
        std::memcpy(&word, text + at, sizeof word);
        if ((word & high) != three || ((word + six) & high) != three) return false;
    }
    const auto* p = reinterpret_cast<const uchar*>(text);
    for (int k = 0; k < kFieldCount; ++k, p += 3)
        record.field[k] = qint16(p[0] * 100 + p[1] * 10 + p[2] - '0' * 111);
    return true;
}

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

// A file, or bytes in memory, read a piece at a time, twice: once to learn its encoding, once
// to take its lines.
using ReadPiece = std::function<QByteArrayView()>;  // empty at the end
using Rewind = std::function<void()>;

}  // namespace

int HistoryList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(size());
}

QVariant HistoryList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= size()) return {};
    if (role == Qt::DisplayRole) return line(index.row());
    return {};
}

QString HistoryList::line(qsizetype row) const {
    const quint32 start = tailStart_[row];
    const qsizetype from = start & kOffsetMask;
    const QByteArrayView tail(tails_.constData() + from, tailEnd(row) - from);
    if (start & kWholeLine) return QString::fromUtf8(tail);
    QString text(kParsedChars, Qt::Uninitialized);
    QChar* out = text.data();
    for (qint32 value : records_[row].field) {
        *out++ = QChar(u'0' + value / 100);
        *out++ = QChar(u'0' + value / 10 % 10);
        *out++ = QChar(u'0' + value % 10);
    }
    return text + QString::fromUtf8(tail);
}

bool HistoryList::holdsRecord(qsizetype row, const std::array<qint32, kFieldCount>& fields,
                              QByteArrayView dateUtf8, QByteArrayView timeUtf8) const {
    if (row < 0 || row >= size() || (tailStart_[row] & kWholeLine)) return false;
    if (!std::equal(fields.begin(), fields.end(), records_[row].field.begin())) return false;
    const QByteArrayView tail = recordTail(row);  // "   date  time"
    return tail.size() == 3 + dateUtf8.size() + 2 + timeUtf8.size() && tail.startsWith("   ") &&
           tail.sliced(3, dateUtf8.size()) == dateUtf8 &&
           tail.sliced(3 + dateUtf8.size(), 2) == "  " && tail.endsWith(timeUtf8);
}

QByteArrayView HistoryList::recordTail(qsizetype row) const {
    if (row < 0 || row >= size() || (tailStart_[row] & kWholeLine)) return {};
    const qsizetype from = tailStart_[row];
    return QByteArrayView(tails_.constData() + from, tailEnd(row) - from);
}

QStringList HistoryList::lines() const {
    QStringList all;
    all.reserve(size());
    for (qsizetype row = 0; row < size(); ++row) all.append(line(row));
    return all;
}

void HistoryList::appendUtf8(QByteArrayView text) {
    const qsizetype row = size();
    HistoryRecord record;
    if (readRecordText(text, record)) {
        records_.push_back(record);
        tailStart_.push_back(quint32(tails_.size()));
        tails_.append(text.sliced(kParsedChars));
        return;
    }
    record = {};
    // Anything else is kept as it stands and read as the library reads it: a sign or a blank
    // may still make a number, and a line that is none fails when the history is parsed.
    tailStart_.push_back(quint32(tails_.size()) | kWholeLine);
    tails_.append(text);
    try {
        record = ParseHistory(QStringList{QString::fromUtf8(text)}).front();
    } catch (const platform::ConvertError&) {
        unparsed_.push_back(row);
    }
    records_.push_back(record);
}

void HistoryList::reset() {
    records_ = RecordList();
    tailStart_ = {};
    tails_ = QByteArray();
    unparsed_ = {};
    fileAsWritten_ = false;
    changed();
}

void HistoryList::setLines(const QStringList& lines) {
    beginResetModel();
    reset();
    records_.reserve(size_t(lines.size()));
    tailStart_.reserve(size_t(lines.size()));
    for (const QString& l : lines) appendUtf8(l.toUtf8());
    endResetModel();
}

void HistoryList::clear() {
    beginResetModel();
    reset();
    endResetModel();
}

void HistoryList::append(const QString& l) {
    const int row = static_cast<int>(size());
    beginInsertRows({}, row, row);
    appendUtf8(l.toUtf8());
    changed();
    fileAsWritten_ = false;
    endInsertRows();
}

void HistoryList::removeLast() {
    if (records_.empty()) return;
    const qsizetype row = size() - 1;
    beginRemoveRows({}, int(row), int(row));
    tails_.truncate(tailStart_.back() & kOffsetMask);
    tailStart_.pop_back();
    records_.pop_back();
    if (!unparsed_.empty() && unparsed_.back() == row) unparsed_.pop_back();
    changed();
    endRemoveRows();
}

namespace {

constexpr QByteArrayView kMark("\xEF\xBB\xBF");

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

// Takes every line of the pieces. asWritten tells whether every line ended in CR LF, the last
// one included, and no mark led the text: what a write of the same lines gives.
template <typename ExpectLines, typename TakeLine>
platform::TextEncoding loadLines(const ReadPiece& next, const Rewind& rewind,
                                 const ExpectLines& expectLines, const TakeLine& takeLine,
                                 bool& asWritten) {
    qsizetype lineFeeds = 0;
    const bool utf8 = readsAsUtf8(next, lineFeeds);
    expectLines(lineFeeds + 1);
    rewind();
    const auto take = [&](QByteArrayView line) {
        if (utf8) {
            takeLine(line);
        } else {
            takeLine(platform::decodeWindows1251(line).toUtf8());
        }
    };
    asWritten = true;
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
    return utf8 ? platform::TextEncoding::Utf8 : platform::TextEncoding::Windows1251;
}

}  // namespace

platform::TextEncoding HistoryList::readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw platform::FileOpenError(path);
    QByteArray buffer(kChunk, Qt::Uninitialized);
    const ReadPiece next = [&]() -> QByteArrayView {
        const qint64 got = file.read(buffer.data(), kChunk);
        return got > 0 ? QByteArrayView(buffer.constData(), got) : QByteArrayView();
    };
    return load(
        next, [&] { file.seek(0); }, file.size());
}

platform::TextEncoding HistoryList::setFileBytes(const QByteArray& bytes) {
    bool given = false;
    const ReadPiece next = [&]() -> QByteArrayView {
        if (given) return {};
        given = true;
        return bytes;
    };
    return load(
        next, [&] { given = false; }, bytes.size());
}

platform::TextEncoding HistoryList::load(const std::function<QByteArrayView()>& next,
                                         const std::function<void()>& rewind, qint64 size) {
    beginResetModel();
    reset();
    bool asWritten = false;
    const platform::TextEncoding encoding = loadLines(
        next, rewind, [&](qsizetype lines) { reserve(lines, size); },
        [this](QByteArrayView l) { appendUtf8(l); }, asWritten);
    fileAsWritten_ = asWritten;
    endResetModel();
    return encoding;
}

void HistoryList::reserve(qsizetype lines, qint64 fileSize) {
    // Counted before the lines are taken, so that nothing grows by doubling: a record line
    // leaves all but its 54 digits and its CR LF as text.
    records_.reserve(size_t(lines));
    tailStart_.reserve(size_t(lines));
    const qint64 text = std::max<qint64>(fileSize - qint64(lines) * (kParsedChars + 2), 0);
    tails_.reserve(qsizetype(text) + 64);
}

void HistoryList::appendFileLine(const RecordList& records, const std::vector<quint32>& tailStart,
                                 const QByteArray& tails, qsizetype row, QByteArray& out) {
    const quint32 start = tailStart[size_t(row)];
    if (!(start & kWholeLine)) {
        char digits[kParsedChars];
        char* d = digits;
        for (qint32 value : records[size_t(row)].field) {
            *d++ = char('0' + value / 100);
            *d++ = char('0' + value / 10 % 10);
            *d++ = char('0' + value % 10);
        }
        out.append(digits, kParsedChars);
    }
    const qsizetype from = start & kOffsetMask;
    const qsizetype end = size_t(row) + 1 < tailStart.size()
                              ? qsizetype(tailStart[size_t(row) + 1] & kOffsetMask)
                              : tails.size();
    out += QByteArrayView(tails.constData() + from, end - from);
    out += "\r\n";
}

void HistoryList::appendFileLine(qsizetype row, QByteArray& out) const {
    appendFileLine(records_, tailStart_, tails_, row, out);
}

QByteArray HistoryList::fileBytes(const RecordList& records, const std::vector<quint32>& tailStart,
                                  const QByteArray& tails, const QString& lastLine,
                                  platform::TextEncoding encoding) {
    QByteArray bytes;
    const qsizetype lines = qsizetype(records.size());
    bytes.reserve(tails.size() + lines * (kParsedChars + 2) + lastLine.size() + 2);
    for (qsizetype row = 0; row < lines; ++row)
        appendFileLine(records, tailStart, tails, row, bytes);
    bytes += lastLine.toUtf8() + "\r\n";
    if (encoding == platform::TextEncoding::Utf8) return bytes;
    return platform::encodeText(QString::fromUtf8(bytes), encoding);
}

QByteArray HistoryList::fileBytes(const QString& lastLine, platform::TextEncoding encoding) const {
    return fileBytes(records_, tailStart_, tails_, lastLine, encoding);
}

HistoryList::Lines HistoryList::linesNow() const {
    Lines taken;
    taken.records_ = records_;
    taken.tailStart_ = tailStart_;
    taken.tails_ = tails_;
    return taken;
}

QByteArray HistoryList::Lines::fileBytes(const QString& lastLine,
                                         platform::TextEncoding encoding) const {
    return HistoryList::fileBytes(records_, tailStart_, tails_, lastLine, encoding);
}

void HistoryList::writeFile(const QString& path, const QString& lastLine,
                            platform::TextEncoding encoding) {
    if (encoding != platform::TextEncoding::Utf8) {
        platform::writeBytes(path, fileBytes(lastLine, encoding));
    } else {
        qsizetype row = 0;
        bool lastDone = false;
        QByteArray piece;
        platform::writeChunks(path, [&]() -> QByteArrayView {
            piece.clear();
            while (row < size() && piece.size() < kChunk) appendFileLine(row++, piece);
            if (row == size() && !lastDone && piece.size() < kChunk) {
                piece += lastLine.toUtf8() + "\r\n";
                lastDone = true;
            }
            return piece;
        });
    }
    noteKeptIn(path);
}

bool HistoryList::isKeptIn(const QString& path) const {
    if (!keptIn_ || keptIn_->path != path) return false;
    const auto now = platform::fileStampOf(path);
    return now && *now == keptIn_->stamp;
}

void HistoryList::noteKeptIn(const QString& path) {
    const auto stamp = platform::fileStampOf(path);
    if (stamp) {
        keptIn_ = Kept{path, *stamp};
    } else {
        keptIn_.reset();
    }
}

}  // namespace accounts
