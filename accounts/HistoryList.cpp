#include "accounts/HistoryList.h"

#include <algorithm>
#include <cstring>

#include "platform/Errors.h"

namespace accounts {

namespace {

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

// A row's text. A byte-order mark at its start is the line's own character (only the file's
// first mark is taken off, by its reader), which QString::fromUtf8 would drop.
QString textOf(QByteArrayView utf8) {
    if (!utf8.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(utf8);
    return QChar(0xFEFF) + QString::fromUtf8(utf8.sliced(3));
}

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
    const QByteArrayView tail = lines_.text(row);
    if (!lines_.isRecord(row)) return textOf(tail);
    QString text(kParsedChars, Qt::Uninitialized);
    QChar* out = text.data();
    for (qint32 value : lines_.records_[size_t(row)].field) {
        *out++ = QChar(u'0' + value / 100);
        *out++ = QChar(u'0' + value / 10 % 10);
        *out++ = QChar(u'0' + value % 10);
    }
    return text + textOf(tail);
}

bool HistoryList::holdsRecord(qsizetype row, const std::array<qint32, kFieldCount>& fields,
                              QByteArrayView dateUtf8, QByteArrayView timeUtf8) const {
    if (row < 0 || row >= size() || !lines_.isRecord(row)) return false;
    if (!std::equal(fields.begin(), fields.end(), lines_.records_[size_t(row)].field.begin()))
        return false;
    const QByteArrayView tail = recordTail(row);  // "   date  time"
    return tail.size() == 3 + dateUtf8.size() + 2 + timeUtf8.size() && tail.startsWith("   ") &&
           tail.sliced(3, dateUtf8.size()) == dateUtf8 &&
           tail.sliced(3 + dateUtf8.size(), 2) == "  " && tail.endsWith(timeUtf8);
}

QByteArrayView HistoryList::recordTail(qsizetype row) const {
    if (row < 0 || row >= size() || !lines_.isRecord(row)) return {};
    return lines_.text(row);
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
        lines_.records_.push_back(record);
        lines_.tailStart_.push_back(quint32(lines_.tails_.size()));
        lines_.tails_.append(text.sliced(kParsedChars));
        return;
    }
    record = {};
    // Anything else is kept as it stands and read as the library reads it: a sign or a blank
    // may still make a number, and a line that is none fails when the history is parsed.
    lines_.tailStart_.push_back(quint32(lines_.tails_.size()) | HistoryLines::kWholeLine);
    lines_.tails_.append(text);
    try {
        record = ParseHistory(QStringList{textOf(text)}).front();
    } catch (const platform::ConvertError&) {
        unparsed_.push_back(row);
    }
    lines_.records_.push_back(record);
}

void HistoryList::reset() {
    lines_ = HistoryLines();
    unparsed_ = {};
    fileAsWritten_ = false;
    changed();
}

void HistoryList::setLines(const QStringList& lines) {
    beginResetModel();
    reset();
    lines_.records_.reserve(size_t(lines.size()));
    lines_.tailStart_.reserve(size_t(lines.size()));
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
    if (lines_.records_.empty()) return;
    const qsizetype row = size() - 1;
    beginRemoveRows({}, int(row), int(row));
    lines_.tails_.truncate(lines_.tailStart_.back() & HistoryLines::kOffsetMask);
    lines_.tailStart_.pop_back();
    lines_.records_.pop_back();
    if (!unparsed_.empty() && unparsed_.back() == row) unparsed_.pop_back();
    changed();
    endRemoveRows();
}

HistoryList::Refill::Refill(HistoryList& list, qsizetype lines, qint64 fileSize) : list_(list) {
    list_.beginResetModel();
    list_.reset();
    list_.reserve(lines, fileSize);
}

HistoryList::Refill::~Refill() {
    list_.endResetModel();
}

void HistoryList::reserve(qsizetype lines, qint64 fileSize) {
    // Counted before the lines are taken, so that nothing grows by doubling: a record line
    // leaves all but its 54 digits and its CR LF as text.
    lines_.records_.reserve(size_t(lines));
    lines_.tailStart_.reserve(size_t(lines));
    const qint64 text = std::max<qint64>(fileSize - qint64(lines) * (kParsedChars + 2), 0);
    lines_.tails_.reserve(qsizetype(text) + 64);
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
