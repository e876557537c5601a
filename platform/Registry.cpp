#include "platform/Registry.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QStandardPaths>
#include <cmath>

#include "platform/Errors.h"
#include "platform/TextFile.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace platform {

namespace {

const QString kProcessorKey = QStringLiteral("HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0");
const QString kProcessorValue = QStringLiteral("~MHz");
const QString kDword = QStringLiteral("REG_DWORD");
const QString kString = QStringLiteral("REG_SZ");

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

std::optional<QString> readFirstLine(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
    return QString::fromUtf8(in.readLine()).trimmed();
}

// The figure of a line "cpu MHz : 2596.544" (spaces or tabs around the colon and at the end).
std::optional<QByteArray> cpuMHzValue(QByteArrayView line) {
    constexpr QByteArrayView kName("cpu MHz");
    if (!line.startsWith(kName)) return std::nullopt;
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    qsizetype i = kName.size();
    while (i < line.size() && space(line[i])) ++i;
    if (i == line.size() || line[i++] != ':') return std::nullopt;
    while (i < line.size() && space(line[i])) ++i;
    const qsizetype start = i;
    while (i < line.size() && ((line[i] >= '0' && line[i] <= '9') || line[i] == '.')) ++i;
    const qsizetype end = i;
    while (i < line.size() && space(line[i])) ++i;
    if (end == start || i != line.size()) return std::nullopt;
    return line.sliced(start, end - start).toByteArray();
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
    // Files under /proc report no size, so atEnd() holds from the start: read the file whole.
    for (const QByteArray& line : cpuInfo.readAll().split('\n')) {
        const std::optional<QByteArray> value = cpuMHzValue(line);
        if (!value) continue;
        bool ok = false;
        const double mhz = value->toDouble(&ok);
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

namespace {

// Writes through any accessor of this process; a cache older than the last one is read again,
// however alike the new file looks to the stamp.
quint64 storeWrites = 0;

// What tells that another program changed the store file: every write puts a new file in place.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 inode = 0;
    bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const QString& file) {
#ifdef Q_OS_UNIX
    struct stat info {};
    if (::stat(QFile::encodeName(file).constData(), &info) != 0) return {};
    return {true, qint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec, quint64(info.st_ino)};
#else
    const QFileInfo info(file);
    if (!info.exists()) return {};
    return {true, info.size(), info.lastModified().toMSecsSinceEpoch() * 1000000, 0};
#endif
}

struct OpenKey {
    RootKey root;
    QString path;
};

OpenKey splitOpenPath(const QString& openPath) {
    const qsizetype slash = openPath.indexOf(u'\\');
    const QString root = openPath.left(slash);
    return {
        root == rootKeyName(RootKey::LocalMachine) ? RootKey::LocalMachine : RootKey::CurrentUser,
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

// A REG_DWORD may be written signed or unsigned; both fit 32 bits and read back signed.
std::optional<qint32> dwordOf(const QJsonValue& entry) {
    const QJsonObject object = entry.toObject();
    const QJsonValue data = object.value(QStringLiteral("value"));
    if (object.value(QStringLiteral("type")).toString() != kDword || !data.isDouble())
        return std::nullopt;
    const double number = data.toDouble();
    if (number != std::floor(number) || number < -2147483648.0 || number > 4294967295.0)
        return std::nullopt;
    return static_cast<qint32>(static_cast<quint32>(static_cast<qint64>(number)));
}

std::optional<QString> stringOf(const QJsonValue& entry) {
    const QJsonObject object = entry.toObject();
    const QJsonValue data = object.value(QStringLiteral("value"));
    if (object.value(QStringLiteral("type")).toString() != kString || !data.isString())
        return std::nullopt;
    return data.toString();
}

}  // namespace

// The store as last read, and when.
struct Registry::Cache {
    FileStamp stamp;
    quint64 writes = 0;
    RegistryStore store;
};

Registry::Registry(QString storeFile, std::optional<quint32> processorMHz)
    : storeFile_(std::move(storeFile)), processorMHz_(processorMHz) {
    const QFileInfo file(storeFile_);
    removeStaleTemporaryFiles(file.absolutePath(), file.fileName());
}

Registry::~Registry() = default;
Registry::Registry(Registry&&) noexcept = default;
Registry& Registry::operator=(Registry&&) noexcept = default;

RegistryStore& Registry::store() const {
    // The stamp is taken first: a file replaced during the read shows as changed next time.
    const FileStamp stamp = stampOf(storeFile_);
    if (!cache_ || !(cache_->stamp == stamp) || cache_->writes != storeWrites)
        cache_ =
            std::make_unique<Cache>(Cache{stamp, storeWrites, RegistryStore::load(storeFile_)});
    return cache_->store;
}

bool Registry::keyExists(const QString& path) const {
    const QString key = normalisedKeyPath(path);
    if (root_ == RootKey::LocalMachine && isWithin(kProcessorKey, key)) {
        if (processorMHz_) return true;
        if (sameName(key, kProcessorKey)) return false;
    }
    if (isBelowProcessorKey(root_, key)) return false;
    return store().hasKey(root_, key);
}

bool Registry::openKey(const QString& path, bool canCreate) {
    closeKey();
    const QString key = normalisedKeyPath(path);
    if (isBelowProcessorKey(root_, key)) return false;
    if (isProcessorKey(root_, key)) {
        if (!processorMHz_) return false;
    } else if (!keyExists(key)) {
        if (!canCreate) return false;
        RegistryStore& changed = store();
        changed.makeKey(root_, key);
        if (!saveStore()) return false;
    }
    openPath_ = rootKeyName(root_) + u'\\' + key;
    return true;
}

void Registry::closeKey() {
    openPath_.reset();
}

bool Registry::valueExists(const QString& name) const {
    if (!openPath_) return false;
    const OpenKey key = splitOpenPath(*openPath_);
    if (isProcessorKey(key.root, key.path)) return sameName(name, kProcessorValue);
    return store().value(key.root, key.path, name).has_value();
}

qint32 Registry::readInteger(const QString& name) const {
    if (!openPath_) throw RegistryError::getData(name);
    const OpenKey key = splitOpenPath(*openPath_);
    if (isProcessorKey(key.root, key.path)) {
        if (!sameName(name, kProcessorValue) || !processorMHz_) throw RegistryError::getData(name);
        return static_cast<qint32>(*processorMHz_);
    }
    const auto entry = store().value(key.root, key.path, name);
    if (!entry) throw RegistryError::getData(name);
    const auto number = dwordOf(*entry);
    if (!number) throw RegistryError::invalidType(name);
    return *number;
}

QString Registry::readString(const QString& name) const {
    if (!openPath_) throw RegistryError::getData(name);
    const OpenKey key = splitOpenPath(*openPath_);
    if (isProcessorKey(key.root, key.path)) {
        if (!sameName(name, kProcessorValue)) throw RegistryError::getData(name);
        throw RegistryError::invalidType(name);
    }
    const auto entry = store().value(key.root, key.path, name);
    if (!entry) throw RegistryError::getData(name);
    const auto text = stringOf(*entry);
    if (!text) throw RegistryError::invalidType(name);
    return *text;
}

void Registry::writeValue(const QString& name, const QJsonObject& entry) {
    if (!openPath_) throw RegistryError::setData(name);
    const OpenKey key = splitOpenPath(*openPath_);
    if (isProcessorKey(key.root, key.path)) throw RegistryError::setData(name);
    // The same value again is no change and costs no write: a store of many keys takes long to
    // write, and the settings are written back whole at every end of the program.
    if (!store().setValue(key.root, key.path, name, entry)) return;
    if (!saveStore()) throw RegistryError::setData(name);
}

bool Registry::saveStore() {
    const bool saved = cache_->store.save(storeFile_);
    ++storeWrites;  // every other accessor reads again
    // What this accessor holds is what it has just put in place; only a failed write, which
    // left the file as it was, makes it read the file again.
    if (saved) {
        cache_->stamp = stampOf(storeFile_);
        cache_->writes = storeWrites;
    }
    return saved;
}

void Registry::writeInteger(const QString& name, qint32 value) {
    writeValue(name, {{QStringLiteral("type"), kDword}, {QStringLiteral("value"), value}});
}

void Registry::writeString(const QString& name, const QString& value) {
    writeValue(name, {{QStringLiteral("type"), kString}, {QStringLiteral("value"), value}});
}

QString Registry::defaultStoreFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Zinkat/registry.json");
}

}  // namespace platform
