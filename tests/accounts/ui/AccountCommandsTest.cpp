/*
 * These tests drive the account window through BrowserFixture: they add, select and delete
 * accounts, play games, and start and end the window. Most prepare "profile.ini" and the history
 * files first, call create(), give commands, and then compare the window with the files on disk.
 * The stored current account, the list, the file in "log" and the history in memory must agree
 * after each command, or stay as they were when it fails. destroy() followed by create() stands
 * for a restart on the same files. The fixture is made before any file is written, because the
 * relative paths lie in its working directory.
 */
#include <QTest>

#include "BrowserFixture.h"
#include "accounts/HistoryFile.h"
#include "accounts/RecordLine.h"
#include "platform/QuestionBox.h"
#include "platform/TextFile.h"
#include "support/TestRegistry.h"

using accounts::creationLine;

namespace {
// A missing file gives the one line "<missing>", so that a comparison with an empty list fails
// when the file is gone rather than empty.
QStringList fileLines(const QString& path) {
    return QFileInfo::exists(path) ? platform::readLines(path) : QStringList{"<missing>"};
}
// The leading space belongs to the text: the log puts the clock's time directly before it.
const QString kWrongKeyLine = QStringLiteral(" WRONG key? LogFile is damaged !!!");
}  // namespace

// Qt Test calls a test function once for each row of its _data function. Each call makes its own
// BrowserFixture, so no row sees the files or the window of another.
class AccountCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void addWritesTheAccountWithoutLoadingIt() {
        BrowserFixture f;
        platform::writeLines("profile.ini", {"Ann"});
        f.create();
        f.add("Bob");
        QCOMPARE(f.status(), QStringLiteral("Add"));
        QCOMPARE(fileLines("profile.ini"), (QStringList{"Ann", "Bob"}));
        // A new account's file has the creation line alone. The integrity line comes with the
        // first save of a game.
        QCOMPARE(fileLines("log/Bob.log"), QStringList{creationLine("Bob")});
        QCOMPARE(f.window->MemoNewAcc->toPlainText(), creationLine("Bob"));
        QCOMPARE(f.window->EditNewName->text(), QString());
        // The log still has only its heading, which shows that the add started no load.
        QCOMPARE(f.log(), QStringList{"History:"});
        QCOMPARE(f.currentName(), QString());
        QCOMPARE(f.data(), QStringList());
        QVERIFY(f.errors.messages().isEmpty());
    }

    void addWithAnEmptyNameDoesNothing() {
        BrowserFixture f;
        platform::writeLines("profile.ini", {"Ann"});
        f.create();
        // Bytes are compared instead of lines, so a change of line ends or encoding would show as
        // well.
        const QByteArray before = WorkingDir::bytes("profile.ini");
        f.add("");
        QCOMPARE(f.status(), QString());
        QCOMPARE(WorkingDir::bytes("profile.ini"), before);
        QCOMPARE(f.window->LBprofile->count(), 1);
        QCOMPARE(QDir("log").entryList(QDir::Files), QStringList());
    }

    // Names that would leave the folder "log", and names that would overwrite a history.
    void addRefuses_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("word");
        QTest::newRow("../x") << "../x" << accounts::kStatusBadName;
        QTest::newRow("a/b") << "a/b" << accounts::kStatusBadName;
        QTest::newRow("a\\b") << "a\\b" << accounts::kStatusBadName;
        QTest::newRow("..") << ".." << accounts::kStatusBadName;
        QTest::newRow(".") << "." << accounts::kStatusBadName;
        QTest::newRow("newline") << "Bob\nx" << accounts::kStatusBadName;
        // "Bob" is in the list and has a file with games, so adding the name again would replace
        // them with a bare creation line.
        QTest::newRow("listed") << "Bob" << accounts::kStatusExists;
        // Every file of an account must fit the 255 bytes of a file name, down to the detail
        // file's temporary "<name>.games.jsonl.XXXXXX": 236 bytes is the longest name.
        for (int bytes : {237, 244, 245, 251, 252})
            QTest::addRow("%d bytes", bytes) << QString(bytes, u'n') << accounts::kStatusBadName;
        // The limit counts UTF-8 bytes, not letters. Each of these letters takes two, so 119 of
        // them make 238, over the limit of 236, though 119 Latin letters would fit.
        QTest::newRow("119 Cyrillic letters, 238 bytes")
            << QString(119, QChar(0x0416)) << accounts::kStatusBadName;
    }
    void addRefuses() {
        QFETCH(QString, name);
        QFETCH(QString, word);
        BrowserFixture f;
        // The folder makes "log/a/b.log" a path that could be written. Without it the row "a/b"
        // could pass just because the write failed.
        QDir().mkdir("log/a");
        platform::writeLines("profile.ini", {"Bob"});
        WorkingDir::saveAccount("Bob", {WorkingDir::gameLine(30), WorkingDir::gameLine(40)});
        // Carl has a file but no list entry, so the test also shows that a refused add leaves
        // unlisted histories alone.
        WorkingDir::saveAccount("Carl", {WorkingDir::gameLine(50)});
        const QByteArray bob = WorkingDir::bytes("log/Bob.log");
        const QByteArray carl = WorkingDir::bytes("log/Carl.log");
        f.create(false);
        f.add(name);
        QCOMPARE(f.status(), word);
        QCOMPARE(f.window->EditNewName->text(), name);  // left for the player to mend
        QCOMPARE(fileLines("profile.ini"), QStringList{"Bob"});
        QCOMPARE(f.window->LBprofile->count(), 1);
        QCOMPARE(WorkingDir::bytes("log/Bob.log"), bob);
        QCOMPARE(WorkingDir::bytes("log/Carl.log"), carl);
        QCOMPARE(QDir("log").entryList(QDir::Files), (QStringList{"Bob.log", "Carl.log"}));
        QCOMPARE(QDir("log/a").entryList(QDir::Files), QStringList());
        // "log/../x.log" leads to this path, one folder above the histories.
        QVERIFY(!QFileInfo::exists("x.log"));
        QVERIFY(f.errors.messages().isEmpty());
    }

    // The longest names: the account is added and its games are saved for real.
    void addTheLongestName_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("236 bytes") << QString(accounts::kMaxNameBytes, u'n');
        // At two bytes each, 118 letters make exactly the 236 bytes allowed.
        QTest::newRow("118 Cyrillic letters") << QString(118, QChar(0x0416));
    }
    void addTheLongestName() {
        QFETCH(QString, name);
        BrowserFixture f;
        f.create();
        f.add(name);
        QCOMPARE(f.status(), QStringLiteral("Add"));
        f.select(name);
        f.playGame(20);
        f.destroy();
        QVERIFY(f.errors.messages().isEmpty());
        // The three lines are the creation line, the one game and the integrity line.
        QCOMPARE(fileLines(accounts::historyFileName(name)).size(), 3);
        // The detail file's temporary, the longest of an account's files, fits as well; one
        // byte more does not.
        const QString detail =
            QStringLiteral("log/") + name + QStringLiteral(".games.jsonl.a1b2c3");
        // ".games.jsonl." has 13 bytes and the ending "a1b2c3" has 6, so a name of 236 bytes gives
        // 236 + 13 + 6 = 255. The folder "log/" does not count, because the limit holds for each
        // part of a path.
        QFile fits(detail);
        QVERIFY(fits.open(QIODevice::WriteOnly));
        QFile tooLong(detail + u'4');
        QVERIFY(!tooLong.open(QIODevice::WriteOnly));
    }

    // A history file without a list entry is what a crash between the two writes of an add, or
    // of a delete, leaves behind: an add of that name takes the file back as the account,
    // games and all, and never writes it.
    void addTakesBackAnUnlistedFile_data() {
        QTest::addColumn<QStringList>("games");
        QTest::newRow("add cut off") << QStringList();
        QTest::newRow("delete cut off")
            << QStringList{WorkingDir::gameLine(10), WorkingDir::gameLine(20)};
    }
    void addTakesBackAnUnlistedFile() {
        QFETCH(QStringList, games);
        BrowserFixture f;
        platform::writeLines("profile.ini", {"Ann"});
        // An add that was cut off has written the creation line and nothing more. saveAccount
        // would put an integrity line after it, so this row writes its file directly.
        if (games.isEmpty()) {
            platform::writeLines("log/Carl.log", {creationLine("Carl")});
        } else {
            WorkingDir::saveAccount("Carl", games);
        }
        // The bytes are taken before the window exists, so the comparison covers both the start
        // and the add.
        const QByteArray carl = WorkingDir::bytes("log/Carl.log");
        f.create();
        f.add("Carl");
        QCOMPARE(f.status(), QStringLiteral("Add"));
        QCOMPARE(fileLines("profile.ini"), (QStringList{"Ann", "Carl"}));
        QCOMPARE(WorkingDir::bytes("log/Carl.log"), carl);
        QCOMPARE(f.window->EditNewName->text(), QString());
        f.select("Carl");
        QCOMPARE(f.status(), QStringLiteral("Loaded"));
        // The history in memory is the creation line and the games. The integrity line is checked
        // on loading and is not part of it.
        QCOMPARE(f.data(), QStringList{creationLine("Carl")} + games);
        QCOMPARE(f.chartedGames(), games.size());
        QVERIFY(f.errors.messages().isEmpty());
    }

    // An add that cannot write one of its two files changes nothing, on disk nor in the list;
    // once the cause is mended the same add works.
    void aFailedAddChangesNothing_data() {
        QTest::addColumn<QString>("broken");
        QTest::newRow("no folder log") << "log";
        QTest::newRow("profile.ini cannot be written") << "profile.ini";
    }
    void aFailedAddChangesNothing() {
        QFETCH(QString, broken);
        BrowserFixture f;
        platform::writeLines("profile.ini", {"Ann"});
        f.create();
        if (broken == u"log") {
            // Without its folder the history file cannot be created, so the add fails at that file
            // and the list must stay untouched.
            QDir("log").removeRecursively();
        } else {
            QFile::remove("profile.ini");
            QDir().mkdir("profile.ini");  // a folder in its place: every write of it fails
        }
        f.add("Bob");
        // The message names the file that could not be written: the history file in the first row,
        // the list in the second.
        QCOMPARE(f.errors.messages(),
                 QStringList{"Cannot create file " + (broken == u"log" ? "log/Bob.log" : broken)});
        QCOMPARE(f.window->LBprofile->count(), 1);
        QCOMPARE(f.window->EditNewName->text(), QStringLiteral("Bob"));
        QCOMPARE(f.status(), accounts::kStatusFailed);
        // In the second row the folder "log" is writable, so this shows that a failed list write
        // leaves no history file behind.
        QVERIFY(!QFileInfo::exists("log/Bob.log"));
        if (broken == u"log") {
            QCOMPARE(fileLines("profile.ini"), QStringList{"Ann"});
            QDir().mkdir("log");
        } else {
            QDir().rmdir("profile.ini");
            // The setup removed the real list to make way for the folder, so Ann's entry has to be
            // written again before the second try.
            platform::writeLines("profile.ini", {"Ann"});
        }
        f.errors.clear();
        f.add("Bob");
        QCOMPARE(f.status(), QStringLiteral("Add"));
        QCOMPARE(fileLines("profile.ini"), (QStringList{"Ann", "Bob"}));
        QCOMPARE(fileLines("log/Bob.log"), QStringList{creationLine("Bob")});
        QVERIFY(f.errors.messages().isEmpty());
    }

    // A step done reads in green; a refusal or failure stays red, the colour of failure.
    void statusWordsInTheirColours() {
        BrowserFixture f;
        f.create();
        // The palette is read anew at each call, so the lambda gives the colour after the latest
        // command.
        auto colour = [&f] { return f.window->Label2->palette().color(QPalette::WindowText); };
        const QColor green(0x00, 0xFF, 0x00), red(0xFF, 0x00, 0x00);
        f.add("Bob");
        QCOMPARE(f.status(), QStringLiteral("Add"));
        QCOMPARE(colour(), green);
        f.add("Bob");
        QCOMPARE(f.status(), accounts::kStatusExists);
        QCOMPARE(colour(), red);
        f.select("Bob");
        QCOMPARE(f.status(), QStringLiteral("Loaded"));
        QCOMPARE(colour(), green);
        f.add("a/b");
        QCOMPARE(f.status(), accounts::kStatusBadName);
        QCOMPARE(colour(), red);
        // With nothing selected the select command fails, which brings up the failure word without
        // any damaged file.
        f.window->LBprofile->clearSelection();
        BrowserFixture::press(f.window->LabelSelect);
        QCOMPARE(f.status(), accounts::kStatusFailed);
        QCOMPARE(colour(), red);
        // The commands above do not show these words, so their tone is asked for directly.
        for (const QString& word : {accounts::kStatusSaved, accounts::kStatusDeleted})
            QCOMPARE(accounts::statusTone(word), accounts::StatusTone::Success);
        QCOMPARE(accounts::statusTone(accounts::kStatusWrongKey), accounts::StatusTone::Failure);
    }

    void selectingANewAccountIsShort() {
        BrowserFixture f;
        f.create();
        f.add("Bob");
        f.select("Bob");
        QCOMPARE(f.status(), QStringLiteral("Loaded"));
        QCOMPARE(f.currentName(), QStringLiteral("Bob"));
        QCOMPARE(f.window->EditCurNameShadow->text(), QStringLiteral("Bob"));
        QCOMPARE(f.current(), QStringLiteral("Bob"));
        QCOMPARE(f.data(), QStringList{creationLine("Bob")});
        QCOMPARE(f.window->LB_BrowData->model()->rowCount(), 1);
        // Loading a new account logs two lines after the heading and no save, since no account was
        // current before it.
        QCOMPARE(f.log(), (QStringList{"History:", f.logLine("Bob", "Loading..."),
                                       f.logLine("Bob", "Loaded")}));
        // The creation line is a record in the list but not a game, so the charts stay empty.
        QCOMPARE(f.chartedGames(), 0);
    }

    // The games of an account go to its file when the player switches away and come back
    // with the next select, each on every chart.
    void switchingSavesAndReloads() {
        BrowserFixture f;
        f.create();
        f.add("Bob");
        f.add("Ann");
        f.select("Bob");
        f.playGame(40);
        QCOMPARE(f.data().size(), 2);
        QCOMPARE(f.chartedGames(), 1);  // kept, the game is charted at once
        f.clock.advance(5000);
        f.select("Ann");
        // Entries 0 to 2 are the heading and the two lines of Bob's load. The save comes next, at
        // 3 and 4, before Ann's load.
        QCOMPARE(f.log().mid(3, 2),
                 (QStringList{f.logLine("Bob", "Saving..."), f.logLine("Bob", "Saved")}));
        const QStringList bob = fileLines("log/Bob.log");
        QCOMPARE(bob.size(), 3);
        QCOMPARE(bob[0], creationLine("Bob"));
        // A record starts with 18 fields of three digits, 54 characters in all. The comparison
        // stops there because the date and time that follow come from the game, not from
        // gameLine's defaults.
        QCOMPARE(bob[1].left(54), WorkingDir::gameLine(40).left(54));
        QCOMPARE(f.currentName(), QStringLiteral("Ann"));
        QCOMPARE(f.current(), QStringLiteral("Ann"));

        f.select("Bob");
        QCOMPARE(f.status(), QStringLiteral("Loaded"));
        // Only the creation line and the game come back into memory; the third line of the file is
        // the integrity line.
        QCOMPARE(f.data(), bob.mid(0, 2));
        for (int s = 1; s <= accounts::kSeriesCount; ++s) {
            QCOMPARE(f.window->Series(s)->count(), 1);
            // Games are numbered from 0 on the x axis, and the reload starts again at 0 instead of
            // adding a second point.
            QCOMPARE(f.window->Series(s)->at(0).x(), 0.0);
        }
        QVERIFY(f.errors.messages().isEmpty());
    }

    void fillChartsShowsEveryStoredGame() {
        BrowserFixture f;
        platform::writeLines("profile.ini", {"Bob"});
        QString second = WorkingDir::gameLine(20);
        // Field k takes the characters 3k to 3k + 2, so field 10 starts at 30, and field 4, the
        // Total Point, at 12.
        second.replace(30, 3, QStringLiteral("005"));  // field 10: "2/sec"
        QString third = WorkingDir::gameLine(60);
        third.replace(12, 3, QStringLiteral("000"));  // a Total Point stored as "000"
        // Both lines are changed before the save, so the integrity line is made for the changed
        // text and the load accepts it.
        WorkingDir::saveAccount("Bob", {WorkingDir::gameLine(10), second, third});
        f.create();
        f.select("Bob");
        QCOMPARE(f.data().size(), 4);

        // The record field of each series, Series1 to Series18.
        const std::array<int, 18> field{8,  9, 10, 11, 12, 13, 14, 15, 16,
                                        17, 0, 1,  2,  3,  4,  5,  6,  7};
        const std::array<int, 3> base{10, 20, 60};
        for (int s = 1; s <= 18; ++s) {
            QLineSeries* series = f.window->Series(s);
            QCOMPARE(series->count(), 3);
            for (int n = 0; n < 3; ++n) {
                QCOMPARE(series->at(n).x(), qreal(n));
                // gameLine stores base + k in field k. For example, Series1 shows field 8, so its
                // second game is at 20 + 8 = 28.
                qreal expected = base[n] + field[s - 1];
                // The two changed fields: Series3 shows field 10, which is 5 in the second game,
                // and Series15 shows field 4, which is 0 in the third. A stored zero is a point
                // like the others and is not skipped.
                if (s == 3 && n == 1) expected = 5;
                if (s == 15 && n == 2) expected = 0;
                QCOMPARE(series->at(n).y(), expected);
            }
        }

        f.playGame(90);
        QCOMPARE(f.data().size(), 5);
        // Field 0 of this game is 90, padded with a zero to three digits.
        QCOMPARE(f.data().last().left(3), QStringLiteral("090"));
        // Kept at once, it is charted at once, after the others.
        for (int s = 1; s <= 18; ++s) {
            QLineSeries* series = f.window->Series(s);
            QCOMPARE(series->count(), 4);
            QCOMPARE(series->at(3), QPointF(3, 90 + field[s - 1]));
        }
    }

    // The end of a game writes the current account's file at once and charts the game; the
    // list, the log and the status stay as they were. A game with no account current is
    // neither written nor charted.
    void aFinishedGameIsSavedAtOnce() {
        BrowserFixture f;
        platform::writeLines("profile.ini", {"Bob"});
        WorkingDir::saveAccount("Bob", {WorkingDir::gameLine(10)});
        const QByteArray bob = WorkingDir::bytes("log/Bob.log");
        f.create();
        f.playGame(30);  // no account current: nothing is written
        QCOMPARE(WorkingDir::bytes("log/Bob.log"), bob);
        QCOMPARE(f.chartedGames(), 0);
        QCOMPARE(QDir("log").entryList(QDir::Files), QStringList{"Bob.log"});

        f.select("Bob");
        // The log is taken after the select, so any line that the save at the end of the game
        // added would show up below.
        const QStringList log = f.log();
        f.playGame(20);
        const QStringList history = f.data();
        QCOMPARE(history.size(), 3);  // the integrity line stays in the file
        QCOMPARE(history[2].left(3), QStringLiteral("020"));
        const QStringList file = fileLines("log/Bob.log");
        // The creation line, two games and the integrity line.
        QCOMPARE(file.size(), 4);
        QCOMPARE(file.mid(0, 3), history);
        accounts::HistoryList reread;
        accounts::RecordList records;
        // Reading the file back also checks its integrity line, so a game added without renewing
        // that line would not give Passed.
        QCOMPARE(accounts::LoadHistory(reread, "Bob", records), accounts::LoadOutcome::Passed);
        QCOMPARE(reread.lines(), history);
        QCOMPARE(f.log(), log);
        QCOMPARE(f.status(), QStringLiteral("Loaded"));
        QCOMPARE(f.currentName(), QStringLiteral("Bob"));
        QCOMPARE(f.chartedGames(), 2);
        // The new game is the second point, x = 1, and its field 4 is 20 + 4 = 24.
        QCOMPARE(f.window->Series(15)->at(1), QPointF(1, 24));  // its Total Point
        QVERIFY(f.errors.messages().isEmpty());

        // The switch saves the same content again.
        const QByteArray saved = WorkingDir::bytes("log/Bob.log");
        // Ann is added only so that there is an account to switch to; the switch is what saves Bob
        // again.
        f.add("Ann");
        f.select("Ann");
        QCOMPARE(WorkingDir::bytes("log/Bob.log"), saved);
    }

    // A write that fails at the end of a game is shown once for that game; the games stay in
    // memory and the next save writes them all.
    void aFailedSaveAtTheEndOfAGame_data() {
        QTest::addColumn<bool>("noFolder");
        QTest::newRow("disk full") << false;
        QTest::newRow("folder gone") << true;
    }
    void aFailedSaveAtTheEndOfAGame() {
        QFETCH(bool, noFolder);
        BrowserFixture f;
        platform::writeLines("profile.ini", {"Bob"});
        WorkingDir::saveAccount("Bob", {WorkingDir::gameLine(10)});
        f.create();
        f.select("Bob");
        const QByteArray before = WorkingDir::bytes("log/Bob.log");
        // The message has three lines: the file, the system's reason, and the note that the game
        // is kept.
        const QString error = QStringLiteral("Cannot create file log/Bob.log\n") +
                              (noFolder ? "No such file or directory" : "No space left on device") +
                              u'\n' + accounts::gameKeptNote();
        if (noFolder) {
            QVERIFY(QDir("log").removeRecursively());
        } else {
            // Half the old size makes the write break off in the middle, since the new content is
            // longer than the old. This tells a save that replaces the file only when complete
            // from one that writes over it. WorkingDir's destructor resets the failure, so it
            // cannot reach the next test.
            platform::testing::failWritesAfterBytes(before.size() / 2);
        }
        f.playGame(20);
        QCOMPARE(f.errors.messages(), QStringList{error});
        // In the other row the file went with its folder, so there are no old bytes to compare.
        if (!noFolder) QCOMPARE(WorkingDir::bytes("log/Bob.log"), before);
        QCOMPARE(f.data().size(), 3);
        QCOMPARE(f.currentName(), QStringLiteral("Bob"));

        f.playGame(30);  // the next game tries again: the disk has room, the folder is gone
        // With the folder still gone, the second game repeats the same message, which makes two.
        // On the disk the second save succeeds, and the one earlier message stays alone.
        QCOMPARE(f.errors.messages(), QStringList(noFolder ? 2 : 1, error));
        if (noFolder) QDir().mkdir("log");
        const QStringList history = f.data();
        // The creation line and the games 10, 20 and 30. The game whose save failed is still among
        // them, in its place.
        QCOMPARE(history.size(), 4);
        f.errors.clear();
        // Ending the window saves once more. Where the folder was gone, this is the first write
        // that can succeed, and it must bring both games to the file.
        f.destroy();
        QVERIFY(f.errors.messages().isEmpty());
        accounts::HistoryList reread;
        accounts::RecordList records;
        QCOMPARE(accounts::LoadHistory(reread, "Bob", records), accounts::LoadOutcome::Passed);
        QCOMPARE(reread.lines(), history);
    }

    void selectWithoutGamesSavesNothing() {
        BrowserFixture f;
        f.create();
        f.add("Bob");
        f.add("Ann");
        f.select("Bob");
        f.select("Ann");
        QCOMPARE(f.log().filter("Saving").size(), 0);
        // The file still has no integrity line, so neither switch has rewritten it.
        QCOMPARE(fileLines("log/Bob.log"), QStringList{creationLine("Bob")});
    }

    void selectWithNothingSelected() {
        BrowserFixture f;
        f.create();
        f.add("Bob");
        f.select("Bob");
        f.playGame(40);
        // Bob stays the current account although his entry is no longer selected, so the select
        // still has his history to save before it looks for the new name.
        f.window->LBprofile->clearSelection();
        BrowserFixture::press(f.window->LabelSelect);
        QCOMPARE(f.errors.messages(), QStringList{"List index out of bounds (-1)"});
        QCOMPARE(fileLines("log/Bob.log").size(), 3);  // saved before the error
        QCOMPARE(f.currentName(), QString());
        // The stored current account is emptied too, so the next start does not load Bob.
        QCOMPARE(f.current(), QString());
        QCOMPARE(f.data(), QStringList());
        // The word says the select failed, not that a load goes on.
        QCOMPARE(f.status(), accounts::kStatusFailed);
    }

    void damagedHistoryFails() {
        BrowserFixture f;
        platform::writeLines("profile.ini", {"Bob"});
        WorkingDir::saveAccount("Bob", {WorkingDir::gameLine(10), WorkingDir::gameLine(20)});
        QStringList lines = platform::readLines("log/Bob.log");
        // The first character of the integrity line becomes another digit in either case: a 9
        // turns into 8, anything else into 9. Always writing 9 would leave a line that starts with
        // 9 undamaged.
        lines.last()[0] = lines.last()[0] == u'9' ? u'8' : u'9';
        platform::writeLines("log/Bob.log", lines);
        const QByteArray damaged = WorkingDir::bytes("log/Bob.log");
        f.create();
        f.select("Bob");
        QCOMPARE(f.status(), QStringLiteral("WRONG key"));
        QCOMPARE(f.log().last(), f.clock.longTimeText() + kWrongKeyLine);
        QCOMPARE(f.data(), QStringList());
        QCOMPARE(f.currentName(), QString());
        QCOMPARE(f.current(), QString());
        QCOMPARE(f.chartedGames(), 0);
        f.playGame(30);  // a game with no account current is never saved
        // The end of the window normally saves the current account. After a failed load there is
        // none, so the damaged file must keep its bytes and the games in it.
        f.destroy();
        QCOMPARE(WorkingDir::bytes("log/Bob.log"), damaged);
        QVERIFY(f.errors.messages().isEmpty());
    }

    void lettersInAHistoryStopTheLoad() {
        BrowserFixture f;
        platform::writeLines("profile.ini", {"Bob", "Ann"});
        WorkingDir::saveAccount("Bob", {WorkingDir::gameLine(10), WorkingDir::gameLine(20)});
        QStringList lines = platform::readLines("log/Bob.log");
        // lines[2] is the second game, and the characters 6 to 8 are its field 2. The middle
        // character is the letter O, not a zero.
        lines[2].replace(6, 3, QStringLiteral("1O0"));
        platform::writeLines("log/Bob.log", lines);
        const QByteArray edited = WorkingDir::bytes("log/Bob.log");
        f.create();
        f.select("Bob");
        // The load reports the field that is no number and does not answer with the word for a
        // wrong key.
        QCOMPARE(f.errors.messages(), QStringList{"'1O0' is not a valid integer value"});
        QCOMPARE(f.currentName(), QString());
        QCOMPARE(f.current(), QString());
        // The first game of the file could be read. If that part had stayed current, the save at
        // the end would have cut the file down to it.
        f.destroy();
        QCOMPARE(WorkingDir::bytes("log/Bob.log"), edited);
    }

    // Entries of a hand-edited "profile.ini" that would leave the folder "log" are never opened
    // nor deleted.
    void hostileListEntries() {
        BrowserFixture f;
        platform::writeLines("profile.ini", {"../x", "Bob"});
        // "log/../x.log" leads to this file. It exists and can be read, so the error below comes
        // from the name and not from a missing file.
        platform::writeLines("x.log", {creationLine("x")});
        f.create();
        f.select("../x");
        QCOMPARE(f.errors.messages(), QStringList{"Cannot open file log/../x.log"});
        QCOMPARE(f.currentName(), QString());
        QCOMPARE(f.data(), QStringList());
        f.remove("../x");
        // The entry can be removed from the list although its file is out of bounds. Only the list
        // changes, and "x.log" stays.
        QCOMPARE(f.status(), QStringLiteral("Deleted"));
        QVERIFY(QFileInfo::exists("x.log"));
        QCOMPARE(fileLines("profile.ini"), QStringList{"Bob"});
    }

    void deleteTheCurrentAccount() {
        BrowserFixture f;
        platform::writeLines("profile.ini", {"Ann", "Bob"});
        WorkingDir::saveAccount("Bob", {WorkingDir::gameLine(10)});
        f.create();
        f.select("Bob");
        QCOMPARE(f.chartedGames(), 1);
        f.playGame(20);
        // The recorder answers the question with yes and keeps its text. It has to exist before
        // the delete asks.
        const platform::QuestionRecorder yes(true);
        f.remove("Bob");
        // Asked once, with the account's name and its games.
        QCOMPARE(yes.questions(), QStringList{accounts::deleteCurrentQuestion("Bob", 2)});
        QVERIFY(yes.questions()[0].contains(QStringLiteral("«Bob»")));
        QVERIFY(yes.questions()[0].contains(QStringLiteral(": 2.")));
        QCOMPARE(f.status(), QStringLiteral("Deleted"));
        QCOMPARE(f.currentName(), QString());
        QCOMPARE(f.data(), QStringList());
        QCOMPARE(f.chartedGames(), 0);
        QVERIFY(!QFileInfo::exists("log/Bob.log"));
        QCOMPARE(fileLines("profile.ini"), QStringList{"Ann"});
        // The stored current account still names Bob, although nothing is loaded. The row "deleted
        // account" of startUpFailures shows what a start does with such a name.
        QCOMPARE(f.current(), QStringLiteral("Bob"));
        f.destroy();
        QVERIFY(!QFileInfo::exists("log/Bob.log"));  // nothing is saved for it at the end
    }

    // Refused, a delete of the current account leaves everything as it was: the files byte for
    // byte, the store, the list, the games in memory, the charts, the status and the log. An
    // account that is not current goes without a question.
    void refusingTheDeleteKeepsEverything() {
        BrowserFixture f;
        platform::writeLines("profile.ini", {"Ann", "Bob"});
        WorkingDir::saveAccount("Bob", {WorkingDir::gameLine(10), WorkingDir::gameLine(30)});
        f.create();
        f.select("Bob");
        f.playGame(20);
        // The store is compared as well, so a delete that cleared the stored current account
        // before asking would be noticed.
        const QStringList files{"profile.ini", "log/Bob.log", "log/Ann.log", f.wd.storeFile()};
        // Ann gets a file only now, but before the first reading of the bytes, so it is part of
        // the comparison.
        platform::writeLines("log/Ann.log", {creationLine("Ann")});
        auto bytesOf = [&files] {
            QList<QByteArray> all;
            for (const QString& file : files) all << WorkingDir::bytes(file);
            return all;
        };
        const QList<QByteArray> before = bytesOf();
        const QStringList history = f.data(), log = f.log();
        const QString status = f.status();
        const QList<QPointF> total = f.window->Series(15)->points();

        platform::QuestionRecorder no(false);
        f.remove("Bob");
        // Two games from the file and one just played make 3.
        QCOMPARE(no.questions(), QStringList{accounts::deleteCurrentQuestion("Bob", 3)});
        QCOMPARE(bytesOf(), before);
        QCOMPARE(f.currentName(), QStringLiteral("Bob"));
        QCOMPARE(f.data(), history);
        QCOMPARE(f.window->Series(15)->points(), total);
        // Guards the comparison above, which two empty charts would pass as well.
        QCOMPARE(total.size(), 3);
        QCOMPARE(f.window->LBprofile->count(), 2);
        QCOMPARE(f.window->LBprofile->currentItem()->text(), QStringLiteral("Bob"));
        QCOMPARE(f.status(), status);
        QCOMPARE(f.log(), log);
        QVERIFY(f.errors.messages().isEmpty());

        no.setAnswer(true);
        f.remove("Ann");
        // Still the one question about Bob. The recorder would have kept a second one, whatever
        // its answer.
        QCOMPARE(no.questions().size(), 1);
        QCOMPARE(fileLines("profile.ini"), QStringList{"Bob"});
    }

    // A delete writes the list before it removes the file: when the list cannot be written,
    // the account, its file and its games in memory stay as they were.
    void aFailedDeleteChangesNothing() {
        BrowserFixture f;
        platform::writeLines("profile.ini", {"Ann", "Bob"});
        WorkingDir::saveAccount("Bob", {WorkingDir::gameLine(10)});
        f.create();
        f.select("Bob");
        f.playGame(20);
        // The game just played is already in these bytes, because its end saved the file.
        const QByteArray bob = WorkingDir::bytes("log/Bob.log");
        const QStringList history = f.data();
        QFile::remove("profile.ini");
        // The folder in the list's place makes the list write fail while "log" stays writable, so
        // only the order of the two steps protects Bob's file.
        QDir().mkdir("profile.ini");
        f.remove("Bob");
        QCOMPARE(f.errors.messages(), QStringList{"Cannot create file profile.ini"});
        QCOMPARE(WorkingDir::bytes("log/Bob.log"), bob);
        QCOMPARE(f.window->LBprofile->count(), 2);
        QCOMPARE(f.currentName(), QStringLiteral("Bob"));
        QCOMPARE(f.data(), history);
        QCOMPARE(f.chartedGames(), 2);
        QCOMPARE(f.status(), accounts::kStatusFailed);
    }

    // A hand-edited list may name an account twice; deleting one entry keeps the file of the
    // other.
    void deleteOneOfTwoEntries() {
        BrowserFixture f;
        platform::writeLines("profile.ini", {"Bob", "Bob"});
        WorkingDir::saveAccount("Bob", {WorkingDir::gameLine(10)});
        const QByteArray bob = WorkingDir::bytes("log/Bob.log");
        f.create();
        f.remove("Bob");
        // One entry goes, not both, and the entry that is left still needs the file.
        QCOMPARE(fileLines("profile.ini"), QStringList{"Bob"});
        QCOMPARE(WorkingDir::bytes("log/Bob.log"), bob);
        f.remove("Bob");
        // An empty list means that "profile.ini" is still there without lines; a missing file
        // would read as "<missing>".
        QCOMPARE(fileLines("profile.ini"), QStringList());
        QVERIFY(!QFileInfo::exists("log/Bob.log"));
    }

    void deleteWithNothingSelected() {
        BrowserFixture f;
        platform::writeLines("profile.ini", {"Ann"});
        f.create();
        // The button is pressed directly, because f.remove takes a name and this test needs a list
        // without a selection.
        BrowserFixture::press(f.window->LabelDelete);
        QCOMPARE(f.errors.messages(), QStringList{"List index out of bounds (-1)"});
        QCOMPARE(f.window->LBprofile->count(), 1);
        QCOMPARE(fileLines("profile.ini"), QStringList{"Ann"});
        QCOMPARE(f.status(), accounts::kStatusFailed);
    }

    // Each line of the account list is read in UTF-8 or, where its bytes are none, in
    // Windows-1251, and written back in the encoding it was read in; a new name is UTF-8.
    void theListKeepsItsEncoding_data() {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QByteArray>("afterAdd");
        // These bytes are not valid UTF-8, so the line is read as Windows-1251.
        const QByteArray vasya1251("\xC2\xE0\xF1\xFF\r\n");
        const QByteArray vasyaUtf8 = QStringLiteral("Вася\r\n").toUtf8();
        // The name "Bob" has the same bytes in both encodings, so this row shows only that the old
        // line keeps its bytes.
        QTest::newRow("1251") << vasya1251 << "Bob" << vasya1251 + "Bob\r\n";
        QTest::newRow("1251, a Cyrillic name")
            << vasya1251 << QStringLiteral("Петя") << vasya1251 + QStringLiteral("Петя\r\n").toUtf8();
        // Windows-1251 has no code for this character. Writing the whole list in the encoding of
        // its first line would lose the name, so the file ends with lines in two encodings.
        QTest::newRow("1251, a name it cannot hold")
            << vasya1251 << QStringLiteral("李") << vasya1251 + QStringLiteral("李\r\n").toUtf8();
        QTest::newRow("UTF-8") << vasyaUtf8 << QStringLiteral("Петя")
                               << vasyaUtf8 + QStringLiteral("Петя\r\n").toUtf8();
    }
    void theListKeepsItsEncoding() {
        QFETCH(QByteArray, list);
        QFETCH(QString, added);
        QFETCH(QByteArray, afterAdd);
        BrowserFixture f;
        WorkingDir::writeBytes("profile.ini", list);
        f.create();
        QCOMPARE(f.window->LBprofile->item(0)->text(), QStringLiteral("Вася"));
        f.add(added);
        QCOMPARE(f.status(), QStringLiteral("Add"));
        QCOMPARE(WorkingDir::bytes("profile.ini"), afterAdd);
        QCOMPARE(WorkingDir::bytes(accounts::historyFileName(added)),
                 creationLine(added).toUtf8() + "\r\n");  // a new file is UTF-8
        f.remove(added);
        // Taking the name out again restores the list byte for byte, so neither the add nor the
        // delete has converted the line that was there before.
        QCOMPARE(WorkingDir::bytes("profile.ini"), list);
        QVERIFY(f.errors.messages().isEmpty());
    }

    // The current account's history file is written back, at the end of a game and at the
    // exit save, in the encoding it was read in.
    void theHistoryKeepsItsEncoding_data() {
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QByteArray>("nameBytes");
        QTest::newRow("1251") << int(platform::TextEncoding::Windows1251)
                              << QByteArray("\xC2\xE0\xF1\xFF");
        QTest::newRow("UTF-8") << int(platform::TextEncoding::Utf8)
                               << QStringLiteral("Вася").toUtf8();
    }
    void theHistoryKeepsItsEncoding() {
        QFETCH(int, encoding);
        QFETCH(QByteArray, nameBytes);
        BrowserFixture f;
        const QString name = QStringLiteral("Вася");
        WorkingDir::writeBytes("profile.ini", nameBytes + "\r\n");
        accounts::WriteHistory({creationLine(name), WorkingDir::gameLine(10)}, name,
                               platform::TextEncoding(encoding));
        // The creation line has a zero for each of the 54 digits of a game's fields, then three
        // spaces and the name. Only the name differs between the encodings.
        const QByteArray creation = QByteArray(54, '0') + "   " + nameBytes + "\r\n";
        // Checks the setup: if WriteHistory ignored the encoding, the checks below would prove
        // nothing about keeping it.
        QVERIFY(WorkingDir::bytes("log/Вася.log").startsWith(creation));
        // The name is stored before create(true), which loads the stored account at the start.
        f.setCurrent(name);
        f.create(true);
        QCOMPARE(f.status(), QStringLiteral("Loaded"));
        QCOMPARE(f.data().value(0), creationLine(name));
        QCOMPARE(f.chartedGames(), 1);
        f.playGame(20);
        QVERIFY(WorkingDir::bytes("log/Вася.log").startsWith(creation));
        // A second game makes the program save a file that it has already rewritten itself,
        // followed by the save at the end.
        f.playGame(30);
        f.destroy();
        const QByteArray saved = WorkingDir::bytes("log/Вася.log");
        QVERIFY(saved.startsWith(creation));
        // The creation line, three games and the integrity line, each with its line end.
        QCOMPARE(saved.count("\r\n"), 5);
        accounts::HistoryList reread;
        accounts::RecordList records;
        QCOMPARE(accounts::LoadHistory(reread, name, records), accounts::LoadOutcome::Passed);
        // One less than the file has, because the integrity line is not part of the history.
        QCOMPARE(reread.size(), 4);
        QVERIFY(f.errors.messages().isEmpty());
    }

    // Temporary files that a killed run left beside "profile.ini" and the history files go at
    // the next start; nothing else does.
    void staleTemporariesGoAtStart() {
        BrowserFixture f;
        platform::writeLines("profile.ini", {"Bob"});
        WorkingDir::saveAccount("Bob", {WorkingDir::gameLine(10)});
        // A temporary has the name of its file, a dot and six letters or digits. The last one
        // belongs to an account that has no file of its own, and it goes too.
        const QStringList stale{"profile.ini.Ab12Cd", "log/Bob.log.x1Y2z3", "log/Bob.log.000000",
                                "log/Gone.log.q9w8e7"};
        // Each of these misses the pattern in one point: an ending of three characters, one of
        // seven, and two names that are neither the list nor a ".log" file.
        const QStringList kept{"profile.ini.bak", "log/Bob.log.1234567", "log/notes.txt.abcdef",
                               "log/Bob.logs.abcdef"};
        for (const QString& file : stale + kept) WorkingDir::writeBytes(file, "x");
        f.create(false);
        for (const QString& file : stale) QVERIFY2(!QFileInfo::exists(file), qPrintable(file));
        for (const QString& file : kept) QVERIFY2(QFileInfo::exists(file), qPrintable(file));
        QCOMPARE(fileLines("profile.ini"), QStringList{"Bob"});
        QVERIFY(QFileInfo::exists("log/Bob.log"));
        QCOMPARE(f.window->LBprofile->count(), 1);
    }

    void firstStartWithoutCurrent() {
        BrowserFixture f;
        platform::writeLines("profile.ini", {"Ann", "Bob"});
        f.create(true);
        QCOMPARE(f.window->LBprofile->count(), 2);
        // The entries are shown, but none is selected, so a start without a stored account does
        // not choose one by itself.
        QCOMPARE(f.window->LBprofile->selectedItems().size(), 0);
        QCOMPARE(f.log(), QStringList{"History:"});
        QCOMPARE(f.currentName(), QString());
        QVERIFY(f.errors.messages().isEmpty());
        QCOMPARE(f.current(), QStringLiteral("<none>"));  // the key exists, the value does not
        // Opens the store file apart from the window, to see the key that the start has made.
        platform::Registry reg(f.wd.storeFile(), std::nullopt);
        reg.setRootKey(platform::RootKey::LocalMachine);
        QVERIFY(reg.keyExists(accounts::kProfileKey));
    }

    void startWithoutAutomaticLoading() {
        BrowserFixture f;
        platform::writeLines("profile.ini", {"Bob"});
        WorkingDir::saveAccount("Bob", {WorkingDir::gameLine(10)});
        f.setCurrent("Bob");
        f.create(false);
        // The list is filled even without automatic loading; only the load of the stored account
        // is left out.
        QCOMPARE(f.window->LBprofile->count(), 1);
        QCOMPARE(f.log(), QStringList{"History:"});
        QCOMPARE(f.currentName(), QString());
        QCOMPARE(f.window->EditCurNameShadow->text(), QString());
        QCOMPARE(f.data(), QStringList());
    }

    void startUpLoadsTheCurrentAccount() {
        BrowserFixture f;
        platform::writeLines("profile.ini", {"Bob"});
        // A file with the creation line alone loads without an integrity line, just as the add
        // leaves it.
        platform::writeLines("log/Bob.log", {creationLine("Bob")});
        f.setCurrent("Bob");
        f.create(true);
        QCOMPARE(f.status(), QStringLiteral("Loaded"));
        QCOMPARE(f.currentName(), QStringLiteral("Bob"));
        QCOMPARE(f.log(), (QStringList{"History:", f.logLine("Bob", "Loading..."),
                                       f.logLine("Bob", "Loaded")}));
        // The current account does not depend on the selection: Bob is loaded while no entry of
        // the list is selected.
        QCOMPARE(f.window->LBprofile->selectedItems().size(), 0);
        f.playGame(40);
        f.destroy();
        QCOMPARE(fileLines("log/Bob.log").size(), 3);
        QCOMPARE(f.current(), QStringLiteral("Bob"));

        // Every switch and every end rewrites the file, to the same content.
        const QByteArray saved = WorkingDir::bytes("log/Bob.log");
        // A second start on the same files loads the game that the first run saved, and its end
        // writes the history again without a new game.
        f.create(true);
        QCOMPARE(f.chartedGames(), 1);
        f.destroy();
        QCOMPARE(WorkingDir::bytes("log/Bob.log"), saved);
    }

    void startUpWithADamagedFile() {
        BrowserFixture f;
        platform::writeLines("profile.ini", {"Bob", "Ann"});
        platform::writeLines("log/Ann.log", {creationLine("Ann")});
        WorkingDir::saveAccount("Bob", {WorkingDir::gameLine(10)});
        QStringList lines = platform::readLines("log/Bob.log");
        // An extra digit makes the integrity line too long, while the game lines stay as they
        // were.
        lines.last().append(u'7');
        platform::writeLines("log/Bob.log", lines);
        const QByteArray damaged = WorkingDir::bytes("log/Bob.log");
        f.setCurrent("Bob");
        // The second run must find what the first one found. A failed load that changed the file
        // or cleared the stored account would make the runs differ.
        for (int run = 0; run < 2; ++run) {
            f.create(true);
            QCOMPARE(f.status(), QStringLiteral("WRONG key"));
            QCOMPARE(f.log().last(), f.clock.longTimeText() + kWrongKeyLine);
            QCOMPARE(f.currentName(), QString());
            // The game has no account to go to, so neither its end nor the end of the window may
            // touch the damaged file.
            f.playGame(50);
            f.destroy();
            QCOMPARE(WorkingDir::bytes("log/Bob.log"), damaged);
            QCOMPARE(f.current(), QStringLiteral("Bob"));
        }
        f.create(true);
        // The damaged account does not block the others: Ann loads, and only this successful
        // select changes the stored current account.
        f.select("Ann");
        QCOMPARE(f.status(), QStringLiteral("Loaded"));
        QCOMPARE(f.current(), QStringLiteral("Ann"));
    }

    void startUpFailures_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("listFile");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("logLines");
        // A start first reads the list and then loads the stored account. Without the list it
        // stops with just the heading in the log; in the other rows the load has begun and added a
        // second line.
        QTest::newRow("no profile.ini") << "Bob" << false << "Cannot open file profile.ini" << 1;
        QTest::newRow("deleted account") << "Gone" << true << "Cannot open file log/Gone.log" << 2;
        QTest::newRow("hostile Current") << "../x" << true << "Cannot open file log/../x.log" << 2;
    }
    void startUpFailures() {
        QFETCH(QString, current);
        QFETCH(bool, listFile);
        QFETCH(QString, error);
        QFETCH(int, logLines);
        BrowserFixture f;
        // WorkingDir has already made an empty "profile.ini", so this row has to remove it.
        if (!listFile) QFile::remove("profile.ini");
        // The target of "../x" exists, so the error in that row comes from the name and not from a
        // missing file.
        platform::writeLines("x.log", {creationLine("x")});
        // Bob's history is whole, so in the first row only the missing list can stop the load.
        WorkingDir::saveAccount("Bob", {WorkingDir::gameLine(10)});
        f.setCurrent(current);
        f.create(true);
        QCOMPARE(f.errors.messages(), QStringList{error});
        QCOMPARE(f.log().size(), logLines);
        QCOMPARE(f.currentName(), QString());
        QCOMPARE(f.data(), QStringList());
        // Zero in each row: the list file is either missing or the empty one that WorkingDir
        // makes.
        QCOMPARE(f.window->LBprofile->count(), 0);
    }

    // A save that cannot be written keeps the old file, the history in memory and the account
    // current, so nothing is lost and the next switch tries again.
    void failedSavesKeepTheHistory() {
        BrowserFixture f;
        platform::writeLines("profile.ini", {"Bob", "Ann"});
        platform::writeLines("log/Ann.log", {creationLine("Ann")});
        WorkingDir::saveAccount("Bob", {WorkingDir::gameLine(10)});
        f.create();
        f.select("Bob");
        f.playGame(20);
        const QByteArray before = WorkingDir::bytes("log/Bob.log");  // with the game
        // A second game whose save fails: the switch below has it to write.
        platform::testing::failWritesAfterBytes(before.size() / 2);
        f.playGame(20);
        QCOMPARE(f.errors.messages(),
                 QStringList{"Cannot create file log/Bob.log\nNo space left on device\n" +
                             accounts::gameKeptNote()});
        f.errors.clear();
        // The creation line and three games, the last of them only in memory, since its save has
        // just failed.
        const QStringList history = f.data();

        // The failure is set again because the save at the end of the game has used up the first
        // one.
        platform::testing::failWritesAfterBytes(before.size() / 2);
        f.select("Ann");
        QCOMPARE(f.errors.messages(),
                 QStringList{"Cannot create file log/Bob.log\nNo space left on device\n" +
                             accounts::gameKeptNote()});
        QCOMPARE(WorkingDir::bytes("log/Bob.log"), before);
        QCOMPARE(f.data(), history);
        // The switch stops at the failed save and does not load Ann. Going on would replace the
        // history in memory, the only place that holds the last game.
        QCOMPARE(f.currentName(), QStringLiteral("Bob"));
        QCOMPARE(f.status(), accounts::kStatusFailed);

        // Bob's file goes with the folder, so from here on the whole history is only in memory.
        QDir("log").removeRecursively();
        f.errors.clear();
        f.select("Ann");
        QCOMPARE(f.errors.messages(),
                 QStringList{"Cannot create file log/Bob.log\nNo such file or directory\n" +
                             accounts::gameKeptNote()});
        QCOMPARE(f.data(), history);
        QCOMPARE(f.currentName(), QStringLiteral("Bob"));

        QDir().mkdir("log");
        f.errors.clear();
        f.destroy();
        QVERIFY(f.errors.messages().isEmpty());
        // The save at the end brings back the earlier games as well as the unsaved one. mid leaves
        // out the integrity line, which the history in memory does not have.
        QCOMPARE(fileLines("log/Bob.log").mid(0, history.size()), history);
    }
};

ZINKAT_TEST(AccountCommandsTest)
#include "AccountCommandsTest.moc"
