#pragma once

#include <QtGlobal>
#include <vector>

namespace evaluation {

// Percentiles by nearest rank: the p-th percentile of n values is the value at rank
// ceil(p / 100 * n) (counted from 1) in ascending order, the smallest value that at least p
// percent of the values do not exceed; p = 0 gives the smallest value. It is always one of the
// values, never a blend of two, so a median of reactions is a reaction that happened. For an
// even count the median is the lower of the two middle values. No values give 0.

// values: sorted ascending; p: 0..100.
qint32 percentileOfSorted(const std::vector<qint32>& values, int p);
qint32 percentile(std::vector<qint32> values, int p);
qint32 median(std::vector<qint32> values);

}  // namespace evaluation
