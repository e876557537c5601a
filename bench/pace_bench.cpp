// The pace of one release of a target on the real timers: eight appearances at 56, 51, 46, 42,
// 38, 35, 32 and 29 ms, 56 ticks each, 18,424 ms in all. Prints the measured duration against
// that figure and the lateness of each tick against its ideal moment.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "game/Game.h"
#include "platform/Clock.h"
#include "platform/EventDispatcher.h"
#include "platform/Timer.h"

namespace {

class QuietView : public game::GameView {
public:
    void appendStartTimeLine(const QString&) override {}
    void setScoreCaption(const QString&) override {}
    void setStartPictureVisible(bool) override {}
    bool soundCapturedOn() const override { return false; }
    bool soundMissOn() const override { return false; }
    bool soundRewardOn() const override { return false; }
    void evaluateGame() override {}
};

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * (v.size() - 1) + 0.5))];
}

}  // namespace

int main(int argc, char** argv) {
    // on the event loop the program would choose here
    platform::chooseEventDispatcher(argc, argv);
    QApplication app(argc, argv);
    platform::keepEventDispatcherChoiceToItself();
    platform::SystemClock clock;
    platform::QtTimerFactory factory;
    platform::RecordingSoundPlayer sound;
    QuietView view;
    std::vector<std::unique_ptr<platform::Timer>> timers;
    for (int i = 0; i < 10; ++i) timers.push_back(factory.createTimer());
    std::array<game::PlainSprite, 8> sprites;
    std::array<game::Sprite*, 8> s;
    std::array<platform::Timer*, 8> t;
    for (int i = 0; i < 8; ++i) {
        s[i] = &sprites[i];
        t[i] = timers[i + 2].get();
    }
    game::Game g(view, clock, sound, s, {timers[0].get(), timers[1].get(), t});
    g.connectTimers();

    // Wrap target 3's ticks to time them; the rule itself runs unchanged.
    platform::Timer& timer = g.targetTimer(3);
    QElapsedTimer elapsed;
    std::vector<double> lateness;
    qint64 dueNs = 0;
    timer.setHandler([&] {
        const qint64 now = elapsed.nsecsElapsed();
        dueNs += qint64(timer.interval()) * 1'000'000;
        lateness.push_back((now - dueNs) / 1e6);
        const quint32 before = timer.interval();
        g.TargetTick(3);
        // A new interval counts afresh from the moment it is set.
        if (timer.interval() != before) dueNs = elapsed.nsecsElapsed();
        if (!timer.enabled()) app.quit();
    });
    sprites[2].setSpriteBounds(200, 200, 2, 2);
    g.state().FreshSpawn[3] = true;
    timer.setInterval(56);
    elapsed.start();
    timer.setEnabled(true);
    app.exec();
    const double measured = elapsed.nsecsElapsed() / 1e6;

    const double expected = 18'424;
    std::printf("one release: %zu ticks, %d appearances\n", lateness.size(), g.state().SpawnCount);
    std::printf("duration: %.1f ms measured, %.0f ms requested, ratio %.5f (target within 1.002)\n",
                measured, expected, measured / expected);
    std::printf("tick lateness: median %.3f ms, p99 %.3f ms, max %.3f ms (target p99 <= 1 ms)\n",
                percentile(lateness, 0.5), percentile(lateness, 0.99),
                *std::max_element(lateness.begin(), lateness.end()));

    // For comparison, a plain repeating precise QTimer at 29 ms.
    QTimer plain;
    plain.setTimerType(Qt::PreciseTimer);
    plain.setInterval(29);
    int ticks = 0;
    QElapsedTimer plainClock;
    QObject::connect(&plain, &QTimer::timeout, [&] {
        if (++ticks == 200) app.quit();
    });
    plainClock.start();
    plain.start();
    app.exec();
    std::printf("plain QTimer 29 ms: %.3f ms per tick over 200 ticks\n",
                plainClock.nsecsElapsed() / 1e6 / 200);
    return 0;
}
