// The record-line parse on arbitrary lines: every field it reads is what the library's integer
// conversion reads from the same three characters, and it fails exactly when that conversion
// fails; the integrity line over whatever parsed is computed without undefined behaviour.
#include <QStringList>
#include <cstdint>
#include <optional>

#include "FuzzCheck.h"
#include "accounts/HistoryRecord.h"
#include "accounts/IntegrityLine.h"
#include "platform/Errors.h"

namespace {

// The library's reading of a field; nothing when it is no integer.
std::optional<qint32> libraryField(const QString& line, int k) {
    try {
        return platform::strToInt(line.mid(3 * k, 3));
    } catch (const platform::ConvertError&) {
        return std::nullopt;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList lines = text.split(u'\n');

    bool everyFieldReads = true;
    for (const QString& line : lines) {
        for (int k = 0; k < accounts::kFieldCount && everyFieldReads; ++k)
            everyFieldReads = libraryField(line, k).has_value();
    }

    accounts::RecordList records;
    try {
        records = accounts::ParseHistory(lines);
    } catch (const platform::ConvertError&) {
        FUZZ_CHECK(!everyFieldReads);
        return 0;
    }
    FUZZ_CHECK(everyFieldReads);
    FUZZ_CHECK(records.size() == static_cast<size_t>(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        for (int k = 0; k < accounts::kFieldCount; ++k)
            FUZZ_CHECK(records[i].field[k] == *libraryField(lines[i], k));
    }

    // The name of a creation line starts at its 58th character.
    const int nameLength = static_cast<int>(qMax<qsizetype>(0, lines.first().size() - 57));
    const QString integrity = accounts::ComputeIntegrityLine(records, lines.size(), nameLength);
    for (QChar c : integrity) FUZZ_CHECK((c >= u'0' && c <= u'9') || c == u'-');
    return 0;
}
