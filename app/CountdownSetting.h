#pragma once

#include <QString>

// Whether a game begins with the countdown on the field: on unless the player turned it off. It
// is kept in the settings store as "Countdown" beside the other settings, written the moment it
// is chosen.
bool storedCountdown(const QString& storeFile);
// Keeps the choice. Throws platform::LibraryError when the store cannot take it.
void storeCountdown(const QString& storeFile, bool on);
