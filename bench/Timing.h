#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <vector>

// The times of a step run again and again, in milliseconds; prepare runs before each, untimed.
struct Timings {
    std::vector<double> ms;  // sorted

    double at(double share) const { return ms[size_t(share * double(ms.size() - 1) + 0.5)]; }
    double median() const { return at(0.5); }
    double max() const { return ms.back(); }
};

inline Timings timeRuns(int runs, const std::function<void()>& prepare,
                        const std::function<void()>& work) {
    Timings t;
    for (int i = 0; i < runs; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        t.ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(t.ms.begin(), t.ms.end());
    return t;
}
