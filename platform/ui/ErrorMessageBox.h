#pragma once

#include <QString>
#include <memory>

class QMessageBox;

namespace platform {

// The real error box: a critical message box over the active window, titled with the program's
// name. It blocks until the player closes it.
void showErrorMessageBox(const QString& message);

// That box, not shown yet. A long text wraps inside it, also where it has no blank (a long
// account name in a file's name), instead of running past its edge.
std::unique_ptr<QMessageBox> errorMessageBox(const QString& message);

// Makes every error box of the program (platform::showErrorBox) the real one.
void installErrorMessageBox();

}  // namespace platform
