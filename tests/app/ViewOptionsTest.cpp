#include <QTest>

#include "ActiveWindow.h"
#include "AppFixture.h"
#include "CreditsSplash.h"
#include "app/Unit1.h"
#include "evaluation/ui/UStatistic.h"
#include "platform/Opacity.h"
#include "platform/Registry.h"
#include "support/TestRegistry.h"

Q_DECLARE_METATYPE(std::optional<quint32>)

namespace {

void press(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    activate(Form1);
    QTest::keyClick(Form1, Qt::Key(key), modifiers);
}

// The opacity a window shows at a level, in the 8 bits the window keeps it in.
qreal shown(int level) {
    return int(platform::shownOpacity(quint8(level)) * 255) / 255.0;
}

QSize outerSize(const platform::Form& w) {
    return {w.outerWidth(), w.outerHeight()};
}

void storeBendForm(const QString& file, int bendForm) {
    platform::Registry registry(file, std::nullopt);
    registry.setRootKey(platform::RootKey::LocalMachine);
    QVERIFY(registry.openKey("\\Software\\Morvane\\Zinkat", true));
    for (const char* name : {"SoundFon", "SoundCaptured", "SoundMiss", "SoundReward"})
        registry.writeInteger(name, 0);
    registry.writeInteger("BendForm", bendForm);
    registry.writeInteger("BendFormValue", 120);
    registry.writeInteger("AutoPreLoadOnStart", 0);
}

}  // namespace

class ViewOptionsTest : public QObject {
    Q_OBJECT

private slots:
    void transparencySwitchNeedsAFastProcessor_data() {
        QTest::addColumn<std::optional<quint32>>("mhz");
        QTest::addColumn<bool>("flips");
        QTest::newRow("speed not known") << std::optional<quint32>() << false;
        QTest::newRow("500 MHz") << std::optional<quint32>(500) << false;
        QTest::newRow("501 MHz") << std::optional<quint32>(501) << true;
    }
    void transparencySwitchNeedsAFastProcessor() {
        QFETCH(std::optional<quint32>, mhz);
        QFETCH(bool, flips);
        AppFixture::Options options;
        options.processorMHz = mhz;
        AppFixture f(options);
        f.createShown();
        press(Qt::Key_B);
        QCOMPARE(Form1->BendForm->isChecked(), flips);
        QCOMPARE(Form1->settings().bendForm, flips);  // the setting, as the save takes it
        QCOMPARE(Form1->alphaBlend(), flips);
        QCOMPARE(FStatistic->alphaBlend(), flips);
        QCOMPARE(Form1->windowOpacity(), flips ? shown(225) : 1.0);
        press(Qt::Key_B);
        QVERIFY(!Form1->BendForm->isChecked());
        QVERIFY(!Form1->alphaBlend());
        QVERIFY(!FStatistic->alphaBlend());
        QCOMPARE(f.errors.messages(), QStringList());
    }

    void storedSwitchOnASlowMachine_data() {
        QTest::addColumn<std::optional<quint32>>("mhz");
        QTest::newRow("speed not known") << std::optional<quint32>();
        QTest::newRow("500 MHz") << std::optional<quint32>(500);
    }
    void storedSwitchOnASlowMachine() {
        QFETCH(std::optional<quint32>, mhz);
        AppFixture::Options options;
        options.processorMHz = mhz;
        AppFixture f(options);
        storeBendForm(f.storeFile(), 1);
        f.create();
        QVERIFY(FStatistic->alphaBlend());  // from its creation
        QCOMPARE(int(FStatistic->alphaBlendValue()), 225);
        bool opaqueUnderSplash = false;
        QVERIFY(passCreditsSplash([&] { opaqueUnderSplash = !Form1->alphaBlend(); }));
        QVERIFY(opaqueUnderSplash);
        QVERIFY(Form1->alphaBlend());  // at the press that closed the splash
        // The switch cannot turn it off in this run.
        press(Qt::Key_B);
        QVERIFY(Form1->alphaBlend());
        QVERIFY(Form1->BendForm->isChecked());
        QVERIFY(Form1->settings().bendForm);
    }

