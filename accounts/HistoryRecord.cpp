#include "accounts/HistoryRecord.h"

#include <algorithm>

#include "accounts/HistoryList.h"
#include "platform/Errors.h"

namespace accounts {

namespace {

// Three plain digits are by far the common case; anything else goes through the library's
// conversion so that a sign, leading blanks or an error read exactly as it would there.
qint32 readField(const QString& line, int k) {
    const qsizetype at = 3 * k;
    if (line.size() >= at + 3) {
        const QChar* p = line.constData() + at;
        const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
        if (digit(p[0]) && digit(p[1]) && digit(p[2]))
            return (p[0].unicode() - u'0') * 100 + (p[1].unicode() - u'0') * 10 +
                   (p[2].unicode() - u'0');
    }
    return platform::strToInt(line.mid(at, 3));
}

// The same from the line's UTF-8 bytes: where the first 54 bytes are plain ASCII, characters and
// bytes are the same positions and the three digits are read straight from them; any other line
// is made text and read as above.
void readFields(QByteArrayView bytes, HistoryRecord& record) {
    const qsizetype ascii = std::min<qsizetype>(bytes.size(), kParsedChars);
    bool plain = bytes.size() >= kParsedChars;
    for (qsizetype i = 0; plain && i < ascii; ++i) plain = uchar(bytes[i]) < 0x80;
    if (plain) {
        const auto digit = [](char c) { return c >= '0' && c <= '9'; };
        const char* p = bytes.data();
        for (int k = 0; k < kFieldCount; ++k, p += 3) {
            if (digit(p[0]) && digit(p[1]) && digit(p[2])) {
                record.field[k] = (p[0] - '0') * 100 + (p[1] - '0') * 10 + (p[2] - '0');
            } else {
                record.field[k] = platform::strToInt(QString::fromLatin1(p, 3));
            }
        }
        return;
    }
    const QString line = QString::fromUtf8(bytes);
    for (int k = 0; k < kFieldCount; ++k) record.field[k] = readField(line, k);
}

}  // namespace

HistoryRecord ParseRecord(QByteArrayView lineBytes) {
    HistoryRecord record;
    readFields(lineBytes, record);
    return record;
}

RecordList ParseHistory(const HistoryList& history) {
    RecordList records;
    records.reserve(size_t(history.size()));
    for (qsizetype row = 0; row < history.size(); ++row)
        readFields(history.lineBytes(row), records.emplace_back());
    return records;
}

RecordList ParseHistory(const QStringList& lines) {
    RecordList records;
    records.reserve(lines.size());
    for (const QString& line : lines) {
        HistoryRecord& record = records.emplace_back();
        for (int k = 0; k < kFieldCount; ++k) record.field[k] = readField(line, k);
    }
    return records;
}

}  // namespace accounts
