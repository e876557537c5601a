// Long histories: how fast a history of 10,000 or 100,000 games is saved, loaded and checked,
// charted, and selected in the browser window, and how much memory that takes. Each size runs
// in a process of its own so that its peak memory is its own.
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "accounts/HistoryFile.h"
#include "accounts/RecordLine.h"
#include "accounts/ui/UBrowserAnaliz.h"
#include "platform/Clock.h"
#include "platform/TextFile.h"

namespace {

constexpr int kRuns = 5;

double peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

// The median of a few runs, in milliseconds; prepare runs before each, untimed.
double medianMs(const std::function<void()>& prepare, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// A history of plausible games: figures in their usual ranges, a histogram of a few slots.
QStringList generateHistory(const QString& name, int games) {
    QRandomGenerator random(4242);
    QStringList lines{accounts::creationLine(name)};
    lines.reserve(games + 1);
    const QDate day(2026, 3, 14);
    for (int g = 0; g < games; ++g) {
        std::array<qint32, accounts::kFieldCount> f{};
        for (int k = 0; k < 4; ++k) f[k] = random.bounded(20, 101);
        f[4] = random.bounded(60, 221);
        for (int k = 5; k < 8; ++k) f[k] = random.bounded(0, 30);
        for (int k = 8; k < 18; ++k) f[k] = random.bounded(0, 25);
        const QDateTime at(day.addDays(g / 40), QTime(10, 0).addSecs((g % 40) * 200));
        lines.append(accounts::recordLine(f, at.date().toString("dd.MM.yyyy"),
                                          at.time().toString("HH:mm:ss")));
    }
    return lines;
}

int runSize(int games) {
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    QDir().mkdir("log");
    const QString name = QStringLiteral("Player");
    platform::writeLines("profile.ini", {name});

    // The window and every tab drawn once before anything is measured, so that the memory
    // figure below is what the history adds.
    platform::ManualClock clock;
    TFBrowserAnalize window(clock, dir.filePath("registry.json"));
    window.FormCreate(false);
    window.show();
    for (int tab = 0; tab < window.PG->count(); ++tab) {
        window.PG->setCurrentIndex(tab);
        window.PG->currentWidget()->grab();
    }
    window.PG->setCurrentIndex(0);
    QApplication::processEvents();
    const double baseline = peakMiB();

    const QStringList lines = generateHistory(name, games);
    accounts::HistoryList history;
    const double saveMs =
        medianMs([&] { history.setLines(lines); }, [&] { accounts::SaveHistory(history, name); });
    const double fileMiB = QFileInfo("log/Player.log").size() / (1024.0 * 1024.0);

    accounts::RecordList records;
    accounts::LoadOutcome outcome{};
    const double loadMs = medianMs(
        [&] { history.clear(); }, [&] { outcome = accounts::LoadHistory(history, name, records); });
    if (outcome != accounts::LoadOutcome::Passed) {
        std::printf("the generated history did not pass its check\n");
        return 1;
    }

    // The charts alone, from records already parsed: the select below loads them.
    window.LBprofile->setCurrentRow(0);
    window.LabelSelectClick();
    const double fillMs = medianMs([] {}, [&] { window.FillCharts(); });

    // The whole select as the player makes it, while the "Data" tab is on show: the save of the
    // account (it is current), the load with its check, the charts, and the list drawn.
    window.PG->setCurrentIndex(1);
    QApplication::processEvents();
    const double selectMs = medianMs([] {},
                                     [&] {
                                         QTest::mousePress(window.LabelSelect, Qt::LeftButton);
                                         QApplication::processEvents();
                                     });
    if (window.historyList().size() != games + 1 ||
        window.Series(1)->points().constLast().x() != games - 1) {
        std::printf("the select did not load the history\n");
        return 1;
    }

    // Not a target: the first drawing of the busiest chart, ten series of every game.
    QElapsedTimer paint;
    window.PG->setCurrentIndex(2);
    paint.start();
    window.Chart(3)->grab();
    const double paintMs = paint.nsecsElapsed() / 1e6;

    std::printf(
        "%7d games, %5.2f MiB file: save %7.1f ms, load+check %7.1f ms, charts %7.1f ms, "
        "select %7.1f ms, peak memory %6.1f MiB (%.1f MiB with the empty window), "
        "first drawing of APS Per AllTime %7.1f ms\n",
        games, fileMiB, saveMs, loadMs, fillMs, selectMs, peakMiB(), baseline, paintMs);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return runSize(std::atoi(argv[1]));
    }
    std::printf(
        "History of one account (median of %d runs; targets for 100,000 games: load and "
        "check 300 ms, charts 500 ms, save 300 ms, peak memory 200 MiB; a tenth for "
        "10,000)\n",
        kRuns);
    std::fflush(stdout);
    int failures = 0;
    for (const char* games : {"10000", "100000"}) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QString::fromLocal8Bit(argv[0]), {QString::fromLatin1(games)});
        child.waitForFinished(-1);
        failures += child.exitCode() != 0;
    }
    return failures;
}
