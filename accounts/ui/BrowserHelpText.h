#pragma once

#include <QString>

namespace accounts {

// The text of the browser's "Help" tab in the language chosen now. The Russian one has 41
// lines, empty lines and trailing blanks included.
QString browserHelpText();

}  // namespace accounts
