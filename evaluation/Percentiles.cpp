/*
 * Picks values by nearest rank; percentile and median reorder their own copy, so the caller's list
 * keeps its order.
 */
#include "evaluation/Percentiles.h"

#include <algorithm>

namespace evaluation {

qint32 percentileOfSorted(const std::vector<qint32>& values, int p) {
    if (values.empty()) return 0;
    const qsizetype n = qsizetype(values.size());
    const qsizetype rank = (qsizetype(std::clamp(p, 0, 100)) * n + 99) / 100;  // ceil(p n / 100)
    // For p = 0 the rank is 0, and raising it to 1 keeps the index from going below the first
    // value.
    return values[std::max<qsizetype>(rank, 1) - 1];
}

qint32 percentile(std::vector<qint32> values, int p) {
    std::sort(values.begin(), values.end());
    return percentileOfSorted(values, p);
}

qint32 median(std::vector<qint32> values) {
    // The value at the median's rank, without sorting the rest.
    if (values.empty()) return 0;
    // Four values give the offset 1, the second smallest; five give 2.
    const auto rank = values.begin() + (qsizetype(values.size()) + 1) / 2 - 1;
    std::nth_element(values.begin(), rank, values.end());
    return *rank;
}

}  // namespace evaluation
