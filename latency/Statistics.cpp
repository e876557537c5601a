/*
 * Reduces lists of trial times to percentiles, a ratio and histogram counts. percentile relies on
 * its input being sorted ascending and does not check; summarize and histogram sort copies of
 * their own, so the caller's lists keep the order of the trials.
 */
#include "latency/Statistics.h"

#include <algorithm>
#include <cmath>

namespace latency {

double percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    const auto n = static_cast<double>(sorted.size());
    // The smallest sample with at least p percent of the samples at or below it.
    auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * n - 1e-9));
    // For 300 samples and p 95 the rank is 285, at index 284. The clamp keeps the index inside the
    // list, also for a p of 0.
    rank = std::clamp<std::size_t>(rank, 1, sorted.size());
    return sorted[rank - 1];
}

Summary summarize(std::vector<double> samplesMs) {
    std::sort(samplesMs.begin(), samplesMs.end());
    Summary s;
    s.count = static_cast<int>(samplesMs.size());
    if (samplesMs.empty()) return s;
    s.p50 = percentile(samplesMs, 50);
    s.p95 = percentile(samplesMs, 95);
    s.p99 = percentile(samplesMs, 99);
    s.max = samplesMs.back();
    return s;
}

std::optional<double> ratio(double a, double b) {
    // Written as a negation so that a NaN is turned away as well.
    if (!(b > 0)) return std::nullopt;
    return a / b;
}

namespace {

// The smallest of 1, 2, 2.5 and 5 times a power of ten that is at least `wanted`.
double roundWidth(double wanted) {
    // `wanted` must be above zero for the logarithm. For 0.3 the decade is 0.1, and the first step
    // that reaches it gives 0.5; for 7 no step does, so the next decade gives 10.
    double decade = std::pow(10.0, std::floor(std::log10(wanted)));
    for (;;) {
        for (const double step : {1.0, 2.0, 2.5, 5.0})
            if (step * decade >= wanted * (1 - 1e-9)) return step * decade;
        decade *= 10;
    }
}

std::vector<int> count(const std::vector<double>& samples, double width, int bins) {
    std::vector<int> counts(static_cast<std::size_t>(bins), 0);
    for (const double v : samples) {
        const int bin =
            std::clamp(static_cast<int>(std::floor(std::max(v, 0.0) / width)), 0, bins - 1);
        ++counts[static_cast<std::size_t>(bin)];
    }
    return counts;
}

}  // namespace

Histogram histogram(const std::vector<double>& first, const std::vector<double>& second, int bins) {
    Histogram h;
    if (bins < 1) return h;
    std::vector<double> a(first), b(second);
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    const double top = std::max(percentile(a, 95), percentile(b, 95));
    // With p95s of 8 and 6 ms and 40 bins, 12 / 40 = 0.3 is rounded up to 0.5 ms. The floor of 0.1
    // keeps the width above zero when there are no samples.
    h.binMs = roundWidth(std::max(top * 1.5, 0.1) / bins);
    h.first = count(first, h.binMs, bins);
    h.second = count(second, h.binMs, bins);
    return h;
}

}  // namespace latency
