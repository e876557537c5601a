#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "platform/Errors.h"
#include "platform/Registry.h"
#include "settings/StoredSettings.h"
#include "support/TestRegistry.h"

using settings::Entry;
using settings::Settings;

namespace {

const Entry& entryNamed(const QString& name) {
    for (const Entry& entry : settings::settingsTable())
        if (QString::fromLatin1(entry.name) == name) return entry;
    qFatal("no setting named %s", qPrintable(name));
}

// The value of a setting, whatever its kind.
QVariant valueOf(const Settings& values, const QString& name) {
    return std::visit([&](const auto& kind) { return QVariant(values.*kind.value); },
                      entryNamed(name).kind);
}

// A value as the store holds it: a number is a REG_DWORD, a text a REG_SZ, nothing is missing.
void put(platform::Registry& key, const QString& name, const QVariant& value) {
    if (value.typeId() == QMetaType::QString)
        key.writeString(name, value.toString());
    else if (value.isValid())
        key.writeInteger(name, value.toInt());
}

// A number from the store as the setting like byDefault holds it.
QVariant storedAs(const QVariant& byDefault, const QVariant& stored) {
    if (byDefault.typeId() == QMetaType::Bool) return stored.toInt() != 0;
    if (byDefault.typeId() == QMetaType::QString) return stored.toString();
    return stored.toInt();
}

// Every value kept over the run, none at its default.
const QVariantMap kOverRunStored{
    {"SoundFon", 1}, {"SoundCaptured", 1},  {"SoundMiss", 1},         {"SoundReward", 1},
    {"BendForm", 1}, {"BendFormValue", 30}, {"AutoPreLoadOnStart", 0}};
// Every value kept at once, none at its default.
const QVariantMap kAtOnceStored{
    {"Countdown", 0}, {"DailyGoal", 5}, {"SoundVolume", 40}, {"Language", "en"}};

}  // namespace

class SettingsTableTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString store_;

    platform::Registry settingsKey() {
        platform::Registry key(store_, std::nullopt);
        key.setRootKey(platform::RootKey::LocalMachine);
        if (!key.openKey(settings::kSettingsKey, true)) qFatal("the settings key cannot be made");
        return key;
    }

    // The store holds values, then name holds stored (missing when invalid).
    void store(const QVariantMap& values, const QString& name, const QVariant& stored) {
        platform::Registry key = settingsKey();
        for (auto it = values.begin(); it != values.end(); ++it)
            if (it.key() != name) put(key, it.key(), it.value());
        put(key, name, stored);
    }

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        store_ = dir_->filePath(QStringLiteral("registry.json"));
    }

    void cleanup() { dir_.reset(); }

    // The first start, and every value that nothing was read into.
    void defaults_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("byDefault");
        const std::pair<const char*, QVariant> rows[] = {
            {"SoundFon", false},          {"SoundCaptured", false},
            {"SoundMiss", false},         {"SoundReward", false},
            {"BendForm", false},          {"BendFormValue", 120},
            {"AutoPreLoadOnStart", true}, {"Version", QStringLiteral("1.0 PRO")},
            {"VersionSys", 10},           {"Build", 918},
            {"Countdown", true},          {"DailyGoal", 0},
            {"SoundVolume", 100},         {"Language", QString()},
        };
        for (const auto& [name, byDefault] : rows) QTest::newRow(name) << name << byDefault;
    }

    void defaults() {
        QFETCH(QString, name);
        QFETCH(QVariant, byDefault);
        QCOMPARE(valueOf(Settings(), name), byDefault);
        QCOMPARE(valueOf(settings::settingsKeptAtOnce(store_), name), byDefault);
    }

    // The table holds the store's values, in the order the load reads them and the save writes
    // them; nothing else is ever written into the settings key.
    void theTableIsTheSettingsKey() {
        QStringList names;
        for (const Entry& entry : settings::settingsTable()) names << entry.name;
        QCOMPARE(names,
                 (QStringList{"SoundFon", "SoundCaptured", "SoundMiss", "SoundReward", "BendForm",
                              "BendFormValue", "AutoPreLoadOnStart", "Version", "VersionSys",
                              "Build", "Countdown", "DailyGoal", "SoundVolume", "Language"}));
    }

    // A value kept over the run, read from a key that holds all of them: what it reads as, or the
    // error that stops the load.
    void overRunValues_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("stored");  // missing when invalid
        QTest::addColumn<QVariant>("read");
        QTest::addColumn<QString>("error");

        QTest::newRow("a switch stored as 7 is on")
            << "SoundReward" << QVariant(7) << QVariant(true) << "";
        QTest::newRow("a switch stored as -1 is on")
            << "BendForm" << QVariant(-1) << QVariant(true) << "";
        QTest::newRow("a switch stored as 0 is off")
            << "AutoPreLoadOnStart" << QVariant(0) << QVariant(false) << "";
        QTest::newRow("level 200 is brought to 150")
            << "BendFormValue" << QVariant(200) << QVariant(150) << "";
        QTest::newRow("level -5 is brought to 0")
            << "BendFormValue" << QVariant(-5) << QVariant(0) << "";
        QTest::newRow("level 150 is kept")
            << "BendFormValue" << QVariant(150) << QVariant(150) << "";
        QTest::newRow("a switch missing") << "AutoPreLoadOnStart" << QVariant() << QVariant()
                                          << "Failed to get data for 'AutoPreLoadOnStart'";
        QTest::newRow("a switch stored as text")
            << "SoundMiss" << QVariant("1") << QVariant() << "Invalid data type for 'SoundMiss'";
        QTest::newRow("the level stored as text") << "BendFormValue" << QVariant("30") << QVariant()
                                                  << "Invalid data type for 'BendFormValue'";
    }

    void overRunValues() {
        QFETCH(QString, name);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, read);
        QFETCH(QString, error);
        store(kOverRunStored, name, stored);
        // What was read before the failure stays, the value that failed and the rest keep what
        // the settings held.
        Settings values;
        QString thrown;
        try {
            settings::loadOverRun(settingsKey(), values);
        } catch (const platform::RegistryError& e) {
            thrown = e.message();
        }
        QCOMPARE(thrown, error);
        bool reached = false;
        for (const Entry& entry : settings::settingsTable()) {
            if (entry.kept != settings::Kept::OverRun) continue;
            const QString other = QString::fromLatin1(entry.name);
            const QVariant byDefault = valueOf(Settings(), other);
            QVariant expected;
            if (other == name)
                expected = error.isEmpty() ? read : byDefault;
            else if (reached && !error.isEmpty())
                expected = byDefault;
            else
                expected = storedAs(byDefault, kOverRunStored.value(other));
            reached = reached || other == name;
            QCOMPARE(valueOf(values, other), expected);
        }
    }

    // A value kept at once, read from a store that holds every setting: a value that is missing,
    // of another type or out of reason gives the default and leaves the others as they are.
    void atOnceValues_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("stored");  // missing when invalid
        QTest::addColumn<QVariant>("read");

        QTest::newRow("the countdown off") << "Countdown" << QVariant(0) << QVariant(false);
        QTest::newRow("the countdown stored as 5 is on")
            << "Countdown" << QVariant(5) << QVariant(true);
        QTest::newRow("the countdown missing is on") << "Countdown" << QVariant() << QVariant(true);
        QTest::newRow("the countdown stored as text is on")
            << "Countdown" << QVariant("0") << QVariant(true);
        QTest::newRow("a goal of 20") << "DailyGoal" << QVariant(20) << QVariant(20);
        QTest::newRow("a goal of 999") << "DailyGoal" << QVariant(999) << QVariant(999);
        QTest::newRow("a goal of 1000 is none") << "DailyGoal" << QVariant(1000) << QVariant(0);
        QTest::newRow("a goal of -1 is none") << "DailyGoal" << QVariant(-1) << QVariant(0);
        QTest::newRow("a goal stored as text is none")
            << "DailyGoal" << QVariant("3") << QVariant(0);
        QTest::newRow("volume 0") << "SoundVolume" << QVariant(0) << QVariant(0);
        QTest::newRow("volume 250 is brought to 100")
            << "SoundVolume" << QVariant(250) << QVariant(100);
        QTest::newRow("volume -10 is brought to 0")
            << "SoundVolume" << QVariant(-10) << QVariant(0);
        QTest::newRow("volume missing is 100") << "SoundVolume" << QVariant() << QVariant(100);
        QTest::newRow("language ru") << "Language" << QVariant("ru") << QVariant("ru");
        QTest::newRow("language missing is none") << "Language" << QVariant() << QVariant("");
        QTest::newRow("language stored as a number is none")
            << "Language" << QVariant(1) << QVariant("");
        QTest::newRow("volume stored as text is 100")
            << "SoundVolume" << QVariant("40") << QVariant(100);
    }

    void atOnceValues() {
        QFETCH(QString, name);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, read);
        store(kOverRunStored, QString(), QVariant());
        store(kAtOnceStored, name, stored);
        const Settings values = settings::settingsKeptAtOnce(store_);
        for (const Entry& entry : settings::settingsTable()) {
            const QString other = QString::fromLatin1(entry.name);
            const QVariant byDefault = valueOf(Settings(), other);
            QVariant expected = byDefault;  // the values kept over the run are not read here
            if (other == name)
                expected = read;
            else if (entry.kept == settings::Kept::AtOnce)
                expected = storedAs(byDefault, kAtOnceStored.value(other));
            QCOMPARE(valueOf(values, other), expected);
        }
    }

    // The end writes the version values and the values kept over the run, as the next start
    // reads them; the values kept at once are written when chosen, and only then.
    void theSaveWritesWhatTheNextLoadReads() {
        Settings chosen;
        chosen.soundFon = true;
        chosen.soundMiss = true;
        chosen.bendFormValue = 0;
        chosen.autoPreLoadOnStart = false;
        chosen.countdown = false;
        chosen.dailyGoal = 3;
        {
            platform::Registry key = settingsKey();
            settings::saveAtEnd(key, chosen);
        }
        platform::Registry key = settingsKey();
        QCOMPARE(key.readString("Version"), QStringLiteral("1.0 PRO"));
        QCOMPARE(key.readInteger("VersionSys"), 10);
        QCOMPARE(key.readInteger("Build"), 918);
        QCOMPARE(key.readInteger("SoundFon"), 1);
        QCOMPARE(key.readInteger("SoundCaptured"), 0);
        QCOMPARE(key.readInteger("BendFormValue"), 0);
        QCOMPARE(key.readInteger("AutoPreLoadOnStart"), 0);
        for (const char* name : {"Countdown", "DailyGoal", "SoundVolume", "Language"})
            QVERIFY2(!key.valueExists(name), name);
        Settings loaded;
        settings::loadOverRun(key, loaded);
        for (const Entry& entry : settings::settingsTable())
            if (entry.kept == settings::Kept::OverRun)
                QCOMPARE(valueOf(loaded, entry.name), valueOf(chosen, entry.name));

        settings::keep(store_, &Settings::dailyGoal, 3);
        settings::keep(store_, &Settings::countdown, false);
        const Settings kept = settings::settingsKeptAtOnce(store_);
        QCOMPARE(kept.dailyGoal, 3);
        QVERIFY(!kept.countdown);
        QCOMPARE(kept.soundVolume, 100);
        QCOMPARE(settingsKey().readInteger("SoundFon"), 1);
    }
};

ZINKAT_TEST(SettingsTableTest)
#include "SettingsTableTest.moc"
