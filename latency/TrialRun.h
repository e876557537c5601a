#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <random>
#include <vector>

#include "latency/Probe.h"

namespace latency {

// How a run goes: warm-up trials of each subject that are thrown away, then the trials that
// count; the subjects alternate trial by trial so that a busy moment of the machine falls on
// both. Between trials a random pause keeps the presses from falling into step with any
// periodic work of the machine.
struct Plan {
    int warmup = 20;  // of each subject
    int trials = 300;
    int minPauseMs = 30;
    int maxPauseMs = 120;
    int firstPauseMs = 300;  // the window is on the screen before the first press
    unsigned seed = std::random_device{}();
};

// Runs the trials of a plan on a probe. `rearm` puts a subject back as it was before its press
// (the target shown again), called after each of its trials, while the other is measured.
class TrialRun : public QObject {
    Q_OBJECT
public:
    TrialRun(Probe& probe, const Plan& plan, std::function<void(Subject)> rearm);
    ~TrialRun() override;

    void start();
    // Stops at once; the pointer is back when it returns.
    void cancel();
    bool running() const { return running_; }

    int total() const { return 2 * (plan_.warmup + plan_.trials); }
    int done() const { return next_; }
    // The counted trials so far, in milliseconds.
    const std::vector<double>& samples(Subject subject) const;
    // The mean time between two reads of the pixels over the counted trials.
    double pollMs() const;

    // Which subject trial i (from 0) presses, and whether it is a warm-up.
    static Subject subjectOf(int trial) {
        return trial % 2 == 0 ? Subject::Zinkat : Subject::Widget;
    }
    bool isWarmup(int trial) const { return trial < 2 * plan_.warmup; }

signals:
    void progressed(int done, int total);
    void finished();
    void failed(latency::Failure failure);
    void cancelled();

private:
    void startTrial();
    void trialDone(const Outcome& outcome);
    void stop();

    Probe& probe_;
    Plan plan_;
    std::function<void(Subject)> rearm_;
    std::mt19937 random_;
    QTimer pause_;
    bool running_ = false;
    int next_ = 0;
    std::vector<double> zinkat_;
    std::vector<double> widget_;
    double pollSum_ = 0;
    int pollCount_ = 0;
};

}  // namespace latency
