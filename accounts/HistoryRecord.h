#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace accounts {

constexpr int kFieldCount = 18;
constexpr int kParsedChars = 3 * kFieldCount;  // nothing after these is ever read back

// One game of a history: fields 0 to 7 are the figures shown at its end, 8 to 17 the cells of
// the action histogram.
struct HistoryRecord {
    std::array<qint32, kFieldCount> field{};
};

// The records of the whole history list, in list order. A vector keeps them in one block, which
// matters for histories of a hundred thousand games.
using RecordList = std::vector<HistoryRecord>;

// Rebuilds the records from every line of the history list, first to last. A field that is not a
// decimal integer throws platform::ConvertError with its three characters.
RecordList ParseHistory(const QStringList& lines);
class HistoryList;
RecordList ParseHistory(const HistoryList& history);
// One record from the UTF-8 bytes of its line.
HistoryRecord ParseRecord(QByteArrayView lineBytes);

}  // namespace accounts
