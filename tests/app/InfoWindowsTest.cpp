/*
 * Drives the about window, the credits splash and the release notes through real key and mouse
 * events, then checks where they appear, what closes them and what they say. The window tests
 * build a fresh AppFixture: createShown() where the running main window is wanted, create() where
 * the splash itself is examined. Two splash tests hand a callback to passCreditsSplash(), because
 * position and visibility must be read while the splash is still up. The about window is modal
 * under F1, so its closing press has to come from a timer inside the blocked call. The outline
 * test needs no window and walks the change log text line by line.
 */
#include <QDesktopServices>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "ActiveWindow.h"
#include "AppFixture.h"
#include "CreditsSplash.h"
#include "app/ChangeLog.h"
#include "app/FieldControls.h"
#include "app/ULic.h"
#include "app/Uaboutme.h"
#include "app/Unit1.h"
#include "evaluation/ui/UStatistic.h"
#include "platform/Registry.h"
#include "support/TestRegistry.h"

// Stands in for the user's web browser.
class BrowserStandIn : public QObject {
    Q_OBJECT
public:
    // Kept in order of arrival and compared as a whole list, so a link opened twice fails as
    // surely as one not opened.
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by the name given to setUrlHandler(), so it has to stay a slot
    // called "open" that takes one QUrl.
    void open(const QUrl& url) { opened << url; }
};

namespace {

// Counts how often a window is shown.
class ShowCounter : public QObject {
public:
    int shows = 0;
    // Returning false lets the event go on to the window, so counting does not change how it
    // shows.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show) ++shows;
        return false;
    }
};

}  // namespace

class InfoWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void aboutWindowByF1_data() {
        QTest::addColumn<bool>("failedLoad");
        QTest::newRow("settings loaded") << false;
        QTest::newRow("settings load failed, slow machine") << true;
    }
    void aboutWindowByF1() {
        QFETCH(bool, failedLoad);
        AppFixture::Options options;
        if (failedLoad) options.processorMHz.reset();
        AppFixture f(options);
        if (failedLoad) {
            // Opened on the fixture's own store file and written before createShown(), so the
            // program finds the value "on" while it starts. That load is expected to leave exactly
            // one error message.
            platform::Registry registry(f.storeFile(), std::nullopt);
            registry.setRootKey(platform::RootKey::LocalMachine);
            QVERIFY(registry.openKey("\\Software\\Morvane\\Zinkat", true));
            registry.writeString("SoundFon", "on");
        }
        f.createShown();
        QCOMPARE(f.errors.messages().size(), failedLoad ? 1 : 0);

        // F1 shows it modally; a press on the background closes it and F1 returns.
        bool shownModal = false;
        // Noted while the window is up, since it is hidden again by the time keyClick() returns.
        QPoint shownAt;
        // Poll rather than wait a fixed time: on a loaded machine a timer could fire before F1.
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // The first condition limits the poll to one press; the others hold it back until the
            // modal window is really on screen.
            if (shownModal || !FAboutMe->isModalShowing() || !FAboutMe->isVisible()) return;
            shownModal = true;
            shownAt = FAboutMe->pos();
            QTest::mouseClick(FAboutMe, Qt::LeftButton, {}, QPoint(200, 10));
        });
        activate(Form1);
        poll.start();
        // Blocks while the about window is modal. The poll started before it fires within that
        // nested event loop, and its press is what lets this call return.
        QTest::keyClick(Form1, Qt::Key_F1);
        poll.stop();
        QVERIFY(shownModal);
        QVERIFY(FAboutMe->isHidden());
        // Centred in the 647 by 575 area at (219, 132), with integer halves: x is 219 + 197 = 416
        // and y is 132 + 189 = 321.
        QCOMPARE(shownAt, QPoint(219 + (647 - 252) / 2, 132 + (575 - 197) / 2));

        QCOMPARE(FAboutMe->label1()->text(), QStringLiteral("Version 1.0 PRO"));
        // Translucent whatever the transparency switch and the processor say.
        QVERIFY(!Form1->BendForm->isChecked());
        QVERIFY(FAboutMe->alphaBlend());
        QCOMPARE(int(FAboutMe->alphaBlendValue()), 220);
        QCOMPARE(FAboutMe->size(), QSize(252, 197));
        QVERIFY(!FAboutMe->image1()->picture().isNull());
    }

    // The control is an object name, with "FAboutMe" standing for the window itself. The button
    // and the two edits keep the window open; a press anywhere else in the table closes it.
    void pressesOnTheAboutWindow_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("withBrowser");
        QTest::addColumn<bool>("closes");
        QTest::newRow("maker's button") << "BitBtn1" << true << false;
        QTest::newRow("maker's button, no browser") << "BitBtn1" << false << false;
        QTest::newRow("mail edit") << "Edit1" << true << false;
        QTest::newRow("messenger edit") << "Edit2" << true << false;
        QTest::newRow("picture") << "Image1" << true << true;
        QTest::newRow("version label") << "Label1" << true << true;
        QTest::newRow("town") << "StaticText2" << true << true;
        QTest::newRow("nickname") << "StaticText1" << true << true;
        QTest::newRow("background") << "FAboutMe" << true << true;
    }
    void pressesOnTheAboutWindow() {
        QFETCH(QString, control);
        QFETCH(bool, withBrowser);
        QFETCH(bool, closes);
        AppFixture f;
        f.createShown();
        BrowserStandIn browser;
        if (withBrowser) QDesktopServices::setUrlHandler("https", &browser, "open");
        FAboutMe->show();
        QWidget* target = control == "FAboutMe" ? FAboutMe : FAboutMe->findChild<QWidget*>(control);
        QVERIFY(target);
        const QPoint at = control == "FAboutMe" ? QPoint(200, 10) : target->rect().center();
        // The press is sent straight to the window, so the spot must be bare background; with a
        // child there, a real press would go to that child instead.
        if (control == "FAboutMe") QVERIFY(!FAboutMe->childAt(at));
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        // The handler holds for the whole process, so it is taken off ahead of the comparisons,
        // where a failing QCOMPARE leaves the function at once.
        QDesktopServices::unsetUrlHandler("https");

        QCOMPARE(FAboutMe->isHidden(), closes);
        QCOMPARE(f.errors.messages(), QStringList());  // a failed open is not reported either
        const bool button = control == "BitBtn1";
        // Expects one address for the button with a browser and an empty list in all other rows,
        // so a label or edit that opened a link would fail here.
        QCOMPARE(browser.opened, button && withBrowser
                                     ? QList<QUrl>{QUrl("https://zinkat.example.org/")}
                                     : QList<QUrl>{});
        if (button) {
            QVERIFY(FAboutMe->bitBtn1()->font().bold());
            QCOMPARE(FAboutMe->bitBtn1()->cursor().shape(), Qt::PointingHandCursor);
        }
        if (control.startsWith("Edit")) {
            // The cast is unchecked: names in the table that begin with "Edit" must belong to line
            // edits.
            auto* edit = static_cast<QLineEdit*>(target);
            QVERIFY(edit->isReadOnly());
            QCOMPARE(edit->cursor().shape(), Qt::IBeamCursor);
        }
        FAboutMe->hide();
    }

    void creditsSplashOncePerRun() {
        AppFixture f;
        f.create();
        ShowCounter counter;
        // Installed before the splash is passed, so its first showing is counted too.
        FLicensing->installEventFilter(&counter);
        QPoint shownAt;
        QVERIFY(passCreditsSplash([&] { shownAt = FLicensing->pos(); }));
        QCOMPARE(counter.shows, 1);
        // Same centring as the about window, for a splash of 311 by 121: x is 219 + 168 = 387 and
        // y is 132 + 227 = 359.
        QCOMPARE(shownAt, QPoint(219 + (647 - 311) / 2, 132 + (575 - 121) / 2));
        QVERIFY(!Form1->alphaBlend());  // the switch is off
        QVERIFY(!FLicensing->alphaBlend());

        // Switching to another window and back shows it no more.
        FStatistic->show();
        activate(FStatistic);
        activate(Form1);
        // Runs the event loop for a moment, so a showing that was merely queued by the switch
        // would still reach the counter.
        QTest::qWait(50);
        QCOMPARE(counter.shows, 1);
        QVERIFY(FLicensing->isHidden());
        FLicensing->removeEventFilter(&counter);
    }

    void keysOnTheSplash_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Esc") << int(Qt::Key_Escape) << true;
        QTest::newRow("Enter") << int(Qt::Key_Return) << true;
        QTest::newRow("Enter of the keypad") << int(Qt::Key_Enter) << true;
        QTest::newRow("a letter") << int(Qt::Key_Q) << false;
    }
    void keysOnTheSplash() {
        QFETCH(int, key);
        QFETCH(bool, closes);
        AppFixture f;
        f.create();
        // Set before the splash closes, so that Form1->alphaBlend() can reveal whether closing it
        // by key applied the switch.
        Form1->BendForm->setChecked(true);
        bool closedByKey = false, applied = false;
        QVERIFY(passCreditsSplash([&] {
            activate(FLicensing);
            // The key goes to the focused widget, as from a real keyboard, so a child that
            // swallowed it would be noticed. The splash gets it when nothing has the focus.
            QWidget* target =
                QApplication::focusWidget() ? QApplication::focusWidget() : FLicensing;
            QTest::keyClick(target, Qt::Key(key));
            // Both results are read right after the key, inside the callback, so they tell what
            // the key did and not how the splash was finally passed.
            closedByKey = FLicensing->isHidden();
            applied = Form1->alphaBlend();
        }));
        QCOMPARE(closedByKey, closes);
        QCOMPARE(applied, closes);  // as the close picture does: the switch takes effect
    }

    void theSplashHasAFrame() {
        AppFixture f;
        f.create();
        platform::Picture* close = FLicensing->image1();  // what the splash shows is made by then
        auto* frame = FLicensing->findChild<QFrame*>(QStringLiteral("Frame"));
        QVERIFY(frame);
        QCOMPARE(frame->geometry(), FLicensing->rect());
        QCOMPARE(frame->frameShape(), QFrame::Box);
        // The frame covers the whole splash, so without this attribute it would take the presses
        // meant for the close picture.
        QVERIFY(frame->testAttribute(Qt::WA_TransparentForMouseEvents));
        // The centre of the 44 by 30 picture at (264, 88), that is (286, 103). childAt() passes
        // over widgets transparent to the mouse, so it finds the picture beneath the frame.
        QCOMPARE(FLicensing->childAt(264 + 22, 88 + 15), close);
    }

    void creditsText() {
        AppFixture f;
        f.create();
        const QStringList lines = FLicensing->memoLic()->toPlainText().split('\n');
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines[0], QStringLiteral("<-----Дизайнеры проекта----->"));
        QCOMPARE(lines[3], QStringLiteral(" <-----Код программы-----> "));
        QCOMPARE(lines[5], QString(73, '-'));
        // One word, one space, then an address in square brackets, with nothing before or after.
        const QRegularExpression withMail(QStringLiteral("^\\S+ \\[\\S+@\\S+\\]$"));
        for (int i : {1, 2, 4}) QVERIFY2(withMail.match(lines[i]).hasMatch(), qPrintable(lines[i]));
        QVERIFY(lines[6].contains("Zinkat") && lines[6].contains("1.0"));
        // Exactly 16 spaces of indent: index 16 is the first character after them and must be
        // something else.
        QVERIFY(lines[7].startsWith(QString(16, ' ')) && lines[7][16] != ' ');
        QVERIFY(FLicensing->memoLic()->isReadOnly());
        QCOMPARE(FLicensing->memoLic()->geometry(), QRect(8, 8, 249, 113));
        QCOMPARE(FLicensing->image1()->geometry(), QRect(264, 88, 44, 30));
        QVERIFY(!FLicensing->image1()->picture().isNull());
    }

    void releaseNotesCoverTheFieldDuringAGame() {
        AppFixture f;
        f.createShown();
        activate(Form1);
        QTest::keyClick(Form1, Qt::Key_G, Qt::ControlModifier);
        // Wait for a grown target that lies wholly under the memo.
        int k = 0;
        QVERIFY(f.scheduler.runUntil(
            [&] {
                for (int i = 1; i <= 8; ++i) {
                    const QRect r = Form1->Panel[i - 1]->geometry();
                    // The memo spans 48 to 472 in height, so both edges of the target must lie
                    // strictly inside. When several targets qualify the last one is taken; k
                    // counts from 1, and 0 means none yet.
                    if (Form1->Panel[i - 1]->isVisible() && r.width() >= 30 && r.top() > 48 &&
                        r.bottom() < 473)
                        k = i;
                }
                return k != 0;
            },
            60'000));
        QTest::keyClick(Form1, Qt::Key_H, Qt::ControlModifier);
        QVERIFY(Form1->MemoChangeLog->isVisible());
        QCOMPARE(Form1->MemoChangeLog->toPlainText(), changeLogText());
        QVERIFY(Form1->MemoChangeLog->isReadOnly());
        // Mapped into the field's coordinates, the ones the presses below are given in.
        const QRect covered(Form1->MemoChangeLog->mapTo(Form1->field(), QPoint(0, 0)),
                            Form1->MemoChangeLog->size());
        QCOMPARE(covered, QRect(0, 48, 641, 425));

        const auto& st = Form1->game().state();
        // One press on the target's centre and two elsewhere under the memo. Had they reached the
        // field they would count as a capture or as misses, so both counters staying at 0 shows
        // that the memo kept them.
        AppFixture::pressField(Form1->Panel[k - 1]->geometry().center());
        AppFixture::pressField({400, 150});
        AppFixture::pressField({10, 60});
        QCOMPARE(st.CapturedCount, 0);
        QCOMPARE(st.MissCount, 0);
        // The game goes on underneath and ends as usual.
        QVERIFY(f.runGame());
        QVERIFY(Form1->MemoChangeLog->isVisible());
    }

    void releaseNotesOutline() {
        // Runs parallel to changeCounts, newest first. A new release needs an entry at the front
        // of both, and the special headers of blocks 0 and 1 and the total of rules at the end
        // depend on it too.
        const QStringList versions{"1.0",  "0.9",   "0.811", "0.81", "0.80",
                                   "0.70", "0.601", "0.60",  "0.50", "0.44"};
        const QList<int> changeCounts{17, 6, 2, 2, 13, 3, 2, 6, 4, 6};
        QString text = changeLogText();
        QVERIFY(text.endsWith('\n'));
        // The text ends in three line breaks. Dropping one leaves the last change, its block's
        // empty line and one final empty line after the split; otherwise a further empty line
        // would fail the check at the end.
        text.chop(1);
        const QStringList lines = text.split('\n');
        const QString rule(59, '=');

        // Moves on over each line as it is checked, so stray text between blocks cannot slip by.
        int at = 0;
        for (int block = 0; block < versions.size(); ++block) {
            QVERIFY(at + 1 < lines.size());
            QCOMPARE(lines[at++], rule);
            const QString header = lines[at++];
            QVERIFY2(header.startsWith("Zinkat v" + versions[block]), qPrintable(header));
            // The prefix alone is not enough, as "0.81" also begins "0.811". For that header the
            // rest would be "1", which the comparison with an empty string rejects.
            const QString rest = header.mid(QString("Zinkat v" + versions[block]).size());
            if (block == 0)
                QVERIFY2(QRegularExpression("^ \"[^\"]+\"$").match(rest).hasMatch(),
                         qPrintable(header));
            else if (block == 1)
                QCOMPARE(rest, QStringLiteral(" (релиз)"));
            else
                QCOMPARE(rest, QString());
            int changes = 0;
            // True just after a dash line. A dash line and one continuation pass; a second
            // continuation finds it false and fails, as does a block that opens without a dash.
            bool afterChange = false;
            for (; at < lines.size() && !lines[at].isEmpty(); ++at) {
                if (lines[at].startsWith("- ")) {
                    ++changes;
                    afterChange = true;
                } else {
                    // A long change goes on in one more line, without the dash.
                    QVERIFY2(afterChange && !lines[at].startsWith('-'), qPrintable(lines[at]));
                    afterChange = false;
                }
            }
            QCOMPARE(changes, changeCounts[block]);
            // The loop may also stop because the lines ran out, so this comes before the next
            // index.
            QVERIFY(at < lines.size());
            QCOMPARE(lines[at++], QString());  // the block's empty line
        }
        QCOMPARE(lines.mid(at), QStringList{QString()});  // one more empty line ends it
        // A rule right after a change would pass as its continuation line, since it starts with no
        // dash; the total catches it.
        QCOMPARE(lines.count(rule), 10);
    }
};

ZINKAT_TEST(InfoWindowsTest)
#include "InfoWindowsTest.moc"
