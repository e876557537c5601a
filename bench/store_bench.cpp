// The settings store with many keys: how long one read of the whole store takes through a new
// accessor, the settings load at start (a key test, an open and seven reads), a read that finds
// the store unchanged, and one write.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "bench/Timing.h"
#include "platform/Registry.h"

namespace {

const QString kSettingsKey = QStringLiteral("\\Software\\Morvane\\Zinkat");
const char* const kSwitches[] = {"SoundFon", "SoundCaptured", "SoundMiss",         "SoundReward",
                                 "BendForm", "BendFormValue", "AutoPreLoadOnStart"};

QJsonObject dword(int value) {
    return {{QStringLiteral("type"), QStringLiteral("REG_DWORD")},
            {QStringLiteral("value"), value}};
}

// A store in the program's format: the settings key with its values and keys many keys beside.
void writeStore(const QString& file, int keys) {
    QJsonObject settings;
    for (const char* name : kSwitches) settings.insert(QString::fromLatin1(name), dword(1));
    QJsonObject machine{{QStringLiteral("Software"), QJsonObject()},
                        {QStringLiteral("Software\\Morvane"), QJsonObject()},
                        {QStringLiteral("Software\\Morvane\\Zinkat"), settings}};
    for (int i = 0; i < keys; ++i) {
        machine.insert(
            QStringLiteral("Software\\Morvane\\Zinkat\\Key%1").arg(i, 6, 10, QChar(u'0')),
            QJsonObject{{QStringLiteral("Value"), dword(i)}});
    }
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly)) std::exit(1);
    out.write(QJsonDocument(QJsonObject{{QStringLiteral("HKEY_LOCAL_MACHINE"), machine}}).toJson());
}

platform::Registry machineRegistry(const QString& file) {
    platform::Registry registry(file, 2600);
    registry.setRootKey(platform::RootKey::LocalMachine);
    return registry;
}

double medianMs(int runs, const std::function<void()>& work) {
    return timeRuns(
               runs, [] {}, work)
        .median();
}

void runSize(int keys, int runs) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("registry.json"));
    writeStore(file, keys);
    std::printf("%7d keys, %6.2f MiB:", keys, QFile(file).size() / (1024.0 * 1024.0));
    std::fflush(stdout);

    const double readMs = medianMs(runs, [&] { machineRegistry(file).keyExists(kSettingsKey); });
    std::printf(" read %9.1f ms,", readMs);
    std::fflush(stdout);

    const double loadMs = medianMs(runs, [&] {
        platform::Registry registry = machineRegistry(file);
        if (!registry.keyExists(kSettingsKey) || !registry.openKey(kSettingsKey, false))
            std::exit(1);
        for (const char* name : kSwitches) registry.readInteger(QString::fromLatin1(name));
    });
    std::printf(" settings load %9.1f ms,", loadMs);
    std::fflush(stdout);

    platform::Registry warm = machineRegistry(file);
    warm.keyExists(kSettingsKey);
    const double unchangedMs = medianMs(runs, [&] { warm.keyExists(kSettingsKey); });
    std::printf(" read of an unchanged store %9.3f ms,", unchangedMs);
    std::fflush(stdout);

    platform::Registry writer = machineRegistry(file);
    writer.openKey(kSettingsKey, false);
    const double writeMs =
        medianMs(runs, [&] { writer.writeInteger(QStringLiteral("BendFormValue"), 120); });
    std::printf(" write %9.1f ms\n", writeMs);
}

}  // namespace

// Arguments: [--runs N] [keys ...]; by default 10,000 and 100,000 keys, median of 5 runs.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int runs = 5;
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--runs" && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else
            sizes.push_back(std::atoi(argv[i]));
    }
    if (sizes.empty()) sizes = {10000, 100000};
    std::printf("Settings store (median of %d runs)\n", runs);
    for (int keys : sizes) runSize(keys, runs);
    return 0;
}
