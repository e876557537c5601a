#pragma once

#include <optional>
#include <vector>

namespace latency {

// The figures of one subject's trials, in milliseconds. Each percentile is a sample that was
// seen (nearest rank), so a figure never lies between two trials that happened.
struct Summary {
    int count = 0;
    double p50 = 0;
    double p95 = 0;
    double p99 = 0;
    double max = 0;
};

Summary summarize(std::vector<double> samplesMs);

// The nearest-rank percentile (0 < p <= 100) of samples sorted ascending; 0 for none.
double percentile(const std::vector<double>& sorted, double p);

// a / b, or nothing when b is not above zero.
std::optional<double> ratio(double a, double b);

// Counts of two subjects' samples in equal bins from 0 up: bins of a round width (0.1, 0.2,
// 0.25, 0.5, 1, 2, 2.5, 5 ... ms) that cover half as much again as the higher of the two p95,
// so the bulk of the trials spreads over the bins; the slower ones beyond the last bin are
// counted in it, so every trial is shown.
struct Histogram {
    double binMs = 0;
    std::vector<int> first;
    std::vector<int> second;
};

Histogram histogram(const std::vector<double>& first, const std::vector<double>& second, int bins);

}  // namespace latency
