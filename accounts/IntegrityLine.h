#pragma once

#include <QString>

#include "accounts/HistoryRecord.h"

namespace accounts {

// The last line of a saved history: five sums over the records, written one after another.
// lineCount is the number of lines of the history list (one per record), nameLength the length
// of the name of the account whose file it is.
QString ComputeIntegrityLine(const RecordList& records, qsizetype lineCount, int nameLength);

// The same for every line of the history list (throws platform::ConvertError as ParseHistory
// does).
class HistoryList;
QString ComputeIntegrityLine(const HistoryList& history, int nameLength);

// The five sums, record by record.
class IntegrityLineSums {
public:
    IntegrityLineSums(qsizetype lineCount, int nameLength);
    void addRecord(const HistoryRecord& record);
    QString text() const;

private:
    qsizetype lineCount_;
    qint32 n_;
    qint32 len_;
    qint64 s1_ = 0, s2_ = 0, s3_ = 0, s4_ = 0, s5_ = 0;
};

}  // namespace accounts
