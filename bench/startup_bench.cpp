// Start-up figures: the time from the start of the process to the main window shown with the
// credits splash over it, and the resident memory at that moment. The program starts itself
// again as a child for each run, so the dynamic loading of Qt is counted as well; the child
// builds the window set the way the program does and reports when the splash has been painted.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "app/ProgramServices.h"
#include "app/ULic.h"
#include "app/Unit1.h"
#include "app/WindowSet.h"

namespace {

qint64 monotonicNanos() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

long residentKiB() {
    // Files under /proc have no size, so read them whole rather than line by line to the end.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

// Watches the splash: once it has been painted, the start-up is complete.
class SplashWatch : public QObject {
public:
    qint64 shownAt = 0;
    long rss = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && shownAt == 0) {
            // Taken after this paint has been delivered and flushed.
            QTimer::singleShot(0, [this] {
                shownAt = monotonicNanos();
                rss = residentKiB();
                FLicensing->Image1Click();
                Form1->close();
            });
        }
        return false;
    }
};

int child(int argc, char** argv, qint64 enteredMain) {
    QApplication app(argc, argv);
    prepareApplication();
    const ProgramServices program;

    SplashWatch watch;
    {
        WindowSet windows(program.services());
        FLicensing->installEventFilter(&watch);
        QObject::connect(Form1, &TForm1::programEnd, &app, &QApplication::quit);
        Form1->show();
        Form1->activateWindow();
        // A run that never shows the splash must not hang the benchmark.
        QTimer::singleShot(10'000, &app, &QApplication::quit);
        QApplication::exec();
        FLicensing->removeEventFilter(&watch);
    }
    std::printf("%lld %lld %ld\n", static_cast<long long>(enteredMain),
                static_cast<long long>(watch.shownAt), watch.rss);
    return watch.shownAt ? 0 : 1;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

int parent(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    constexpr int kRuns = 15;
    std::vector<double> total, beforeMain, rss;
    for (int run = 0; run < kRuns; ++run) {
        // A fresh user each run: a first start, with an empty account list and store.
        QTemporaryDir home;
        QDir(home.path()).mkpath(QStringLiteral("data/log"));
        QFile(home.filePath(QStringLiteral("data/profile.ini"))).open(QIODevice::WriteOnly);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(home.filePath(QStringLiteral("data")));
        process.setReadChannel(QProcess::StandardOutput);
        const qint64 started = monotonicNanos();
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
        if (!process.waitForFinished(30'000) || process.exitCode() != 0) {
            std::fprintf(stderr, "run %d: the window set did not come up\n%s", run + 1,
                         process.readAllStandardError().constData());
            return 1;
        }
        long long entered = 0, shown = 0;
        long kib = 0;
        if (std::sscanf(process.readAllStandardOutput().constData(), "%lld %lld %ld", &entered,
                        &shown, &kib) != 3)
            return 1;
        total.push_back((shown - started) / 1e6);
        beforeMain.push_back((entered - started) / 1e6);
        rss.push_back(kib / 1024.0);
    }
    const auto [minTotal, maxTotal] = std::minmax_element(total.begin(), total.end());
    std::printf(
        "platform: %s, %d runs, each a first start\n",
        qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("default")).toUtf8().constData(),
        kRuns);
    std::printf(
        "start of process to main window and splash shown: median %.1f ms "
        "(min %.1f, max %.1f; target under 300 ms)\n",
        median(total), *minTotal, *maxTotal);
    std::printf("  of which loading before main(): median %.1f ms\n", median(beforeMain));
    std::printf("resident memory then: median %.1f MB (target under 80 MB)\n", median(rss));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const qint64 entered = monotonicNanos();
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0) return child(argc, argv, entered);
    return parent(argc, argv);
}
