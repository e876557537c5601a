#pragma once

#include <QString>

#include "platform/Registry.h"
#include "settings/Settings.h"

namespace settings {

// The settings key, under the store's root LocalMachine.
inline const QString kSettingsKey = QStringLiteral("\\Software\\Morvane\\Zinkat");

// Reads the values kept over the run from the open settings key into values, in the table's
// order. The first value that cannot be read stops the load with its platform::RegistryError;
// what was read before it stays, the rest keep what values held.
void loadOverRun(const platform::Registry& key, Settings& values);
// Writes into the open settings key the values written at the end, then those kept over the run,
// each in the table's order. The first write that fails stops the save with its error.
void saveAtEnd(platform::Registry& key, const Settings& values);

// The settings with the values kept at once read from the store and the rest at their defaults.
// A value that is missing or of another type, or a store that cannot be read, gives the default;
// a number out of its range is taken as its entry says.
Settings settingsKeptAtOnce(const QString& storeFile);
// Keeps one value kept at once, as given. Throws platform::LibraryError when the store cannot
// take it.
void keep(const QString& storeFile, bool Settings::*value, bool on);
void keep(const QString& storeFile, qint32 Settings::*value, qint32 number);
void keep(const QString& storeFile, QString Settings::*value, const QString& text);

}  // namespace settings
