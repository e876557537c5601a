// Start-up beside two reference programs: from the exec of a program to its first window mapped
// on an X server, and the resident memory of the process at that moment. Zinkat (a first start
// on an empty data folder) runs in pairs with an empty Qt Widgets window that links Qt Charts,
// the order turned round each pair; a window with one round target runs beside them. Prints
// the medians and the median of the pairs' ratios.
//
// The programs run on an Xvfb of the benchmark's own, without a window manager: this process
// watches the root window for the map, so no program is changed to be measured.
//
//   bench_startup [--pairs N] [--display N]   (or STARTUP_DISPLAY=N; a free one otherwise)
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

// After Qt: Xlib defines names (Status, Bool) that Qt's headers use.
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>

namespace {

qint64 monotonicNanos() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

double residentMiB(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    return -1;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// An Xvfb on the display asked for, or on a free one it picks; gone with this object.
class Xvfb {
public:
    bool start(const QByteArray& number) {
        int fds[2];
        if (pipe(fds) != 0) return false;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const QByteArray fd = QByteArray::number(fds[1]);
            const QByteArray display = ":" + number;
            // With a number of its own, Xvfb still writes it to the descriptor once it is up.
            if (number.isEmpty())
                execlp("Xvfb", "Xvfb", "-displayfd", fd.constData(), "-screen", "0", "1280x1024x24",
                       "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
            else
                execlp("Xvfb", "Xvfb", display.constData(), "-displayfd", fd.constData(), "-screen",
                       "0", "1280x1024x24", "-nolisten", "tcp", "-noreset",
                       static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char buffer[32] = {};
        pollfd p{fds[0], POLLIN, 0};
        ssize_t n = 0;
        if (poll(&p, 1, 10'000) > 0) n = read(fds[0], buffer, sizeof buffer - 1);
        close(fds[0]);
        if (n <= 0) return false;
        display_ = QByteArray(":") + QByteArray(buffer, int(n)).trimmed();
        return true;
    }
    ~Xvfb() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const QByteArray& display() const { return display_; }

private:
    pid_t pid_ = -1;
    QByteArray display_;
};

struct Run {
    double ms;
    double mib;
};

// Starts program, waits for a top-level window of it to be mapped, notes the time and the
// memory, and ends the program.
std::optional<Run> startOnce(Display* x, const QByteArray& display, const QString& program,
                             const QStringList& arguments, bool firstStart) {
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("share")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QStringList args = arguments;
    if (firstStart) {
        // A first start on a data folder of its own, as scripts/run prepares one.
        const QString data = home.filePath(QStringLiteral("data"));
        QDir(data).mkpath(QStringLiteral("log"));
        QFile(data + QStringLiteral("/profile.ini")).open(QIODevice::WriteOnly);
        args << QStringLiteral("--data") << data;
    }
    XSync(x, True);  // nothing left over from the run before
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(home.path());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    const qint64 started = monotonicNanos();
    process.start(program, args);
    if (!process.waitForStarted(10'000)) return std::nullopt;
    const int fd = ConnectionNumber(x);
    std::optional<Run> run;
    while (!run && monotonicNanos() - started < 20'000'000'000LL) {
        while (!run && XPending(x)) {
            XEvent e;
            XNextEvent(x, &e);
            if (e.type == MapNotify && !e.xmap.override_redirect &&
                e.xmap.event == DefaultRootWindow(x))
                run = Run{(monotonicNanos() - started) / 1e6, residentMiB(process.processId())};
        }
        if (!run) {
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, 100);
        }
    }
    process.kill();
    process.waitForFinished(10'000);
    return run;
}

struct Program {
    const char* name;
    QString path;
    QStringList arguments;
    bool firstStart;
    std::vector<Run> runs;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int pairs = 10;
    const QStringList args = QCoreApplication::arguments();
    if (const qsizetype i = args.indexOf(QStringLiteral("--pairs")); i > 0 && i + 1 < args.size())
        pairs = std::max(1, args[i + 1].toInt());
    // A display number of its own, so that runs beside other X servers do not clash.
    QByteArray displayNumber = qgetenv("STARTUP_DISPLAY");
    if (const qsizetype i = args.indexOf(QStringLiteral("--display")); i > 0 && i + 1 < args.size())
        displayNumber = args[i + 1].toLatin1();
    if (displayNumber.startsWith(':')) displayNumber.remove(0, 1);
    const QString bench = QCoreApplication::applicationDirPath();
    Program zinkat{"Zinkat", bench + QStringLiteral("/../zinkat"), {}, true, {}};
    Program empty{"empty window (links Qt Charts)",
                  bench + QStringLiteral("/startup_ref_empty"),
                  {},
                  false,
                  {}};
    Program target{"window with one round target",
                   bench + QStringLiteral("/startup_ref_target"),
                   {},
                   false,
                   {}};
    for (const Program* p : {&zinkat, &empty, &target}) {
        if (!QFile::exists(p->path)) {
            std::fprintf(stderr, "startup: %s is missing; build first\n", qPrintable(p->path));
            return 1;
        }
    }
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
        std::printf("startup: Xvfb is missing (scripts/setup installs it); not measured\n");
        return 0;
    }
    Xvfb server;
    if (!server.start(displayNumber)) {
        std::fprintf(stderr, "startup: Xvfb did not start\n");
        return 1;
    }
    Display* x = XOpenDisplay(server.display().constData());
    if (!x) {
        std::fprintf(stderr, "startup: cannot open display %s\n", server.display().constData());
        return 1;
    }
    XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);

    auto once = [&](Program& p, bool keep) {
        const std::optional<Run> run =
            startOnce(x, server.display(), p.path, p.arguments, p.firstStart);
        if (!run) {
            std::fprintf(stderr, "startup: %s mapped no window\n", p.name);
            std::exit(1);
        }
        if (keep) p.runs.push_back(*run);
    };
    // One run each first, so that every file the programs read is in the page cache.
    for (Program* p : {&zinkat, &empty, &target}) once(*p, false);
    std::vector<double> timeRatios, memoryRatios;
    for (int pair = 0; pair < pairs; ++pair) {
        if (pair % 2 == 0) {
            once(zinkat, true);
            once(empty, true);
        } else {
            once(empty, true);
            once(zinkat, true);
        }
        once(target, true);
        timeRatios.push_back(zinkat.runs.back().ms / empty.runs.back().ms);
        memoryRatios.push_back(zinkat.runs.back().mib / empty.runs.back().mib);
    }
    XCloseDisplay(x);

    std::printf("Xvfb %s, no window manager; %d pairs, the order turned round each pair\n",
                server.display().constData(), pairs);
    for (const Program* p : {&zinkat, &empty, &target}) {
        std::vector<double> ms, mib;
        for (const Run& r : p->runs) {
            ms.push_back(r.ms);
            mib.push_back(r.mib);
        }
        std::printf(
            "%-34s exec to window mapped: median %6.1f ms (min %.1f, max %.1f)   "
            "resident then: median %5.1f MiB\n",
            p->name, median(ms), *std::min_element(ms.begin(), ms.end()),
            *std::max_element(ms.begin(), ms.end()), median(mib));
    }
    std::printf(
        "Zinkat / empty window, median of the pairs' ratios: time %.2fx (goal <= 2x), "
        "memory %.2fx (goal <= 1.5x)\n",
        median(timeRatios), median(memoryRatios));
    return 0;
}
