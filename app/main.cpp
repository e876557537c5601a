#include <QApplication>

#include "app/Program.h"
#include "app/ProgramServices.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    prepareApplication();
    return runProgram(QApplication::arguments());
}
