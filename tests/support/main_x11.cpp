#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/TestRegistry.h"

namespace {

pid_t server = 0;

void stopServer() {
    if (server <= 0) return;
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    server = 0;
}

// Starts an X server of the test's own (Xvfb, which picks a free display number and writes it
// to a pipe); returns the number, or -1 after saying why.
int startServer() {
    int fds[2];
    if (pipe(fds) != 0) {
        std::perror("pipe for Xvfb");
        return -1;
    }
    server = fork();
    if (server < 0) {
        std::perror("fork for Xvfb");
        return -1;
    }
    if (server == 0) {
        close(fds[0]);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
               "tcp", "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) {
        int status = 0;
        waitpid(server, &status, 0);
        server = 0;
        std::fprintf(
            stderr,
            "Cannot start Xvfb (%s): these tests need an X server of their own; "
            "scripts/setup installs it (package xvfb).\n",
            WIFEXITED(status) && WEXITSTATUS(status) == 127 ? "not installed" : "it ended at once");
        return -1;
    }
    return std::stoi(number);
}

}  // namespace

// Tests that need a real X server: they start their own Xvfb and run on the xcb platform.
int main(int argc, char** argv) {
    const int display = startServer();
    if (display < 0) return 1;
    std::atexit(stopServer);
    qputenv("DISPLAY", QByteArray(":") + QByteArray::number(display));
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("WAYLAND_DISPLAY");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    int failures = 0;
    {
        QApplication app(argc, argv);
        failures = testing_support::runRegisteredTests(argc, argv);
    }
    stopServer();
    return failures;
}
