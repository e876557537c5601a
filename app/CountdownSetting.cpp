/*
 * Keeps an on-or-off choice as an integer, written as 1 or 0; a missing value or a nonzero one
 * reads as on.
 */
#include "app/CountdownSetting.h"

#include "app/StoredSetting.h"

namespace {
const QString kCountdownValue = QStringLiteral("Countdown");
}  // namespace

bool storedCountdown(const QString& storeFile) {
    return storedInteger(storeFile, kCountdownValue).value_or(1) != 0;
}

void storeCountdown(const QString& storeFile, bool on) {
    storeInteger(storeFile, kCountdownValue, on ? 1 : 0);
}
