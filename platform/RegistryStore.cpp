#include "platform/RegistryStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include "platform/FileReplacement.h"

namespace platform {

namespace {

QStringList damageReports;  // told once each, by takeDamageReport

int rootIndex(RootKey root) {
    return root == RootKey::LocalMachine ? 0 : 1;
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString folded(const QString& normalisedPath) {
    return normalisedPath.toCaseFolded();
}

// Moves a damaged store out of the way under a name that no earlier aside file has.
bool putAside(const QString& file) {
    const QString base = QFileInfo(file).absoluteFilePath() + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString target = base;
    for (int n = 2; QFileInfo::exists(target); ++n) target = base + u'-' + QString::number(n);
    const QString store = QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
    if (!QFile::rename(file, target)) {
        damageReports << QStringLiteral(
                             "The settings file %1 is damaged and could not be moved aside. "
                             "Zinkat runs with its default settings and cannot save them.")
                             .arg(store);
        return false;
    }
    damageReports << QStringLiteral(
                         "The settings file %1 was damaged and could not be read. It was moved "
                         "aside to %2; Zinkat starts with its default settings.")
                         .arg(store, QDir::toNativeSeparators(target));
    return true;
}

}  // namespace

QString rootKeyName(RootKey root) {
    return root == RootKey::LocalMachine ? QStringLiteral("HKEY_LOCAL_MACHINE")
                                         : QStringLiteral("HKEY_CURRENT_USER");
}

QString normalisedKeyPath(const QString& path) {
    return path.split(u'\\', Qt::SkipEmptyParts).join(u'\\');
}

RegistryStore RegistryStore::load(const QString& file) {
    RegistryStore store;
    QFile in(file);
    if (!in.exists()) return store;
    if (!in.open(QIODevice::ReadOnly)) {
        store.writable_ = false;
        return store;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(in.readAll(), &error);
    in.close();
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        store.writable_ = putAside(file);
        return store;
    }
    store.document_ = document.object();
    store.index();
    return store;
}

void RegistryStore::index() {
    for (RootKey root : {RootKey::LocalMachine, RootKey::CurrentUser}) {
        KeyIndex& keys = keys_[rootIndex(root)];
        keys.clear();
        const QJsonObject stored = document_.value(rootKeyName(root)).toObject();
        for (auto key = stored.begin(); key != stored.end(); ++key)
            keys[folded(normalisedKeyPath(key.key()))].append(key.key());
    }
}

bool RegistryStore::save(const QString& file) const {
    if (!writable_) return false;
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) return false;
    return replaceFileContent(file, QJsonDocument(document_).toJson(QJsonDocument::Indented));
}

const QStringList* RegistryStore::spellings(RootKey root, const QString& path) const {
    const KeyIndex& keys = keys_[rootIndex(root)];
    const auto it = keys.find(folded(path));
    return it == keys.end() ? nullptr : &it->second;
}

bool RegistryStore::hasKey(RootKey root, const QString& path) const {
    if (path.isEmpty() || spellings(root, path)) return true;
    // A key written by hand may lack the entries of its parents.
    const KeyIndex& keys = keys_[rootIndex(root)];
    const QString below = folded(path) + u'\\';
    const auto it = keys.lower_bound(below);
    return it != keys.end() && it->first.startsWith(below);
}

std::optional<QJsonValue> RegistryStore::value(RootKey root, const QString& path,
                                               const QString& name) const {
    const QStringList* spelled = spellings(root, path);
    if (!spelled) return std::nullopt;
    const QJsonObject keys = document_.value(rootKeyName(root)).toObject();
    for (const QString& spelling : *spelled) {
        const QJsonObject values = keys.value(spelling).toObject();
        for (auto it = values.begin(); it != values.end(); ++it) {
            if (sameName(it.key(), name)) return it.value();
        }
    }
    return std::nullopt;
}

QJsonObject RegistryStore::takeRoot(RootKey root) {
    // Taken out, the document no longer shares the keys, so a change to them copies nothing: a
    // copy of a store of many keys would cost as much as writing it.
    return document_.take(rootKeyName(root)).toObject();
}

bool RegistryStore::makeKey(RootKey root, const QString& path) {
    KeyIndex& index = keys_[rootIndex(root)];
    const QStringList parts = path.split(u'\\', Qt::SkipEmptyParts);
    std::optional<QJsonObject> keys;  // taken out at the first key to make
    QString spelled;                  // the parent as stored, normalised
    for (qsizetype i = 0; i <= parts.size(); ++i) {
        if (i == 0 && !parts.isEmpty()) continue;  // the root itself needs an entry only for values
        const QString wanted = parts.mid(0, i).join(u'\\');
        if (const auto it = index.find(folded(wanted)); it != index.end()) {
            spelled = normalisedKeyPath(it->second.first());
            continue;
        }
        spelled = spelled.isEmpty() ? parts.value(i - 1) : spelled + u'\\' + parts[i - 1];
        if (!keys) keys = takeRoot(root);
        keys->insert(spelled, QJsonObject());
        index[folded(wanted)] = QStringList{spelled};
    }
    if (keys) document_.insert(rootKeyName(root), *keys);
    return keys.has_value();
}

bool RegistryStore::setValue(RootKey root, const QString& path, const QString& name,
                             const QJsonObject& entry) {
    // A key that is there takes the value as it is: the entries of parents that a store written
    // by hand lacks are made only with a new key, so that a write of the same value is no change.
    const bool madeKey = !spellings(root, path) && makeKey(root, path);
    const QStringList spelled = *spellings(root, path);
    // Unchanged when the first spelling holding the name holds this entry and no other spelling
    // holds the name at all; QJsonValue compares numbers by value, 1 and 1.0 alike.
    if (!madeKey) {
        const QJsonObject keys = document_.value(rootKeyName(root)).toObject();
        int holders = 0;
        bool same = false;
        for (const QString& spelling : spelled) {
            const QJsonObject values = keys.value(spelling).toObject();
            for (auto it = values.begin(); it != values.end(); ++it) {
                if (!sameName(it.key(), name)) continue;
                if (++holders == 1)
                    same =
                        spelling == spelled.first() && QJsonValue(it.value()) == QJsonValue(entry);
            }
        }
        if (holders == 1 && same) return false;
    }
    QJsonObject keys = takeRoot(root);
    // The value keeps the spelling a read finds first; its other spellings go.
    QString valueName = name;
    bool found = false;
    for (const QString& spelling : spelled) {
        QJsonObject values = keys.value(spelling).toObject();
        bool changed = false;
        for (auto it = values.begin(); it != values.end();) {
            if (!sameName(it.key(), name)) {
                ++it;
                continue;
            }
            if (!found) valueName = it.key();
            found = true;
            it = values.erase(it);
            changed = true;
        }
        if (changed) keys.insert(spelling, values);
    }
    QJsonObject values = keys.take(spelled.first()).toObject();
    values.insert(valueName, entry);
    keys.insert(spelled.first(), values);
    document_.insert(rootKeyName(root), keys);
    return true;
}

QString RegistryStore::takeDamageReport() {
    const QString report = damageReports.join(u'\n');
    damageReports.clear();
    return report;
}

}  // namespace platform
