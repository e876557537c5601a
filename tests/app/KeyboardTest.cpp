/*
 * Checks the keyboard across the main, statistics and browser windows. The command test turns a
 * row's names into windows with windowNamed() and its keys into an expected window and a state
 * with shownBy(), then reads that state before and after the press. Windows are shown and
 * activated first, because pressWhereTheKeyboardIs() is given no target. The Esc test sets up one
 * thing to close, presses, and then presses again over the bare main window.
 */
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ActiveWindow.h"
#include "AppFixture.h"
#include "accounts/ui/UBrowserAnaliz.h"
#include "app/Uaboutme.h"
#include "app/Unit1.h"
#include "evaluation/ui/UStatistic.h"
#include "support/TestRegistry.h"

namespace {

// Falls back to the browser for any other name, so a misspelt one in a table is not noticed here.
// Reads the form pointers at the call, hence use it after createShown().
QWidget* windowNamed(const QString& name) {
    if (name == "main") return Form1;
    if (name == "statistics") return FStatistic;
    return FBrowserAnalize;
}

// What a command shows, and whether it shows it.
struct Shown {
    QString window;
    // A function rather than a value, because the same question is asked before the press and
    // again after it.
    std::function<bool()> state;
};

// Keys not listed fall through to the browser, which is how Ctrl+A and Ctrl+Alt+S are both served.
// A new command needs its own branch above that.
Shown shownBy(const QKeySequence& keys) {
    using K = QKeySequence;
    if (keys == K(Qt::CTRL | Qt::Key_G)) return {"main", [] { return Form1->gameUnderway(); }};
    if (keys == K(Qt::CTRL | Qt::Key_H))
        return {"main", [] { return Form1->MemoChangeLog->isVisible(); }};
    if (keys == K(Qt::CTRL | Qt::Key_V))
        return {"main", [] { return Form1->ScrollBar1->isVisible(); }};
    // The other way round from the rest: this command has taken effect when the main menu is
    // hidden.
    if (keys == K(Qt::CTRL | Qt::Key_M))
        return {"main", [] { return Form1->MainMenu1->isHidden(); }};
    if (keys == K(Qt::CTRL | Qt::Key_S))
        return {"statistics", [] { return FStatistic->isVisible(); }};
    return {"browser", [] { return FBrowserAnalize->isVisible(); }};
}

}  // namespace

