/*
 * Keeps the volume as one integer of the settings store and clamps it both when read and when
 * written, so a stored 250 still plays as 100.
 */
#include "app/SoundVolume.h"

#include "app/StoredSetting.h"
#include "platform/SoundPlayer.h"

namespace {
const QString kVolumeValue = QStringLiteral("SoundVolume");
}  // namespace

int storedSoundVolume(const QString& storeFile) {
    const std::optional<qint32> kept = storedInteger(storeFile, kVolumeValue);
    return kept ? platform::clampedVolume(*kept) : platform::kDefaultVolume;
}

void storeSoundVolume(const QString& storeFile, int percent) {
    storeInteger(storeFile, kVolumeValue, platform::clampedVolume(percent));
}
