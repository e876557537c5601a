#include "app/ProgramServices.h"

#include <QApplication>
#include <QFont>

#include "platform/Registry.h"

void prepareApplication() {
    QApplication::setApplicationName(QStringLiteral("Zinkat"));
    QApplication::setQuitOnLastWindowClosed(false);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Bell MT"), QStringLiteral("DejaVu Serif"));
    QFont::insertSubstitution(QStringLiteral("Starcraft"), QStringLiteral("DejaVu Sans Mono"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"));
}

ProgramServices::ProgramServices() {
    services_.clock = &clock_;
    services_.timers = &timers_;
    services_.sound = &sound_;
    services_.storeFile = platform::Registry::defaultStoreFile();
    services_.processorMHz = platform::systemProcessorMHz();
}
