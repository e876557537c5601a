/*
 * Reads and writes single integers under one key of the settings store, with a registry object
 * opened anew for each call. Reading turns a library error into no value, while writing lets it
 * reach the caller.
 */
#include "app/StoredSetting.h"

#include "platform/Errors.h"
#include "platform/Registry.h"

namespace {
const QString kSettingsKey = QStringLiteral("\\Software\\Morvane\\Zinkat");
}  // namespace

std::optional<qint32> storedInteger(const QString& storeFile, const QString& name) {
    try {
        platform::Registry registry(storeFile, std::nullopt);
        registry.setRootKey(platform::RootKey::LocalMachine);
        // The order counts: valueExists looks in the key that openKey has just opened.
        if (!registry.keyExists(kSettingsKey) || !registry.openKey(kSettingsKey, false) ||
            !registry.valueExists(name))
            return std::nullopt;
        return registry.readInteger(name);
    } catch (const platform::LibraryError&) {
        // A value of the wrong type reads as a missing one does.
        return std::nullopt;
    }
}

void storeInteger(const QString& storeFile, const QString& name, qint32 value) {
    platform::Registry registry(storeFile, std::nullopt);
    registry.setRootKey(platform::RootKey::LocalMachine);
    registry.openKey(kSettingsKey, true);
    registry.writeInteger(name, value);
}
