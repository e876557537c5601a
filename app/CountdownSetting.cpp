#include "app/CountdownSetting.h"

#include "platform/Errors.h"
#include "platform/Registry.h"

namespace {
const QString kSettingsKey = QStringLiteral("\\Software\\Morvane\\Zinkat");
const QString kCountdownValue = QStringLiteral("Countdown");
}  // namespace

bool storedCountdown(const QString& storeFile) {
    try {
        platform::Registry registry(storeFile, std::nullopt);
        registry.setRootKey(platform::RootKey::LocalMachine);
        if (!registry.keyExists(kSettingsKey) || !registry.openKey(kSettingsKey, false) ||
            !registry.valueExists(kCountdownValue))
            return true;
        return registry.readInteger(kCountdownValue) != 0;
    } catch (const platform::LibraryError&) {
        // A value of the wrong type reads as the default, as a missing one does.
        return true;
    }
}

void storeCountdown(const QString& storeFile, bool on) {
    platform::Registry registry(storeFile, std::nullopt);
    registry.setRootKey(platform::RootKey::LocalMachine);
    registry.openKey(kSettingsKey, true);
    registry.writeInteger(kCountdownValue, on ? 1 : 0);
}