// The keyboard over the windows: a command shows its window in front of the one it was given
// in, and Esc closes what has a close or Ok.
class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void aCommandShowsItsWindowInFront_data() {
        QTest::addColumn<QString>("givenIn");
        QTest::addColumn<QString>("behind");
        QTest::addColumn<QKeySequence>("keys");
        using K = QKeySequence;
        // Two windows by four commands give eight rows. An empty "behind" says that what the
        // command shows must not be there beforehand.
        for (const char* in : {"statistics", "browser"}) {
            QTest::addRow("Ctrl+G in the %s", in) << in << "" << K(Qt::CTRL | Qt::Key_G);
            QTest::addRow("Ctrl+H in the %s", in) << in << "" << K(Qt::CTRL | Qt::Key_H);
            QTest::addRow("Ctrl+V in the %s", in) << in << "" << K(Qt::CTRL | Qt::Key_V);
            QTest::addRow("Ctrl+M in the %s", in) << in << "" << K(Qt::CTRL | Qt::Key_M);
        }
        // A window already shown but behind comes forward rather than going.
        QTest::newRow("Ctrl+S in the browser, statistics behind")
            << "browser"
            << "statistics" << K(Qt::CTRL | Qt::Key_S);
        QTest::newRow("Ctrl+A in the statistics, browser behind")
            << "statistics"
            << "browser" << K(Qt::CTRL | Qt::Key_A);
        QTest::newRow("Ctrl+Alt+S in the main window, browser behind")
            << "main"
            << "browser" << K(Qt::CTRL | Qt::ALT | Qt::Key_S);
        QTest::newRow("Ctrl+S in the main window, statistics behind")
            << "main"
            << "statistics" << K(Qt::CTRL | Qt::Key_S);
    }
    void aCommandShowsItsWindowInFront() {
        QFETCH(QString, givenIn);
        QFETCH(QString, behind);
        QFETCH(QKeySequence, keys);
        AppFixture f;
        f.createShown();
        // Shown before the window the keys are given in, which is then shown and activated and so
        // ends up in front.
        if (!behind.isEmpty()) windowNamed(behind)->show();
        QWidget* in = windowNamed(givenIn);
        in->show();
        activate(in);
        const Shown shown = shownBy(keys);
        // With nothing behind, the state has to start false, or finding it true afterwards would
        // prove nothing. With a window behind it is already true, and the active window checked
        // below tells the difference.
        QVERIFY(!shown.state() || !behind.isEmpty());
        pressWhereTheKeyboardIs(keys);
        QVERIFY(shown.state());
        QWidget* front = windowNamed(shown.window);
        // Activation can arrive from the window system a little later, so it is waited for instead
        // of read once.
        QVERIFY(QTest::qWaitFor([front] { return QApplication::activeWindow() == front; }));
        QCOMPARE(f.errors.messages(), QStringList());
    }

    // Given in the window it shows, a command still hides it.
    void aCommandInItsOwnWindowHidesIt() {
        AppFixture f;
        f.createShown();
        // The element type is spelled out because the two forms have different classes and a plain
        // braced list would not deduce one.
        for (QWidget* w : std::initializer_list<QWidget*>{FStatistic, FBrowserAnalize}) {
            w->show();
            activate(w);
            pressWhereTheKeyboardIs(w == FStatistic ? QKeySequence(Qt::CTRL | Qt::Key_S)
                                                    : QKeySequence(Qt::CTRL | Qt::Key_A));
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        }
    }

    void escClosesWhatHasACloseOrOk_data() {
        QTest::addColumn<QString>("what");
        for (const char* what :
             {"statistics", "browser", "browser, typing a name", "browser, in its list", "about",
              "release notes", "transparency level"})
            QTest::newRow(what) << what;
    }
    void escClosesWhatHasACloseOrOk() {
        QFETCH(QString, what);
        AppFixture f;
        f.createShown();
        activate(Form1);
        const QKeySequence esc(Qt::Key_Escape);
        if (what == "about") {
            bool wasUp = false;
            // N4 blocks while the about window is open, so the press is queued beforehand and runs
            // in that window's own event loop.
            QTimer::singleShot(0, [&] {
                const auto closeAtEnd = qScopeGuard([] { FAboutMe->close(); });
                activate(FAboutMe);
                wasUp = FAboutMe->isVisible();
                pressWhereTheKeyboardIs(esc);
            });
            Form1->N4->trigger();  // returns when the window is closed
            QVERIFY(wasUp);
            QVERIFY(FAboutMe->isHidden());
            return;
        }
        std::function<bool()> shown;
        if (what.startsWith("statistics") || what.startsWith("browser")) {
            // The part before the comma names the window: "browser, typing a name" gives
            // "browser". The rest picks where the focus goes.
            QWidget* w = windowNamed(what.section(u',', 0, 0));
            w->show();
            activate(w);
            if (what.contains("typing")) {
                // An edit with the focus gets the key first, so this row shows that Esc still
                // reaches the window from there.
                FBrowserAnalize->EditNewName->setFocus();
                QTest::keyClicks(FBrowserAnalize->EditNewName, "Bob");
            }
            if (what.contains("list")) {
                // Gives the list a row to make current, so Esc is pressed with a selection in a
                // focused list.
                AppFixture::addAccount("Ann");
                FBrowserAnalize->LBprofile->setCurrentRow(0);
                FBrowserAnalize->LBprofile->setFocus();
            }
            // Captures w by value, since the function is called after this block and its local
            // pointer are gone.
            shown = [w] { return w->isVisible(); };
        } else if (what == "release notes") {
            Form1->N1->trigger();
            Form1->MemoChangeLog->setFocus();
            shown = [] { return Form1->MemoChangeLog->isVisible(); };
        } else {
            Form1->BendFormValue->trigger();
            // Either sign counts as shown, so after Esc the scroll bar must be gone and the menu
            // item unchecked as well.
            shown = [] {
                return Form1->ScrollBar1->isVisible() || Form1->BendFormValue->isChecked();
            };
        }
        // Guards the check after Esc, which would pass for nothing if the thing had not appeared.
        QVERIFY(shown());
        pressWhereTheKeyboardIs(esc);
        QVERIFY(!shown());
        // The main window itself stays: Esc with nothing on it does nothing.
        activate(Form1);
        pressWhereTheKeyboardIs(esc);
        QVERIFY(Form1->isVisible());
        QCOMPARE(f.errors.messages(), QStringList());
    }
};

ZINKAT_TEST(KeyboardTest)
#include "KeyboardTest.moc"
