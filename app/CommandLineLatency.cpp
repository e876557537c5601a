#include "app/CommandLineLatency.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstring>

#include "app/LatencyTest.h"
#include "latency/x11/XTestProbe.h"
#include "platform/Clock.h"
#include "platform/ErrorBox.h"
#include "platform/Errors.h"
#include "platform/TerminationSignals.h"

namespace {

bool asksForLatencyTest(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--latency-test") == 0) return true;
    return false;
}

// The platform asked for by name (-platform NAME or QT_QPA_PLATFORM); empty when none is.
QByteArray askedPlatform(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return QByteArray(argv[i + 1]);
    return qgetenv("QT_QPA_PLATFORM");
}

}  // namespace

std::optional<int> latencyTestWithoutDisplay(int argc, char** argv) {
    if (!asksForLatencyTest(argc, argv)) return std::nullopt;
    // Another platform asked for by name starts on its own terms, and the window then says that
    // it is not X11. On X11, which the test needs, Qt would abort without a display.
    const QByteArray platform = askedPlatform(argc, argv);
    if (!platform.isEmpty() && !platform.startsWith("xcb")) return std::nullopt;
    if (!qEnvironmentVariableIsEmpty("DISPLAY") && latency::x11DisplayAnswers())
        return std::nullopt;
    std::fprintf(stderr, "The latency test needs an X11 display (XTest), and %s.\n",
                 qEnvironmentVariableIsEmpty("DISPLAY")
                     ? "DISPLAY is not set"
                     : qPrintable(QStringLiteral("the display %1 does not answer")
                                      .arg(qEnvironmentVariable("DISPLAY"))));
    return 2;
}

int latencyTestFromCommandLine(int trials, bool json, std::optional<Language> language) {
    platform::setErrorSink({});  // an error goes to the terminal, not into a box
    try {
        applyLanguage(language.value_or(Language::English));
    } catch (const platform::LibraryError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
    }
    platform::SystemClock clock;
    Services services;  // no settings store: nothing is kept
    services.clock = &clock;
    LatencyTestWindow window(services);
    const QString unavailable = window.unavailableText();
    if (!unavailable.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(unavailable));
        return 2;
    }
    latency::Plan plan;
    plan.trials = trials;
    QEventLoop loop;
    QObject::connect(&window, &LatencyTestWindow::runEnded, &loop, &QEventLoop::quit);
    // Ctrl+C stops the run the way Cancel does, so the pointer is put back.
    platform::onTerminationRequest([&window] { window.cancelRun(); });
    window.show();
    // The presses start once the window is on the screen, however long the window manager takes.
    QElapsedTimer waited;
    waited.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) &&
           waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    bool started = false;
    QTimer::singleShot(0, &window, [&] {
        platform::runHandler([&] {
            window.startRun(plan);
            started = window.running();
        });
        if (!started) loop.quit();
    });
    loop.exec();
    platform::onTerminationRequest({});
    if (!window.lastResult()) {
        const QString why = window.LStatus->text();
        std::fprintf(
            stderr, "%s\n",
            qPrintable(why.isEmpty() ? QStringLiteral("The latency test did not run.") : why));
        return 1;
    }
    const QString text =
        json ? latency::toJsonLine(*window.lastResult()) : latencyTable(*window.lastResult());
    std::printf("%s\n", text.toUtf8().constData());
    return 0;
}
