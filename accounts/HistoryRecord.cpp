#include "accounts/HistoryRecord.h"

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

}  // namespace

RecordList ParseHistory(const HistoryList& history) {
    // The lines above the first that fails parse; it throws as it would in a list of text.
    if (const qsizetype bad = history.firstUnparsed(); bad >= 0)
        ParseHistory(QStringList{history.line(bad)});
    return history.records();
}

RecordList ParseHistory(const QStringList& lines) {
    RecordList records;
    records.reserve(lines.size());
    for (const QString& line : lines) {
        HistoryRecord& record = records.emplace_back();
        for (int k = 0; k < kFieldCount; ++k) record.field[k] = qint16(readField(line, k));
    }
    return records;
}

}  // namespace accounts
