/*
 * Sets up the application object and owns the platform services the windows run on. The functions
 * that take no object prepare names, message boxes and fonts; ProgramServices then builds the
 * clock, timers and sound and hands them out as one Services.
 */
#include "app/ProgramServices.h"

#include <QApplication>

#include "platform/Registry.h"
#include "platform/ui/ErrorMessageBox.h"
#include "platform/ui/QuestionMessageBox.h"
#include "platform/ui/StartThread.h"

void nameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("Zinkat"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZINKAT_VERSION));
}

// Works on the raw arguments, so it needs no application object. It starts at 1 to skip the
// program's own name, and takes both "--export csv" and "--export=csv".
bool answersWithoutWindows(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-h" || arg == "-?" || arg == "--help" || arg == "--help-all" || arg == "-v" ||
            arg == "--version" || arg == "--export" || arg.startsWith("--export="))
            return true;
    }
    return false;
}

void prepareApplication() {
    nameApplication();
    QApplication::setDesktopFileName(QStringLiteral("com.morvane.Zinkat"));
    QApplication::setQuitOnLastWindowClosed(false);
    platform::installErrorMessageBox();
    platform::installQuestionMessageBox();
    platform::installFaceStandIns();
    // The main window's faces, looked up beside the start (when it reads the configuration on a
    // thread of its own).
    platform::lookUpAhead({{10}, {11}});
}

ProgramServices::ProgramServices(const QStringList& soundFolders)
    : sound_(soundFolders, &timers_, platform::SdlSoundPlayer::Start::AtFirstTick) {
    // These point into this object, so a Services taken from it must not be used after it is gone.
    services_.clock = &clock_;
    services_.timers = &timers_;
    services_.sound = &sound_;
    services_.storeFile = platform::Registry::defaultStoreFile();
    services_.processorMHz = platform::systemProcessorMHz();
}
