#include "latency/x11/XTestProbe.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <sys/prctl.h>

#include <QMetaObject>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/Errors.h"

namespace latency {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

constexpr auto kPollPeriod = microseconds(50);
// The pointer's move onto a subject reaches the program before the press does.
constexpr auto kSettle = milliseconds(15);
constexpr int kSampleSide = 4;  // pixels read at the centre of a subject

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

Display* openDisplay(const QByteArray& name) {
    return XOpenDisplay(name.isEmpty() ? nullptr : name.constData());
}

// An X error on the probe's own connection (a window that went away under a request) must not
// end the program as Xlib's default handler would: the request's reply says it failed. Errors of
// other connections go to the handler that was there before.
std::atomic<Display*> probeDisplay{nullptr};
XErrorHandler previousHandler = nullptr;

int onXError(Display* display, XErrorEvent* event) {
    if (display == probeDisplay.load()) return 0;
    return previousHandler ? previousHandler(display, event) : 0;
}

}  // namespace

XTestProbe::Availability XTestProbe::availability(const QByteArray& displayName) {
    Display* display = openDisplay(displayName);
    if (!display) return Availability::NoDisplay;
    int event = 0, error = 0, major = 0, minor = 0;
    const bool xtest = XTestQueryExtension(display, &event, &error, &major, &minor);
    XCloseDisplay(display);
    return xtest ? Availability::Available : Availability::NoXTest;
}

QByteArray displayNameOf(_XDisplay* display) {
    return display ? QByteArray(DisplayString(display)) : QByteArray();
}

bool x11DisplayAnswers(const QByteArray& displayName) {
    Display* display = openDisplay(displayName);
    if (!display) return false;
    XCloseDisplay(display);
    return true;
}

// The thread that presses and watches, with its own connection to the display. Jobs run one at
// a time in the order they were given.
struct XTestProbe::Worker {
    Display* display = nullptr;
    Window root = 0;
    int screen = 0;
    std::atomic<bool> cancelled{false};
    std::optional<std::pair<int, int>> savedPointer;
    bool buttonDown = false;
    // What each subject showed after its last change: the next trial waits until it is gone.
    std::array<std::vector<char>, 2> changedLook;

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool quit = false;
    std::thread thread;

    explicit Worker(Display* d) : display(d), root(DefaultRootWindow(d)), screen(DefaultScreen(d)) {
        probeDisplay = display;
        previousHandler = XSetErrorHandler(onXError);
        thread = std::thread([this] { loop(); });
    }

    ~Worker() {
        cancelled = true;
        {
            const std::lock_guard lock(mutex);
            quit = true;
        }
        wake.notify_all();
        thread.join();
        XSetErrorHandler(previousHandler);
        probeDisplay = nullptr;
        XCloseDisplay(display);
    }

    void post(std::function<void()> job) {
        {
            const std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
        }
        wake.notify_all();
    }

    // Runs a job on the thread and returns when it has run.
    void runAndWait(std::function<void()> job) {
        std::packaged_task<void()> task(std::move(job));
        std::future<void> ran = task.get_future();
        post([&task] { task(); });
        ran.wait();
    }

