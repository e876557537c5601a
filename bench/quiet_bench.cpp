// The program at rest, during a game and with the last wave's eight targets: its whole process's
// processor time (every thread, SDL's audio thread too) and its context switches per second, on
// the real timers and the SDL sound device (SDL_AUDIODRIVER as set; scripts/bench sets the dummy
// driver). Beside the game, the least a toolkit program costs for the same: the reference window
// with one round target (startup_ref_target), grown and shrunk at the game's rate of repaints on
// the same display. Then the delay of the first sound after the device closed for idle, against
// a sound on a device already open.
//
//   bench_quiet [--seconds N]   (20 s per phase by default)
#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/resource.h>

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

#include "app/ProgramServices.h"
#include "app/Unit1.h"
#include "app/WindowSet.h"
#include "game/Game.h"
#include "platform/EventDispatcher.h"
#include "platform/VirtualScheduler.h"
#include "platform/sound/SdlSoundPlayer.h"

namespace {

void runFor(int msecs) {
    QEventLoop loop;
    QTimer::singleShot(msecs, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Usage {
    double cpuSeconds;
    double kernelSeconds;
    long switches;
};

Usage usage() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const double kernel = double(u.ru_stime.tv_sec) + double(u.ru_stime.tv_usec) / 1e6;
    return {double(u.ru_utime.tv_sec) + double(u.ru_utime.tv_usec) / 1e6 + kernel, kernel,
            u.ru_nvcsw + u.ru_nivcsw};
}

// Counts the repaints of a window: each one paints and flushes what changed since the last.
class RepaintCount : public QObject {
public:
    explicit RepaintCount(QObject* window) { window->installEventFilter(this); }
    long count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest) ++count;
        return false;
    }
};

// Prints the figures of the whole process over seconds; returns the window's repaints a second.
double measure(const char* what, int seconds, const char* goal, const RepaintCount& repaints) {
    const Usage before = usage();
    const long repaintsBefore = repaints.count;
    QElapsedTimer wall;
    wall.start();
    runFor(seconds * 1000);
    const Usage after = usage();
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    const double rate = double(repaints.count - repaintsBefore) / elapsed;
    std::printf(
        "%-34s %.3f %% of a core (%.3f %% in the kernel), %.1f context switches/s, %.1f "
        "repaints/s over %.0f s   (goal %s)\n",
        what, 100 * (after.cpuSeconds - before.cpuSeconds) / elapsed,
        100 * (after.kernelSeconds - before.kernelSeconds) / elapsed,
        double(after.switches - before.switches) / elapsed, rate, elapsed, goal);
    return rate;
}

