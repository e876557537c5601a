#include "platform/Registry.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <cmath>

#include "platform/Errors.h"

// The store file is one JSON object:
//   { "HKEY_LOCAL_MACHINE": { "Software\\Morvane\\Zinkat": { "SoundFon": { "type": "REG_DWORD",
//     "value": 1 }, "Version": { "type": "REG_SZ", "value": "1.0 PRO" } }, ... },
//     "HKEY_CURRENT_USER": { ... } }
// Key paths are kept without leading or trailing backslashes, in the spelling they were first
// written with; every parent of a key has its own entry.

namespace platform {

namespace {

const QString kProcessorKey = QStringLiteral("HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0");
const QString kProcessorValue = QStringLiteral("~MHz");
const QString kDword = QStringLiteral("REG_DWORD");
const QString kString = QStringLiteral("REG_SZ");

QString rootName(RootKey root) {
    return root == RootKey::LocalMachine ? QStringLiteral("HKEY_LOCAL_MACHINE")
                                         : QStringLiteral("HKEY_CURRENT_USER");
}

// "\Software\\Morvane\" and "Software\Morvane" name the same key.
QString normalisedPath(const QString& path) {
    return path.split(u'\\', Qt::SkipEmptyParts).join(u'\\');
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// path is ancestor itself or lies below it; both normalised.
bool isWithin(const QString& path, const QString& ancestor) {
    if (ancestor.isEmpty()) return true;
    return sameName(path, ancestor) ||
           (path.size() > ancestor.size() && path[ancestor.size()] == u'\\' &&
            sameName(path.left(ancestor.size()), ancestor));
}

// The stored spelling of name among the keys of object, compared as the registry does.
std::optional<QString> storedName(const QJsonObject& object, const QString& name) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (sameName(it.key(), name)) return it.key();
    }
    return std::nullopt;
}

bool isValidValue(const QJsonValue& value) {
    if (!value.isObject()) return false;
    const QJsonObject object = value.toObject();
    const QString type = object.value(QStringLiteral("type")).toString();
    const QJsonValue data = object.value(QStringLiteral("value"));
    if (type == kString) return data.isString();
    if (type != kDword || !data.isDouble()) return false;
    // A DWORD may be written signed or unsigned; both fit 32 bits.
    const double number = data.toDouble();
    return number == std::floor(number) && number >= -2147483648.0 && number <= 4294967295.0;
}

bool hasExpectedShape(const QJsonDocument& document) {
    if (!document.isObject()) return false;
    const QJsonObject roots = document.object();
    for (auto root = roots.begin(); root != roots.end(); ++root) {
        if (root.key() != rootName(RootKey::LocalMachine) &&
            root.key() != rootName(RootKey::CurrentUser))
            return false;
        if (!root.value().isObject()) return false;
        const QJsonObject keys = root.value().toObject();
        for (auto key = keys.begin(); key != keys.end(); ++key) {
            if (!key.value().isObject()) return false;
            const QJsonObject values = key.value().toObject();
            for (auto value = values.begin(); value != values.end(); ++value) {
                if (!isValidValue(value.value())) return false;
            }
        }
    }
    return true;
}

struct Store {
    QJsonObject roots;
    // False when the file on disk could be neither read nor put aside: writing would destroy it.
    bool writable = true;
};

// Moves a damaged store out of the way under a name that no earlier aside file has.
bool putAside(const QString& file) {
    const QString base = file + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString target = base;
    for (int n = 2; QFileInfo::exists(target); ++n) target = base + u'-' + QString::number(n);
    if (!QFile::rename(file, target)) return false;
    qWarning("The settings store %s was damaged; it is kept as %s and a new one is started.",
             qUtf8Printable(file), qUtf8Printable(target));
    return true;
}

Store loadStore(const QString& file) {
    Store store;
    QFile in(file);
    if (!in.exists()) return store;
    if (!in.open(QIODevice::ReadOnly)) {
        store.writable = false;
        return store;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(in.readAll(), &error);
    in.close();
    if (error.error != QJsonParseError::NoError || !hasExpectedShape(document)) {
        store.writable = putAside(file);
        return store;
    }
    // A hand-edited file may spell a path with outer backslashes; the first spelling of a key wins.
    const QJsonObject roots = document.object();
    for (auto root = roots.begin(); root != roots.end(); ++root) {
        QJsonObject keys;
        const QJsonObject stored = root.value().toObject();
        for (auto key = stored.begin(); key != stored.end(); ++key) {
            const QString path = normalisedPath(key.key());
            if (!storedName(keys, path)) keys.insert(path, key.value());
        }
        store.roots.insert(root.key(), keys);
    }
    return store;
}

bool saveStore(const QString& file, const Store& store) {
    if (!store.writable) return false;
    const QString folder = QFileInfo(file).absolutePath();
    if (!QDir().mkpath(folder)) return false;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    out.write(QJsonDocument(store.roots).toJson(QJsonDocument::Indented));
    return out.commit();
}

// The entry of key path (normalised) under root, when the store has one.
std::optional<QJsonObject> storedKey(const Store& store, RootKey root, const QString& path) {
    const QJsonObject keys = store.roots.value(rootName(root)).toObject();
    const auto name = storedName(keys, path);
    if (!name) return std::nullopt;
    return keys.value(*name).toObject();
}

bool storeHasKey(const Store& store, RootKey root, const QString& path) {
    if (path.isEmpty()) return true;
    const QJsonObject keys = store.roots.value(rootName(root)).toObject();
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        if (isWithin(it.key(), path)) return true;
    }
    return false;
}

// Makes key path and its parents where missing; returns the stored spelling of path.
QString makeKey(Store& store, RootKey root, const QString& path) {
    QJsonObject keys = store.roots.value(rootName(root)).toObject();
    QString spelled;
    for (const QString& part : path.split(u'\\', Qt::SkipEmptyParts)) {
        const QString wanted = spelled.isEmpty() ? part : spelled + u'\\' + part;
        if (const auto existing = storedName(keys, wanted)) {
            spelled = *existing;
        } else {
            keys.insert(wanted, QJsonObject());
            spelled = wanted;
        }
    }
    if (spelled.isEmpty() && !keys.contains(spelled))
        keys.insert(spelled, QJsonObject());  // the root
    store.roots.insert(rootName(root), keys);
    return spelled;
}

void setValue(Store& store, RootKey root, const QString& path, const QString& name,
              const QJsonValue& data, const QString& type) {
    const QString keyName = makeKey(store, root, path);
    QJsonObject keys = store.roots.value(rootName(root)).toObject();
    QJsonObject values = keys.value(keyName).toObject();
    const QString valueName = storedName(values, name).value_or(name);
    values.insert(valueName,
                  QJsonObject{{QStringLiteral("type"), type}, {QStringLiteral("value"), data}});
    keys.insert(keyName, values);
    store.roots.insert(rootName(root), keys);
}

std::optional<QString> readFirstLine(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
    return QString::fromUtf8(in.readLine()).trimmed();
}

}  // namespace

