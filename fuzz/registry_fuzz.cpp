// The settings store loaded from arbitrary bytes: keys opened and values read as the program
// reads them, by the names the program uses and by every name the file holds. A store that loads
// gives back each of its values with its type; a damaged one is kept aside, byte for byte, and
// the player is told where; after a write both what was written and everything that was there
// before read back.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "FuzzCheck.h"
#include "FuzzDir.h"
#include "platform/Errors.h"
#include "platform/Registry.h"

namespace {

const QString kStore = QStringLiteral("registry.json");
const QString kLocalMachine = QStringLiteral("HKEY_LOCAL_MACHINE");
const QString kCurrentUser = QStringLiteral("HKEY_CURRENT_USER");

const QStringList kKeys{
    QStringLiteral("\\Software\\Morvane\\Zinkat"),
    QStringLiteral("\\Software\\Morvane\\Zinkat\\profile"),
    QStringLiteral("\\HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0"),
    QStringLiteral("\\HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0\\x"),
    QStringLiteral("Software\\morvane\\"),
    QString(),
};
const QStringList kValues{
    QStringLiteral("SoundFon"),
    QStringLiteral("SoundCaptured"),
    QStringLiteral("SoundMiss"),
    QStringLiteral("SoundReward"),
    QStringLiteral("BendForm"),
    QStringLiteral("BendFormValue"),
    QStringLiteral("AutoPreLoadOnStart"),
    QStringLiteral("Version"),
    QStringLiteral("VersionSys"),
    QStringLiteral("Build"),
    QStringLiteral("Current"),
    QStringLiteral("~MHz"),
};

platform::RootKey rootOf(const QString& name) {
    return name == kLocalMachine ? platform::RootKey::LocalMachine : platform::RootKey::CurrentUser;
}

// Reads every value both ways; errors are the library's own, nothing else may come out.
void readAll(platform::Registry& reg, const QStringList& names) {
    for (const QString& name : names) {
        reg.valueExists(name);
        try {
            reg.readInteger(name);
        } catch (const platform::RegistryError&) {
        }
        try {
            reg.readString(name);
        } catch (const platform::RegistryError&) {
        }
    }
}

QString normalised(const QString& path) {
    return path.split(u'\\', Qt::SkipEmptyParts).join(u'\\');
}

// One stored value as the program should read it back.
struct Stored {
    platform::RootKey root;
    QString key;
    QString name;
    QJsonValue value;
    bool isString;
};

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A value the store can give back: a string, or a whole number that fits 32 bits signed or
// unsigned.
std::optional<Stored> readable(platform::RootKey root, const QString& key, const QString& name,
                               const QJsonValue& entry) {
    const QJsonObject typed = entry.toObject();
    const QString type = typed.value(QStringLiteral("type")).toString();
    const QJsonValue value = typed.value(QStringLiteral("value"));
    if (type == u"REG_SZ" && value.isString()) return Stored{root, key, name, value, true};
    if (type != u"REG_DWORD" || !value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    if (number != std::floor(number) || number < -2147483648.0 || number > 4294967295.0)
        return std::nullopt;
    return Stored{root, key, name, value, false};
}

// The readable values of a store file that name one value each: keys of one of the two roots,
// spelled one way only (two spellings that differ in case, or in outer backslashes, are one key
// to the registry), value names that no other value of the key shares but for case, nothing in
// the system's own processor key. Empty when the file is no JSON object.
std::optional<std::vector<Stored>> storedValues(const QByteArray& bytes) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    std::vector<Stored> values;
    const QJsonObject roots = doc.object();
    for (const QString& rootName : {kLocalMachine, kCurrentUser}) {
        const QJsonObject keys = roots.value(rootName).toObject();
        const QStringList spellings = keys.keys();
        for (const QString& spelling : spellings) {
            const QString path = normalised(spelling);
            const auto samePath = [&](const QString& other) {
                return sameName(normalised(other), path);
            };
            if (std::count_if(spellings.begin(), spellings.end(), samePath) > 1 ||
                path.startsWith(QStringLiteral("hardware"), Qt::CaseInsensitive))
                continue;
            const QJsonObject object = keys.value(spelling).toObject();
            const QStringList names = object.keys();
            for (const QString& name : names) {
                const auto sameValueName = [&](const QString& other) {
                    return sameName(other, name);
                };
                if (std::count_if(names.begin(), names.end(), sameValueName) > 1) continue;
                if (auto v = readable(rootOf(rootName), spelling, name, object.value(name)))
                    values.push_back(*v);
            }
        }
    }
    return values;
}

// Every value reads back with what the file held.
void expectValues(const std::vector<Stored>& values) {
    platform::Registry reg(kStore, 2400);
    for (const Stored& v : values) {
        reg.setRootKey(v.root);
        FUZZ_CHECK(reg.keyExists(v.key));
        FUZZ_CHECK(reg.openKey(v.key, false));
        FUZZ_CHECK(reg.valueExists(v.name));
        if (v.isString) {
            FUZZ_CHECK(reg.readString(v.name) == v.value.toString());
        } else {
            const auto expected = static_cast<qint32>(static_cast<quint32>(v.value.toInteger()));
            FUZZ_CHECK(reg.readInteger(v.name) == expected);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    FuzzDir::instance().reset();
    FuzzDir::write(kStore, bytes);

    // The way the program reads: the known keys and values under both roots.
    {
        platform::Registry reg(kStore, 2400);
        for (const auto root : {platform::RootKey::LocalMachine, platform::RootKey::CurrentUser}) {
            reg.setRootKey(root);
            for (const QString& key : kKeys) {
                reg.keyExists(key);
                if (reg.openKey(key, false)) readAll(reg, kValues);
            }
        }
    }

    const QStringList asides =
        QDir().entryList({QStringLiteral("registry.json.damaged-*")}, QDir::Files);
    const bool loaded = QFile::exists(kStore);
    FUZZ_CHECK(loaded == asides.isEmpty());
    // A store moved aside is told to the player, with where it went.
    const QString report = platform::Registry::takeDamageReport();
    if (loaded)
        FUZZ_CHECK(report.isEmpty());
    else
        FUZZ_CHECK(
            report.contains(QDir::toNativeSeparators(QDir().absoluteFilePath(asides.first()))));
    std::optional<std::vector<Stored>> values;
    if (loaded) {
        FUZZ_CHECK(FuzzDir::read(kStore) == bytes);  // reading never rewrites the store
        values = storedValues(bytes);
        if (values) expectValues(*values);
    } else {
        FUZZ_CHECK(asides.size() == 1 && FuzzDir::read(asides.first()) == bytes);
        values.emplace();  // a fresh store
    }

    // A write, then the written value and every value that was there before read back.
    {
        platform::Registry reg(kStore, 2400);
        reg.setRootKey(platform::RootKey::CurrentUser);
        FUZZ_CHECK(reg.openKey(QStringLiteral("\\Software\\Fuzz\\Written"), true));
        reg.writeInteger(QStringLiteral("Probe"), -123456);
        reg.writeString(QStringLiteral("Text"), QStringLiteral("Ёж \" \\ \t"));
    }
    platform::Registry reg(kStore, 2400);
    reg.setRootKey(platform::RootKey::CurrentUser);
    FUZZ_CHECK(reg.openKey(QStringLiteral("software\\fuzz\\written"), false));
    FUZZ_CHECK(reg.readInteger(QStringLiteral("probe")) == -123456);
    FUZZ_CHECK(reg.readString(QStringLiteral("TEXT")) == QStringLiteral("Ёж \" \\ \t"));
    if (values) {
        std::vector<Stored> kept;
        for (const Stored& v : *values) {
            const bool overwritten =
                v.root == platform::RootKey::CurrentUser &&
                sameName(normalised(v.key), QStringLiteral("Software\\Fuzz\\Written")) &&
                (sameName(v.name, QStringLiteral("Probe")) ||
                 sameName(v.name, QStringLiteral("Text")));
            if (!overwritten) kept.push_back(v);
        }
        expectValues(kept);
    }
    return 0;
}
