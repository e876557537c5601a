/*
 * Asks the user a yes/no question in a modal message box and returns the answer as a bool;
 * installing it hands that function to setQuestionSink.
 */
#include "platform/ui/QuestionMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/QuestionBox.h"
#include "platform/ui/BoxText.h"

namespace platform {

std::unique_ptr<QMessageBox> questionMessageBox(const QString& question) {
    auto box =
        std::make_unique<QMessageBox>(QMessageBox::Question, boxTitle(), wrappableText(question),
                                      QMessageBox::NoButton, QApplication::activeWindow());
    // Keeps markup characters in the question literal; the default format would auto-detect rich
    // text.
    box->setTextFormat(Qt::PlainText);
    box->addButton(QCoreApplication::translate("QuestionBox", "Да"), QMessageBox::YesRole);
    QPushButton* no =
        box->addButton(QCoreApplication::translate("QuestionBox", "Нет"), QMessageBox::NoRole);
    // Enter, Escape and closing the window all answer no, so yes takes a deliberate choice.
    box->setDefaultButton(no);
    box->setEscapeButton(no);
    return box;
}

bool showQuestionMessageBox(const QString& question) {
    const std::unique_ptr<QMessageBox> box = questionMessageBox(question);
    box->exec();
    // With custom buttons exec() returns an opaque value, so the answer is read from the clicked
    // button's role.
    return box->buttonRole(box->clickedButton()) == QMessageBox::YesRole;
}

void installQuestionMessageBox() {
    setQuestionSink(showQuestionMessageBox);
}

}  // namespace platform
