#include <QDir>
#include <QFile>
#include <QTest>

#include "AppFixture.h"
#include "app/Unit1.h"
#include "platform/Registry.h"
#include "support/TestRegistry.h"

namespace {

const QString kSettingsKey = QStringLiteral("\\Software\\Morvane\\Zinkat");
const QString kProfileKey = QStringLiteral("\\Software\\Morvane\\Zinkat\\profile");

// A complete settings key with everything off and autoload off, so the account manager stays
// out of the run; a row overrides what it is about.
QVariantMap storedKey(const QVariantMap& changes = {}, const QStringList& missing = {}) {
    QVariantMap values{{"SoundFon", 0},          {"SoundCaptured", 0}, {"SoundMiss", 0},
                       {"SoundReward", 0},       {"BendForm", 0},      {"BendFormValue", 120},
                       {"AutoPreLoadOnStart", 0}};
    for (auto it = changes.begin(); it != changes.end(); ++it) values[it.key()] = it.value();
    for (const QString& name : missing) values.remove(name);
    return values;
}

// What the save leaves in the settings key: the loaded values and the three version values.
QVariantMap savedKey(const QVariantMap& changes = {}) {
    QVariantMap values = storedKey(changes);
    values.insert({{"Version", QStringLiteral("1.0 PRO")}, {"VersionSys", 10}, {"Build", 918}});
    return values;
}

platform::Registry machineStore(const QString& file) {
    platform::Registry registry(file, std::nullopt);
    registry.setRootKey(platform::RootKey::LocalMachine);
    return registry;
}

void writeValues(platform::Registry& registry, const QString& key, const QVariantMap& values) {
    QVERIFY(registry.openKey(key, true));
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (it.value().typeId() == QMetaType::QString)
            registry.writeString(it.key(), it.value().toString());
        else
            registry.writeInteger(it.key(), it.value().toInt());
    }
}

QStringList checkedItems() {
    QStringList on;
    for (QAction* item : {Form1->SoundFon, Form1->SoundCaptured, Form1->SoundMiss,
                          Form1->SoundReward, Form1->BendForm, Form1->AutoPreLoadOnStart})
        if (item->isChecked()) on << item->objectName();
    return on;
}

}  // namespace

class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void loadAndSave_data() {
        QTest::addColumn<bool>("withKey");
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QVariant>("profile");  // "Current" of an existing profile key
        QTest::addColumn<bool>("unwritableAtEnd");
        QTest::addColumn<QStringList>("loadErrors");
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("processorMHz");
        QTest::addColumn<QStringList>("endErrors");
        QTest::addColumn<QVariantMap>("saved");
        QTest::addColumn<QVariant>("current");  // not checked when invalid

        const QStringList none;
        const QVariant noProfile;
        const QStringList sounds{"SoundFon", "SoundCaptured", "SoundMiss", "SoundReward"};

