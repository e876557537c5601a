// Long histories: how fast a history of 10,000 or 100,000 games is saved, loaded and checked,
// charted, and selected in the browser window, and how much memory that takes. Each size runs
// in a process of its own so that its peak memory is its own.

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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
#include "bench/Timing.h"
#include "platform/Clock.h"
#include "platform/Memory.h"
#include "platform/TextFile.h"

namespace {

constexpr int kRuns = 5;

// The highest resident memory since the last resetPeak(), from the kernel's own mark.
double peakMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    // Files under /proc have no size, so read them whole rather than line by line to the end.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    return -1;
}

// Starts the mark afresh at the memory in use now, so that a figure is that of one step alone.
void resetPeak() {
    const int fd = ::open("/proc/self/clear_refs", O_WRONLY);
    if (fd < 0) return;
    [[maybe_unused]] const ssize_t written = ::write(fd, "5", 1);
    ::close(fd);
}

double medianMs(const std::function<void()>& prepare, const std::function<void()>& work) {
    return timeRuns(kRuns, prepare, work).median();
}

// A history of plausible games: figures in their usual ranges, a histogram of a few slots.
void generateHistory(accounts::HistoryList& lines, const QString& name, int games) {
    QRandomGenerator random(4242);
    lines.append(accounts::creationLine(name));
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
}

const QString kName = QStringLiteral("Player");

// Writes the account's folder in a process of its own, so that making the history is not
// counted in the memory of the process that measures.
int generate(int games, const QString& folder) {
    QDir::setCurrent(folder);
    QDir().mkdir("log");
    platform::writeLines("profile.ini", {kName});
    accounts::HistoryList history;
    generateHistory(history, kName, games);
    accounts::SaveHistory(history, kName);
    return 0;
}

int runSize(int games, const QString& folder) {
    QDir::setCurrent(folder);
    QTemporaryDir dir;
    const QString name = kName;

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

    accounts::HistoryList history;
    accounts::RecordList records;
    accounts::LoadOutcome outcome{};
    const double loadMs = medianMs(
        [&] {
            history.clear();
            records = accounts::RecordList();
        },
        [&] { outcome = accounts::LoadHistory(history, name, records); });
    if (outcome != accounts::LoadOutcome::Passed) {
        std::printf("the generated history did not pass its check\n");
        return 1;
    }
    // A save that writes, as after a game: the last game comes into the list again.
    const double saveMs = medianMs(
        [&] {
            history.clear();
            accounts::LoadHistory(history, name);
            const QString last = history.line(history.size() - 1);
            history.removeLast();
            history.append(last);
        },
        [&] { accounts::SaveHistory(history, name); });
    const double fileMiB = QFileInfo("log/Player.log").size() / (1024.0 * 1024.0);
    records = accounts::RecordList();
    history.clear();  // only the window's own history from here on

    // The charts alone, from records already parsed: the select below loads them.
    window.LBprofile->setCurrentRow(0);
    window.LabelSelectClick();
    const double fillMs = medianMs([] {}, [&] { window.FillCharts(); });

    resetPeak();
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

    const double selectPeak = peakMiB();

    // Not a target: the first drawing of the busiest chart, ten series of every game.
    QElapsedTimer paint;
    window.PG->setCurrentIndex(2);
    paint.start();
    window.Chart(3)->grab();
    const double paintMs = paint.nsecsElapsed() / 1e6;

    std::printf(
        "%7d games, %5.2f MiB file: save %6.1f ms, load+check %6.1f ms, charts %6.1f ms, "
        "select %6.1f ms; peak memory %6.1f MiB in all after the select, %5.1f MiB over the "
        "empty window's %.1f MiB; first drawing of APS Per AllTime %6.1f ms, peak then %6.1f "
        "MiB\n",
        games, fileMiB, saveMs, loadMs, fillMs, selectMs, selectPeak, selectPeak - baseline,
        baseline, paintMs, peakMiB());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    platform::returnLargeBlocksToTheSystem();  // as the program does
    if (argc == 4 && QByteArray(argv[1]) == "generate") {
        QCoreApplication app(argc, argv);
        return generate(std::atoi(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    if (argc == 3) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return runSize(std::atoi(argv[1]), QString::fromLocal8Bit(argv[2]));
    }
    std::printf(
        "History of one account (median of %d runs; targets: 100,000 games add at most 20 MiB "
        "over the empty window; 1,200,000 games select in at most 500 ms with a peak of at "
        "most 250 MiB in all)\n",
        kRuns);
    std::fflush(stdout);
    int failures = 0;
    const QString self = QString::fromLocal8Bit(argv[0]);
    for (const char* games : {"10000", "100000", "1200000"}) {
        QTemporaryDir folder;
        for (const QStringList& arguments :
             {QStringList{"generate", games, folder.path()}, QStringList{games, folder.path()}}) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.start(self, arguments);
            child.waitForFinished(-1);
            if (child.exitCode() != 0) {
                ++failures;
                break;
            }
        }
    }
    return failures;
}
