#pragma once

#include <QString>

namespace platform {

// The title of the program's message boxes: the program's name.
QString boxTitle();

// The text as a message box shows it: a long run without a blank (a path, a long account
// name) gets places where a line may break, so that the box wraps it. Nothing visible changes.
QString wrappableText(const QString& text);

}  // namespace platform
