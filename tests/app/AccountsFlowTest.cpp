/*
 * Plays games through the program's windows and checks that an account's history survives them: in
 * the browser window, in its file under log, and across an end and a new start of the program.
 * AppFixture supplies the windows, virtual time and a temporary working folder, so log/Bob.log is
 * the fixture's own file. The steps build on one another: an account is added, selected and then
 * played, and the list the browser held after the game is the yardstick for later reads of the
 * file.
 */
#include <QTest>

#include "AppFixture.h"
#include "accounts/HistoryFile.h"
#include "accounts/RecordLine.h"
#include "accounts/ui/UBrowserAnaliz.h"
#include "app/FieldControls.h"
#include "app/Unit1.h"
#include "evaluation/GameFigures.h"
#include "evaluation/ui/UStatistic.h"
#include "platform/Errors.h"
#include "platform/Registry.h"
#include "platform/TextFile.h"
#include "support/TestRegistry.h"

namespace {

QString current(const AppFixture& f) {
    platform::Registry reg(f.storeFile(), std::nullopt);
    reg.setRootKey(platform::RootKey::LocalMachine);
    reg.openKey(QStringLiteral("\\Software\\Morvane\\Zinkat\\profile"), false);
    return reg.valueExists("Current") ? reg.readString("Current") : QStringLiteral("<none>");
}

}  // namespace

class AccountsFlowTest : public QObject {
    Q_OBJECT

private slots:
    void gamesGoToTheAccountAndComeBack() {
        AppFixture f;
        f.createShown();
        AppFixture::addAccount("Bob");
        AppFixture::addAccount("Ann");
        AppFixture::selectAccount("Bob");
        QCOMPARE(FBrowserAnalize->Label2->text(), QStringLiteral("Loaded"));
        QCOMPARE(FBrowserAnalize->EditCurName->text(), QStringLiteral("Bob"));
        QCOMPARE(current(f), QStringLiteral("Bob"));
        QCOMPARE(FBrowserAnalize->historyList().lines(),
                 QStringList{accounts::creationLine("Bob")});

        QVERIFY(f.playClickingGame());
        // Kept as a copy, to compare with after another account has been selected and this one
        // loaded again.
        const QStringList history = FBrowserAnalize->historyList().lines();
        QCOMPARE(history.size(), 2);
        // On disk as soon as the game has ended, before any other command: in the games'
        // database at once, in the history file when its write beside the window's thread ends.
        QTRY_COMPARE(platform::readLines(f.path("log/Bob.log")).mid(0, 2), history);
        {
            accounts::HistoryList reread;
            accounts::RecordList records;
            QCOMPARE(accounts::LoadHistory(reread, "Bob", records), accounts::LoadOutcome::Passed);
            QCOMPARE(reread.lines(), history);
        }
        // The record holds the figures as the statistics window shows them.
        const QString record = history[1];
        // The record starts with figures of three digits and no separators, so figure n, counted
        // from 0, starts at 3 * n: offset 12 is the fifth figure and offset 24 the ninth.
        QCOMPARE(record.left(3),
                 accounts::formatThreeDigits(platform::strToInt(FStatistic->EditIn->text())));
        QCOMPARE(record.mid(3, 3),
                 accounts::formatThreeDigits(platform::strToInt(FStatistic->Editcaptured->text())));
        QCOMPARE(record.mid(12, 3), accounts::formatThreeDigits(accounts::clampTotalPoint(
                                        platform::strToInt(FStatistic->STTPoint->text()))));
        const auto histogram =
            evaluation::evaluateFigures(Form1->game().state()).actionRate.ActionHistogram;
        QCOMPARE(record.mid(24, 3), accounts::formatThreeDigits(histogram[0]));
        QVERIFY(record.endsWith(f.clock.shortDateText() + "  " + f.clock.longTimeText()));
        QVERIFY(Form1->game().state().CapturedCount > 0);

        AppFixture::selectAccount("Ann");
        // Leaving Bob for Ann gives his file one line more than the two of the history. That line
        // is no part of the history: the list has two lines again when Bob is loaded below.
        const QStringList file = platform::readLines(f.path("log/Bob.log"));
        QCOMPARE(file.size(), 3);
        QCOMPARE(file.mid(0, 2), history);

        AppFixture::selectAccount("Bob");
        QCOMPARE(FBrowserAnalize->Label2->text(), QStringLiteral("Loaded"));
        QCOMPARE(FBrowserAnalize->historyList().lines(), history);
        // The creation line gives no point, so a history of two lines puts one point in each of
        // the 18 series.
        for (int s = 1; s <= 18; ++s) QCOMPARE(FBrowserAnalize->Series(s)->count(), 1);
        QCOMPARE(FBrowserAnalize->Series(11)->at(0).y(), qreal(record.left(3).toInt()));
        QVERIFY(f.errors.messages().isEmpty());

        // A second game is saved at the end of the program and loaded at the next start.
        QVERIFY(f.playClickingGame());
        // Has to be ticked while the windows still exist, as the next start is expected to load
        // Bob with no selection made here.
        Form1->AutoPreLoadOnStart->setChecked(true);
        f.destroy();
        // Four lines: the creation line, two games and the one line beyond the history.
        QCOMPARE(platform::readLines(f.path("log/Bob.log")).size(), 4);
        f.createShown();
        QCOMPARE(FBrowserAnalize->EditCurName->text(), QStringLiteral("Bob"));
        QCOMPARE(FBrowserAnalize->Series(1)->count(), 2);
        QVERIFY(!FBrowserAnalize->Image1->picture().isNull());
        QVERIFY(!FBrowserAnalize->Image4->picture().isNull());
        QVERIFY(f.errors.messages().isEmpty());
    }

    // A game whose file cannot be written is still shown, and saved at the end of the program.
    void aFailedSaveAtTheEndOfAGame() {
        AppFixture f;
        f.createShown();
        AppFixture::addAccount("Bob");
        AppFixture::selectAccount("Bob");
        // Armed after the account is made and selected, so that the creation line reaches the disk
        // and the game's write is the one that fails.
        platform::testing::failWritesAfterBytes(10);
        QVERIFY(f.playClickingGame());
        // Told when the write beside the window's thread ends.
        QTRY_COMPARE(f.errors.messages(),
                     QStringList{"Cannot create file log/Bob.log\nNo space left on device\n" +
                                 accounts::gameKeptNote()});
        QVERIFY(FStatistic->isVisible());
        const QStringList history = FBrowserAnalize->historyList().lines();
        QCOMPARE(history.size(), 2);
        // The file still holds the creation line whole: the failed write leaves no cut-off record
        // behind.
        QCOMPARE(platform::readLines(f.path("log/Bob.log")),
                 QStringList{accounts::creationLine("Bob")});
        // Emptied so that the check after destroy() sees just what the end of the program reports.
        f.errors.clear();
        f.destroy();
        QVERIFY(f.errors.messages().isEmpty());
        QCOMPARE(platform::readLines(f.path("log/Bob.log")).mid(0, 2), history);
    }
};

ZINKAT_TEST(AccountsFlowTest)
#include "AccountsFlowTest.moc"
