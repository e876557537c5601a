#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

#include "latency/Probe.h"

// A probe that presses nothing: each trial answers what the test says, from the event loop as
// the real one does, and everything asked of it is noted.
class FakeProbe : public latency::Probe {
public:
    // The answer to trial `index` (from 0, warm-up included) on `subject`.
    std::function<latency::Outcome(latency::Subject subject, int index)> answer;
    std::vector<latency::Subject> pressed;
    int begins = 0;
    int ends = 0;
    int cancels = 0;

    void begin() override { ++begins; }
    void trial(latency::Subject subject,
               std::function<void(const latency::Outcome&)> done) override {
        const int index = static_cast<int>(pressed.size());
        pressed.push_back(subject);
        latency::Outcome outcome;
        outcome.ms = 1.0;
        outcome.pollMs = 0.1;
        if (answer) outcome = answer(subject, index);
        const int id = ++trialId_;
        QTimer::singleShot(0, &context_, [this, id, done, outcome] {
            if (id == trialId_) done(outcome);
        });
    }
    void cancel() override {
        ++cancels;
        ++trialId_;
    }
    void end() override { ++ends; }

private:
    int trialId_ = 0;
    QObject context_;
};

// A plan without pauses, for runs that take no time.
inline latency::Plan quickPlan(int warmup, int trials) {
    latency::Plan plan;
    plan.warmup = warmup;
    plan.trials = trials;
    plan.minPauseMs = 0;
    plan.maxPauseMs = 0;
    plan.firstPauseMs = 0;
    plan.seed = 1;
    return plan;
}
