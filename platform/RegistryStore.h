#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <optional>

namespace platform {

enum class RootKey { CurrentUser, LocalMachine };

// One reading of the settings store file, a JSON object:
//   { "HKEY_LOCAL_MACHINE": { "Software\\Morvane\\Zinkat": { "SoundFon": { "type": "REG_DWORD",
//     "value": 1 }, "Version": { "type": "REG_SZ", "value": "1.0 PRO" } }, ... },
//     "HKEY_CURRENT_USER": { ... } }
// Key paths are written without leading or trailing backslashes, in the spelling they were first
// written with; every parent of a key has its own entry. Key paths and value names compare
// without regard to case, as in the Windows registry.
//
// Whatever the file holds is kept and written back: values of a wrong type or out of range are
// refused only when read, and members this program does not know stay as they are. A key stored
// under two spellings (say "Software\Zinkat" and "software\zinkat", or with outer backslashes)
// is one key holding the values of both; where both hold a value of the same name, the spelling
// that comes first in the file (upper case before lower) gives it. A write goes into that first
// spelling and replaces the value under every spelling of its name; the other spellings keep
// their other values, so nothing stored is lost.
class RegistryStore {
public:
    // Reads file. A missing file is an empty store. A file that is not a JSON object cannot be a
    // store: it is moved aside under a name that says so, the store starts empty, and the damage
    // report tells the player. A file that can be neither read nor moved aside gives a store that
    // refuses every write, so that a write never destroys it.
    static RegistryStore load(const QString& file);
    // False when the store could not be written; the file then holds what it held.
    bool save(const QString& file) const;

    bool writable() const { return writable_; }
    // path normalised: without outer backslashes and doubled separators. The root always exists.
    bool hasKey(RootKey root, const QString& path) const;
    // The stored entry of value name of key path, as the file holds it; empty when missing.
    std::optional<QJsonValue> value(RootKey root, const QString& path, const QString& name) const;
    // Makes key path and its missing parents. Returns whether any key was made.
    bool makeKey(RootKey root, const QString& path);
    // Makes the key where missing and puts the entry in place of any value of that name. Returns
    // whether the store changed: an entry equal to the one a read finds, with no other spelling
    // of its name to replace, changes nothing.
    bool setValue(RootKey root, const QString& path, const QString& name, const QJsonObject& entry);

    // A text for the player each time a store file was found damaged and set aside, then empty.
    static QString takeDamageReport();

private:
    // The case-folded, normalised path of every key of a root, with the spellings the file holds
    // it under, in the file's order.
    using KeyIndex = std::map<QString, QStringList>;
    const QStringList* spellings(RootKey root, const QString& path) const;
    void index();
    // The keys of root, taken out of the document to be changed and put back.
    QJsonObject takeRoot(RootKey root);

    QJsonObject document_;
    std::array<KeyIndex, 2> keys_;
    bool writable_ = true;
};

// The name of a root in the store file: "HKEY_LOCAL_MACHINE" or "HKEY_CURRENT_USER".
QString rootKeyName(RootKey root);

// "\Software\\Morvane\" and "Software\Morvane" name the same key.
QString normalisedKeyPath(const QString& path);

}  // namespace platform
