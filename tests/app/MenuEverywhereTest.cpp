/*
 * Checks that the main menu's shortcuts work from the other windows, the modal About window and
 * the splash included. A table pairs each shortcut with a reading of the state it changes; a test
 * reads that state, presses the keys where the keyboard is and reads it again. Modal windows block
 * the call that shows them, so whatever has to happen while one is up is queued on a timer first
 * and runs inside its event loop. Fields being typed in keep their own editing keys.
 */
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ActiveWindow.h"
#include "AppFixture.h"
#include "accounts/ui/UBrowserAnaliz.h"
#include "app/ULic.h"
#include "app/Uaboutme.h"
#include "app/Unit1.h"
#include "evaluation/ui/UStatistic.h"
#include "support/TestRegistry.h"

namespace {

// What each command changes, read before and after its shortcut.
struct Command {
    QKeySequence keys;
    std::function<bool()> state;
};

// The two flags are captured by reference, since the end of the program and a passing About window
// leave nothing to read afterwards. The caller's variables must outlive the returned commands.
QList<Command> mainMenuCommands(const bool& ended, const bool& aboutWasUp) {
    using K = QKeySequence;
    return {
        {K(Qt::CTRL | Qt::Key_G), [] { return Form1->Tweeker->enabled(); }},
        {K(Qt::CTRL | Qt::Key_X), [&ended] { return ended; }},
        {K(Qt::CTRL | Qt::Key_A), [] { return FBrowserAnalize->isVisible(); }},
        {K(Qt::CTRL | Qt::Key_V), [] { return Form1->ScrollBar1->isVisible(); }},
        {K(Qt::CTRL | Qt::Key_B), [] { return Form1->BendForm->isChecked(); }},
        {K(Qt::CTRL | Qt::Key_N), [] { return Form1->ShowStatBar->isChecked(); }},
        {K(Qt::CTRL | Qt::Key_M), [] { return Form1->MainMenu1->isVisible(); }},
        {K(Qt::CTRL | Qt::Key_S), [] { return FStatistic->isVisible(); }},
        {K(Qt::CTRL | Qt::ALT | Qt::Key_S), [] { return FBrowserAnalize->isVisible(); }},
        {K(Qt::Key_F1), [&aboutWasUp] { return aboutWasUp; }},
        {K(Qt::CTRL | Qt::Key_H), [] { return Form1->MemoChangeLog->isVisible(); }},
    };
}

}  // namespace

