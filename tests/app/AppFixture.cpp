/*
 * Sets up the program for a test in a folder of its own and acts as its player. The constructor
 * prepares the folder and the services, create() builds the windows from them, and the static
 * helpers then work through the global window pointers, so they need a live window set. Virtual
 * time moves in runGame; the presses act at the present moment.
 */
#include "AppFixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include "accounts/ui/UBrowserAnaliz.h"
#include "app/FieldControls.h"
#include "app/Unit1.h"

AppFixture::AppFixture(const Options& options)
    : clock(options.start), scheduler(&clock), options_(options), oldCwd_(QDir::currentPath()) {
    // From here on relative names such as log/Bob.log resolve in this folder; the old one was
    // saved in the initialiser list.
    QDir::setCurrent(dir.path());
    if (options.prepareDataFolder) {
        QDir(dir.path()).mkdir(QStringLiteral("log"));
        QFile ini(dir.filePath(QStringLiteral("profile.ini")));
        ini.open(QIODevice::WriteOnly);
    }
    services.clock = &clock;
    services.timers = &scheduler;
    services.sound = &sound;
    services.storeFile = dir.filePath(QStringLiteral("store/registry.json"));
    QDir(dir.path()).mkdir(QStringLiteral("store"));
    services.processorMHz = options.processorMHz;
}

AppFixture::~AppFixture() {
    // The windows go first, because their exit handlers still write by relative name. The folder
    // itself is removed later, with the member dir.
    destroy();
    QDir::setCurrent(oldCwd_);
}

void AppFixture::create() {
    windows = std::make_unique<WindowSet>(services);
    if (options_.countdown) Form1->NCountdown->setChecked(*options_.countdown);
    Form1->OfferAccountAtStart = options_.offerAccount;
}

void AppFixture::destroy() {
    windows.reset();
}

void AppFixture::createShown() {
    create();
    // Cleared before show(), as the first activation would otherwise bring up the credits splash.
    Form1->FirstActivation = false;
    Form1->show();
}

bool AppFixture::runGame(const std::function<void()>& afterTick, qint64 limitMsecs) {
    // The limit covers the whole game: a step gets what is left of it, not the full time anew.
    const qint64 end = scheduler.now() + limitMsecs;
    while (Form1->Bstart->isHidden()) {
        if (!scheduler.step(end - scheduler.now())) return false;
        if (afterTick) afterTick();
    }
    return true;
}

bool AppFixture::playClickingGame() {
    press(Form1->Bstart);
    int tick = 0;
    return runGame([&] {
        if (++tick % 4 != 0) return;
        for (int k = 1; k <= 8; ++k)
            if (Form1->Panel[k - 1]->isVisible()) pressTarget(k);
    });
}

void AppFixture::pressTarget(int k) {
    press(Form1->Panel[k - 1]);
}

void AppFixture::press(QWidget* w) {
    QTest::mousePress(w, Qt::LeftButton, {}, w->rect().center());
    QTest::mouseRelease(w, Qt::LeftButton, {}, w->rect().center());
}

void AppFixture::addAccount(const QString& name) {
    FBrowserAnalize->EditNewName->setText(name);
    press(FBrowserAnalize->LabelAdd);
}

void AppFixture::selectAccount(const QString& name) {
    FBrowserAnalize->LBprofile->setCurrentItem(
        FBrowserAnalize->LBprofile->findItems(name, Qt::MatchExactly).value(0));
    press(FBrowserAnalize->LabelSelect);
}

void AppFixture::pressField(QPoint at) {
    // childAt gives null over the bare field, which then takes the press itself. Over a control
    // the point is turned into the control's coordinates: (400, 150) on one whose corner is at
    // (390, 140) becomes (10, 10).
    QWidget* hit = Form1->field()->childAt(at);
    QWidget* receiver = hit ? hit : Form1->field();
    const QPoint local = receiver->mapFrom(Form1->field(), at);
    QTest::mousePress(receiver, Qt::LeftButton, {}, local);
    QTest::mouseRelease(receiver, Qt::LeftButton, {}, local);
}
