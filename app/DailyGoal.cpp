#include "app/DailyGoal.h"

#include "app/StoredSetting.h"

namespace {
const QString kDailyGoalValue = QStringLiteral("DailyGoal");
}  // namespace

qint32 storedDailyGoal(const QString& storeFile) {
    const qint32 goal = storedInteger(storeFile, kDailyGoalValue).value_or(0);
    // A value edited by hand out of all reason is no goal, rather than one no day can meet.
    return goal >= 0 && goal <= kMaxDailyGoal ? goal : 0;
}

void storeDailyGoal(const QString& storeFile, qint32 goal) {
    storeInteger(storeFile, kDailyGoalValue, goal);
}
