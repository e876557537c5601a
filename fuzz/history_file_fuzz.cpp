// Loading a history file of arbitrary bytes: the load ends in one of its outcomes or in one of
// the library's errors, and a history that passed its check, saved again, loads back the same.
// The account's name is the one its creation line gives, where that is a usable name.
#include <QStringList>
#include <cstdint>

#include "FuzzCheck.h"
#include "FuzzDir.h"
#include "accounts/HistoryFile.h"
#include "accounts/HistoryList.h"
#include "platform/Errors.h"

namespace {

QString accountName(const QByteArray& bytes) {
    const qsizetype end = bytes.indexOf('\n');
    const QString first = QString::fromUtf8(bytes.left(end < 0 ? bytes.size() : end));
    QString name = first.mid(57);
    if (name.endsWith(u'\r')) name.chop(1);
    // File names of more than 255 bytes cannot be made at all.
    if (!accounts::isSafeAccountName(name) || name.toUtf8().size() > 200)
        return QStringLiteral("Fuzz");
    return name;
}

bool sameRecords(const accounts::RecordList& a, const accounts::RecordList& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].field != b[i].field) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    FuzzDir::instance().reset();
    const QString name = accountName(bytes);
    FuzzDir::write(accounts::historyFileName(name), bytes);

    accounts::HistoryList history;
    accounts::RecordList records;
    accounts::LoadOutcome outcome;
    try {
        outcome = accounts::LoadHistory(history, name, records);
    } catch (const platform::ConvertError&) {
        return 0;  // a line that is no record; the file was edited by hand
    }
    switch (outcome) {
        case accounts::LoadOutcome::Short:
            FUZZ_CHECK(history.size() < 2);
            return 0;
        case accounts::LoadOutcome::Failed:
            FUZZ_CHECK(history.size() == 0 && records.empty());
            FUZZ_CHECK(FuzzDir::read(accounts::historyFileName(name)) == bytes);
            return 0;
        case accounts::LoadOutcome::Passed:
            break;
    }
    FUZZ_CHECK(records.size() == static_cast<size_t>(history.size()));

    const QStringList lines = history.lines();
    accounts::SaveHistory(history, name);
    FUZZ_CHECK(history.size() == 0);
    accounts::HistoryList again;
    accounts::RecordList againRecords;
    FUZZ_CHECK(accounts::LoadHistory(again, name, againRecords) == accounts::LoadOutcome::Passed);
    FUZZ_CHECK(again.lines() == lines);
    FUZZ_CHECK(sameRecords(againRecords, records));
    return 0;
}
