#include "platform/ui/ErrorMessageBox.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/ErrorBox.h"

namespace platform {

void showErrorMessageBox(const QString& message) {
    const QString title = QApplication::applicationDisplayName().isEmpty()
                              ? QStringLiteral("Zinkat")
                              : QApplication::applicationDisplayName();
    QMessageBox::critical(QApplication::activeWindow(), title, message);
}

void installErrorMessageBox() {
    setErrorSink(showErrorMessageBox);
}

}  // namespace platform
