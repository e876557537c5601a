#pragma once

#include <QString>
#include <memory>

class QMessageBox;

namespace platform {

// The real question box: over the active window, titled with the program's name, the answer
// "no" chosen unless the player picks "yes" (Esc answers no). It blocks until answered.
bool showQuestionMessageBox(const QString& question);

// That box, not shown yet.
std::unique_ptr<QMessageBox> questionMessageBox(const QString& question);

// Makes every question of the program (platform::askQuestion) the real box.
void installQuestionMessageBox();

}  // namespace platform
