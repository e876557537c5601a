#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "platform/RegistryStore.h"

namespace platform {

// Where the read-only processor key gets its "~MHz" from; empty when the system does not tell.
std::optional<quint32> systemProcessorMHz();
// The same from the two Linux files: the first processor's highest clock in kHz (cpufreq), else
// the first "cpu MHz" line of the cpuinfo file, rounded; empty when neither tells.
std::optional<quint32> processorMHzFromFiles(const QString& maxFreqFile,
                                             const QString& cpuInfoFile);

// A hierarchical store of typed values standing in for the Windows registry. Keys are paths such
// as "\Software\Morvane\Zinkat" under one of two roots; both roots live in the user's own store
// file, so nothing needs administrator rights. The key
// "\HARDWARE\DESCRIPTION\System\CentralProcessor\0" under LocalMachine is read-only and holds
// "~MHz" from the operating system. Several accessors may share one store file: every read sees
// what any of them wrote. Each accessor reads the file once and again only when it has changed.
class Registry {
public:
    // storeFile: the JSON file of this user; processorMHz: the value of the processor key, or
    // nothing for a system that does not tell. Temporary files that a killed write of the store
    // left beside it are removed.
    Registry(QString storeFile, std::optional<quint32> processorMHz);
    ~Registry();
    Registry(Registry&&) noexcept;
    Registry& operator=(Registry&&) noexcept;

    void setRootKey(RootKey root) { root_ = root; }
    RootKey rootKey() const { return root_; }

    // Read access only.
    bool keyExists(const QString& path) const;
    // Full access. Without canCreate a missing key is not opened; with it the key is made.
    // Returns false when the key cannot be opened; later reads and writes then fail.
    bool openKey(const QString& path, bool canCreate);
    void closeKey();

    bool valueExists(const QString& name) const;
    // Throw RegistryError: "Failed to get data for '%s'" when the value cannot be read,
    // "Invalid data type for '%s'" when it has another type.
    qint32 readInteger(const QString& name) const;
    QString readString(const QString& name) const;
    // Throw RegistryError "Failed to set data for '%s'" when the value cannot be written.
    void writeInteger(const QString& name, qint32 value);
    void writeString(const QString& name, const QString& value);

    // The default store file of this user, under the config location.
    static QString defaultStoreFile();

    // What the player should be told about store files found damaged and moved aside since the
    // last call, naming where each went; empty when there is nothing to tell. Each damage is
    // told once, whichever accessor found it.
    static QString takeDamageReport() { return RegistryStore::takeDamageReport(); }

private:
    struct Cache;
    RegistryStore& store() const;
    void writeValue(const QString& name, const QJsonObject& entry);
    // Writes the store as this accessor holds it; false when the file could not be written.
    bool saveStore();

    QString storeFile_;
    mutable std::unique_ptr<Cache> cache_;
    std::optional<quint32> processorMHz_;
    RootKey root_ = RootKey::CurrentUser;
    std::optional<QString> openPath_;  // the open key, as "<root>\<normalised path>"
};

}  // namespace platform
