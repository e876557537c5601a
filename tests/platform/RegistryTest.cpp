/*
 * Exercises a Windows-style registry that is kept in one JSON store. Tests put raw bytes in the
 * store or write through a Registry, then check through the same accessor, a second accessor on
 * the same path, or the parsed JSON, so that the stored content itself is proved. Failure tests
 * turn the thrown RegistryError into its text and check that the old content survives. The damage
 * report is static and shared by the accessors, so a test that causes damage must also take the
 * report. The last tests cover the processor clock, handed to the constructor as a number or found
 * in two system files.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "FileSizeLimit.h"
#include "platform/Errors.h"
#include "platform/Registry.h"
#include "support/Files.h"
#include "support/TestRegistry.h"

using platform::Registry;
using platform::RootKey;

namespace {

// Paths here start with a backslash, while the store names the same key without it, as the raw
// JSON check in keepsTypedValuesAcrossAccessors shows.
const QString kSettingsKey = QStringLiteral("\\Software\\Morvane\\Zinkat");
// Lies below kSettingsKey, so creating this key makes the settings key and the other parents exist
// too.
const QString kProfileKey = QStringLiteral("\\Software\\Morvane\\Zinkat\\profile");
// The path ends in a backslash and the digit 0. The doubled backslash matters: a single one before
// the 0 would put a null character into the literal.
const QString kProcessorKey =
    QStringLiteral("\\HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0");

// Runs the action and hands back the message of the RegistryError it throws, so that a QCOMPARE
// can check the exact text. An exception of another type is not caught here and fails the test.
template <typename F>
QString registryErrorOf(F&& action) {
    try {
        action();
    } catch (const platform::RegistryError& error) {
        return error.message();
    }
    // Reached only when nothing was thrown. The text equals none of the expected messages, so an
    // error that fails to come shows up as a readable mismatch.
    return QStringLiteral("<no error>");
}

// Gives the sorted names of files and folders, hidden ones included. Comparing the whole list with
// the expected names reveals a leftover temporary or a file set aside, whatever it is called.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Selects the machine root, but opens no key: reads and writes fail until openKey has succeeded.
// Without a clock the registry has no processor key.
Registry machineRegistry(const QString& store, std::optional<quint32> mhz = std::nullopt) {
    Registry registry(store, mhz);
    registry.setRootKey(RootKey::LocalMachine);
    return registry;
}

}  // namespace

// Qt Test calls init before and cleanup after each test function, and again for each row of a data
// table, so no row sees the store another one left. The damage report lives outside the object and
// is not reset by either.
class RegistryTest : public QObject {
    Q_OBJECT

private:
    // Owns the folder on disk: letting go of it deletes the folder with whatever a test left
    // inside.
    std::unique_ptr<QTemporaryDir> dir_;
    // Only a path. init creates no file there, and some tests depend on the store being absent at
    // the start.
    QString store_;

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        // A failure here makes Qt Test skip the test function, so no test runs with a store path
        // in a folder that was never made.
        QVERIFY(dir_->isValid());
        store_ = dir_->filePath(QStringLiteral("registry.json"));
    }

    void cleanup() { dir_.reset(); }

    void keepsTypedValuesAcrossAccessors() {
        {
            // The inner block destroys this accessor before the second one is made, so the values
            // read below must have reached the store.
            Registry registry = machineRegistry(store_);
            QVERIFY(registry.openKey(kSettingsKey, true));
            registry.writeInteger(QStringLiteral("BendFormValue"), 120);
            registry.writeInteger(QStringLiteral("Low"), -5);
            // The lowest 32-bit number, -2147483648, has to keep its sign on the way through JSON.
            registry.writeInteger(QStringLiteral("Extreme"), std::numeric_limits<qint32>::min());
            registry.writeString(QStringLiteral("Version"), QStringLiteral("1.0 PRO"));
            registry.writeString(QStringLiteral("Name"), QStringLiteral("Игрок"));
            // Another spelling names the same value and keeps the first one.
            registry.writeInteger(QStringLiteral("BENDFORMVALUE"), 150);
        }
        Registry registry = machineRegistry(store_);
        // The path has no leading backslash, has a trailing one and differs in case, yet must name
        // the same key. With create off, the open succeeds only if the key is found in the store.
        QVERIFY(registry.openKey(QStringLiteral("software\\MORVANE\\zinkat\\"), false));
        QCOMPARE(registry.readInteger(QStringLiteral("bendformvalue")), 150);
        QCOMPARE(registry.readInteger(QStringLiteral("Low")), -5);
        QCOMPARE(registry.readInteger(QStringLiteral("Extreme")),
                 std::numeric_limits<qint32>::min());
        QCOMPARE(registry.readString(QStringLiteral("Version")), QStringLiteral("1.0 PRO"));
        QCOMPARE(registry.readString(QStringLiteral("Name")), QStringLiteral("Игрок"));
        QVERIFY(registry.valueExists(QStringLiteral("VERSION")));
        QVERIFY(!registry.valueExists(QStringLiteral("Build")));

        // Looks at the JSON itself: the root's name leads to an object whose members are whole key
        // paths, not one nested object per path part.
        const QJsonObject keys = QJsonDocument::fromJson(contentOf(store_))
                                     .object()
                                     .value(QStringLiteral("HKEY_LOCAL_MACHINE"))
                                     .toObject();
        const QJsonObject values =
            keys.value(QStringLiteral("Software\\Morvane\\Zinkat")).toObject();
        // Six writes leave five entries, because the write to BENDFORMVALUE went into the entry
        // BendFormValue and changed 120 to 150.
        QCOMPARE(values.size(), 5);
        // QJsonObject compares names with regard to case, so this holds only if the spelling of
        // the first write was kept.
        QVERIFY(values.contains(QStringLiteral("BendFormValue")));

        // The other root is a separate tree.
        registry.setRootKey(RootKey::CurrentUser);
        QVERIFY(!registry.keyExists(kSettingsKey));
    }

    // Two accessors live side by side on one path. Each has to work from the store as it is now: a
    // write made from an older copy in memory would wipe out what the other has saved.
    void accessorsOnOneFileSeeEachOthersWrites() {
        Registry settings = machineRegistry(store_);
        Registry profile = machineRegistry(store_);
        QVERIFY(settings.openKey(kSettingsKey, true));
        // This accessor was made before the key existed and has opened nothing, so it must not
        // answer from what it found at its start.
        QVERIFY(profile.keyExists(kSettingsKey));
        QVERIFY(profile.openKey(kProfileKey, true));
        profile.writeString(QStringLiteral("Current"), QStringLiteral("Bob"));
        // Written after the other accessor's write: neither may drop the other's value.
        settings.writeInteger(QStringLiteral("SoundFon"), 1);

        QVERIFY(settings.keyExists(kProfileKey));
        QCOMPARE(profile.readString(QStringLiteral("Current")), QStringLiteral("Bob"));
        // Opening another key moves the accessor from the profile key to the settings key. The
        // read below then looks there, where only the other accessor has written SoundFon.
        QVERIFY(profile.openKey(kSettingsKey, false));
        QCOMPARE(profile.readInteger(QStringLiteral("SoundFon")), 1);
    }

    // Three messages cover the failures: no data to get, data that cannot be set, and data of the
    // other type. Each carries the value's name as the caller spelled it.
    void errorsNameTheValue() {
        Registry registry = machineRegistry(store_);
        // No key is open yet, since choosing a root does not open one. Reading and writing both
        // throw in this state.
        QCOMPARE(registryErrorOf([&] { registry.readInteger(QStringLiteral("SoundFon")); }),
                 QStringLiteral("Failed to get data for 'SoundFon'"));
        QCOMPARE(registryErrorOf([&] { registry.writeInteger(QStringLiteral("SoundFon"), 1); }),
                 QStringLiteral("Failed to set data for 'SoundFon'"));

        QVERIFY(registry.openKey(kSettingsKey, true));
        registry.writeString(QStringLiteral("Version"), QStringLiteral("1.0 PRO"));
        registry.writeInteger(QStringLiteral("Build"), 918);
        // With a key open, a value that does not exist gives the same message as having no key
        // open, so the text alone does not tell the two apart.
        QCOMPARE(
            registryErrorOf([&] { registry.readInteger(QStringLiteral("AutoPreLoadOnStart")); }),
            QStringLiteral("Failed to get data for 'AutoPreLoadOnStart'"));
        // The types are not converted into each other: the text is not parsed as a number, and
        // below the number 918 is not handed out as text.
        QCOMPARE(registryErrorOf([&] { registry.readInteger(QStringLiteral("Version")); }),
                 QStringLiteral("Invalid data type for 'Version'"));
        QCOMPARE(registryErrorOf([&] { registry.readString(QStringLiteral("Build")); }),
                 QStringLiteral("Invalid data type for 'Build'"));
    }

    void storeThatCannotBeWritten() {
        // Running as root ignores file modes, so block the folder with a regular file.
        const QString folder = dir_->filePath(QStringLiteral("config"));
        const QString store = folder + QStringLiteral("/registry.json");
        Registry registry = machineRegistry(store);
        // The key must be open before the folder is blocked. Otherwise the write below would fail
        // for want of an open key, with the very same message.
        QVERIFY(registry.openKey(kSettingsKey, true));  // the folder is made on the first write

        QVERIFY(QDir(folder).removeRecursively());
        // A regular file now stands where the folder was. Nothing can be created below it, so the
        // store's path can be neither read nor written.
        putFile(folder, "not a folder");
        QCOMPARE(registryErrorOf([&] { registry.writeInteger(QStringLiteral("Build"), 918); }),
                 QStringLiteral("Failed to set data for 'Build'"));
        // Creating a key needs a write to the store. openKey reports that failure by returning
        // false, where the write methods throw.
        QVERIFY(!registry.openKey(kProfileKey, true));
        QCOMPARE(
            registryErrorOf([&] { registry.writeString(QStringLiteral("Current"), QString()); }),
            QStringLiteral("Failed to set data for 'Current'"));
        // The file in the way must stay as it is: the registry may not delete or replace it to get
        // its folder back.
        QCOMPARE(contentOf(folder), QByteArray("not a folder"));
    }

    void openingWithoutCreateNeedsAnExistingKey() {
        Registry registry = machineRegistry(store_);
        QVERIFY(!registry.keyExists(kProfileKey));
        QVERIFY(!registry.openKey(kProfileKey, false));
        QVERIFY(!QFileInfo::exists(store_));  // neither a test nor a plain open writes

        QVERIFY(registry.openKey(kProfileKey, true));
        // Creating the deepest key makes each parent answer as an existing key, with or without
        // the outer backslashes and in another case. The path doubles as the failure message, so a
        // failing one is named.
        for (const char* path : {"\\Software", "\\Software\\Morvane", "Software\\Morvane\\Zinkat\\",
                                 "\\SOFTWARE\\morvane\\zinkat\\PROFILE"})
            QVERIFY2(registry.keyExists(QString::fromLatin1(path)), path);
        // Paths match by whole parts. \Soft is a prefix of \Software only as text, and prof is one
        // of profile, so neither is a key. A child or a sibling that was never created is none
        // either.
        for (const char* path : {"\\Soft", "\\Software\\Morvane\\Zinkat\\prof",
                                 "\\Software\\Morvane\\Zinkat\\profile\\x", "\\Software\\Other"})
            QVERIFY2(!registry.keyExists(QString::fromLatin1(path)), path);

        // A failed open leaves no key open.
        QVERIFY(!registry.openKey(QStringLiteral("\\Software\\Other"), false));
        // Current was never written, so this would be false with the profile key open as well. The
        // write that follows is what tells the two states apart.
        QVERIFY(!registry.valueExists(QStringLiteral("Current")));
        // With the profile key still open this write would go through. The error shows that the
        // failed open also closed the key opened before it.
        QCOMPARE(registryErrorOf([&] { registry.writeInteger(QStringLiteral("Build"), 1); }),
                 QStringLiteral("Failed to set data for 'Build'"));
        // Neither the open without create nor the refused write may have made the key on the way.
        QVERIFY(!registry.keyExists(QStringLiteral("\\Software\\Other")));
    }

    // The rows cover text that is no JSON at all and JSON whose top level is not an object. Both
    // must be treated as damage.
    void unreadableStoreIsSetAsideAndReported_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not JSON") << QByteArray("{\"HKEY_LOCAL_MACHINE\": {");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("array") << QByteArray("[1, 2]");
        QTest::newRow("text") << QByteArray("\"HKEY_LOCAL_MACHINE\"");
        // The length is given because the first byte is a null: without it the array would end
        // there and the row would repeat the empty file.
        QTest::newRow("binary") << QByteArray("\x00\xFF\x7F{}", 5);
    }

    void unreadableStoreIsSetAsideAndReported() {
        QFETCH(QByteArray, bytes);
        // Lists the folder anew on each call, so that the same lambda shows one file after the
        // first damage and two after the second.
        const auto asideFiles = [&] {
            return QDir(dir_->path())
                .entryList({QStringLiteral("registry.json.damaged-*")}, QDir::Files, QDir::Name);
        };
        // The report outlives a single accessor. Starting from none makes sure that the one taken
        // below belongs to this row.
        QCOMPARE(Registry::takeDamageReport(), QString());
        putFile(store_, bytes);
        Registry registry = machineRegistry(store_);
        // A damaged store answers like an empty one instead of throwing. By the time this returns,
        // the old file has been set aside.
        QVERIFY(!registry.keyExists(QStringLiteral("\\Software")));
        QCOMPARE(asideFiles().size(), 1);
        const QString aside = dir_->filePath(asideFiles().first());
        // The old content must be kept byte for byte, so that the user can still rescue something
        // from it.
        QCOMPARE(contentOf(aside), bytes);
        // Told once, naming the store and where its old content went.
        const QString report = Registry::takeDamageReport();
        QVERIFY2(report.contains(QFileInfo(store_).absoluteFilePath()), qPrintable(report));
        QVERIFY2(report.contains(QFileInfo(aside).absoluteFilePath()), qPrintable(report));
        // Asks the registry once more after the report was taken. The damage has been dealt with,
        // so this must not produce a second report.
        QVERIFY(!registry.keyExists(kSettingsKey));
        QCOMPARE(Registry::takeDamageReport(), QString());

        // The run goes on with an empty store.
        QVERIFY(registry.openKey(kSettingsKey, true));
        registry.writeInteger(QStringLiteral("Build"), 918);
        QCOMPARE(registry.readInteger(QStringLiteral("Build")), 918);

        // A second damage within the same second keeps both aside files.
        putFile(store_, "second damage");
        // The settings key was created a moment ago, so a false answer proves that the accessor
        // noticed the new content and did not answer from memory.
        QVERIFY(!registry.keyExists(kSettingsKey));
        QCOMPARE(asideFiles().size(), 2);
        QStringList contents;
        // The bytes become text by the same UTF-8 conversion as the expected ones below. The
        // binary row holds a byte that is not valid UTF-8, but it is replaced alike on both sides
        // and still compares equal.
        for (const QString& name : asideFiles()) contents << contentOf(dir_->filePath(name));
        QVERIFY(contents.contains(QString::fromUtf8(bytes)));
        QVERIFY(contents.contains(QStringLiteral("second damage")));
        // Taking the second report also clears it; left in place, it would fail the check at the
        // start of the next row.
        QVERIFY(!Registry::takeDamageReport().isEmpty());
    }

    // One bad value fails only its own read; the store, its other values and the bad value itself
    // stay as they were.
    void badValueFailsOnlyItsOwnRead_data() {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("asInteger");
        QTest::newRow("DWORD holding text")
            << QByteArray(R"({"type": "REG_DWORD", "value": "1"})") << true;
        // 4294967296 is 2^32, one more than an unsigned 32-bit number can hold. One less is
        // accepted, as acceptsAStoreWrittenByHand shows.
        QTest::newRow("DWORD above 32 bits")
            << QByteArray(R"({"type": "REG_DWORD", "value": 4294967296})") << true;
        // One below -2147483648, the lowest signed 32-bit number, which
        // keepsTypedValuesAcrossAccessors stores and reads back.
        QTest::newRow("DWORD below 32 bits")
            << QByteArray(R"({"type": "REG_DWORD", "value": -2147483649})") << true;
        // A fraction is refused, not rounded. A number written as 1.0 is still a whole one, which
        // writesOnlyWhatChanges relies on.
        QTest::newRow("DWORD with a fraction")
            << QByteArray(R"({"type": "REG_DWORD", "value": 1.5})") << true;
        QTest::newRow("unknown type")
            << QByteArray(R"({"type": "REG_BINARY", "value": "AAE="})") << true;
        QTest::newRow("no type") << QByteArray(R"({"value": 1})") << true;
        QTest::newRow("not an entry") << QByteArray("5") << true;
        QTest::newRow("string holding a number")
            << QByteArray(R"({"type": "REG_SZ", "value": 5})") << false;
        // Null must not pass for an empty text, which is a valid value of its own.
        QTest::newRow("string holding null")
            << QByteArray(R"({"type": "REG_SZ", "value": null})") << false;
    }

    void badValueFailsOnlyItsOwnRead() {
        QFETCH(QByteArray, entry);
        QFETCH(bool, asInteger);
        // The entry is pasted in as raw JSON, so a row can hold forms that the registry itself
        // would not write. The three closing braces end the key, the machine root and the
        // document. In a raw literal two backslashes stay two, and JSON reads them as one.
        putFile(store_, R"({"HKEY_USERS": {"S-1": {}}, "HKEY_LOCAL_MACHINE": {
            "Software\\Morvane\\Zinkat": {
                "Build": {"type": "REG_DWORD", "value": 918},
                "Version": {"type": "REG_SZ", "value": "1.0 PRO"},
                "Bad": )" + entry +
                            "}}}");
        Registry registry = machineRegistry(store_);
        QVERIFY(registry.openKey(kSettingsKey, false));
        // Existing and being readable are separate questions: the name is found, in another case
        // too, although its entry cannot be read.
        QVERIFY(registry.valueExists(QStringLiteral("bad")));
        QCOMPARE(registryErrorOf([&] {
                     // Reads with the method that fits the declared type, so the error comes from
                     // the entry's content and not from asking for the wrong type.
                     if (asInteger)
                         registry.readInteger(QStringLiteral("Bad"));
                     else
                         registry.readString(QStringLiteral("Bad"));
                 }),
                 QStringLiteral("Invalid data type for 'Bad'"));
        QCOMPARE(registry.readInteger(QStringLiteral("Build")), 918);
        QCOMPARE(registry.readString(QStringLiteral("Version")), QStringLiteral("1.0 PRO"));
        // One bad entry is not damage to the store: there is no report, and the list of files
        // below shows that nothing was set aside.
        QCOMPARE(Registry::takeDamageReport(), QString());
        QCOMPARE(filesIn(dir_->path()), QStringList{QStringLiteral("registry.json")});

        // A write keeps what it does not touch, down to the parts this program does not know.
        registry.writeInteger(QStringLiteral("Build"), 919);
        const QJsonObject written = QJsonDocument::fromJson(contentOf(store_)).object();
        QCOMPARE(written.value(QStringLiteral("HKEY_USERS")).toObject().keys(),
                 QStringList{QStringLiteral("S-1")});
        const QJsonObject values = written.value(QStringLiteral("HKEY_LOCAL_MACHINE"))
                                       .toObject()
                                       .value(QStringLiteral("Software\\Morvane\\Zinkat"))
                                       .toObject();
        // Both sides are parsed and written out by the same code, so spacing does not count. The
        // entry is wrapped in an object because a JSON document needs an object or array at the
        // top, and one row's entry is the bare number 5.
        QCOMPARE(
            QJsonDocument(QJsonObject{{"Bad", values.value(QStringLiteral("Bad"))}})
                .toJson(QJsonDocument::Compact),
            QJsonDocument::fromJson("{\"Bad\": " + entry + "}").toJson(QJsonDocument::Compact));
        QCOMPARE(registry.readInteger(QStringLiteral("Build")), 919);
    }

    // Key paths and value names compare without regard to case. Stored under several spellings,
    // a key holds the values of all; where two hold the same value, the spelling that sorts
    // first gives it, and a write replaces it in all of them.
    void keysDifferingOnlyInCaseKeepEveryValue() {
        // In sort order S comes before the backslash, and the backslash before s, so the key
        // starting with Software is first. Its Build of 918 therefore wins over the 5 under the
        // lower-case key. Within the third key Version sorts before version, so 1.0 wins over 0.9.
        putFile(store_, R"({"HKEY_LOCAL_MACHINE": {
            "Software\\Morvane\\Zinkat": {"Build": {"type": "REG_DWORD", "value": 918},
                                          "SoundFon": {"type": "REG_DWORD", "value": 1}},
            "software\\morvane\\zinkat": {"build": {"type": "REG_DWORD", "value": 5},
                                          "SoundMiss": {"type": "REG_DWORD", "value": 1}},
            "\\SOFTWARE\\Morvane\\Zinkat\\": {"BendForm": {"type": "REG_DWORD", "value": 1},
                                             "Version": {"type": "REG_SZ", "value": "1.0"},
                                             "version": {"type": "REG_SZ", "value": "0.9"}}}})");
        // Puts the five values into one list in a fixed order, numbers as text, so that a single
        // comparison covers what all three stored spellings contribute.
        const auto readAll = [&](Registry& registry) {
            QStringList seen;
            for (const char* name : {"SoundFon", "SoundMiss", "BendForm", "Build"})
                seen << QString::number(registry.readInteger(QString::fromLatin1(name)));
            seen << registry.readString(QStringLiteral("VERSION"));
            return seen;
        };
        {
            Registry registry = machineRegistry(store_);
            QVERIFY(registry.openKey(QStringLiteral("\\SOFTWARE\\MORVANE\\ZINKAT"), false));
            // One open reaches all three stored keys: SoundFon comes from the first, SoundMiss
            // from the second, and BendForm and the version text from the third.
            QCOMPARE(readAll(registry), (QStringList{"1", "1", "1", "918", "1.0"}));
            // Must replace both 918 and 5. A leftover under the second spelling would contradict
            // the new value in the store.
            registry.writeInteger(QStringLiteral("BUILD"), 920);
            registry.writeString(QStringLiteral("version"), QStringLiteral("1.0 PRO"));
            QCOMPARE(readAll(registry), (QStringList{"1", "1", "1", "920", "1.0 PRO"}));
        }
        // After the writes a new reader finds every value; no spelling of a written value is left.
        Registry again = machineRegistry(store_);
        QVERIFY(again.openKey(kSettingsKey, false));
        QCOMPARE(readAll(again), (QStringList{"1", "1", "1", "920", "1.0 PRO"}));
        const QByteArray written = contentOf(store_);
        // The count regards case. One entry is left, and it keeps the stored spelling Build, not
        // the BUILD of the call.
        QCOMPARE(written.count("\"Build\""), 1);
        QCOMPARE(written.count("\"build\""), 0);
        QCOMPARE(written.toLower().count("\"version\""), 1);
    }

    // A write of what a read already finds changes nothing and leaves the file alone; anything
    // else a read would see otherwise, or a spelling of the name the write would replace, is
    // written.
    void writesOnlyWhatChanges_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");  // int: REG_DWORD, QString: REG_SZ
        QTest::addColumn<bool>("written");
        QTest::newRow("the same switch") << "SoundFon" << QVariant(1) << false;
        QTest::newRow("the same text") << "Version" << QVariant("1.0 PRO") << false;
        // Numbers are compared by value, so 1 equals the stored 1.0 and the file keeps its own
        // notation.
        QTest::newRow("the same, stored as 1.0") << "BendForm" << QVariant(1) << false;
        QTest::newRow("the same, name spelled otherwise") << "SOUNDFON" << QVariant(1) << false;
        QTest::newRow("the same empty text") << "Current" << QVariant("") << false;
        QTest::newRow("a switch turned off") << "SoundFon" << QVariant(0) << true;
        // Comparison is by the number itself, not by on and off: 7 and 1 are both non-zero but
        // differ.
        QTest::newRow("a switch stored as 7, saved as 1") << "SoundMiss" << QVariant(1) << true;
        // Case is ignored in names only. In a text it is content, so this is a change.
        QTest::newRow("a text changed by case") << "Version" << QVariant("1.0 pro") << true;
        QTest::newRow("a number where a text was") << "Version" << QVariant(1) << true;
        // The text "1" and the number 1 are different values, since a read with the other method
        // would fail.
        QTest::newRow("a text where a number was") << "SoundFon" << QVariant("1") << true;
        // A value that does not exist is not the same as 0, so a first write of 0 has to be
        // stored.
        QTest::newRow("a new value") << "SoundReward" << QVariant(0) << true;
        // A read already finds 918 under the spelling that sorts first, but the 5 under the second
        // spelling would stay behind, so the write goes ahead to remove it.
        QTest::newRow("the same, another under a second spelling of the key")
            << "Build" << QVariant(918) << true;
    }

    void writesOnlyWhatChanges() {
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        QFETCH(bool, written);
        putFile(store_, R"({"HKEY_LOCAL_MACHINE": {
            "Software\\Morvane\\Zinkat": {"SoundFon": {"type": "REG_DWORD", "value": 1},
                                          "SoundMiss": {"type": "REG_DWORD", "value": 7},
                                          "BendForm": {"type": "REG_DWORD", "value": 1.0},
                                          "Build": {"type": "REG_DWORD", "value": 918},
                                          "Current": {"type": "REG_SZ", "value": ""},
                                          "Version": {"type": "REG_SZ", "value": "1.0 PRO"}},
            "software\\morvane\\zinkat": {"build": {"type": "REG_DWORD", "value": 5}}}})");
        const QByteArray before = contentOf(store_);
        const QString witness = dir_->filePath(QStringLiteral("witness"));
        // A hard link is a second name for the same file. When the store is replaced by a new
        // file, the link stays with the old one, so sameFile tells whether a write took place even
        // if the bytes are equal.
        QVERIFY(hardLink(store_, witness));

        Registry registry = machineRegistry(store_);
        QVERIFY(registry.openKey(kSettingsKey, false));
        const auto write = [&] {
            // The type held by the variant chooses the method: a text goes to writeString,
            // anything else in the table is an int.
            if (value.typeId() == QMetaType::QString)
                registry.writeString(name, value.toString());
            else
                registry.writeInteger(name, value.toInt());
        };
        write();
        // A row that writes must end with a new file under the store's name, so an edit in place
        // would fail here. A row that does not write must keep the very same file.
        QCOMPARE(!sameFile(store_, witness), written);
        QCOMPARE(contentOf(store_) != before, written);

        // Written once, the same write again is no change either; every accessor reads it back.
        const QByteArray after = contentOf(store_);
        // Ties the witness to the store as it is now, because after a replacing write the earlier
        // link belongs to the old file.
        QVERIFY(hardLink(store_, witness));
        // Repeats the write. In the row with two spellings of the key this also shows that the
        // second one is gone, as it would otherwise cause another write.
        write();
        QVERIFY(sameFile(store_, witness));
        QCOMPARE(contentOf(store_), after);
        Registry again = machineRegistry(store_);
        QVERIFY(again.openKey(kSettingsKey, false));
        if (value.typeId() == QMetaType::QString)
            QCOMPARE(again.readString(name), value.toString());
        else
            QCOMPARE(again.readInteger(name), value.toInt());
    }

    void readsAgainOnlyWhenTheFileChanged_data() {
        QTest::addColumn<bool>("inPlace");
        // Here the size stays the same and the file is another one; in the next row the file stays
        // and the size changes. Neither sign alone is enough to notice both.
        QTest::newRow("replaced by another program") << false;
        QTest::newRow("edited in place") << true;
    }

    void readsAgainOnlyWhenTheFileChanged() {
        QFETCH(bool, inPlace);
        // Only the digits differ: builds 1 and 2 give equally long files, while 20000 makes the
        // file four bytes longer.
        const auto storeWith = [](int build) {
            return QByteArray(R"({"HKEY_LOCAL_MACHINE": {"Software": {"Build": {"type":
                "REG_DWORD", "value": )") +
                   QByteArray::number(build) + "}}}}";
        };
        putFile(store_, storeWith(1));
        Registry registry = machineRegistry(store_);
        QVERIFY(registry.openKey(QStringLiteral("\\Software"), false));
        QCOMPARE(registry.readInteger(QStringLiteral("Build")), 1);
        if (inPlace) {
            QFile file(store_);
            QVERIFY(file.open(QIODevice::ReadWrite));  // same file, another size
            // Writing starts at the beginning without cutting the file first. That is enough
            // because the new content is longer and covers the old. The file closes at the end of
            // the block, which gets the bytes out before the read.
            file.write(storeWith(20000));
        } else {
            const QString other = dir_->filePath(QStringLiteral("other.json"));
            putFile(other, storeWith(2));  // the same size
            // The C function replaces an existing target in one step, whereas QFile::rename
            // refuses when the new name is taken.
            QVERIFY(::rename(QFile::encodeName(other), QFile::encodeName(store_)) == 0);
        }
        // The key was opened before the change and is not opened again: it has to stay open across
        // the reload.
        QCOMPARE(registry.readInteger(QStringLiteral("Build")), inPlace ? 20000 : 2);
    }

    // A file-size limit fails writes the way a full disk does.
    void fullDiskKeepsTheOldStore_data() {
        QTest::addColumn<int>("values");
        QTest::addColumn<int>("limit");
        // When the content fits the buffer, the single writes appear to succeed and the error
        // comes only when the buffer is flushed, so that result must be checked too.
        QTest::newRow("small store, fits Qt's write buffer") << 20 << 1000;
        QTest::newRow("large store") << 5000 << 64 * 1024;
    }

    void fullDiskKeepsTheOldStore() {
        QFETCH(int, values);
        QFETCH(int, limit);
        QJsonObject settings;
        for (int i = 0; i < values; ++i) {
            settings.insert(QStringLiteral("Value%1").arg(i),
                            QJsonObject{{"type", "REG_DWORD"}, {"value", i}});
        }
        putFile(
            store_,
            QJsonDocument(QJsonObject{{"HKEY_LOCAL_MACHINE", QJsonObject{{"Software", settings}}}})
                .toJson());
        const QByteArray before = contentOf(store_);
        // A store within the limit could be rewritten in full, and the row would prove nothing.
        QVERIFY(before.size() > limit);
        Registry registry = machineRegistry(store_);
        QVERIFY(registry.openKey(QStringLiteral("\\Software"), false));
        QString error;
        {
            // Only the write runs under the limit. The key was opened before it, and the write at
            // the end of the test needs the room back.
            FileSizeLimit full(limit);
            QVERIFY(full.active());
            error = registryErrorOf([&] { registry.writeInteger(QStringLiteral("Build"), 918); });
        }
        QCOMPARE(error, QStringLiteral("Failed to set data for 'Build'"));
        QCOMPARE(contentOf(store_), before);
        QCOMPARE(filesIn(dir_->path()), QStringList{QStringLiteral("registry.json")});
        // The accessor that failed must still be usable and give the old values.
        QCOMPARE(registry.readInteger(QStringLiteral("Value1")), 1);

        // The same write on the same open key goes through once there is room, so a failure must
        // not be taken for a finished write.
        registry.writeInteger(QStringLiteral("Build"), 918);
        Registry again = machineRegistry(store_);
        QVERIFY(again.openKey(QStringLiteral("\\Software"), false));
        QCOMPARE(again.readInteger(QStringLiteral("Build")), 918);
    }

    void removesTemporariesOfAKilledWrite() {
        putFile(store_, "{}");
        putFile(store_ + QStringLiteral(".QxZtAb"), "{\"HKEY_LOC");
        putFile(dir_->filePath(QStringLiteral("notes.txt")), "mine");
        // Making the accessor is enough to clear up; no key is opened or asked for. The
        // half-written file goes by its name, the store's name plus a dot and six characters, and
        // the unrelated notes.txt stays.
        Registry registry = machineRegistry(store_);
        QCOMPARE(filesIn(dir_->path()),
                 (QStringList{QStringLiteral("notes.txt"), QStringLiteral("registry.json")}));
    }

    void acceptsAStoreWrittenByHand() {
        // Backslashes are escaped twice, for C++ and for JSON: four in the source are two in the
        // file and one in the key path. The stored key has a leading and a trailing one, unlike
        // keys the program writes.
        putFile(store_,
                "{\"HKEY_LOCAL_MACHINE\": {\"\\\\Software\\\\Morvane\\\\Zinkat\\\\\": {\"Build\": "
                "{\"type\": \"REG_DWORD\", \"value\": 4294967295}}}}");
        Registry registry = machineRegistry(store_);
        // Only the full path is stored, but its parent must exist all the same.
        QVERIFY(registry.keyExists(QStringLiteral("\\Software\\Morvane")));
        QVERIFY(registry.openKey(kSettingsKey, false));
        // 4294967295 is 2^32 - 1; as a signed 32-bit number the same bits are -1.
        QCOMPARE(registry.readInteger(QStringLiteral("Build")), -1);  // a DWORD reads back signed
        QVERIFY(QDir(dir_->path()).entryList({QStringLiteral("*.damaged-*")}).isEmpty());
    }

    // A store as the program has written it since its first release: it must load, value for value.
    void loadsAStoreOfTheFirstFormat_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");  // int: REG_DWORD, QString: REG_SZ
        const QString settings = kSettingsKey;
        QTest::newRow("SoundFon") << settings << "SoundFon" << QVariant(0);
        QTest::newRow("SoundCaptured") << settings << "SoundCaptured" << QVariant(1);
        QTest::newRow("SoundMiss") << settings << "SoundMiss" << QVariant(1);
        QTest::newRow("SoundReward") << settings << "SoundReward" << QVariant(0);
        QTest::newRow("BendForm") << settings << "BendForm" << QVariant(1);
        QTest::newRow("BendFormValue") << settings << "BendFormValue" << QVariant(137);
        QTest::newRow("AutoPreLoadOnStart") << settings << "AutoPreLoadOnStart" << QVariant(1);
        QTest::newRow("Version") << settings << "Version" << QVariant(QStringLiteral("1.0 PRO"));
        QTest::newRow("VersionSys") << settings << "VersionSys" << QVariant(10);
        QTest::newRow("Build") << settings << "Build" << QVariant(918);
        // The only row that opens the profile key, and the only one whose text goes beyond ASCII.
        QTest::newRow("Current") << kProfileKey << "Current" << QVariant(QStringLiteral("Игрок 1"));
    }

    void loadsAStoreOfTheFirstFormat() {
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        const QString fixture = QFINDTESTDATA("fixtures/registry.json");
        QVERIFY(!fixture.isEmpty());
        // Works on a copy, so the fixture is never written to. QFile::copy does not overwrite, so
        // this also needs the store to be absent after init.
        QVERIFY(QFile::copy(fixture, store_));
        Registry registry = machineRegistry(store_);
        QVERIFY(registry.keyExists(key));
        QVERIFY(registry.openKey(key, false));
        if (value.typeId() == QMetaType::Int)
            QCOMPARE(registry.readInteger(name), value.toInt());
        else
            QCOMPARE(registry.readString(name), value.toString());

        // A write keeps every other value of the file.
        registry.writeInteger(QStringLiteral("Written"), 5);
        Registry again = machineRegistry(store_);
        QVERIFY(again.openKey(key, false));
        if (value.typeId() == QMetaType::Int)
            QCOMPARE(again.readInteger(name), value.toInt());
        else
            QCOMPARE(again.readString(name), value.toString());
        // Neither a temporary nor a file set aside may appear: the old format is not damage.
        QCOMPARE(filesIn(dir_->path()), QStringList{QStringLiteral("registry.json")});
    }

    void processorKey() {
        Registry absent = machineRegistry(store_);
        QVERIFY(!absent.keyExists(kProcessorKey));
        // Without a known clock the key cannot even be created by request, so callers must expect
        // openKey to fail here.
        QVERIFY(!absent.openKey(kProcessorKey, true));

        Registry present = machineRegistry(store_, 2600);
        QVERIFY(present.keyExists(kProcessorKey));
        // The parents of the processor key exist along with it, and case does not matter, as with
        // stored keys.
        QVERIFY(present.keyExists(QStringLiteral("\\hardware\\DESCRIPTION")));
        QVERIFY(present.openKey(kProcessorKey, false));
        QVERIFY(present.valueExists(QStringLiteral("~MHz")));
        QCOMPARE(present.readInteger(QStringLiteral("~mhz")), 2600);
        // The clock behaves like a stored integer: the wrong method, an unknown name and a write
        // give the usual messages. The last shows that the value is read-only.
        QCOMPARE(registryErrorOf([&] { present.readString(QStringLiteral("~MHz")); }),
                 QStringLiteral("Invalid data type for '~MHz'"));
        QCOMPARE(registryErrorOf([&] { present.readInteger(QStringLiteral("Identifier")); }),
                 QStringLiteral("Failed to get data for 'Identifier'"));
        QCOMPARE(registryErrorOf([&] { present.writeInteger(QStringLiteral("~MHz"), 100); }),
                 QStringLiteral("Failed to set data for '~MHz'"));
        // Create is refused below the processor key, so nothing can be stored under it.
        QVERIFY(!present.openKey(kProcessorKey + QStringLiteral("\\Sub"), true));
        QVERIFY(!QFileInfo::exists(store_));  // the processor key never reaches the store

        // It belongs to the machine root only.
        present.setRootKey(RootKey::CurrentUser);
        QVERIFY(!present.keyExists(kProcessorKey));
    }

    void processorClockFromTheSystemFiles_data() {
        QTest::addColumn<QByteArray>("maxFreq");  // empty: file missing
        QTest::addColumn<QByteArray>("cpuInfo");
        QTest::addColumn<int>("mhz");  // -1: nothing known
        // Two processors with different clocks, to show that the first matching line counts:
        // 2596.544 rounds to 2597, and 800 is not looked at.
        const QByteArray cpuInfo(
            "processor\t: 0\nmodel name\t: Some CPU\ncpu MHz\t\t: 2596.544\n\n"
            "processor\t: 1\ncpu MHz\t\t: 800.000\n");
        // The first file wins when it can be used: 3700000 kHz divided by 1000 is 3700 MHz,
        // although the second file says 2596.544.
        QTest::newRow("highest clock in kHz") << QByteArray("3700000\n") << cpuInfo << 3700;
        // 2399500 kHz are 2399.5 MHz, and the half rounds up to 2400.
        QTest::newRow("kHz rounded") << QByteArray("2399500\n") << QByteArray() << 2400;
        QTest::newRow("first cpu MHz line, rounded") << QByteArray() << cpuInfo << 2597;
        QTest::newRow("garbage kHz falls back") << QByteArray("n/a\n") << cpuInfo << 2597;
        QTest::newRow("no clock line")
            << QByteArray() << QByteArray("processor\t: 0\nBogoMIPS: 50\n") << -1;
        QTest::newRow("neither file") << QByteArray() << QByteArray() << -1;
        // The line with no number and the one with a unit behind it are passed over. Blanks after
        // the number are allowed, so 1200.5 counts and rounds to 1201; the 700 comes too late.
        QTest::newRow("only whole clock lines count")
            << QByteArray()
            << QByteArray("cpu MHz : \ncpu MHz : 900 MHz\ncpu MHz: 1200.5 \t\ncpu MHz : 700\n")
            << 1201;
    }

    void processorClockFromTheSystemFiles() {
        QFETCH(QByteArray, maxFreq);
        QFETCH(QByteArray, cpuInfo);
        QFETCH(int, mhz);
        const QString maxFreqFile = dir_->filePath(QStringLiteral("cpuinfo_max_freq"));
        const QString cpuInfoFile = dir_->filePath(QStringLiteral("cpuinfo"));
        // Empty bytes stand for a file that is not created at all, so the rows test missing files
        // and not empty ones.
        if (!maxFreq.isEmpty()) putFile(maxFreqFile, maxFreq);
        if (!cpuInfo.isEmpty()) putFile(cpuInfoFile, cpuInfo);
        const auto found = platform::processorMHzFromFiles(maxFreqFile, cpuInfoFile);
        // Turns an absent result into -1, which no row uses as a clock, so that one int column can
        // hold both outcomes.
        QCOMPARE(found.has_value() ? int(*found) : -1, mhz);
    }

    void processorClockFromProcCpuInfo() {
        // Files under /proc have no size; the clock must still be found there.
        QFile cpuInfo(QStringLiteral("/proc/cpuinfo"));
        // Some systems list no clock there, and the test is then skipped, not failed.
        if (!cpuInfo.open(QIODevice::ReadOnly) || !cpuInfo.readAll().contains("cpu MHz"))
            QSKIP("this system's /proc/cpuinfo gives no clock");
        // The first path does not exist, which forces the fallback to the second file.
        const auto found = platform::processorMHzFromFiles(
            QStringLiteral("/nonexistent/cpuinfo_max_freq"), cpuInfo.fileName());
        QVERIFY(found.has_value());
        QVERIFY(*found > 0);
    }
};

ZINKAT_TEST(RegistryTest)
#include "RegistryTest.moc"
