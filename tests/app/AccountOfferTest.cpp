/*
 * Follows the ways an account comes into being: the dialog at the first start, the link offered
 * after a game nobody kept, and the browser's own Add. The windows are reached through globals
 * such as FAccountDialog and FBrowserAnalize, so a test first builds an AppFixture and calls
 * create() or createShown(). The checks then compare what the windows show with what the history
 * list holds and, where an account is made or a game kept, with the files on disk.
 */
#include <QFile>
#include <QTest>

#include "AppFixture.h"
#include "CreditsSplash.h"
#include "accounts/HistoryFile.h"
#include "accounts/ui/UBrowserAnaliz.h"
#include "app/AccountDialog.h"
#include "app/Unit1.h"
#include "evaluation/ui/UStatistic.h"
#include "platform/TextFile.h"
#include "support/TestRegistry.h"

namespace {

// Looks the reason up in the "Accounts" translation context, so the text given must match the
// source string to the letter; translate() returns it unchanged when no translation is found.
QString refusal(const char* text) {
    return QCoreApplication::translate("Accounts", text);
}

// Searched for at each call rather than stored, since a test may destroy the windows and build
// them again.
QWidget* keepLink() {
    return FStatistic->findChild<QWidget*>(QStringLiteral("LKeepGame"));
}

QStringList historyOnDisk(const QString& name) {
    return platform::readLines(accounts::historyFileName(name));
}

// For the two tests of the first start; the others keep the default options.
AppFixture::Options offering() {
    AppFixture::Options options;
    options.offerAccount = true;
    return options;
}

}  // namespace

