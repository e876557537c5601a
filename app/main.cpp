#include <QApplication>

#include "app/ProgramServices.h"
#include "app/Unit1.h"
#include "app/WindowSet.h"
#include "platform/ErrorBox.h"
#include "platform/Errors.h"
#include "platform/TerminationSignals.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    try {
        prepareApplication();
        const ProgramServices program;
        WindowSet windows(program.services());
        QObject::connect(Form1, &TForm1::programEnd, &app, &QApplication::quit);
        // Asked to end from outside: end as by Ctrl+X, so the account and settings are saved.
        platform::onTerminationRequest([] { Form1->close(); });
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
