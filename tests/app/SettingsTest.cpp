#include <QDir>
#include <QFile>
#include <QTest>
#include <functional>
#include <map>

#include "AppFixture.h"
#include "app/Unit1.h"
#include "platform/FileSizeLimit.h"
#include "platform/Registry.h"
#include "support/Files.h"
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

// One start and end of the program over a store, and what it should leave. The defaults are
// those of a load without trouble.
struct StoreCase {
    bool withKey = true;  // the settings key exists at start
    QVariantMap stored;   // its values
    QVariant profile;     // "Current" of an existing profile key; no profile key when invalid
    bool unwritableAtEnd = false;
    QStringList loadErrors;
    QStringList checked;  // the menu items checked after the load
    int position = 120;   // of ScrollBar1
    int level = 225;      // of the main window
    int processorMHz = 2400;
    QStringList endErrors;
    QVariantMap saved;  // what the settings key holds after the end
    QVariant current;   // "Current" after the end; not checked when invalid
};

// A case that differs from the defaults as set says.
StoreCase storeCase(const std::function<void(StoreCase&)>& set) {
    StoreCase c;
    set(c);
    return c;
}

}  // namespace

Q_DECLARE_METATYPE(StoreCase)

class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void loadAndSave_data() {
        QTest::addColumn<StoreCase>("store");

        const QStringList sounds{"SoundFon", "SoundCaptured", "SoundMiss", "SoundReward"};

