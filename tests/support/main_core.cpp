#include <QCoreApplication>

#include "support/TestRegistry.h"

// Tests of rules and devices: a QCoreApplication, so they need no display and no widget.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QCoreApplication app(argc, argv);
    return testing_support::runRegisteredTests(argc, argv);
}
