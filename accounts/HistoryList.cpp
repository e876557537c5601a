#include "accounts/HistoryList.h"

#include <cstring>

#include "platform/Windows1251.h"

namespace accounts {

int HistoryList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(size());
}

QVariant HistoryList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= size()) return {};
    if (role == Qt::DisplayRole) return line(index.row());
    return {};
}

QString HistoryList::line(qsizetype row) const {
    return QString::fromUtf8(lineBytes(row));
}

QStringList HistoryList::lines() const {
    QStringList all;
    all.reserve(size());
    for (qsizetype row = 0; row < size(); ++row) all.append(line(row));
    return all;
}

void HistoryList::setLines(const QStringList& lines) {
    beginResetModel();
    text_.clear();
    starts_.clear();
    starts_.reserve(lines.size());
    for (const QString& l : lines) {
        starts_.push_back(text_.size());
        text_ += l.toUtf8();
        text_ += "\r\n";
    }
    endResetModel();
}

namespace {

// Whether every line of the bytes ends in CR LF, the last one included: then they are the list's
// own layout as they stand.
bool onlyCrLfEnds(const QByteArray& bytes) {
    const char* p = bytes.constData();
    const char* end = p + bytes.size();
    while (p < end) {
        const void* found = std::memchr(p, '\r', size_t(end - p));
        const char* cr = found ? static_cast<const char*>(found) : end;
        if (std::memchr(p, '\n', size_t(cr - p))) return false;  // a LF without its CR
        if (cr == end) return false;                             // the last line has no end
        if (cr + 1 == end || cr[1] != '\n') return false;        // a CR alone
        p = cr + 2;
    }
    return true;
}

// The same text with every line ended by CR LF.
QByteArray withCrLfEnds(QByteArrayView bytes) {
    QByteArray out;
    out.reserve(bytes.size() + 2);
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        out += bytes.sliced(start, i - start);
        out += "\r\n";
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) {
        out += bytes.sliced(start);
        out += "\r\n";
    }
    return out;
}

}  // namespace

platform::TextEncoding HistoryList::setFileBytes(QByteArray bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    platform::TextEncoding encoding = platform::TextEncoding::Utf8;
    if (!platform::isValidUtf8(bytes)) {
        encoding = platform::TextEncoding::Windows1251;
        bytes = platform::decodeWindows1251(bytes).toUtf8();
    }
    if (!onlyCrLfEnds(bytes)) bytes = withCrLfEnds(bytes);
    beginResetModel();
    text_ = std::move(bytes);
    indexLines();
    endResetModel();
    return encoding;
}

void HistoryList::indexLines() {
    starts_.clear();
    const char* begin = text_.constData();
    const char* end = begin + text_.size();
    // About 75 bytes a game: reserving for that saves the vector's regrowth.
    starts_.reserve(size_t(text_.size() / 64 + 1));
    for (const char* p = begin; p < end;) {
        starts_.push_back(p - begin);
        const void* lf = std::memchr(p, '\n', size_t(end - p));
        p = static_cast<const char*>(lf) + 1;  // every line ends in CR LF here
    }
    starts_.shrink_to_fit();
}

void HistoryList::clear() {
    beginResetModel();
    text_ = QByteArray();
    starts_ = {};
    endResetModel();
}

void HistoryList::append(const QString& l) {
    const int row = static_cast<int>(size());
    beginInsertRows({}, row, row);
    starts_.push_back(text_.size());
    text_ += l.toUtf8();
    text_ += "\r\n";
    endInsertRows();
}

void HistoryList::removeLast() {
    if (starts_.empty()) return;
    const int row = static_cast<int>(size()) - 1;
    beginRemoveRows({}, row, row);
    text_.truncate(starts_.back());
    starts_.pop_back();
    endRemoveRows();
}

QByteArray HistoryList::fileBytes(const QString& lastLine, platform::TextEncoding encoding) const {
    QByteArray bytes = text_ + lastLine.toUtf8() + "\r\n";
    if (encoding == platform::TextEncoding::Windows1251) {
        // UTF-8 where the code page cannot hold a character, as every text file is written.
        if (auto encoded = platform::encodeWindows1251(QString::fromUtf8(bytes)))
            bytes = std::move(*encoded);
    }
    return bytes;
}

void HistoryList::writeFile(const QString& path, const QString& lastLine,
                            platform::TextEncoding encoding) {
    if (encoding != platform::TextEncoding::Utf8) {
        platform::writeBytes(path, fileBytes(lastLine, encoding));
        return;
    }
    // The last line goes after the others for the write only, in place.
    const qsizetype size = text_.size();
    text_ += lastLine.toUtf8();
    text_ += "\r\n";
    try {
        platform::writeBytes(path, text_);
    } catch (...) {
        text_.truncate(size);
        throw;
    }
    text_.truncate(size);
}

}  // namespace accounts
