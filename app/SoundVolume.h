#pragma once

#include <QString>
#include <QtGlobal>

// The sounds' volume in percent, kept in the settings store as "SoundVolume" beside the other
// settings, written the moment it is chosen. Without a kept value the sounds play at their own
// level (100 %).

// The kept level; a value out of 0 to 100 is brought into it, and a store that cannot be read
// gives the default.
int storedSoundVolume(const QString& storeFile);
// Keeps the level. Throws platform::LibraryError when the store cannot take it.
void storeSoundVolume(const QString& storeFile, int percent);
