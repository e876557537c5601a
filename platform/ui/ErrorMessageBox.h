#pragma once

#include <QString>

namespace platform {

// The real error box: a critical message box over the active window, titled with the program's
// name. It blocks until the player closes it.
void showErrorMessageBox(const QString& message);

// Makes every error box of the program (platform::showErrorBox) the real one.
void installErrorMessageBox();

}  // namespace platform
