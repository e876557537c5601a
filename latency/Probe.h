#pragma once

#include <functional>

namespace latency {

// What a trial measures: the target the game draws, or a bare widget beside it.
enum class Subject { Zinkat, Widget };

// Why a trial has no figure.
enum class Failure {
    None,
    NotOnScreen,  // the window is on another screen, or gone
    OffScreen,    // part of a subject lies beyond the edge of the screen
    Covered,      // another window lies over the subject: nothing was pressed
    NotRedrawn,   // the subject did not come back to its look before the press
    NoChange,     // the subject's pixels did not change after the press
};

// One trial: the time from the press to the change of the subject's pixels, or why there is
// none. pollMs is how often the pixels were read while waiting (the figure's resolution).
struct Outcome {
    double ms = 0;
    double pollMs = 0;
    Failure failure = Failure::None;
};

// Presses a subject and watches it change. A fake drives the run in tests.
class Probe {
public:
    virtual ~Probe() = default;
    // Before the first trial: notes where the mouse pointer is.
    virtual void begin() = 0;
    // Presses the subject and calls done once, later, from the event loop of the calling
    // thread; never from inside this call.
    virtual void trial(Subject subject, std::function<void(const Outcome&)> done) = 0;
    // Stops a trial under way at once; its done is not called.
    virtual void cancel() = 0;
    // After the last trial, a failure or a cancel: puts the pointer back; returns when it is.
    virtual void end() = 0;
};

}  // namespace latency
