// The second reference of bench_startup: a black window with one round 19 x 19 target, the
// least a click trainer shows.
//
// With --grow INTERVAL_MS SECONDS it is also bench_quiet's reference: the target grows by a
// pixel a side at each tick, from a dot to 56 pixels and back, as a game's target does; after a
// second to settle it measures its whole process's processor time for SECONDS and prints
// "<percent of a core> <percent in the kernel> <repaints per second>".
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>

namespace {

class Target : public QWidget {
public:
    explicit Target(QWidget* parent) : QWidget(parent) { setGeometry(311, 253, 19, 19); }
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        ++paints;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x20, 0x60, 0xFF));
        p.drawEllipse(rect());
    }
};

struct Usage {
    double total, kernel;
};

Usage usage() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const double user = double(u.ru_utime.tv_sec) + double(u.ru_utime.tv_usec) / 1e6;
    const double kernel = double(u.ru_stime.tv_sec) + double(u.ru_stime.tv_usec) / 1e6;
    return {user + kernel, kernel};
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("target"));
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::black);
    window.setPalette(palette);
    window.resize(641, 526);
    auto* target = new Target(&window);
    window.show();

    const QStringList args = QApplication::arguments();
    const qsizetype grow = args.indexOf(QStringLiteral("--grow"));
    if (grow < 0 || grow + 2 >= args.size()) return QApplication::exec();
    const int interval = std::max(1, args[grow + 1].toInt());
    const int seconds = std::max(1, args[grow + 2].toInt());
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    bool growing = true;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const QRect r = target->geometry();
        if (r.width() >= 56) growing = false;
        if (r.width() <= 2) growing = true;
        target->setGeometry(growing ? r.adjusted(-1, -1, 1, 1) : r.adjusted(1, 1, -1, -1));
    });
    tick.start(interval);
    Usage before{};
    int paintsBefore = 0;
    QElapsedTimer wall;
    QTimer::singleShot(1000, [&] {
        before = usage();
        paintsBefore = target->paints;
        wall.start();
        QTimer::singleShot(seconds * 1000, [&] {
            const Usage after = usage();
            const double elapsed = double(wall.nsecsElapsed()) / 1e9;
            std::printf("%.3f %.3f %.1f\n", 100 * (after.total - before.total) / elapsed,
                        100 * (after.kernel - before.kernel) / elapsed,
                        double(target->paints - paintsBefore) / elapsed);
            std::fflush(stdout);
            QApplication::quit();
        });
    });
    return QApplication::exec();
}