    void loop() {
        // The short pauses around a trial keep to time: the kernel's default slack is 50 us.
        prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return quit || !jobs.empty(); });
                if (quit) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            job();
        }
    }

    // Waits, or less when cancelled; false when cancelled.
    bool pause(Clock::duration how) {
        const auto until = Clock::now() + how;
        while (Clock::now() < until) {
            if (cancelled) return false;
            std::this_thread::sleep_for(
                std::min<Clock::duration>(milliseconds(1), until - Clock::now()));
        }
        return !cancelled;
    }

    std::vector<char> read(int x, int y) {
        XImage* image =
            XGetImage(display, root, x, y, kSampleSide, kSampleSide, AllPlanes, ZPixmap);
        if (!image) return {};
        std::vector<char> pixels(
            image->data,
            image->data + static_cast<std::ptrdiff_t>(image->bytes_per_line) * image->height);
        XDestroyImage(image);
        return pixels;
    }

    // Whether the topmost window under the pointer is `window` (or one inside it), so that a
    // press lands on it and on no other program's window.
    bool pointerIsOver(Window window) {
        Window at = root;
        for (int depth = 0; at != 0 && depth < 32; ++depth) {
            if (at == window) return true;
            Window rootReturn = 0, child = 0;
            int rx = 0, ry = 0, wx = 0, wy = 0;
            unsigned mask = 0;
            if (!XQueryPointer(display, at, &rootReturn, &child, &rx, &ry, &wx, &wy, &mask))
                return false;
            at = child;
        }
        return false;
    }

    void release() {
        if (!buttonDown) return;
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XSync(display, False);
        buttonDown = false;
    }

    void begin() {
        cancelled = false;
        changedLook = {};
        Window rootReturn = 0, child = 0;
        int x = 0, y = 0, wx = 0, wy = 0;
        unsigned mask = 0;
        savedPointer.reset();
        if (XQueryPointer(display, root, &rootReturn, &child, &x, &y, &wx, &wy, &mask))
            savedPointer = {x, y};
    }

    void end() {
        release();
        if (savedPointer) {
            XWarpPointer(display, None, root, 0, 0, 0, 0, savedPointer->first,
                         savedPointer->second);
            XSync(display, False);
        }
        savedPointer.reset();
    }

    static Outcome failure(Failure why) {
        Outcome o;
        o.failure = why;
        return o;
    }

    // One trial; nothing when cancelled.
    std::optional<Outcome> measure(const Place& place, Subject subject) {
        std::vector<char>& changed = changedLook[subject == Subject::Zinkat ? 0 : 1];
        int left = 0, top = 0;
        Window child = 0;
        if (!XTranslateCoordinates(display, static_cast<Window>(place.window), root, place.rect.x(),
                                   place.rect.y(), &left, &top, &child))
            return failure(Failure::NotOnScreen);
        const int cx = left + place.rect.width() / 2;
        const int cy = top + place.rect.height() / 2;
        const int sx = cx - kSampleSide / 2;
        const int sy = cy - kSampleSide / 2;
        if (sx < 0 || sy < 0 || sx + kSampleSide > DisplayWidth(display, screen) ||
            sy + kSampleSide > DisplayHeight(display, screen))
            return failure(Failure::OffScreen);

        XTestFakeMotionEvent(display, screen, cx, cy, CurrentTime);
        XSync(display, False);
        if (!pause(kSettle)) return std::nullopt;
        if (!pointerIsOver(static_cast<Window>(place.window))) return failure(Failure::Covered);

        // The subject stands still, as it was before its last press.
        const auto settleBy = Clock::now() + milliseconds(kTimeoutMs);
        std::vector<char> before;
        for (;;) {
            before = read(sx, sy);
            if (!pause(milliseconds(1))) return std::nullopt;
            if (!before.empty() && before == read(sx, sy) && before != changed) break;
            if (Clock::now() > settleBy) return failure(Failure::NotRedrawn);
        }

        const Clock::time_point pressed = Clock::now();
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XFlush(display);
        buttonDown = true;

        Clock::time_point previousRead = pressed;
        Clock::time_point firstRead{};
        int reads = 0;
        for (;;) {
            const Clock::time_point tick = Clock::now();
            std::vector<char> now = read(sx, sy);
            const Clock::time_point readAt = Clock::now();
            if (reads++ == 0) firstRead = readAt;
            if (!now.empty() && now != before) {
                release();
                changed = std::move(now);
                Outcome o;
                // It changed between the last two reads; the middle is the best guess.
                o.ms = msBetween(pressed, previousRead + (readAt - previousRead) / 2);
                o.pollMs = reads > 1 ? msBetween(firstRead, readAt) / (reads - 1) : 0;
                return o;
            }
            previousRead = readAt;
            if (cancelled) {
                release();
                return std::nullopt;
            }
            if (readAt - pressed > milliseconds(kTimeoutMs)) {
                release();
                return failure(Failure::NoChange);
            }
            // A sleep this short overshoots by tens of microseconds; the wait is a few
            // milliseconds a trial at most, so it yields instead.
            while (Clock::now() < tick + kPollPeriod) std::this_thread::yield();
        }
    }
};

XTestProbe::XTestProbe(const QByteArray& displayName, std::function<Place(Subject)> placeOf)
    : placeOf_(std::move(placeOf)) {
    if (availability(displayName) != Availability::Available)
        throw platform::LibraryError(
            QStringLiteral("The X display %1 cannot be opened or has no XTest extension")
                .arg(QString::fromLocal8Bit(displayName)));
    Display* display = openDisplay(displayName);
    if (!display)
        throw platform::LibraryError(QStringLiteral("The X display %1 cannot be opened")
                                         .arg(QString::fromLocal8Bit(displayName)));
    worker_ = std::make_unique<Worker>(display);
}

XTestProbe::~XTestProbe() {
    worker_.reset();  // stops the thread before the context of its deliveries goes
}

void XTestProbe::begin() {
    worker_->runAndWait([this] { worker_->begin(); });
}

void XTestProbe::trial(Subject subject, std::function<void(const Outcome&)> done) {
    const Place place = placeOf_(subject);
    const quint64 id = ++trialId_;
    worker_->post([this, place, subject, id, done = std::move(done)] {
        const std::optional<Outcome> outcome = worker_->measure(place, subject);
        if (!outcome) return;
        QMetaObject::invokeMethod(
            &context_,
            [this, id, done, o = *outcome] {
                if (id == trialId_) done(o);
            },
            Qt::QueuedConnection);
    });
}

void XTestProbe::cancel() {
    ++trialId_;  // a result already on its way is dropped
    worker_->cancelled = true;
}

void XTestProbe::end() {
    worker_->runAndWait([this] { worker_->end(); });
    worker_->cancelled = false;
}

}  // namespace latency
