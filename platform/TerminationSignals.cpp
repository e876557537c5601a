#include "platform/TerminationSignals.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#endif

namespace platform {

#ifdef Q_OS_UNIX
namespace {

int signalPipe[2] = {-1, -1};
std::function<void()> currentHandler;
// Owned by the application object, so it goes with it and nothing stays allocated at exit.
QPointer<QSocketNotifier> notifier;

void notifyLoop(int) {
    // Only async-signal-safe work here: one byte down the pipe, read on the GUI thread.
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

void setDisposition(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &action, nullptr);
}

}  // namespace

void onTerminationRequest(std::function<void()> handler) {
    currentHandler = std::move(handler);
    if (!currentHandler) {
        setDisposition(SIG_DFL);
        delete notifier;
        return;
    }
    if (!QCoreApplication::instance()) return;
    if (signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
    if (!notifier) {
        notifier =
            new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
            char byte;
            [[maybe_unused]] const ssize_t got = ::read(signalPipe[1], &byte, 1);
            if (currentHandler) currentHandler();
        });
    }
    setDisposition(notifyLoop);
}
#else
void onTerminationRequest(std::function<void()>) {}
#endif

}  // namespace platform