// The reference target grown at the given rate of repaints, in a process of its own.
void measureReference(double repaintsPerSecond, int seconds) {
    if (repaintsPerSecond < 1) return;
    const QString program = QCoreApplication::applicationDirPath() + "/startup_ref_target";
    if (!QFile::exists(program)) {
        std::printf("reference: %s is missing; build first\n", qPrintable(program));
        return;
    }
    const int interval = std::max(1, int(1000 / repaintsPerSecond + 0.5));
    QProcess reference;
    reference.start(
        program, {QStringLiteral("--grow"), QString::number(interval), QString::number(seconds)});
    if (!reference.waitForFinished((seconds + 30) * 1000) || reference.exitCode() != 0) {
        std::printf("reference: did not run (%s)\n", qPrintable(reference.errorString()));
        return;
    }
    const QList<QByteArray> figures = reference.readAllStandardOutput().simplified().split(' ');
    if (figures.size() != 3) {
        std::printf("reference: unreadable figures\n");
        return;
    }
    std::printf(
        "%-34s %.3f %% of a core (%.3f %% in the kernel), %.1f repaints/s over %d s   (the "
        "toolkit's least for the game's repaints)\n",
        "reference: one round target grown", figures[0].toDouble(), figures[1].toDouble(),
        figures[2].toDouble(), seconds);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::atomic<qint64> firstMixNs{0};
QElapsedTimer mixClock;

void noteMix(void*, Uint8*, int) {
    qint64 none = 0;
    firstMixNs.compare_exchange_strong(none, mixClock.nsecsElapsed());
}

// From a request to the mixer's first pass over it, and how long the request held the window's
// thread: after an idle close, and with the device open.
void measureFirstSound(const QString& soundFolder) {
    constexpr int kRuns = 15;
    platform::VirtualScheduler time;
    platform::SdlSoundPlayer player({soundFolder}, &time);
    if (!player.hasDevice()) {
        std::printf("first sound: no audio device\n");
        return;
    }
    const QString hit = QStringLiteral("sound\\hit.wav");
    mixClock.start();
    std::vector<double> coldCall, coldMix, warmCall, warmMix;
    for (int i = 0; i < kRuns; ++i) {
        for (bool cold : {true, false}) {
            if (cold) {
                time.advance(platform::SdlSoundPlayer::kIdleCloseMs);
                runFor(200);  // the close ends beside, as it has long before a next sound
            }
            firstMixNs = 0;
            Mix_SetPostMix(noteMix, nullptr);
            const qint64 asked = mixClock.nsecsElapsed();
            player.play(hit, platform::PlayMode::Plain);
            const qint64 returned = mixClock.nsecsElapsed();
            QElapsedTimer wait;
            wait.start();
            while (firstMixNs == 0 && wait.elapsed() < 1000) SDL_Delay(0);
            (cold ? coldCall : warmCall).push_back(double(returned - asked) / 1e6);
            (cold ? coldMix : warmMix).push_back(double(firstMixNs - asked) / 1e6);
            runFor(400);  // the sound plays out
        }
    }
    Mix_SetPostMix(nullptr, nullptr);
    std::printf(
        "first sound after idle (driver %s): request to first mix median %.2f ms, max "
        "%.2f ms; the request held the window's thread %.2f ms (median)\n",
        SDL_GetCurrentAudioDriver(), median(coldMix),
        *std::max_element(coldMix.begin(), coldMix.end()), median(coldCall));
    std::printf(
        "a sound on the open device: request to first mix median %.2f ms, max %.2f ms; "
        "held %.3f ms (goal: after idle within a mixing buffer, ~12 ms, of it)\n",
        median(warmMix), *std::max_element(warmMix.begin(), warmMix.end()), median(warmCall));
}

}  // namespace

int main(int argc, char** argv) {
    int seconds = 20;
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--seconds") seconds = std::max(1, atoi(argv[i + 1]));
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    // the event loop the program would choose here
    platform::chooseEventDispatcher(argc, argv);
    QApplication app(argc, argv);
    platform::keepEventDispatcherChoiceToItself();
    std::printf("event dispatcher: %s\n",
                QAbstractEventDispatcher::instance()->metaObject()->className());
    prepareApplication();
    QDir::setCurrent(home.path());
    QDir().mkdir(QStringLiteral("log"));
    QFile(QStringLiteral("profile.ini")).open(QIODevice::WriteOnly);
    const QString assets = QStringLiteral(ZINKAT_SOURCE_DIR "/assets");
    {
        const ProgramServices program({assets});
        WindowSet windows(program.services());
        const RepaintCount repaints(Form1);
        Form1->FirstActivation = false;  // past the credits splash, as a player gets
        Form1->show();
        runFor(platform::SdlSoundPlayer::kIdleCloseMs + 2000);  // the start settles
        measure("idle, the main window shown", seconds, "<= 0.02 %", repaints);
        Form1->N12->trigger();
        runFor(4000);  // a countdown, if any, and the first targets
        const double rate = measure("during a game, no clicks", seconds, "<= 0.5 %", repaints);
        Form1->game().abandon();  // the reference measured alone
        measureReference(rate, seconds);
        // The busiest field: eight targets at once, each on its own timer, as in the last wave
        // (set for the bench: released one after another, living one release's eight lives).
        Form1->N12->trigger();
        while (!Form1->game().running()) runFor(50);  // past a countdown, if any
        Form1->game().state().WaveSize = game::kWaveCount;
        runFor(1500);
        measure("eight targets, no clicks", std::min(seconds, 15), "none of its own", repaints);
    }
    measureFirstSound(assets);
    return 0;
}