    void levelFollowsTheScrollBar_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("level");
        QTest::newRow("0") << 0 << 105;
        QTest::newRow("57") << 57 << 162;
        QTest::newRow("150") << 150 << 255;
    }
    void levelFollowsTheScrollBar() {
        QFETCH(int, position);
        QFETCH(int, level);
        AppFixture f;
        f.createShown();
        press(Qt::Key_V);
        QVERIFY(Form1->ScrollBar1->isVisible());
        // Named, with a hint, and tall enough to take hold of.
        QVERIFY(Form1->LTransparency->isVisible());
        QVERIFY(!Form1->LTransparency->text().isEmpty());
        QVERIFY(!Form1->ScrollBar1->toolTip().isEmpty());
        QVERIFY(Form1->ScrollBar1->height() >= 16);
        Form1->ScrollBar1->setValue(position);
        QCOMPARE(int(Form1->alphaBlendValue()), level);
        QCOMPARE(int(FStatistic->alphaBlendValue()), level);
        // Nothing to see while transparency is off; turning it on shows the level at once.
        QCOMPARE(Form1->windowOpacity(), 1.0);
        press(Qt::Key_B);
        QCOMPARE(Form1->windowOpacity(), shown(level));
        press(Qt::Key_V);
        QVERIFY(Form1->ScrollBar1->isHidden());
        QVERIFY(Form1->LTransparency->isHidden());
    }

    void titleBarOffAndOn() {
        AppFixture f;
        f.createShown();
        const QSize mainOuter = outerSize(*Form1);
        const QSize statOuter = outerSize(*FStatistic);
        const QSize mainClient(kFieldWidth, kFieldHeight + kMenuBarHeight);
        const QSize statClient = FStatistic->size();
        QCOMPARE(Form1->geometry().size(), mainClient);

        press(Qt::Key_N);
        QVERIFY(!Form1->ShowStatBar->isChecked());
        QCOMPARE(Form1->borderStyle(), platform::BorderStyle::None);
        QCOMPARE(FStatistic->borderStyle(), platform::BorderStyle::None);
        QCOMPARE(outerSize(*Form1), mainOuter - QSize(6, 30));
        QCOMPARE(outerSize(*FStatistic), statOuter - QSize(6, 30));
        QCOMPARE(Form1->geometry().size(), mainClient);  // only the frame went
        QCOMPARE(FStatistic->size(), statClient);
        QVERIFY(Form1->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(Form1->isVisible());
        QVERIFY(FStatistic->isHidden());  // changed while hidden, and stays hidden

        press(Qt::Key_N);
        QVERIFY(Form1->ShowStatBar->isChecked());
        QCOMPARE(Form1->borderStyle(), platform::BorderStyle::Single);
        QCOMPARE(FStatistic->borderStyle(), platform::BorderStyle::Single);
        QCOMPARE(outerSize(*Form1), mainOuter);
        QCOMPARE(outerSize(*FStatistic), statOuter);
        QCOMPARE(Form1->geometry().size(), mainClient);
        QCOMPARE(FStatistic->size(), statClient);
        QVERIFY(!(Form1->windowFlags() & Qt::FramelessWindowHint));
    }

    // Under a real window manager (QT_QPA_PLATFORM=xcb) positions change when it reports them,
    // after the command; each step waits for that before it looks.
    void titleBarKeepsEveryWindowInPlace_data() {
        QTest::addColumn<bool>("statisticsShown");
        QTest::newRow("statistics window hidden") << false;
        QTest::newRow("statistics window shown") << true;
    }
    void titleBarKeepsEveryWindowInPlace() {
        QFETCH(bool, statisticsShown);
        AppFixture f;
        f.createShown();
        auto step = [](int key) {
            press(key);
            QTest::qWait(300);
        };
        QTest::qWait(300);  // framed by then, if there is a window manager
        Form1->move(300, 200);
        step(Qt::Key_S);
        QCOMPARE(FStatistic->pos(), Form1->pos());
        // Where they are, read while shown: a window manager takes a hidden window's frame.
        const QRect main = Form1->geometry(), stat = FStatistic->geometry();
        const QPoint mainAt = Form1->pos(), statAt = FStatistic->pos();
        QCOMPARE(mainAt, QPoint(300, 200));
        if (!statisticsShown) step(Qt::Key_S);

        // Without the title bar the statistics window opens over the main window, corner on
        // corner, with its size.
        step(Qt::Key_N);
        QCOMPARE(Form1->borderStyle(), platform::BorderStyle::None);
        QCOMPARE(Form1->pos(), mainAt);
        QCOMPARE(Form1->size(), main.size());
        if (!statisticsShown) step(Qt::Key_S);
        QVERIFY(FStatistic->isVisible());
        QCOMPARE(FStatistic->pos(), Form1->pos());
        QCOMPARE(FStatistic->size(), stat.size());
        if (!statisticsShown) step(Qt::Key_S);

        // With it again, each window is where it was and has its size.
        step(Qt::Key_N);
        QCOMPARE(Form1->borderStyle(), platform::BorderStyle::Single);
        QCOMPARE(Form1->geometry(), main);
        QCOMPARE(Form1->pos(), mainAt);
        if (!statisticsShown) step(Qt::Key_S);
        QCOMPARE(FStatistic->geometry(), stat);
        QCOMPARE(FStatistic->pos(), statAt);
    }

    void menuBarOffAndOnWithShortcutsWorking() {
        AppFixture f;
        f.createShown();
        const int height = Form1->outerHeight();
        const QList<QMenu*> menus{Form1->Mgame,  Form1->Mprofile,   Form1->Mview,
                                  Form1->MSound, Form1->Mstatistic, Form1->Mhelp};

        press(Qt::Key_M);
        QCOMPARE(Form1->outerHeight(), height - 19);
        for (QMenu* menu : menus) QVERIFY(!menu->menuAction()->isVisible());
        QVERIFY(Form1->MainMenu1->isHidden());
        QCOMPARE(Form1->field()->geometry(), QRect(0, 0, kFieldWidth, kFieldHeight));
        QVERIFY(Form1->ShowMenu->isChecked());

        press(Qt::Key_G);
        QVERIFY(Form1->Bstart->isHidden());
        QVERIFY(Form1->Tweeker->enabled());
        QTest::keyClick(Form1, Qt::Key_Escape);  // out of the game, which the window would cover
        press(Qt::Key_S);
        QVERIFY(FStatistic->isVisible());
        activate(FStatistic);  // given in the window it shows, it hides it
        QTest::keyClick(FStatistic, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(FStatistic->isHidden());
        press(Qt::Key_H);
        QVERIFY(Form1->MemoChangeLog->isVisible());

        press(Qt::Key_M);
        QCOMPARE(Form1->outerHeight(), height);
        for (QMenu* menu : menus) QVERIFY(menu->menuAction()->isVisible());
        QVERIFY(Form1->MainMenu1->isVisible());
        QCOMPARE(Form1->field()->geometry(), QRect(0, kMenuBarHeight, kFieldWidth, kFieldHeight));
        QVERIFY(Form1->ShowMenu->isChecked());
    }
};

ZINKAT_TEST(ViewOptionsTest)
#include "ViewOptionsTest.moc"