class MenuEverywhereTest : public QObject {
    Q_OBJECT

private slots:
    void everyShortcutFromEveryWindow_data() {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<int>("command");
        // The data function needs just the keys and their order, so the states are never read and
        // one dummy serves for both flags.
        bool unused = false;
        const QList<Command> commands = mainMenuCommands(unused, unused);
        for (const char* holder : {"statistics", "browser", "about", "release notes"})
            for (int i = 0; i < commands.size(); ++i)
                QTest::addRow("%s, %s", holder, qPrintable(commands[i].keys.toString()))
                    << QString::fromLatin1(holder) << i;
    }
    void everyShortcutFromEveryWindow() {
        QFETCH(QString, holder);
        QFETCH(int, command);
        AppFixture f;
        f.createShown();
        bool ended = false;
        QObject::connect(Form1, &TForm1::programEnd, [&ended] { ended = true; });
        bool aboutWasUp = false;
        // The row holds an index because a command's functions refer to this test's own flags; the
        // list is built anew here, in the same order.
        const Command c = mainMenuCommands(ended, aboutWasUp)[command];
        const bool f1 = c.keys == QKeySequence(Qt::Key_F1);

        // The About window that F1 brings up closes again as a press closes it.
        QTimer closer;
        // F1 may not return until the About window closes, so the closing has to come from a timer
        // that runs in the window's own event loop. Ticks that find the window not up do nothing.
        closer.setInterval(5);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (!FAboutMe->isModalShowing() || !FAboutMe->isVisible()) return;
            aboutWasUp = true;
            FAboutMe->close();
        });

        bool before = false, after = false;
        // Reads the state right before and right after the press, so it must be called once the
        // holder is active. A failed QVERIFY leaves the lambda alone.
        auto pressTheShortcut = [&] {
            QVERIFY(QApplication::activeWindow());
            before = c.state();
            if (f1) closer.start();
            pressWhereTheKeyboardIs(c.keys);
            after = c.state();
        };

        if (holder == "statistics") {
            FStatistic->show();
            activate(FStatistic);
            pressTheShortcut();
        } else if (holder == "browser") {
            FBrowserAnalize->show();
            activate(FBrowserAnalize);
            // It opens with the keyboard on the read-only name of the current account.
            QCOMPARE(QApplication::focusWidget(), FBrowserAnalize->EditCurName);
            pressTheShortcut();
        } else if (holder == "release notes") {
            Form1->MemoChangeLog->show();
            activate(Form1);
            Form1->MemoChangeLog->setFocus();
            QCOMPARE(QApplication::focusWidget(), Form1->MemoChangeLog);
            pressTheShortcut();
        } else {
            // The About window is modal: the shortcut is pressed while it is up.
            bool pressed = false;
            bool stayedUp = false;
            // Queued before the trigger below, which returns only when the About window has
            // closed. The guard closes it on each way out of the lambda, so a failed check cannot
            // leave the test hanging; stayedUp is read before the guard runs.
            QTimer::singleShot(0, [&] {
                const auto closeAtEnd = qScopeGuard([] { FAboutMe->close(); });
                activate(FAboutMe);
                aboutWasUp = true;  // F1 here finds it up and leaves it up
                pressTheShortcut();
                pressed = true;
                stayedUp = FAboutMe->isVisible();
            });
            Form1->N4->trigger();
            // Shows that the queued part ran through to the press; otherwise the states compared
            // below would both be the initial false.
            QVERIFY(pressed);
            QVERIFY(FAboutMe->isHidden());
            // Any other command closed it first, as a press on it does.
            QCOMPARE(stayedUp, f1);
        }
        closer.stop();
        // Most commands are switches, so the test asks for a change and not for a fixed value:
        // Ctrl+S hides the statistics window when pressed in it and shows it from elsewhere. F1 is
        // different, as its flag is already true when pressed in the About window.
        if (f1)
            QVERIFY(after);
        else
            QCOMPARE(after, !before);
        QCOMPARE(f.errors.messages(), QStringList());
    }

    // A window that a command shows from the About window takes the keyboard, rather than
    // staying behind the main window, which had it before.
    void aWindowShownFromTheAboutWindowTakesTheKeyboard_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("statistics") << QKeySequence(Qt::CTRL | Qt::Key_S) << "FStatistic";
        QTest::newRow("browser") << QKeySequence(Qt::CTRL | Qt::Key_A) << "FBrowserAnalize";
    }
    void aWindowShownFromTheAboutWindowTakesTheKeyboard() {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, shown);
        AppFixture f;
        f.createShown();
        // Makes the main window the one that had the keyboard, which the newly shown window has to
        // win over.
        activate(Form1);
        QTimer::singleShot(0, [&] {
            const auto closeAtEnd = qScopeGuard([] { FAboutMe->close(); });
            activate(FAboutMe);
            pressWhereTheKeyboardIs(keys);
        });
        Form1->N4->trigger();
        QVERIFY(FAboutMe->isHidden());
        // Activation may come later than the show, and for a moment no window may be active, hence
        // the wait and the null check.
        QVERIFY(QTest::qWaitFor([&] {
            return QApplication::activeWindow() &&
                   QApplication::activeWindow()->objectName() == shown;
        }));
        // Closed without a command, the About window gives the keyboard back to the window
        // that had it.
        QTimer::singleShot(0, [] { FAboutMe->close(); });
        Form1->N4->trigger();
        QVERIFY(QTest::qWaitFor([&] {
            return QApplication::activeWindow() &&
                   QApplication::activeWindow()->objectName() == shown;
        }));
    }

    void aCommandOnTheSplashClosesItAsItsPictureDoes() {
        AppFixture f;
        f.create();
        // Set before the splash comes up; the blend is checked only after the splash has closed.
        Form1->BendForm->setChecked(true);
        bool started = false, closed = false;
        QTimer::singleShot(0, [&] {
            const auto closeAtEnd = qScopeGuard([] { FLicensing->close(); });
            // If the splash never shows, the lambda ends here, both flags stay false and the
            // checks after FormActivate fail.
            QVERIFY(QTest::qWaitFor([] { return FLicensing->isVisible(); }));
            activate(FLicensing);
            QTest::keySequence(FLicensing, QKeySequence(Qt::CTRL | Qt::Key_G));
            started = Form1->Tweeker->enabled();
            closed = FLicensing->isHidden();
        });
        Form1->FormActivate();
        QVERIFY(started);
        QVERIFY(closed);
        QVERIFY(Form1->alphaBlend());  // the splash's close picture applies the switch
    }

    void typingKeepsTheFieldsEditingKeys() {
        AppFixture f;
        f.createShown();
        FBrowserAnalize->show();
        activate(FBrowserAnalize);
        FBrowserAnalize->EditNewName->setFocus();
        QTest::keyClicks(FBrowserAnalize->EditNewName, "Bob");
        // The same keys would hide this window if they reached the menu, so its staying visible
        // shows that the field took them.
        QTest::keySequence(FBrowserAnalize->EditNewName, QKeySequence(Qt::CTRL | Qt::Key_A));
        QCOMPARE(FBrowserAnalize->EditNewName->selectedText(), QStringLiteral("Bob"));
        QVERIFY(FBrowserAnalize->isVisible());  // not the account manager's shortcut here
        // Keys that are no editing keys still reach the main menu.
        QTest::keySequence(FBrowserAnalize->EditNewName, QKeySequence(Qt::CTRL | Qt::Key_S));
        QVERIFY(FStatistic->isVisible());
    }
};

ZINKAT_TEST(MenuEverywhereTest)
#include "MenuEverywhereTest.moc"
