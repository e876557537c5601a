/*
 * Builds the critical box, runs it modally and registers that blocking call as the error sink.
 */
#include "platform/ui/ErrorMessageBox.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/ErrorBox.h"
#include "platform/ui/BoxText.h"

namespace platform {

std::unique_ptr<QMessageBox> errorMessageBox(const QString& message) {
    auto box =
        std::make_unique<QMessageBox>(QMessageBox::Critical, boxTitle(), wrappableText(message),
                                      QMessageBox::Ok, QApplication::activeWindow());
    // Without this a message that looks like HTML would be rendered as markup instead of shown
    // literally.
    box->setTextFormat(Qt::PlainText);
    return box;
}

void showErrorMessageBox(const QString& message) {
    errorMessageBox(message)->exec();
}

void installErrorMessageBox() {
    setErrorSink(showErrorMessageBox);
}

}  // namespace platform
