#pragma once

#include <QByteArray>
#include <QObject>
#include <QRect>
#include <QString>
#include <memory>

#include "latency/Probe.h"

struct _XDisplay;  // Xlib's Display, as Qt's native interface hands it out

namespace latency {

// Where a subject is: the X window it is drawn in and its square in that window's pixels.
struct Place {
    unsigned long window = 0;
    QRect rect;
};

// Measures on an X11 display as a screen-capture latency tool does: moves the pointer onto the
// subject, presses the left button through XTest and reads a few of the subject's pixels from
// the screen (XGetImage of the root window) every 0.1 ms on a thread of its own until they
// change. It has its own connection to the display, so the program's own connection is never
// touched from that thread.
class XTestProbe : public Probe {
public:
    enum class Availability { Available, NoDisplay, NoXTest };
    // Whether a probe can be made on the display (the DISPLAY variable's when the name is empty).
    static Availability availability(const QByteArray& displayName);
    // Throws platform::LibraryError when it cannot. placeOf is asked on the calling thread, at
    // the start of each trial.
    XTestProbe(const QByteArray& displayName, std::function<Place(Subject)> placeOf);
    ~XTestProbe() override;

    void begin() override;
    void trial(Subject subject, std::function<void(const Outcome&)> done) override;
    void cancel() override;
    void end() override;

    // How long a trial waits for the subject's pixels to settle before the press and to change
    // after it; a trial that waits longer fails.
    static constexpr int kTimeoutMs = 1000;

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
    std::function<Place(Subject)> placeOf_;
    quint64 trialId_ = 0;  // of the trial whose result is awaited; read on the calling thread
    QObject context_;      // the calling thread's event loop, where done is called
};

// The name of the display an Xlib connection (Qt's own, say) is open on.
QByteArray displayNameOf(_XDisplay* display);

// Whether an X display of that name (the DISPLAY variable's when empty) answers.
bool x11DisplayAnswers(const QByteArray& displayName = {});

}  // namespace latency
