#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// A number the program keeps in the settings store beside the other settings, under the
// program's key, written the moment it is chosen.

// The kept value; nothing when it is missing, not a number or the store cannot be read.
std::optional<qint32> storedInteger(const QString& storeFile, const QString& name);
// Keeps the value. Throws platform::LibraryError when the store cannot take it.
void storeInteger(const QString& storeFile, const QString& name, qint32 value);
