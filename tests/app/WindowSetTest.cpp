/*
 * Checks the main window and its four companion windows from the user's side: their look, their
 * menus and shortcuts, and what presses on the field do to a running game. The tests build an
 * AppFixture of their own and call create() to inspect the windows, or createShown() when keys or
 * presses are to be sent. The windows are reached through global pointers such as Form1, which
 * hold nothing useful before that call. Where a game has to run on, the fixture's scheduler
 * carries it until a condition holds, and the outcome is read from the game's state, from Label2
 * and from the targets in Panel.
 */
#include <QSignalSpy>
#include <QTest>

#include "ActiveWindow.h"
#include "AppFixture.h"
#include "accounts/ui/UBrowserAnaliz.h"
#include "app/FieldControls.h"
#include "app/ULic.h"
#include "app/Uaboutme.h"
#include "app/Unit1.h"
#include "evaluation/ui/UStatistic.h"
#include "support/TestRegistry.h"

class WindowSetTest : public QObject {
    Q_OBJECT

private slots:
    void windowsExistWithTheirLook() {
        AppFixture f;
        f.create();
        QVERIFY(Form1 && FLicensing && FAboutMe && FStatistic && FBrowserAnalize);
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Zinkat"));
        QCOMPARE(Form1->field()->size(), QSize(641, 526));
        QCOMPARE(Form1->pos(), QPoint(219, 132));
        QCOMPARE(Form1->borderStyle(), platform::BorderStyle::Single);
        QVERIFY(!(Form1->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(FStatistic->windowTitle(), QStringLiteral("Statistica"));
        QCOMPARE(FStatistic->size(), QSize(544, 496));
        QCOMPARE(FBrowserAnalize->windowTitle(), QStringLiteral("Browser of analyse"));
        // This size is compared with the outer measures, not with size() as for the other windows,
        // so the two must not be exchanged when the expected numbers change.
        QCOMPARE(QSize(FBrowserAnalize->outerWidth(), FBrowserAnalize->outerHeight()),
                 QSize(696, 480));
        QCOMPARE(FAboutMe->size(), QSize(252, 197));
        QCOMPARE(FAboutMe->borderStyle(), platform::BorderStyle::None);
        QCOMPARE(FLicensing->size(), QSize(311, 121));
        QCOMPARE(FLicensing->borderStyle(), platform::BorderStyle::None);
        // isHidden() reads the widget's own state, not whether it can be seen on screen. That is
        // why it also tells Bstart from the targets below, whether or not their window has been
        // shown.
        for (QWidget* w :
             std::initializer_list<QWidget*>{FLicensing, FAboutMe, FStatistic, FBrowserAnalize})
            QVERIFY(w->isHidden());
        QCOMPARE(Form1->Label2->text(), QStringLiteral("0 "));
        QVERIFY(!Form1->Bstart->isHidden());
        for (auto* target : Form1->Panel) QVERIFY(target->isHidden());
        // Destroying the windows must also clear the global pointers, or later code could take a
        // dead window for a live one.
        f.destroy();
        QVERIFY(!Form1 && !FBrowserAnalize);
    }

    // The main window has its icon once shown (it comes just after the first appearance).
    void theIconFollowsTheFirstAppearance() {
        AppFixture f;
        f.create();
        Form1->show();
        // QTRY_VERIFY keeps the event loop running while it waits. A plain QVERIFY would ask
        // before the icon, which is set after show() has returned, can arrive.
        QTRY_VERIFY(!Form1->windowIcon().isNull());
        QCOMPARE(Form1->windowIcon().availableSizes(), QList<QSize>{QSize(64, 64)});
        f.destroy();
    }

    // The windows with a frame cannot be resized, so their frame offers no maximize button,
    // also once the title bar has been taken away and given back.
    void fixedWindowsOfferNoMaximize() {
        AppFixture f;
        f.createShown();
        // A failed check returns from this lambda only: the failure is recorded, and the test
        // still goes on to the key presses. The window's name goes into the message because the
        // same line serves three windows.
        auto check = [] {
            for (QWidget* w : std::initializer_list<QWidget*>{Form1, FStatistic, FBrowserAnalize}) {
                QVERIFY2(!(w->windowFlags() & Qt::WindowMaximizeButtonHint),
                         qPrintable(w->objectName()));
                QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
                // Equal minimum and maximum sizes are what keeps the window from being resized;
                // the missing maximize button alone would not.
                QCOMPARE(w->minimumSize(), w->maximumSize());
            }
        };
        check();
        activate(Form1);
        // ShowStatBar starts checked, so the first Ctrl+N takes the title bar away and the second
        // gives it back. The border style is compared before the second check to make sure the
        // frame has really returned.
        QTest::keyClick(Form1, Qt::Key_N, Qt::ControlModifier);
        QTest::keyClick(Form1, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(Form1->borderStyle(), platform::BorderStyle::Single);
        check();
    }

    void fieldControlsInTheirStackingOrder() {
        AppFixture f;
        f.create();
        // Listed from the bottom of the stack to the top, since Qt draws later children over
        // earlier ones and offers them a press first. Panel4 stands after Panel5, Panel6 and
        // Panel7, which decides who gets a press where targets overlap; MemoChangeLog comes last
        // and so covers what lies beneath it.
        const QStringList expected{
            "Image3",     "Image2",     "Image6",   "Image5",     "Image4",        "Bstart",
            "Panel1",     "Panel2",     "Panel3",   "Panel5",     "Panel6",        "Panel7",
            "Panel4",     "Panel8",     "Image1",   "Image7",     "Label2",        "Image8",
            "Image9",     "Image10",    "Image11",  "LNotKept",   "LProgress",     "LAccount",
            "LCountdown", "LAbandoned", "LVersion", "ScrollBar1", "LTransparency", "MemoChangeLog"};
        QStringList actual;
        // children() also holds objects that are not widgets, such as timers or layouts would be;
        // the cast leaves them out, as they have no place in the stack.
        for (QObject* child : Form1->field()->children())
            if (auto* w = qobject_cast<QWidget*>(child)) actual << w->objectName();
        QCOMPARE(actual, expected);
        // The picture reaches below the field on purpose of this layout: 466 + 80 = 546, while the
        // field is 526 high, so its last 20 rows are cut off.
        QCOMPARE(Form1->findChild<QWidget*>("Image7")->geometry(), QRect(44, 466, 148, 80));
        QCOMPARE(Form1->findChild<QWidget*>("MemoChangeLog")->geometry(), QRect(0, 48, 641, 425));
        QCOMPARE(Form1->Label2->pos(), QPoint(136, 500));
        // The pictures are compiled in and decode.
        QVERIFY(!Form1->Bstart->picture().isNull());
        QVERIFY(!Form1->Image4->picture().isNull());
    }

    // One row for each command, named after its action. An empty K() demands that the action has
    // no shortcut at all, and the last two columns give the state before any settings have been
    // changed.
    void menuItems_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("checked");
        using K = QKeySequence;
        QTest::newRow("N12") << "Mgame"
                             << "N12"
                             << "Старт" << K(Qt::CTRL | Qt::Key_G) << false << false;
        QTest::newRow("N6") << "Mgame"
                            << "N6"
                            << "Выход" << K(Qt::CTRL | Qt::Key_X) << false << false;
        QTest::newRow("ProFileManeger") << "Mprofile"
                                        << "ProFileManeger"
                                        << "менеджер" << K(Qt::CTRL | Qt::Key_A) << false << false;
        QTest::newRow("BendFormValue")
            << "Mview"
            << "BendFormValue"
            << "степень прозр." << K(Qt::CTRL | Qt::Key_V) << true << false;
        QTest::newRow("BendForm") << "Mview"
                                  << "BendForm"
                                  << "прозрачность" << K(Qt::CTRL | Qt::Key_B) << true << false;
        QTest::newRow("ShowStatBar")
            << "Mview"
            << "ShowStatBar"
            << "показать заголовок" << K(Qt::CTRL | Qt::Key_N) << true << true;
        QTest::newRow("ShowMenu") << "Mview"
                                  << "ShowMenu"
                                  << "показать меню" << K(Qt::CTRL | Qt::Key_M) << true << true;
        QTest::newRow("SoundFon") << "MSound"
                                  << "SoundFon"
                                  << "фоновая" << K() << true << false;
        QTest::newRow("SoundCaptured") << "MSound"
                                       << "SoundCaptured"
                                       << "закликанных" << K() << true << false;
        QTest::newRow("SoundMiss") << "MSound"
                                   << "SoundMiss"
                                   << "промахов" << K() << true << false;
        QTest::newRow("SoundReward") << "MSound"
                                     << "SoundReward"
                                     << "награды" << K() << true << false;
        QTest::newRow("N8") << "Mstatistic"
                            << "N8"
                            << "окно статистики" << K(Qt::CTRL | Qt::Key_S) << false << false;
        QTest::newRow("N10") << "Mstatistic"
                             << "N10"
                             << "браузер анализа" << K(Qt::CTRL | Qt::ALT | Qt::Key_S) << false
                             << false;
        QTest::newRow("AutoPreLoadOnStart") << "Mstatistic"
                                            << "AutoPreLoadOnStart"
                                            << "автозагрузка при старте" << K() << true << true;
        QTest::newRow("N4") << "Mhelp"
                            << "N4"
                            << "о нас" << K(Qt::Key_F1) << false << false;
        QTest::newRow("N1") << "Mhelp"
                            << "N1"
                            << "лог изменений" << K(Qt::CTRL | Qt::Key_H) << false << false;
    }
    void menuItems() {
        QFETCH(QString, menu);
        QFETCH(QString, item);
        AppFixture f;
        f.create();
        auto* m = Form1->MainMenu1->findChild<QMenu*>(menu);
        QVERIFY(m);
        QAction* action = nullptr;
        // Only the menu's own actions are searched, so an item that has moved to another menu
        // fails here even if its name and caption are unchanged.
        for (QAction* a : m->actions())
            if (a->objectName() == item) action = a;
        QVERIFY(action);
        // QTEST compares with the named column of the current row, so these four columns need no
        // QFETCH.
        QTEST(action->text(), "caption");
        QTEST(action->shortcut(), "shortcut");
        QTEST(action->isCheckable(), "checkable");
        QTEST(action->isChecked(), "checked");
        QVERIFY(Form1->actions().contains(action));  // shortcuts work without the menu bar
    }

    void menusInOrder() {
        AppFixture f;
        f.create();
        QStringList titles;
        for (QAction* a : Form1->MainMenu1->actions()) titles << a->text();
        // The extra parentheses keep the commas of the list from being read as separate arguments
        // of the macro.
        QCOMPARE(titles, (QStringList{"Игра", "Профиль", "Вид", "Звуки", "статистика", "?"}));
    }

    void startPictureAndCtrlGStartAGame() {
        // Round 0 clicks the start picture, round 1 presses Ctrl+G. Each round has a fixture of
        // its own, because a started game hides the picture and the second way must begin from the
        // same state as the first.
        for (int way = 0; way < 2; ++way) {
            AppFixture f;
            f.createShown();
            activate(Form1);
            if (way == 0)
                QTest::mouseClick(Form1->Bstart, Qt::LeftButton);
            else
                QTest::keyClick(Form1, Qt::Key_G, Qt::ControlModifier);
            QCOMPARE(Form1->Label2->text(), QStringLiteral("0 "));
            QVERIFY(Form1->Bstart->isHidden());
            QVERIFY(Form1->Tweeker->enabled());
            QCOMPARE(Form1->game().state().MissCount, 0);
        }
    }

    void windowToggles() {
        AppFixture f;
        f.createShown();
        activate(Form1);
        // A window shortcut is matched only while its window is active, hence the activate()
        // before the keys here and after each change of window below.
        QTest::keyClick(Form1, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(FStatistic->isVisible());
        QCOMPARE(FStatistic->pos(), Form1->pos());
        // Given in the main window, the command brings the window behind it forward; given in
        // that window, it hides it.
        activate(Form1);
        QTest::keyClick(Form1, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(FStatistic->isVisible());
        // The key for FStatistic may be sent only once that window is active; sent earlier, it
        // would not count as given in that window.
        QVERIFY(QTest::qWaitForWindowActive(FStatistic));
        QTest::keyClick(FStatistic, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!FStatistic->isVisible());
        // The main window is moved while FStatistic is hidden, to show that the place is taken
        // anew at each opening and not remembered from the first.
        Form1->move(300, 200);
        activate(Form1);
        QTest::keyClick(Form1, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(FStatistic->pos(), QPoint(300, 200));
        FStatistic->hide();

        activate(Form1);
        // Ctrl+A opens the same window that Ctrl+Alt+S belongs to, so the two menu items are
        // checked together: one shows it, the other hides it from within.
        QTest::keyClick(Form1, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(FBrowserAnalize->isVisible());
        QCOMPARE(FBrowserAnalize->pos(), Form1->pos());
        activate(FBrowserAnalize);
        QTest::keyClick(FBrowserAnalize, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(!FBrowserAnalize->isVisible());

        activate(Form1);
        QTest::keyClick(Form1, Qt::Key_H, Qt::ControlModifier);
        QVERIFY(Form1->MemoChangeLog->isVisible());
        QTest::keyClick(Form1, Qt::Key_H, Qt::ControlModifier);
        QVERIFY(!Form1->MemoChangeLog->isVisible());
    }

    void ctrlXEndsTheProgram() {
        AppFixture f;
        f.createShown();
        activate(Form1);
        // The spy must be connected before the key is pressed. The count is read without waiting,
        // so the signal has to come while the key is being handled, and exactly once.
        QSignalSpy end(Form1, &TForm1::programEnd);
        QTest::keyClick(Form1, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(end.count(), 1);
        QVERIFY(!Form1->isVisible());
    }

    void pressesOnTheField() {
        AppFixture f;
        f.createShown();
        Form1->game().StartGame();
        // Waits until target 1 is at least 30 wide, so that the press below has something to hit.
        // Targets are numbered from 1 and Panel from 0: target 1 is Panel[0].
        QVERIFY(f.scheduler.runUntil([] { return Form1->Panel[0]->width() >= 30; }, 5000));
        // Held by reference, so each comparison below reads the counters as the last press left
        // them.
        auto& st = Form1->game().state();
        // A press on a target captures it.
        AppFixture::pressTarget(1);
        QCOMPARE(st.CapturedCount, 1);
        QVERIFY(Form1->Panel[0]->isHidden());
        QCOMPARE(Form1->Label2->text(), QStringLiteral("1 "));
        // Its place, now hidden, is bare field: a miss.
        AppFixture::pressField(Form1->Panel[0]->geometry().center());
        QCOMPARE(st.MissCount, 1);
        AppFixture::pressField({400, 150});
        QCOMPARE(st.MissCount, 2);
        // The score label, the start picture's place and a decoration take their own presses.
        AppFixture::pressField(Form1->Label2->geometry().center());
        AppFixture::pressField({10, 10});    // Image4
        AppFixture::pressField({600, 500});  // Image8
        QCOMPARE(st.MissCount, 2);
        QCOMPARE(st.CapturedCount, 1);
        // The right button does nothing.
        QTest::mousePress(Form1->field(), Qt::RightButton, {}, {400, 150});
        QCOMPARE(st.MissCount, 2);
        // A fast second press arrives as a double-click: press, release, double-click, two misses.
        QTest::mouseClick(Form1->field(), Qt::LeftButton, {}, {400, 150});
        QTest::mouseDClick(Form1->field(), Qt::LeftButton, {}, {400, 150});
        QCOMPARE(st.MissCount, 4);
    }

    void twelfthCaptureShowsTwelve() {
        AppFixture f;
        f.createShown();
        Form1->game().StartGame();
        int captured = 0;
        // The condition does the playing: whenever the scheduler asks it, it presses the targets
        // then visible. Twelve captures from eight targets mean that at least one has to appear
        // again, and the inner limit stops a thirteenth press when several are visible at once.
        QVERIFY(f.scheduler.runUntil(
            [&] {
                for (int k = 1; k <= 8 && captured < 12; ++k)
                    if (Form1->Panel[k - 1]->isVisible()) {
                        AppFixture::pressTarget(k);
                        ++captured;
                    }
                return captured == 12;
            },
            200'000));
        // The local count holds presses, the game's count holds captures; they agree only if every
        // press hit its target.
        QCOMPARE(Form1->game().state().CapturedCount, 12);
        QCOMPARE(Form1->Label2->text(), QStringLiteral("12 "));
    }

    void startPictureIsNotAMiss() {
        AppFixture f;
        f.createShown();
        // The press goes through the field at the picture's place, not straight to Bstart, so it
        // also tests which widget receives it.
        AppFixture::pressField(Form1->Bstart->geometry().center());
        QCOMPARE(Form1->game().state().MissCount, 0);
        QVERIFY(Form1->Bstart->isHidden());  // it started a game
    }

    void overlappingTargetsGiveTheHigherOne() {
        AppFixture f;
        f.createShown();
        Form1->game().StartGame();
        // Target 4 covers 200 to 255 both ways and target 5 covers 220 to 275, so the press at
        // 240, 240 lies inside both. Target 4 is higher in the stack although its number is lower,
        // and a single press may capture only one of them.
        Form1->Panel[3]->setGeometry(200, 200, 56, 56);  // target 4
        Form1->Panel[4]->setGeometry(220, 220, 56, 56);  // target 5
        Form1->Panel[3]->show();
        Form1->Panel[4]->show();
        AppFixture::pressField({240, 240});
        QVERIFY(Form1->Panel[3]->isHidden());
        QVERIFY(Form1->Panel[4]->isVisible());
        QCOMPARE(Form1->game().state().CapturedCount, 1);
    }
};

ZINKAT_TEST(WindowSetTest)
#include "WindowSetTest.moc"
