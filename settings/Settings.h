#pragma once

#include <QString>
#include <QtGlobal>
#include <span>
#include <variant>

namespace settings {

// The player's settings as values. The main window shows them in its menu and changes them
// there; every reader reads them here, never a check mark.
struct Settings {
    // Kept over the run: read while the main window is created, written when it is destroyed.
    bool soundFon;
    bool soundCaptured;
    bool soundMiss;
    bool soundReward;
    bool bendForm;         // transparency on
    qint32 bendFormValue;  // the transparency level's position, 0 to 150
    bool autoPreLoadOnStart;
    // Written at the end only: which program wrote the store.
    QString version;
    qint32 versionSys;
    qint32 build;
    // Kept the moment they are chosen, each read on its own at start.
    bool countdown;
    qint32 dailyGoal;    // games a day, 0: none
    qint32 soundVolume;  // percent
    QString language;    // "ru" or "en"; empty: none kept, the locale decides

    // The defaults of the settings' table.
    Settings();
    bool operator==(const Settings&) const = default;
};

// When a value is read from the store and when it is written.
enum class Kept {
    OverRun,       // read at start, written at the end
    WrittenAtEnd,  // written at the end, never read
    AtOnce,        // read at start on its own, written the moment it is chosen
};

// What a number out of its range reads as.
enum class Outside { Clamped, Default };

// The kinds of stored value. A switch is a REG_DWORD written as 1 or 0 and read as on for every
// value but 0; a number a REG_DWORD; a text a REG_SZ.
struct Switch {
    bool Settings::*value;
    bool byDefault;
};
struct Number {
    qint32 Settings::*value;
    qint32 byDefault;
    qint32 min;
    qint32 max;
    Outside outside;
};
struct Text {
    QString Settings::*value;
    const char* byDefault;
};

struct Entry {
    const char* name;  // the value's name in the settings key
    Kept kept;
    std::variant<Switch, Number, Text> kind;
};

// Every value of the settings key, in the order the store reads and writes them.
std::span<const Entry> settingsTable();

// The entry of a setting. Every member of Settings has one.
const Entry& entryOf(bool Settings::*value);
const Entry& entryOf(qint32 Settings::*value);
const Entry& entryOf(QString Settings::*value);

// A number as its entry takes it: brought into the range, or the default when it lies outside.
qint32 bounded(const Number& number, qint32 value);
qint32 bounded(qint32 Settings::*value, qint32 number);

}  // namespace settings