        QTest::newRow("first run: defaults, the save writes all ten values")
            << false << QVariantMap() << noProfile << false << none
            << QStringList{"AutoPreLoadOnStart"} << 120 << 225 << 2400 << none
            << savedKey({{"AutoPreLoadOnStart", 1}}) << QVariant();
        const QVariantMap allOn{{"SoundFon", 1},    {"SoundCaptured", 1}, {"SoundMiss", 1},
                                {"SoundReward", 1}, {"BendForm", 1},      {"BendFormValue", 30}};
        QTest::newRow("stored switches and level, DefaultUser for a missing profile key")
            << true << storedKey(allOn) << noProfile << false << none
            << (sounds + QStringList{"BendForm"}) << 30 << 135 << 2400 << none << savedKey(allOn)
            << QVariant("DefaultUser");
        QTest::newRow("level 200 is clamped to 150")
            << true << storedKey({{"BendFormValue", 200}}) << noProfile << false << none << none
            << 150 << 255 << 2400 << none << savedKey({{"BendFormValue", 150}})
            << QVariant("DefaultUser");
        QTest::newRow("level -5 is clamped to 0")
            << true << storedKey({{"BendFormValue", -5}}) << noProfile << false << none << none << 0
            << 105 << 2400 << none << savedKey({{"BendFormValue", 0}}) << QVariant("DefaultUser");
        QTest::newRow("a switch stored as 7 is on and saved as 1")
            << true << storedKey({{"SoundReward", 7}}) << noProfile << false << none
            << QStringList{"SoundReward"} << 120 << 225 << 2400 << none
            << savedKey({{"SoundReward", 1}}) << QVariant("DefaultUser");
        // The failure skips step 6: the level is what the change handler gave it, if it ran.
        QTest::newRow("missing AutoPreLoadOnStart, level 120: no change handler")
            << true << storedKey({{"SoundFon", 1}}, {"AutoPreLoadOnStart"}) << noProfile << false
            << QStringList{"Failed to get data for 'AutoPreLoadOnStart'"}
            << QStringList{"SoundFon", "AutoPreLoadOnStart"} << 120 << 220 << 0 << none
            << savedKey({{"SoundFon", 1}, {"AutoPreLoadOnStart", 1}}) << QVariant();
        QTest::newRow("missing AutoPreLoadOnStart, level 30: change handler ran")
            << true << storedKey({{"BendFormValue", 30}}, {"AutoPreLoadOnStart"}) << noProfile
            << false << QStringList{"Failed to get data for 'AutoPreLoadOnStart'"}
            << QStringList{"AutoPreLoadOnStart"} << 30 << 135 << 0 << none
            << savedKey({{"BendFormValue", 30}, {"AutoPreLoadOnStart", 1}}) << QVariant();
        QTest::newRow("a value of the wrong type stops the load")
            << true
            << storedKey({{"SoundFon", 1},
                          {"SoundCaptured", 1},
                          {"SoundMiss", "1"},
                          {"SoundReward", 1},
                          {"BendFormValue", 30}})
            << noProfile << false << QStringList{"Invalid data type for 'SoundMiss'"}
            << QStringList{"SoundFon", "SoundCaptured", "AutoPreLoadOnStart"} << 120 << 220 << 0
            << none << savedKey({{"SoundFon", 1}, {"SoundCaptured", 1}, {"AutoPreLoadOnStart", 1}})
            << QVariant();
        QTest::newRow("an existing profile key is left as it is")
            << true << storedKey() << QVariant("Alice") << false << none << none << 120 << 225
            << 2400 << none << savedKey() << QVariant("Alice");
        QTest::newRow("an existing profile key is left as it is, even empty")
            << true << storedKey() << QVariant("") << false << none << none << 120 << 225 << 2400
            << none << savedKey() << QVariant("");
        QTest::newRow("a store that cannot be written at the end")
            << false << QVariantMap() << noProfile << true << none
            << QStringList{"AutoPreLoadOnStart"} << 120 << 225 << 2400
            << QStringList{"Failed to set data for 'Version'"} << QVariantMap() << QVariant();
    }

    void loadAndSave() {
        QFETCH(bool, withKey);
        QFETCH(QVariantMap, stored);
        QFETCH(QVariant, profile);
        QFETCH(bool, unwritableAtEnd);
        QFETCH(QStringList, checked);
        QFETCH(int, position);
        QFETCH(QVariantMap, saved);
        QFETCH(QVariant, current);

        AppFixture f;
        {
            platform::Registry before = machineStore(f.storeFile());
            if (withKey) writeValues(before, kSettingsKey, stored);
            if (profile.isValid()) writeValues(before, kProfileKey, {{"Current", profile}});
        }

        f.create();
        QVERIFY(Form1);  // created, whatever the load met
        QTEST(f.errors.messages(), "loadErrors");
        QCOMPARE(checkedItems(), checked);
        QCOMPARE(Form1->ScrollBar1->value(), position);
        QTEST(int(Form1->alphaBlendValue()), "level");
        QTEST(Form1->ProcessorMHz, "processorMHz");
        QCOMPARE(Form1->LVersion->text(), QStringLiteral("1.0 PRO"));

        if (unwritableAtEnd) {
            // The store's folder turns into a file: nothing can be written there any more.
            QVERIFY(QDir(f.path("store")).removeRecursively());
            QFile blocker(f.path("store"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        f.errors.clear();
        f.destroy();
        QVERIFY(!Form1);  // the program still ends
        QTEST(f.errors.messages(), "endErrors");
        if (unwritableAtEnd) return;

        platform::Registry after = machineStore(f.storeFile());
        QVERIFY(after.openKey(kSettingsKey, false));
        for (auto it = saved.begin(); it != saved.end(); ++it) {
            // Each read also checks the type: a string read of a DWORD fails and vice versa.
            if (it.value().typeId() == QMetaType::QString)
                QCOMPARE(after.readString(it.key()), it.value().toString());
            else
                QCOMPARE(after.readInteger(it.key()), it.value().toInt());
        }
        if (current.isValid()) {
            QVERIFY(after.openKey(kProfileKey, false));
            QCOMPARE(after.readString("Current"), current.toString());
        }

        // The next start loads what this one left, without an error.
        f.errors.clear();
        f.create();
        QCOMPARE(f.errors.messages(), QStringList());
        QCOMPARE(checkedItems(), checked);
        QCOMPARE(Form1->ScrollBar1->value(), position);
        QCOMPARE(int(Form1->alphaBlendValue()), position + 105);
    }
};

ZINKAT_TEST(SettingsTest)
#include "SettingsTest.moc"
