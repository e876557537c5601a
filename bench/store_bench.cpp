// The settings store with many keys: how long one read of the whole store takes through a new
// accessor, the settings load at start (a key test, an open and seven reads), a read that finds
// the store unchanged, one write, and the settings save at the end of a run (an open, ten writes
// and a key test) when nothing changed and when one switch did.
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
const QString kProfileKey = QStringLiteral("\\Software\\Morvane\\Zinkat\\profile");
const char* const kSwitches[] = {"SoundFon", "SoundCaptured", "SoundMiss",         "SoundReward",
                                 "BendForm", "BendFormValue", "AutoPreLoadOnStart"};
const QString kVersion = QStringLiteral("1.0 PRO");
const int kVersionSys = 10;
const int kBuild = 918;

QJsonObject dword(int value) {
    return {{QStringLiteral("type"), QStringLiteral("REG_DWORD")},
            {QStringLiteral("value"), value}};
}

// A store in the program's format: the settings key with its values and keys many keys beside.
void writeStore(const QString& file, int keys) {
    QJsonObject settings;
    for (const char* name : kSwitches) settings.insert(QString::fromLatin1(name), dword(1));
    // What a save at the end of a run leaves there.
    settings.insert(QStringLiteral("Version"),
                    QJsonObject{{QStringLiteral("type"), QStringLiteral("REG_SZ")},
                                {QStringLiteral("value"), kVersion}});
    settings.insert(QStringLiteral("VersionSys"), dword(kVersionSys));
    settings.insert(QStringLiteral("Build"), dword(kBuild));
    QJsonObject machine{{QStringLiteral("Software"), QJsonObject()},
                        {QStringLiteral("Software\\Morvane"), QJsonObject()},
                        {QStringLiteral("Software\\Morvane\\Zinkat"), settings},
                        {QStringLiteral("Software\\Morvane\\Zinkat\\profile"), QJsonObject()}};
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

// The main window's save at the end of a run: the version values, then the seven switches with
// BendForm as given, then the test of the profile key; through an accessor that has read the
// store at the start, as the program's own has.
void exitSave(platform::Registry& registry, int bendForm) {
    if (!registry.openKey(kSettingsKey, true)) std::exit(1);
    registry.writeString(QStringLiteral("Version"), kVersion);
    registry.writeInteger(QStringLiteral("VersionSys"), kVersionSys);
    registry.writeInteger(QStringLiteral("Build"), kBuild);
    for (const char* name : kSwitches) {
        const QString value = QString::fromLatin1(name);
        registry.writeInteger(value, value == QStringLiteral("BendForm") ? bendForm : 1);
    }
    if (!registry.keyExists(kProfileKey)) std::exit(1);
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
    // Each run a new value: a write of the value already there is no change.
    int position = 120;
    const double writeMs = medianMs(
        runs, [&] { writer.writeInteger(QStringLiteral("BendFormValue"), position ^= 1); });
    std::printf(" write %9.1f ms,", writeMs);
    std::fflush(stdout);

    writeStore(file, keys);  // the values as the last run's save left them
    platform::Registry program = machineRegistry(file);
    program.keyExists(kSettingsKey);
    const double unchangedSaveMs = medianMs(runs, [&] { exitSave(program, 1); });
    std::printf(" save at the end, unchanged %9.3f ms,", unchangedSaveMs);
    std::fflush(stdout);
    int bendForm = 1;
    const double changedSaveMs = medianMs(runs, [&] { exitSave(program, bendForm ^= 1); });
    std::printf(" one switch changed %9.1f ms\n", changedSaveMs);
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