// An account in two clicks: offered at the first start, and from the note after a game that no
// account kept.
class AccountOfferTest : public QObject {
    Q_OBJECT

private slots:
    void theFirstStartOffersAnAccount_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("why");
        QTest::newRow("a name") << "Иван" << QString();
        QTest::newRow("empty") << "" << refusal("Имя пустое");
        QTest::newRow("slash") << "a/b" << refusal("Имя не может содержать / или \\");
        QTest::newRow("backslash") << "a\\b" << refusal("Имя не может содержать / или \\");
        QTest::newRow("dots") << ".." << refusal("Имя не может быть «.» или «..»");
        QTest::newRow("control") << "a\tb"
                                 << refusal("Имя не может содержать управляющих символов");
        // The name goes into the history file's name, and 300 characters exceed the 255 that
        // common file systems allow.
        QTest::newRow("too long") << QString(300, u'x') << refusal("Имя слишком длинное");
    }
    void theFirstStartOffersAnAccount() {
        QFETCH(QString, name);
        QFETCH(QString, why);
        AppFixture f(offering());
        f.create();
        QVERIFY(passCreditsSplash());
        QVERIFY(FAccountDialog->isVisible());
        QCOMPARE(FAccountDialog->purpose(), AccountDialog::Purpose::FirstStart);
        QCOMPARE(FAccountDialog->LName->buddy(), FAccountDialog->EditName);
        FAccountDialog->EditName->setText(name);
        QTest::mouseClick(FAccountDialog->BMake, Qt::LeftButton);

        // An empty reason means the name was accepted, and everything below turns on that. "Иван"
        // closes the dialog, becomes current, is listed and gets a file; "a/b" leaves the dialog
        // open with its reason, nothing listed and the not-kept note still showing.
        QCOMPARE(FAccountDialog->LWhy->text(), why);
        QCOMPARE(FAccountDialog->isVisible(), !why.isEmpty());
        QCOMPARE(FBrowserAnalize->EditCurName->text(), why.isEmpty() ? name : QString());
        QCOMPARE(FBrowserAnalize->LBprofile->count(), why.isEmpty() ? 1 : 0);
        QCOMPARE(QFile::exists(accounts::historyFileName(name)), why.isEmpty());
        QVERIFY(Form1->LNotKept->isVisible() == !why.isEmpty());
        QCOMPARE(f.errors.messages(), QStringList());
    }

    void laterLeavesItAndAListOfAccountsIsNotAskedAgain() {
        {
            // The inner block ends this fixture before the next one is built, as both drive the
            // same global windows.
            AppFixture f(offering());
            f.create();
            QVERIFY(passCreditsSplash());
            QVERIFY(FAccountDialog->isVisible());
            QTest::mouseClick(FAccountDialog->BLater, Qt::LeftButton);
            QVERIFY(FAccountDialog->isHidden());
            QVERIFY(!FBrowserAnalize->hasCurrentAccount());
            QCOMPARE(platform::readLines(QStringLiteral("profile.ini")), QStringList());
            // Esc says later as well.
            FAccountDialog->offer(AccountDialog::Purpose::FirstStart, QString(), {}, {}, *Form1);
            QVERIFY(QTest::qWaitForWindowActive(FAccountDialog));
            QTest::keyClick(FAccountDialog->EditName, Qt::Key_Escape);
            QVERIFY(FAccountDialog->isHidden());
        }
        AppFixture f(offering());
        f.create();
        // Added before the splash is passed, so the list already has an entry when the offer would
        // appear. An account that is merely listed is enough to hold it back.
        AppFixture::addAccount("Ann");  // listed, not current
        QVERIFY(passCreditsSplash());
        QVERIFY(FAccountDialog->isHidden());
    }

    void aGameWithoutAnAccountCanBeKept_data() {
        QTest::addColumn<QString>("listed");
        QTest::newRow("in a new account") << "";
        QTest::newRow("in an account of the list") << "Ann";
    }
    void aGameWithoutAnAccountCanBeKept() {
        QFETCH(QString, listed);
        AppFixture f;
        f.createShown();
        // With "Ann" already listed, the dialog must take the name as a choice of that account,
        // where the browser's Add refuses it as a duplicate.
        if (!listed.isEmpty()) AppFixture::addAccount(listed);
        const QString name = listed.isEmpty() ? QStringLiteral("Ivan") : listed;
        QVERIFY(f.playClickingGame());
        QVERIFY(FStatistic->LNote->isVisible());
        QVERIFY(keepLink()->isVisible());
        const accounts::HistoryList& history = FBrowserAnalize->historyList();
        // The line and the events are copied before the link is pressed, because keeping the game
        // changes the list; history is a reference and shows the new content afterwards.
        const QString record = history.line(history.size() - 1);
        const game::GameEvents played = Form1->game().events();

        AppFixture::press(keepLink());
        QVERIFY(FAccountDialog->isVisible());
        QCOMPARE(FAccountDialog->purpose(), AccountDialog::Purpose::KeepGame);
        FAccountDialog->EditName->setText(name);
        QTest::mouseClick(FAccountDialog->BMake, Qt::LeftButton);

        QVERIFY(FAccountDialog->isHidden());
        QCOMPARE(FBrowserAnalize->EditCurName->text(), name);
        QCOMPARE(history.size(), 2);  // the creation line and the game
        QCOMPARE(history.line(1), record);
        // On disk at once, through the same save as any game's end: the database and the file.
        // (the history file may be written beside the window's thread)
        QTRY_VERIFY(historyOnDisk(name).size() >= 2);
        QCOMPARE(historyOnDisk(name)[1], record);
        // One entry against two history lines: the creation line has no game details.
        QCOMPARE(FBrowserAnalize->details().size(), 1);
        QVERIFY(FBrowserAnalize->details().id(0) > 0);
        QCOMPARE(FBrowserAnalize->detailedGame(0)->events, played);
        QVERIFY(FStatistic->LNote->isHidden());
        QVERIFY(keepLink()->isHidden());
        QCOMPARE(f.errors.messages(), QStringList());

        // Kept once: the next load has it, and there is nothing left to keep.
        f.destroy();
        // The new windows can know the game just from what was saved. Sizes of 2 and 1 again, not
        // 3 and 2, show it was stored once.
        f.createShown();
        AppFixture::selectAccount(name);
        QCOMPARE(FBrowserAnalize->historyList().size(), 2);
        QCOMPARE(FBrowserAnalize->details().size(), 1);
    }

    void theNotKeptNoteGoesAsSoonAsAnAccountIsCurrent() {
        AppFixture f;
        f.createShown();
        QVERIFY(f.playClickingGame());
        QVERIFY(FStatistic->LNote->isVisible());
        QVERIFY(keepLink()->isVisible());
        AppFixture::addAccount("Ann");
        // Adding only lists the account; selecting makes it current. The earlier game is dropped
        // by that, not moved into Ann.
        AppFixture::selectAccount("Ann");
        QVERIFY(FStatistic->LNote->isHidden());
        QVERIFY(keepLink()->isHidden());  // the lists of the game went with the load
        QVERIFY(!FBrowserAnalize->hasUnkeptGame());
    }

    void theBrowsersAddSaysWhyInWords_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("why");
        QTest::newRow("empty") << "" << refusal("Имя пустое");
        QTest::newRow("slash") << "x/y" << refusal("Имя не может содержать / или \\");
        // Refused because the test body adds Ann first, which also explains the counts: 2 after
        // Bob, otherwise 1.
        QTest::newRow("listed") << "Ann" << refusal("Такой аккаунт уже есть");
        QTest::newRow("a new name") << "Bob" << QString();
    }
    void theBrowsersAddSaysWhyInWords() {
        QFETCH(QString, name);
        QFETCH(QString, why);
        AppFixture f;
        f.createShown();
        AppFixture::addAccount("Ann");
        QVERIFY(!FBrowserAnalize->EditNewName->placeholderText().isEmpty());
        AppFixture::addAccount(name);
        QCOMPARE(FBrowserAnalize->LAddRefusal->text(), why);
        QCOMPARE(FBrowserAnalize->LBprofile->count(), why.isEmpty() ? 2 : 1);
    }
};

ZINKAT_TEST(AccountOfferTest)
#include "AccountOfferTest.moc"
