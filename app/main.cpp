#include <QApplication>
#include <QFont>

#include "app/Unit1.h"
#include "app/WindowSet.h"
#include "platform/ErrorBox.h"
#include "platform/Errors.h"
#include "platform/Registry.h"
#include "platform/SdlSoundPlayer.h"

namespace {
void substituteFonts() {
    // Faces the windows name that a Linux desktop lacks; sizes and weights stay.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Bell MT"), QStringLiteral("DejaVu Serif"));
    QFont::insertSubstitution(QStringLiteral("Starcraft"), QStringLiteral("DejaVu Sans Mono"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"));
}
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    try {
        QApplication::setApplicationName(QStringLiteral("Zinkat"));
        QApplication::setQuitOnLastWindowClosed(false);
        substituteFonts();

        platform::SystemClock clock;
        platform::QtTimerFactory timers;
        platform::SdlSoundPlayer sound;
        Services services;
        services.clock = &clock;
        services.timers = &timers;
        services.sound = &sound;
        services.storeFile = platform::Registry::defaultStoreFile();
        services.processorMHz = platform::systemProcessorMHz();

        WindowSet windows(services);
        QObject::connect(Form1, &TForm1::programEnd, &app, &QApplication::quit);
        Form1->show();
        Form1->activateWindow();
        QApplication::exec();
    } catch (const platform::LibraryError& e) {
        platform::showErrorBox(e.message());
    } catch (...) {
        platform::showErrorBox(QString());
    }
    return 0;
}
