#include "app/SoundVolume.h"

#include "platform/Errors.h"
#include "platform/Registry.h"
#include "platform/SoundPlayer.h"

namespace {
const QString kSettingsKey = QStringLiteral("\\Software\\Morvane\\Zinkat");
const QString kVolumeValue = QStringLiteral("SoundVolume");
}  // namespace

int storedSoundVolume(const QString& storeFile) {
    try {
        platform::Registry registry(storeFile, std::nullopt);
        registry.setRootKey(platform::RootKey::LocalMachine);
        if (!registry.keyExists(kSettingsKey) || !registry.openKey(kSettingsKey, false) ||
            !registry.valueExists(kVolumeValue))
            return platform::kDefaultVolume;
        return platform::clampedVolume(registry.readInteger(kVolumeValue));
    } catch (const platform::LibraryError&) {
        return platform::kDefaultVolume;
    }
}

void storeSoundVolume(const QString& storeFile, int percent) {
    platform::Registry registry(storeFile, std::nullopt);
    registry.setRootKey(platform::RootKey::LocalMachine);
    registry.openKey(kSettingsKey, true);
    registry.writeInteger(kVolumeValue, platform::clampedVolume(percent));
}
