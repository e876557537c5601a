/*
 * Drives a run as a chain of events: the pause timer starts a trial, the probe reports to
 * trialDone, and that sets the timer again until the total is reached. Finishing, failing and
 * cancelling all pass through stop() before their signal goes out, so a receiver finds the run
 * over and the pointer put back.
 */
#include "latency/TrialRun.h"

namespace latency {

TrialRun::TrialRun(Probe& probe, const Plan& plan, std::function<void(Subject)> rearm)
    : probe_(probe), plan_(plan), rearm_(std::move(rearm)), random_(plan.seed) {
    pause_.setSingleShot(true);
    pause_.setTimerType(Qt::PreciseTimer);
    connect(&pause_, &QTimer::timeout, this, &TrialRun::startTrial);
}

TrialRun::~TrialRun() {
    // The probe is held by reference and is still called here, so it must outlive the run.
    if (running_) cancel();
}

void TrialRun::start() {
    if (running_) return;
    running_ = true;
    next_ = 0;
    zinkat_.clear();
    widget_.clear();
    pollSum_ = 0;
    pollCount_ = 0;
    probe_.begin();
    emit progressed(0, total());
    pause_.start(plan_.firstPauseMs);
}

void TrialRun::cancel() {
    if (!running_) return;
    // Comes before stop(), whose end() may have to wait for the trial under way to give up.
    probe_.cancel();
    stop();
    emit cancelled();
}

void TrialRun::stop() {
    pause_.stop();
    running_ = false;
    probe_.end();
}

const std::vector<double>& TrialRun::samples(Subject subject) const {
    return subject == Subject::Zinkat ? zinkat_ : widget_;
}

double TrialRun::pollMs() const {
    return pollCount_ > 0 ? pollSum_ / pollCount_ : 0;
}

void TrialRun::startTrial() {
    if (!running_) return;
    probe_.trial(subjectOf(next_), [this](const Outcome& outcome) { trialDone(outcome); });
}

void TrialRun::trialDone(const Outcome& outcome) {
    if (!running_) return;
    if (outcome.failure != Failure::None) {
        stop();
        emit failed(outcome.failure);
        return;
    }
    // Taken before next_ moves on, because rearm needs the subject just pressed.
    const Subject subject = subjectOf(next_);
    if (!isWarmup(next_)) {
        (subject == Subject::Zinkat ? zinkat_ : widget_).push_back(outcome.ms);
        pollSum_ += outcome.pollMs;
        ++pollCount_;
    }
    ++next_;
    if (rearm_) rearm_(subject);
    emit progressed(next_, total());
    if (!running_) return;  // cancelled by whoever watches the progress
    if (next_ >= total()) {
        stop();
        emit finished();
        return;
    }
    // Both ends are included; the max keeps the range valid when the plan's longest pause is below
    // its shortest.
    std::uniform_int_distribution<int> pause(plan_.minPauseMs,
                                             std::max(plan_.minPauseMs, plan_.maxPauseMs));
    pause_.start(pause(random_));
}

}  // namespace latency
