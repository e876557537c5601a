/*
 * Chooses between a run without windows, a latency test that ends before an application object
 * exists, and the full windowed program, tried in that order.
 */
#include <QApplication>

#include "app/CommandLineLatency.h"
#include "app/Program.h"
#include "app/ProgramServices.h"
#include "platform/EventDispatcher.h"
#include "platform/Memory.h"
#include "platform/ui/StartThread.h"

int main(int argc, char** argv) {
    platform::returnLargeBlocksToTheSystem();
    if (answersWithoutWindows(argc, argv)) {
        const QCoreApplication app(argc, argv);
        nameApplication();
        return runProgram(QCoreApplication::arguments());
    }
    if (const std::optional<int> code = latencyTestWithoutDisplay(argc, argv)) return *code;
    platform::startReadingFontConfiguration();  // while the application connects to the display
    // Qt settles its event dispatcher while the application object is constructed, so the choice
    // has to come first.
    platform::chooseEventDispatcher(argc, argv);
    QApplication app(argc, argv);
    platform::keepEventDispatcherChoiceToItself();
    prepareApplication();
    const int code = runProgram(QApplication::arguments());
    platform::finishReadingFontConfiguration();
    return code;
}
