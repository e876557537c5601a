#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace accounts {

constexpr int kFieldCount = 18;
constexpr int kParsedChars = 3 * kFieldCount;  // nothing after these is ever read back

// One game of a history: fields 0 to 7 are the figures shown at its end, 8 to 17 the cells of
// the action histogram.
// Every field is three characters read as a number, -99 to 999, so 16 bits hold it.
using Fields = std::array<qint16, kFieldCount>;
struct HistoryRecord {
    Fields field{};
};

// The records of the whole history list, in list order. A vector keeps them in one block, which
// matters for histories of a hundred thousand games.
using RecordList = std::vector<HistoryRecord>;

// Rebuilds the records from every line of the history list, first to last. A field that is not a
// decimal integer throws platform::ConvertError with its three characters.
RecordList ParseHistory(const QStringList& lines);
// The same for the history list, which holds its records already: a copy of them, or the error
// of its first line that is not 18 numbers.
class HistoryList;
RecordList ParseHistory(const HistoryList& history);

}  // namespace accounts
