/*
 * Checks which folders the program accepts for its data, what it makes in them, and how the
 * command line reports a refusal. The tests work at two levels: they construct DataFolder
 * directly, which holds the folder for as long as the object lives and throws DataFolderError on
 * refusal, or they call runProgram and read the exit code and the messages an ErrorRecorder
 * collected. Snapshots taken before and after show that a folder was left as it was. The expected
 * texts are Russian unless a test asks for another language, so a test that switches must switch
 * back.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QLockFile>
#include <QMap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "app/DataFolder.h"
#include "app/Language.h"
#include "app/Program.h"
#include "platform/ErrorBox.h"
#include "platform/sound/SdlSoundPlayer.h"
#include "support/Files.h"
#include "support/TestRegistry.h"
#include "support/ToneWav.h"

namespace {

// Every file under a folder with its bytes, to show that nothing was touched.
QMap<QString, QByteArray> snapshot(const QString& folder) {
    // The map holds files and not folders, so a new empty folder does not show in it; a test that
    // cares about that has to compare the folder's entry names too.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), contentOf(path));
    }
    return files;
}

// A player's existing folder: accounts, a history, a sound of their own.
void makeExistingFolder(const QString& folder) {
    // mkpath also makes the folder itself when it is missing, so the files below have somewhere to
    // go.
    QDir(folder).mkpath(QStringLiteral("log"));
    QDir(folder).mkpath(QStringLiteral("sound"));
    putFile(folder + QStringLiteral("/profile.ini"), "Bob\r\nAnna\r\n");
    putFile(folder + QStringLiteral("/log/Bob.log"),
            "000000000000000000000000000000000000000"
            "000000000000000   Bob\r\n");
    putFile(folder + QStringLiteral("/sound/hit.wav"), toneWav(20));
}

}  // namespace

// Several tests open a block around a DataFolder: its end releases the folder, and the checks
// after the block see what remains on disk.
class DataFolderTest : public QObject {
    Q_OBJECT
private slots:
    void defaultIsTheUsersOwnDataFolder() {
        const QString path = DataFolder::defaultPath();
        QVERIFY(path.endsWith(QStringLiteral("/Zinkat")));
        QVERIFY(
            path.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)));
    }

    void firstStartMakesTheLayout() {
        QTemporaryDir top;
        // Neither share nor Zinkat exists yet, so the missing parent has to be made as well.
        const QString path = top.filePath(QStringLiteral("share/Zinkat"));
        {
            const DataFolder folder(path);
            QVERIFY(QFileInfo(path + QStringLiteral("/log")).isDir());
            QCOMPARE(contentOf(path + QStringLiteral("/profile.ini")), QByteArray());
        }
        QVERIFY(!QFileInfo::exists(path + QStringLiteral("/zinkat.lock")));  // released at the end
    }

    void existingFolderIsLeftAlone() {
        QTemporaryDir top;
        makeExistingFolder(top.path());
        const auto before = snapshot(top.path());
        auto during = QMap<QString, QByteArray>();
        {
            const DataFolder folder(top.path());
            during = snapshot(top.path());
            // The lock file is the one addition allowed while the folder is held. With it taken
            // out the rest must equal the earlier snapshot, and after the block the lock must be
            // gone too.
            during.remove(QString::fromLatin1(DataFolder::kLockFileName));
        }
        QCOMPARE(during, before);
        QCOMPARE(snapshot(top.path()), before);
    }

    void unusableFolderNamesIt_data() {
        // The names are relative to the temporary folder that the test fills: plain is a file, so
        // nothing can be made inside it, and logfile is a folder in which the name log is already
        // taken by a file.
        QTest::addColumn<QString>("relative");
        QTest::newRow("a file, not a folder") << QStringLiteral("plain");
        QTest::newRow("inside a file") << QStringLiteral("plain/Zinkat");
        QTest::newRow("log is a file") << QStringLiteral("logfile");
    }
    void unusableFolderNamesIt() {
        QFETCH(QString, relative);
        QTemporaryDir top;
        putFile(top.filePath(QStringLiteral("plain")), "x");
        QDir(top.path()).mkdir(QStringLiteral("logfile"));
        putFile(top.filePath(QStringLiteral("logfile/log")), "not a folder");
        const QString path = top.filePath(relative);
        try {
            const DataFolder folder(path);
            // Reached when the constructor did not throw, which is a failure for all three rows.
            QFAIL("the folder was taken");
        } catch (const DataFolderError& e) {
            QVERIFY2(e.message().contains(path), qPrintable(e.message()));
        }
    }

    // An existing folder is taken only when it is empty, holds only Zinkat's files or is a
    // Zinkat folder, and never when it is the root of a file system; a refused folder is left
    // exactly as it was.
    void takesOnlyAFolderOfItsOwn_data() {
        QTest::addColumn<QStringList>("entries");  // made in the folder; "name/" is a folder
        QTest::addColumn<bool>("root");            // what the file-system root check says
        QTest::addColumn<QString>("refusal");      // part of the message; empty when taken
        // These are parts of the message: the reason is checked here, and the folder's path
        // separately in the test.
        const QString notOurs = QStringLiteral("в ней есть файлы не от Zinkat");
        const QString root = QStringLiteral("это корень файловой системы");
        // The order matters: log/ is made before the file inside it is written.
        const QStringList zinkat{"profile.ini", "log/", "log/Bob.log"};
        QTest::newRow("empty") << QStringList() << false << QString();
        QTest::newRow("a Zinkat folder") << zinkat << false << QString();
        // A profile.ini together with a log folder marks the folder as Zinkat's, so files of the
        // player's beside them do no harm.
        QTest::newRow("a Zinkat folder with the player's own files")
            << zinkat + QStringList{"notes.txt", "old/", ".directory"} << false << QString();
        // No profile.ini and no log here, so the folder passes because each name is one that
        // Zinkat itself leaves, the set-aside database and the suffixed profile.ini included.
        QTest::newRow("only what Zinkat leaves")
            << QStringList{"sound/",
                           "games.sqlite",
                           "games.sqlite-wal",
                           "games.sqlite-shm",
                           "games.sqlite.damaged-20250101-101010",
                           "profile.ini.AbQxZt"}
            << false << QString();
        // The refusal gives one of the foreign entries as an example, here bin.
        QTest::newRow("other files")
            << QStringList{"bin/", "etc/", "notes.txt"} << false << notOurs + " (например, «bin»)";
        QTest::newRow("only hidden files, as a home folder")
            << QStringList{".bashrc", ".profile"} << false << notOurs;
        QTest::newRow("another program's log") << QStringList{"log/", "syslog"} << false << notOurs;
        // Together with the row above this shows that neither half of the mark is enough: a log
        // folder or a profile.ini alone, next to a foreign file, is refused.
        QTest::newRow("an account list without its log folder")
            << QStringList{"profile.ini", "other.txt"} << false << notOurs;
        // Being a root outweighs the contents: an empty folder and a full Zinkat folder, both
        // taken above, are refused here.
        QTest::newRow("the root of a file system, empty") << QStringList() << true << root;
        QTest::newRow("the root of a file system, a Zinkat folder") << zinkat << true << root;
    }

    // One body serves both outcomes: an empty refusal means that the constructor must succeed, any
    // other text that it must throw with that text in its message. A failed check in either branch
    // names the unexpected result.
    void takesOnlyAFolderOfItsOwn() {
        QFETCH(QStringList, entries);
        QFETCH(bool, root);
        QFETCH(QString, refusal);
        QTemporaryDir top;
        const QString path = top.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(path));
        for (const QString& entry : entries) {
            if (entry.endsWith(u'/'))
                QVERIFY(QDir(path).mkpath(entry));
            else
                putFile(path + u'/' + entry, "kept");
        }
        const auto before = snapshot(path);
        // The names are noted beside the snapshot because they include folders, so a log folder
        // made before the refusal would be noticed.
        const QStringList names = QDir(path).entryList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot);
        QStringList asked;
        // Passed in place of the real root check, so a temporary folder can play the root of a
        // file system. It also notes what it was asked about.
        const auto isRoot = [&](const QString& folder) {
            asked << folder;
            return root;
        };
        try {
            const DataFolder folder(path, isRoot);
            QVERIFY2(refusal.isEmpty(), "the folder was taken");
            QVERIFY(QFileInfo(path + QStringLiteral("/log")).isDir());
            QVERIFY(QFileInfo(path + QStringLiteral("/profile.ini")).isFile());
            // An accepted folder may gain files, such as the lock or a new profile.ini, so only
            // the files that were there before are compared.
            const auto during = snapshot(path);
            for (auto it = before.begin(); it != before.end(); ++it)
                QCOMPARE(during.value(it.key()), it.value());
        } catch (const DataFolderError& e) {
            QVERIFY2(!refusal.isEmpty(), qPrintable(e.message()));
            QVERIFY2(e.message().contains(path) && e.message().contains(refusal),
                     qPrintable(e.message()));
            QVERIFY(!e.message().contains(u'\n'));
            QCOMPARE(snapshot(path), before);
            QCOMPARE(QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                          QDir::NoDotAndDotDot),
                     names);
        }
        // Holds for accepted and refused folders alike: the root check is made once, with the path
        // as it was given.
        QCOMPARE(asked, QStringList{path});
    }

    void fileSystemRoots_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("root");
        QTest::newRow("/") << QStringLiteral("/") << true;
        // The link shows that the answer goes by where a path leads and not by how it is spelled.
        QTest::newRow("a link to /") << QStringLiteral("link") << true;
        QTest::newRow("/proc, a file system of its own") << QStringLiteral("/proc") << true;
        QTest::newRow("a folder") << QStringLiteral("folder") << false;
        QTest::newRow("/usr/bin, within /") << QStringLiteral("/usr/bin") << false;
    }

    void fileSystemRoots() {
        QFETCH(QString, folder);
        QFETCH(bool, root);
        QTemporaryDir top;
        QVERIFY(QFile::link(QStringLiteral("/"), top.filePath(QStringLiteral("link"))));
        QVERIFY(QDir(top.path()).mkdir(QStringLiteral("folder")));
        // Relative rows such as link land in the temporary folder, while absolute ones such as
        // /proc stay as they are.
        const QString path = QDir(top.path()).absoluteFilePath(folder);
        if (!QFileInfo(path).isDir()) QSKIP("no such folder on this system");
        // Where /usr is a file system of its own, /usr/bin does not lie within / and the row would
        // not test what its name says.
        if (folder == "/usr/bin" && DataFolder::isFileSystemRoot(QStringLiteral("/usr")))
            QSKIP("/usr is a file system of its own here");
        QCOMPARE(DataFolder::isFileSystemRoot(path), root);
    }

    // The attack: "--data /" run by root would have made /log, /profile.ini and /zinkat.lock.
    // The message is in the language asked for, as the windows would be.
    void theRootFolderEndsTheProgramWithItsMessage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("ru") << "ru"
                            << "Zinkat не может работать с папкой данных /: это корень файловой "
                               "системы; выберите папку внутри него";
        QTest::newRow("en") << "en"
                            << "Zinkat cannot use the data folder /: it is the root of a file "
                               "system; choose a folder inside it";
    }
    void theRootFolderEndsTheProgramWithItsMessage() {
        QFETCH(QString, language);
        QFETCH(QString, message);
        // This is the machine's real root, so the names at its top are compared, not the contents
        // of all that lies below.
        const QStringList before =
            QDir(QStringLiteral("/"))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        platform::ErrorRecorder errors;
        QCOMPARE(runProgram({QStringLiteral("zinkat"), QStringLiteral("--lang"), language,
                             QStringLiteral("--data"), "/"}),
                 1);
        // runProgram leaves its language in force for the whole process, and other tests expect
        // Russian. The reset comes before the message is compared, because a failed QCOMPARE
        // returns from the method.
        applyLanguage(Language::Russian);
        QCOMPARE(errors.messages(), QStringList{message});
        QCOMPARE(
            QDir(QStringLiteral("/"))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            before);
    }

    void secondProgramOnTheSameFolderEndsWithItsMessage() {
        QTemporaryDir top;
        makeExistingFolder(top.path());
        const DataFolder first(top.path());
        // Taken while the first holder is alive, so its lock file is in the snapshot and the
        // refused second start must leave that alone as well.
        const auto before = snapshot(top.path());

        platform::ErrorRecorder errors;
        // The language is given outright, since the message is checked for Russian words.
        const int code = runProgram({QStringLiteral("zinkat"), QStringLiteral("--lang"),
                                     QStringLiteral("ru"), QStringLiteral("--data"), top.path()});
        QCOMPARE(code, 1);
        QCOMPARE(errors.messages().size(), 1);
        QVERIFY(errors.messages().front().contains(QStringLiteral("уже запущен")));
        QVERIFY(errors.messages().front().contains(top.path()));
        QCOMPARE(snapshot(top.path()), before);
    }

    // The lock belongs to a folder and not to the program as a whole, so two holders can live side
    // by side in one process.
    void anotherFolderRunsBeside() {
        QTemporaryDir one, two;
        const DataFolder first(one.path());
        const DataFolder second(two.path());
        QVERIFY(QFileInfo::exists(two.filePath(QStringLiteral("profile.ini"))));
    }

    void lockOfAKilledProgramIsTakenOver() {
        QTemporaryDir top;
        const QString lockPath = top.filePath(QString::fromLatin1(DataFolder::kLockFileName));
        // The lock has to come from another process that is truly gone, so a child takes it and
        // ends. _exit runs no destructors, which leaves the lock file behind; exit code 0 tells
        // the parent that the lock was in fact taken.
        const pid_t child = fork();
        if (child == 0) {
            QLockFile lock(lockPath);
            _exit(lock.tryLock(0) ? 0 : 1);  // gone without unlocking, as a killed program
        }
        int status = 0;
        // Waiting also reaps the child. Until then its process number would still exist, and the
        // lock could pass for one held by a living program.
        QCOMPARE(waitpid(child, &status, 0), child);
        QCOMPARE(WEXITSTATUS(status), 0);
        QVERIFY(QFileInfo::exists(lockPath));
        const DataFolder folder(top.path());
        QVERIFY(QFileInfo::exists(top.filePath(QStringLiteral("profile.ini"))));
    }

    void versionAndHelpTouchNothing_data() {
        QTest::addColumn<QString>("option");
        QTest::newRow("version") << QStringLiteral("--version");
        QTest::newRow("help") << QStringLiteral("--help");
    }
    // The path after --data does not exist beforehand, so finding it still missing shows that
    // these options end the program before a folder is made.
    void versionAndHelpTouchNothing() {
        QFETCH(QString, option);
        QTemporaryDir top;
        const QString path = top.filePath(QStringLiteral("data"));
        QCOMPARE(runProgram({QStringLiteral("zinkat"), option, QStringLiteral("--data"), path}), 0);
        QVERIFY(!QFileInfo::exists(path));
    }

    void unknownOptionFails_data() {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--no-such-option")};
        QTest::newRow("unknown language") << QStringList{QStringLiteral("--lang=de")};
        // The option stands without a value, which works because the test puts these options last;
        // placed earlier, it would take the next argument as its language.
        QTest::newRow("no language") << QStringList{QStringLiteral("--lang")};
    }
    void unknownOptionFails() {
        QFETCH(QStringList, options);
        QTemporaryDir top;
        const QString path = top.filePath(QStringLiteral("data"));
        // A command line that cannot be understood ends in 2, apart from the 1 of a refused
        // folder, and it too ends before the folder is made.
        QCOMPARE(runProgram(QStringList{QStringLiteral("zinkat"), QStringLiteral("--data"), path} +
                            options),
                 2);
        QVERIFY(!QFileInfo::exists(path));
    }

    // Three cases in two folders: hit is in the player's folder alone, laugh in the installed one
    // alone, and miss in both, with the player's copy unplayable. The search order is the order of
    // the list given to the player.
    void soundsComeFromTheDataFolderFirst() {
        QTemporaryDir data, installed;
        QDir(data.path()).mkdir(QStringLiteral("sound"));
        QDir(installed.path()).mkdir(QStringLiteral("sound"));
        putFile(data.filePath(QStringLiteral("sound/hit.wav")), toneWav(20));
        putFile(data.filePath(QStringLiteral("sound/miss.wav")), "not a sound");
        putFile(installed.filePath(QStringLiteral("sound/miss.wav")), toneWav(20));
        putFile(installed.filePath(QStringLiteral("sound/laugh.wav")), toneWav(20));

        QCOMPARE(soundBaseFolders(data.path()).front(), data.path());
        const platform::SdlSoundPlayer player({data.path(), installed.path()});
        // Without a device the checks on loaded sounds below cannot be made, so the test is
        // skipped and not failed.
        if (!player.hasDevice()) QSKIP("no audio device, not even SDL's dummy one");
        // Sounds are asked for with a backslash in the name, while the files lie under sound/ on
        // disk, so this also checks that the separator is translated.
        QVERIFY(player.isLoaded(QStringLiteral("sound\\hit.wav")));
        QVERIFY(player.isLoaded(QStringLiteral("sound\\laugh.wav")));
        // A player's own file wins, even one that cannot play.
        QVERIFY(!player.isLoaded(QStringLiteral("sound\\miss.wav")));
    }
};

ZINKAT_TEST(DataFolderTest)
#include "DataFolderTest.moc"
