#include <QApplication>

#include "app/CommandLineLatency.h"
#include "app/Program.h"
#include "app/ProgramServices.h"
#include "platform/Memory.h"

int main(int argc, char** argv) {
    platform::returnLargeBlocksToTheSystem();
    if (answersWithoutWindows(argc, argv)) {
        const QCoreApplication app(argc, argv);
        nameApplication();
        return runProgram(QCoreApplication::arguments());
    }
    if (const std::optional<int> code = latencyTestWithoutDisplay(argc, argv)) return *code;
    QApplication app(argc, argv);
    prepareApplication();
    return runProgram(QApplication::arguments());
}
