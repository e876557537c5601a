#include "app/DailyGoal.h"

#include "platform/Errors.h"
#include "platform/Registry.h"

namespace {
const QString kSettingsKey = QStringLiteral("\\Software\\Morvane\\Zinkat");
const QString kDailyGoalValue = QStringLiteral("DailyGoal");
}  // namespace

qint32 storedDailyGoal(const QString& storeFile) {
    try {
        platform::Registry registry(storeFile, std::nullopt);
        registry.setRootKey(platform::RootKey::LocalMachine);
        if (!registry.keyExists(kSettingsKey) || !registry.openKey(kSettingsKey, false) ||
            !registry.valueExists(kDailyGoalValue))
            return 0;
        const qint32 goal = registry.readInteger(kDailyGoalValue);
        // A value edited by hand out of all reason is no goal, rather than one no day can meet.
        return goal >= 0 && goal <= kMaxDailyGoal ? goal : 0;
    } catch (const platform::LibraryError&) {
        return 0;
    }
}

void storeDailyGoal(const QString& storeFile, qint32 goal) {
    platform::Registry registry(storeFile, std::nullopt);
    registry.setRootKey(platform::RootKey::LocalMachine);
    registry.openKey(kSettingsKey, true);
    registry.writeInteger(kDailyGoalValue, goal);
}
