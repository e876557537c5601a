// The window's share of a game's end: from the tick in which the last target retires to the
// statistics window painted, at 1,000 and at 100,000 games with details (a data folder that
// bench_database --write makes), with the browser hidden and with it shown on a chart. The game
// runs on virtual time through the window set, a press on every shown target every fourth tick.
// Prints medians in milliseconds.
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <ctime>
#include <vector>

#include "accounts/AccountCommands.h"
#include "accounts/ui/BrowserCharts.h"
#include "accounts/ui/UBrowserAnaliz.h"
#include "app/FieldControls.h"
#include "app/Unit1.h"
#include "app/WindowSet.h"
#include "bench/Timing.h"
#include "evaluation/ui/UStatistic.h"
#include "platform/Clock.h"
#include "platform/ErrorBox.h"
#include "platform/VirtualScheduler.h"
#include "platform/sound/SdlSoundPlayer.h"

namespace {

// Notes the first paint of a window or of anything on it.
class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted = true;
        return false;
    }
};

void press(QWidget* w) {
    QTest::mousePress(w, Qt::LeftButton, {}, w->rect().center());
    QTest::mouseRelease(w, Qt::LeftButton, {}, w->rect().center());
}

// When the browser's chart on the screen was painted after the game's end, and the window
// thread's processor time from the statistics window painted to that chart painted: the
// chart's taking of the game and its drawing, which hold back the player's next clicks.
struct ChartPaint {
    double atMs = -1;
    double drawingMs = -1;
};

double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Plays one game and times its end; -1 when the game did not end. With chart, waits for that
// chart's paint too.
double timedGameEnd(platform::VirtualScheduler& scheduler, PaintWatch& watch,
                    QWidget* chart = nullptr, ChartPaint* chartPaint = nullptr) {
    FStatistic->hide();
    QApplication::processEvents();
    press(Form1->Bstart);
    const qint64 limit = scheduler.now() + 10 * 60 * 1000;
    int tick = 0;
    while (Form1->Bstart->isHidden()) {
        watch.painted = false;
        QElapsedTimer timer;
        timer.start();
        if (!scheduler.step(limit - scheduler.now())) return -1;
        if (!Form1->Bstart->isHidden()) {
            for (int i = 0; i < 100 && !watch.painted; ++i) QApplication::processEvents();
            const double ms = watch.painted ? double(timer.nsecsElapsed()) / 1e6 : -1;
            if (chart && chartPaint) {
                PaintWatch chartWatch;
                chart->installEventFilter(&chartWatch);
                *chartPaint = {};
                const double cpuBefore = threadMs();
                while (!chartWatch.painted && timer.elapsed() < 5000) {
                    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
                    if (chartWatch.painted) {
                        chartPaint->atMs = double(timer.nsecsElapsed()) / 1e6;
                        chartPaint->drawingMs = threadMs() - cpuBefore;
                    }
                }
                chart->removeEventFilter(&chartWatch);
            }
            return ms;
        }
        if (++tick % 4 == 0)
            for (TargetPicture* target : Form1->Panel)
                if (target->isVisible()) press(target);
    }
    return -1;
}

bool measure(qsizetype games) {
    QTemporaryDir dir;
    const int written = QProcess::execute(
        QCoreApplication::applicationDirPath() + QStringLiteral("/bench_database"),
        {QStringLiteral("--write"), dir.path(), QString::number(games)});
    if (written != 0) {
        std::printf("bench_database --write failed\n");
        return false;
    }
    QDir::setCurrent(dir.path());
    const QString store = dir.filePath(QStringLiteral("store.json"));
    platform::ManualClock clock(QDateTime(QDate(2026, 3, 14), QTime(21, 0)));
    platform::VirtualScheduler scheduler(&clock);
    platform::SdlSoundPlayer sound;
    platform::ErrorRecorder errors;
    Services services;
    services.clock = &clock;
    services.timers = &scheduler;
    services.sound = &sound;
    services.storeFile = store;
    services.processorMHz = 2400;
    {
        WindowSet windows(services);
        FBrowserAnalize->LBprofile->setCurrentRow(0);
        press(FBrowserAnalize->LabelSelect);
        if (FBrowserAnalize->historyList().size() != games + 1) {
            std::printf("the account of %lld games did not load\n", static_cast<long long>(games));
            return false;
        }
        Form1->FirstActivation = false;
        Form1->show();
        if (!QTest::qWaitForWindowExposed(Form1)) std::printf("main window not exposed\n");
        PaintWatch watch;
        FStatistic->installEventFilter(&watch);
        for (QWidget* w : FStatistic->findChildren<QWidget*>()) w->installEventFilter(&watch);
        const int runs = games >= 100'000 ? 5 : 9;
        for (const bool shown : {false, true}) {
            if (shown) {
                FBrowserAnalize->show();
                FBrowserAnalize->PG->setCurrentIndex(2);  // "APS Per AllTime"
                if (!QTest::qWaitForWindowExposed(FBrowserAnalize))
                    std::printf("browser not exposed\n");
            }
            // The chart on the "APS Per AllTime" tab, whose paint a game's end waits for.
            QWidget* chart = shown ? FBrowserAnalize->Chart(3)->viewport() : nullptr;
            Timings t, chartAt, chartDrawing;
            for (int i = 0; i < runs; ++i) {
                ChartPaint paint;
                const double ms = timedGameEnd(scheduler, watch, chart, &paint);
                if (ms < 0) {
                    std::printf("a game did not end with the statistics window painted\n");
                    return false;
                }
                t.ms.push_back(ms);
                chartAt.ms.push_back(paint.atMs);
                chartDrawing.ms.push_back(paint.drawingMs);
            }
            std::sort(t.ms.begin(), t.ms.end());
            std::printf(
                "game's end to statistics painted, %6lld games, browser %-6s median %7.1f ms"
                "   max %7.1f ms   %d runs   (goal <= 20 ms)\n",
                static_cast<long long>(games), shown ? "shown" : "hidden", t.median(), t.max(),
                runs);
            if (shown) {
                std::sort(chartAt.ms.begin(), chartAt.ms.end());
                std::sort(chartDrawing.ms.begin(), chartDrawing.ms.end());
                std::printf(
                    "  after it, the browser's chart on the screen painted: median %7.1f ms from "
                    "the game's end; the window thread's time until then %6.1f ms\n",
                    chartAt.median(), chartDrawing.median());
            }
        }
        // What a game's end cost when it drew the browser's charts anew from every game.
        accounts::BrowserCharts charts;
        charts.fill(FBrowserAnalize->records());
        const Timings refill = timeRuns(
            5, [] {}, [&] { charts.fill(FBrowserAnalize->records()); });
        std::printf(
            "  of it no longer done: the browser's charts refilled, %6lld games: median "
            "%6.1f ms\n",
            static_cast<long long>(games), refill.median());
        FBrowserAnalize->hide();
        if (!errors.messages().isEmpty())
            std::printf("errors: %s\n", qPrintable(errors.messages().join(u'\n')));
    }
    QDir::setCurrent(QDir::tempPath());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    // --games N: that size alone (for a profiler).
    const QStringList args = QCoreApplication::arguments();
    std::vector<qsizetype> sizes{1000, 100'000};
    if (const qsizetype i = args.indexOf(QStringLiteral("--games")); i > 0 && i + 1 < args.size())
        sizes = {args[i + 1].toLongLong()};
    for (const qsizetype games : sizes)
        if (!measure(games)) return 1;
    return 0;
}