std::optional<quint32> processorMHzFromFiles(const QString& maxFreqFile,
                                             const QString& cpuInfoFile) {
    if (const auto line = readFirstLine(maxFreqFile)) {
        bool ok = false;
        const qulonglong kHz = line->toULongLong(&ok);
        if (ok && kHz > 0) return static_cast<quint32>((kHz + 500) / 1000);
    }
    QFile cpuInfo(cpuInfoFile);
    if (!cpuInfo.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
    static const QRegularExpression mhzLine(QStringLiteral("^cpu MHz\\s*:\\s*([0-9.]+)\\s*$"));
    // Files under /proc report no size, so atEnd() holds from the start: read the file whole.
    for (const QByteArray& line : cpuInfo.readAll().split('\n')) {
        const auto match = mhzLine.match(QString::fromUtf8(line));
        if (!match.hasMatch()) continue;
        bool ok = false;
        const double mhz = match.captured(1).toDouble(&ok);
        if (!ok || mhz <= 0) return std::nullopt;
        return static_cast<quint32>(std::lround(mhz));
    }
    return std::nullopt;
}

std::optional<quint32> systemProcessorMHz() {
#ifdef Q_OS_LINUX
    return processorMHzFromFiles(
        QStringLiteral("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"),
        QStringLiteral("/proc/cpuinfo"));
#else
    return std::nullopt;
#endif
}

Registry::Registry(QString storeFile, std::optional<quint32> processorMHz)
    : storeFile_(std::move(storeFile)), processorMHz_(processorMHz) {}

namespace {

struct OpenKey {
    RootKey root;
    QString path;
};

OpenKey splitOpenPath(const QString& openPath) {
    const qsizetype slash = openPath.indexOf(u'\\');
    const QString root = openPath.left(slash);
    return {root == rootName(RootKey::LocalMachine) ? RootKey::LocalMachine : RootKey::CurrentUser,
            openPath.mid(slash + 1)};
}

bool isProcessorKey(RootKey root, const QString& path) {
    return root == RootKey::LocalMachine && sameName(path, kProcessorKey);
}

// Sub-keys of the processor key belong to the system too; none of them exists here.
bool isBelowProcessorKey(RootKey root, const QString& path) {
    return root == RootKey::LocalMachine && isWithin(path, kProcessorKey) &&
           !sameName(path, kProcessorKey);
}

}  // namespace

bool Registry::keyExists(const QString& path) const {
    const QString key = normalisedPath(path);
    if (root_ == RootKey::LocalMachine && isWithin(kProcessorKey, key)) {
        if (processorMHz_) return true;
        if (sameName(key, kProcessorKey)) return false;
    }
    if (isBelowProcessorKey(root_, key)) return false;
    return storeHasKey(loadStore(storeFile_), root_, key);
}

bool Registry::openKey(const QString& path, bool canCreate) {
    closeKey();
    const QString key = normalisedPath(path);
    if (isBelowProcessorKey(root_, key)) return false;
    if (isProcessorKey(root_, key)) {
        if (!processorMHz_) return false;
    } else if (!keyExists(key)) {
        if (!canCreate) return false;
        Store store = loadStore(storeFile_);
        makeKey(store, root_, key);
        if (!saveStore(storeFile_, store)) return false;
    }
    openPath_ = rootName(root_) + u'\\' + key;
    return true;
}

void Registry::closeKey() {
    openPath_.reset();
}

bool Registry::valueExists(const QString& name) const {
    if (!openPath_) return false;
    const OpenKey key = splitOpenPath(*openPath_);
    if (isProcessorKey(key.root, key.path)) return sameName(name, kProcessorValue);
    const auto values = storedKey(loadStore(storeFile_), key.root, key.path);
    return values && storedName(*values, name).has_value();
}

namespace {

// The stored value name of the open key, checked for its type.
QJsonValue readValue(const QString& storeFile, const std::optional<QString>& openPath,
                     const QString& name, const QString& type) {
    if (!openPath) throw RegistryError::getData(name);
    const OpenKey key = splitOpenPath(*openPath);
    const auto values = storedKey(loadStore(storeFile), key.root, key.path);
    if (!values) throw RegistryError::getData(name);
    const auto valueName = storedName(*values, name);
    if (!valueName) throw RegistryError::getData(name);
    const QJsonObject value = values->value(*valueName).toObject();
    if (value.value(QStringLiteral("type")).toString() != type)
        throw RegistryError::invalidType(name);
    return value.value(QStringLiteral("value"));
}

}  // namespace

qint32 Registry::readInteger(const QString& name) const {
    if (openPath_) {
        const OpenKey key = splitOpenPath(*openPath_);
        if (isProcessorKey(key.root, key.path)) {
            if (!sameName(name, kProcessorValue) || !processorMHz_)
                throw RegistryError::getData(name);
            return static_cast<qint32>(*processorMHz_);
        }
    }
    const qint64 number = readValue(storeFile_, openPath_, name, kDword).toInteger();
    return static_cast<qint32>(static_cast<quint32>(number));
}

QString Registry::readString(const QString& name) const {
    if (openPath_) {
        const OpenKey key = splitOpenPath(*openPath_);
        if (isProcessorKey(key.root, key.path)) {
            if (!sameName(name, kProcessorValue)) throw RegistryError::getData(name);
            throw RegistryError::invalidType(name);
        }
    }
    return readValue(storeFile_, openPath_, name, kString).toString();
}

namespace {

void writeValue(const QString& storeFile, const std::optional<QString>& openPath,
                const QString& name, const QJsonValue& data, const QString& type) {
    if (!openPath) throw RegistryError::setData(name);
    const OpenKey key = splitOpenPath(*openPath);
    if (isProcessorKey(key.root, key.path)) throw RegistryError::setData(name);
    Store store = loadStore(storeFile);
    setValue(store, key.root, key.path, name, data, type);
    if (!saveStore(storeFile, store)) throw RegistryError::setData(name);
}

}  // namespace

void Registry::writeInteger(const QString& name, qint32 value) {
    writeValue(storeFile_, openPath_, name, value, kDword);
}

void Registry::writeString(const QString& name, const QString& value) {
    writeValue(storeFile_, openPath_, name, value, kString);
}

QString Registry::defaultStoreFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Zinkat/registry.json");
}

}  // namespace platform
