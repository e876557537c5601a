#include "platform/TerminationSignals.h"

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

void notifyLoop(int) {
    // Only async-signal-safe work here: one byte down the pipe, read on the GUI thread.
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

}  // namespace

void onTerminationRequest(std::function<void()> handler) {
    if (signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [handler = std::move(handler)] {
                         char byte;
                         [[maybe_unused]] const ssize_t got = ::read(signalPipe[1], &byte, 1);
                         handler();
                     });
    struct sigaction action {};
    action.sa_handler = notifyLoop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &action, nullptr);
}
#else
void onTerminationRequest(std::function<void()>) {}
#endif

}  // namespace platform
