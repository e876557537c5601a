/*
 * Moves settings between the Settings struct and a registry-style store, driven by the settings'
 * table. An entry's kind picks the conversion, and its Kept value picks which functions touch it.
 * The load and the save over the run walk a key the caller has opened, while values kept at once
 * go through a key opened for that one call.
 */
#include "settings/StoredSettings.h"

#include "platform/Errors.h"

namespace settings {

namespace {

// Reads one value into values; a read that fails throws its registry error.
void read(const platform::Registry& key, const Entry& entry, Settings& values) {
    const QString name = QString::fromLatin1(entry.name);
    if (const auto* s = std::get_if<Switch>(&entry.kind))
        values.*s->value = key.readInteger(name) != 0;
    else if (const auto* n = std::get_if<Number>(&entry.kind))
        values.*n->value = bounded(*n, key.readInteger(name));
    else if (const auto* t = std::get_if<Text>(&entry.kind))
        values.*t->value = key.readString(name);
}

// Numbers go out as they stand. The range is applied in read, so a number outside it is put right
// when it comes back.
void write(platform::Registry& key, const Entry& entry, const Settings& values) {
    const QString name = QString::fromLatin1(entry.name);
    if (const auto* s = std::get_if<Switch>(&entry.kind))
        key.writeInteger(name, values.*s->value ? 1 : 0);
    else if (const auto* n = std::get_if<Number>(&entry.kind))
        key.writeInteger(name, values.*n->value);
    else if (const auto* t = std::get_if<Text>(&entry.kind))
        key.writeString(name, values.*t->value);
}

// Opens the settings key. With canCreate false a missing key is left unopened, so reading at start
// adds nothing to the store.
platform::Registry settingsKey(const QString& storeFile, bool canCreate) {
    platform::Registry registry(storeFile, std::nullopt);
    registry.setRootKey(platform::RootKey::LocalMachine);
    if (canCreate)
        registry.openKey(kSettingsKey, true);
    else if (registry.keyExists(kSettingsKey))
        registry.openKey(kSettingsKey, false);
    return registry;
}

void keepValue(const QString& storeFile, const Entry& entry, const Settings& values) {
    platform::Registry key = settingsKey(storeFile, true);
    write(key, entry, values);
}

}  // namespace

void loadOverRun(const platform::Registry& key, Settings& values) {
    for (const Entry& entry : settingsTable())
        if (entry.kept == Kept::OverRun) read(key, entry, values);
}

void saveAtEnd(platform::Registry& key, const Settings& values) {
    // Two passes over the table put the values written at the end before those kept over the run.
    // Entries kept at once match neither pass, so this save does not write over a choice already
    // stored.
    for (const Kept kept : {Kept::WrittenAtEnd, Kept::OverRun})
        for (const Entry& entry : settingsTable())
            if (entry.kept == kept) write(key, entry, values);
}

Settings settingsKeptAtOnce(const QString& storeFile) {
    Settings values;
    try {
        const platform::Registry key = settingsKey(storeFile, false);
        for (const Entry& entry : settingsTable()) {
            if (entry.kept != Kept::AtOnce) continue;
            try {
                // A read that fails leaves the default in place.
                if (key.valueExists(QString::fromLatin1(entry.name))) read(key, entry, values);
            } catch (const platform::LibraryError&) {
                // A value of another type is no choice; the others are read all the same.
            }
        }
    } catch (const platform::LibraryError&) {
        // A store that cannot be read keeps nothing.
    }
    return values;
}

void keep(const QString& storeFile, bool Settings::*value, bool on) {
    // This Settings only carries the value to write. Its other members hold defaults, which stay
    // out of the store because one entry is written.
    Settings values;
    values.*value = on;
    keepValue(storeFile, entryOf(value), values);
}

void keep(const QString& storeFile, qint32 Settings::*value, qint32 number) {
    Settings values;
    values.*value = number;
    keepValue(storeFile, entryOf(value), values);
}

void keep(const QString& storeFile, QString Settings::*value, const QString& text) {
    Settings values;
    values.*value = text;
    keepValue(storeFile, entryOf(value), values);
}

}  // namespace settings
