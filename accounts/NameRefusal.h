#pragma once

#include <QString>

namespace accounts {

// Why a name cannot be a new account, in the player's words and language; empty when it can.
// The rules are the add command's: not empty, no path separator or control character, not "."
// or "..", and short enough for a file name.
QString nameRefusal(const QString& name);

// Said when the name is an account already.
QString nameTakenRefusal();

}  // namespace accounts