        QTest::newRow("first run: defaults, the save writes all ten values")
            << storeCase([](StoreCase& c) {
                   c.withKey = false;
                   c.checked = {"AutoPreLoadOnStart"};
                   c.saved = savedKey({{"AutoPreLoadOnStart", 1}});
               });
        const QVariantMap allOn{{"SoundFon", 1},    {"SoundCaptured", 1}, {"SoundMiss", 1},
                                {"SoundReward", 1}, {"BendForm", 1},      {"BendFormValue", 30}};
        QTest::newRow("stored switches and level, DefaultUser for a missing profile key")
            << storeCase([&](StoreCase& c) {
                   c.stored = storedKey(allOn);
                   c.checked = sounds + QStringList{"BendForm"};
                   c.position = 30;
                   c.level = 135;
                   c.saved = savedKey(allOn);
                   c.current = "DefaultUser";
               });
        QTest::newRow("level 200 is clamped to 150") << storeCase([](StoreCase& c) {
            c.stored = storedKey({{"BendFormValue", 200}});
            c.position = 150;
            c.level = 255;
            c.saved = savedKey({{"BendFormValue", 150}});
            c.current = "DefaultUser";
        });
        QTest::newRow("level -5 is clamped to 0") << storeCase([](StoreCase& c) {
            c.stored = storedKey({{"BendFormValue", -5}});
            c.position = 0;
            c.level = 105;
            c.saved = savedKey({{"BendFormValue", 0}});
            c.current = "DefaultUser";
        });
        QTest::newRow("a switch stored as 7 is on and saved as 1") << storeCase([](StoreCase& c) {
            c.stored = storedKey({{"SoundReward", 7}});
            c.checked = {"SoundReward"};
            c.saved = savedKey({{"SoundReward", 1}});
            c.current = "DefaultUser";
        });
        // A failed load leaves the level where the scroll bar's change handler put it, if it ran,
        // and the processor unread.
        QTest::newRow("missing AutoPreLoadOnStart, level 120: no change handler")
            << storeCase([](StoreCase& c) {
                   c.stored = storedKey({{"SoundFon", 1}}, {"AutoPreLoadOnStart"});
                   c.loadErrors = {"Failed to get data for 'AutoPreLoadOnStart'"};
                   c.checked = {"SoundFon", "AutoPreLoadOnStart"};
                   c.level = 220;
                   c.processorMHz = 0;
                   c.saved = savedKey({{"SoundFon", 1}, {"AutoPreLoadOnStart", 1}});
               });
        QTest::newRow("missing AutoPreLoadOnStart, level 30: change handler ran")
            << storeCase([](StoreCase& c) {
                   c.stored = storedKey({{"BendFormValue", 30}}, {"AutoPreLoadOnStart"});
                   c.loadErrors = {"Failed to get data for 'AutoPreLoadOnStart'"};
                   c.checked = {"AutoPreLoadOnStart"};
                   c.position = 30;
                   c.level = 135;
                   c.processorMHz = 0;
                   c.saved = savedKey({{"BendFormValue", 30}, {"AutoPreLoadOnStart", 1}});
               });
        QTest::newRow("a value of the wrong type stops the load") << storeCase([](StoreCase& c) {
            c.stored = storedKey({{"SoundFon", 1},
                                  {"SoundCaptured", 1},
                                  {"SoundMiss", "1"},
                                  {"SoundReward", 1},
                                  {"BendFormValue", 30}});
            c.loadErrors = {"Invalid data type for 'SoundMiss'"};
            c.checked = {"SoundFon", "SoundCaptured", "AutoPreLoadOnStart"};
            c.level = 220;
            c.processorMHz = 0;
            c.saved = savedKey({{"SoundFon", 1}, {"SoundCaptured", 1}, {"AutoPreLoadOnStart", 1}});
        });
        QTest::newRow("an existing profile key is left as it is") << storeCase([](StoreCase& c) {
            c.stored = storedKey();
            c.profile = "Alice";
            c.saved = savedKey();
            c.current = "Alice";
        });
        QTest::newRow("an existing profile key is left as it is, even empty")
            << storeCase([](StoreCase& c) {
                   c.stored = storedKey();
                   c.profile = "";
                   c.saved = savedKey();
                   c.current = "";
               });
        QTest::newRow("a store that cannot be written at the end") << storeCase([](StoreCase& c) {
            c.withKey = false;
            c.unwritableAtEnd = true;
            c.checked = {"AutoPreLoadOnStart"};
            c.endErrors = {"Failed to set data for 'Version'"};
        });
    }

    void loadAndSave() {
        QFETCH(StoreCase, store);
        const StoreCase& c = store;

        AppFixture f;
        {
            platform::Registry before = machineStore(f.storeFile());
            if (c.withKey) writeValues(before, kSettingsKey, c.stored);
            if (c.profile.isValid()) writeValues(before, kProfileKey, {{"Current", c.profile}});
        }

        f.create();
        QVERIFY(Form1);  // created, whatever the load met
        QCOMPARE(f.errors.messages(), c.loadErrors);
        QCOMPARE(checkedItems(), c.checked);
        QCOMPARE(Form1->ScrollBar1->value(), c.position);
        QCOMPARE(int(Form1->alphaBlendValue()), c.level);
        QCOMPARE(Form1->ProcessorMHz, c.processorMHz);
        QCOMPARE(Form1->LVersion->text(), QStringLiteral("1.0 PRO"));

        if (c.unwritableAtEnd) {
            // The store's folder turns into a file: nothing can be written there any more.
            QVERIFY(QDir(f.path("store")).removeRecursively());
            QFile blocker(f.path("store"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        f.errors.clear();
        f.destroy();
        QVERIFY(!Form1);  // the program still ends
        QCOMPARE(f.errors.messages(), c.endErrors);
        if (c.unwritableAtEnd) return;

        platform::Registry after = machineStore(f.storeFile());
        QVERIFY(after.openKey(kSettingsKey, false));
        for (auto it = c.saved.begin(); it != c.saved.end(); ++it) {
            // Each read also checks the type: a string read of a DWORD fails and vice versa.
            if (it.value().typeId() == QMetaType::QString)
                QCOMPARE(after.readString(it.key()), it.value().toString());
            else
                QCOMPARE(after.readInteger(it.key()), it.value().toInt());
        }
        if (c.current.isValid()) {
            QVERIFY(after.openKey(kProfileKey, false));
            QCOMPARE(after.readString("Current"), c.current.toString());
        }

        // The next start loads what this one left, without an error.
        f.errors.clear();
        f.create();
        QCOMPARE(f.errors.messages(), QStringList());
        QCOMPARE(checkedItems(), c.checked);
        QCOMPARE(Form1->ScrollBar1->value(), c.position);
        QCOMPARE(int(Form1->alphaBlendValue()), c.position + 105);
    }

    // The end of a run writes the store only when a setting changed: a switch turned on and off
    // again leaves it as the same value, which is no change.
    void theEndWritesOnlyChangedSettings_data() {
        QTest::addColumn<int>("presses");  // of the menu item SoundFon
        QTest::addColumn<bool>("written");
        QTest::newRow("nothing changed") << 0 << false;
        QTest::newRow("a switch turned on") << 1 << true;
        QTest::newRow("a switch turned on and off again") << 2 << false;
    }

    void theEndWritesOnlyChangedSettings() {
        QFETCH(int, presses);
        QFETCH(bool, written);
        AppFixture f;
        {
            platform::Registry before = machineStore(f.storeFile());
            writeValues(before, kSettingsKey, savedKey());
            writeValues(before, kProfileKey, {{"Current", "Alice"}});
        }
        const QByteArray before = contentOf(f.storeFile());
        const QString witness = f.path("witness");
        QVERIFY(hardLink(f.storeFile(), witness));

        f.create();
        for (int i = 0; i < presses; ++i) Form1->SoundFon->trigger();
        f.destroy();
        QCOMPARE(f.errors.messages(), QStringList());
        QCOMPARE(!sameFile(f.storeFile(), witness), written);
        QCOMPARE(contentOf(f.storeFile()) != before, written);
        platform::Registry after = machineStore(f.storeFile());
        QVERIFY(after.openKey(kSettingsKey, false));
        QCOMPARE(after.readInteger("SoundFon"), presses % 2);
    }

    // A choice kept the moment it is made, which the store cannot take (a full disk), is said
    // once and leaves the store as it was; the program still follows it for this run.
    void aChoiceTheStoreCannotKeepIsSaid_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("countdown") << "Countdown";
        QTest::newRow("volume") << "SoundVolume";
        QTest::newRow("daily goal") << "DailyGoal";
    }

    void aChoiceTheStoreCannotKeepIsSaid() {
        QFETCH(QString, value);
        AppFixture f;
        {
            platform::Registry before = machineStore(f.storeFile());
            writeValues(before, kSettingsKey, savedKey());
        }
        f.createShown();
        const QByteArray before = contentOf(f.storeFile());
        QVERIFY(!before.isEmpty());
        const std::map<QString, std::function<void()>> choose{
            {"Countdown", [] { Form1->chooseCountdown(false); }},
            {"SoundVolume", [] { Form1->chooseVolume(40); }},
            {"DailyGoal", [] { Form1->chooseDailyGoal(5); }},
        };
        {
            FileSizeLimit full(16);
            QVERIFY(full.active());
            platform::runHandler(choose.at(value));
        }
        QCOMPARE(f.errors.messages(),
                 QStringList{QStringLiteral("Failed to set data for '%1'").arg(value)});
        QCOMPARE(contentOf(f.storeFile()), before);
        QVERIFY(!Form1->NCountdown->isChecked() || value != "Countdown");
        QVERIFY(Form1->settings().soundVolume == 40 || value != "SoundVolume");
        QVERIFY(Form1->settings().dailyGoal == 5 || value != "DailyGoal");
    }
};

ZINKAT_TEST(SettingsTest)
#include "SettingsTest.moc"
