#pragma once

#include <QString>

#include "accounts/HistoryRecord.h"

namespace accounts {

// The last line of a saved history: five sums over the records, written one after another.
// lineCount is the number of lines of the history list (one per record), nameLength the length
// of the name of the account whose file it is.
QString ComputeIntegrityLine(const RecordList& records, qsizetype lineCount, int nameLength);

}  // namespace accounts
