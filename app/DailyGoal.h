#pragma once

#include <QString>
#include <QtGlobal>

// The daily goal: a number of games a day, 0 for none (the default). It is kept in the settings
// store as "DailyGoal" beside the other settings, written the moment it is chosen.
constexpr qint32 kDailyGoalChoices[] = {0, 1, 3, 5, 10, 20};
constexpr qint32 kMaxDailyGoal = 999;

// The goal kept in the store; 0 when there is none, or the value is not a number of 0 to 999.
qint32 storedDailyGoal(const QString& storeFile);
// Keeps the goal. Throws platform::LibraryError when the store cannot take it.
void storeDailyGoal(const QString& storeFile, qint32 goal);
