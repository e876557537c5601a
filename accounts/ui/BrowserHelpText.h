#pragma once

#include <QStringList>

namespace accounts {

// The 41 lines of the browser's "Help" tab, empty lines and trailing blanks included.
const QStringList& browserHelpLines();

}  // namespace accounts
