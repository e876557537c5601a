/*
 * Brings up the program's windows, held in global pointers, and ties them together. The main
 * window comes first, because its settings feed the creation handlers of the statistics and
 * account windows and its slots receive the account window's signals. Connections are made once
 * both ends exist. Teardown runs backwards, so Form1 outlives the windows that report to it.
 */
#include "app/WindowSet.h"

#include "accounts/ui/UBrowserAnaliz.h"
#include "app/KeptStatistics.h"
#include "app/AccountOffer.h"
#include "app/MenuEverywhere.h"
#include "app/ReplayOpening.h"
#include "app/ULic.h"
#include "app/Uaboutme.h"
#include "app/Unit1.h"
#include "evaluation/ui/UStatistic.h"
#include "platform/ErrorBox.h"

WindowSet::WindowSet(const Services& services) {
    using platform::runHandler;
    Form1 = new TForm1(services);
    runHandler([] { Form1->FormCreate(); });
    FLicensing = new TFLicensing();
    FAboutMe = new TFAboutMe();
    runHandler([] { FAboutMe->FormCreate(); });
    FStatistic = new TFStatistic();
    // Reads the settings of Form1, so it has to follow that window's FormCreate.
    runHandler([] {
        FStatistic->FormCreate(Form1->settings().bendForm, Form1->settings().bendFormValue);
    });
    FBrowserAnalize = new TFBrowserAnalize(*services.clock, services.storeFile);
    runHandler([] { FBrowserAnalize->FormCreate(Form1->settings().autoPreLoadOnStart); });
    QObject::connect(FBrowserAnalize, &TFBrowserAnalize::currentAccountChanged, Form1,
                     &TForm1::updateNotKept);
    // The connection was made after FormCreate, so a change of account during it would have gone
    // unheard; this call brings Form1 up to date.
    Form1->updateNotKept();
    FBrowserAnalize->setDailyGoal(Form1->settings().dailyGoal);
    QObject::connect(FBrowserAnalize, &TFBrowserAnalize::recordsChanged, Form1,
                     &TForm1::updateAccountLine);
    Form1->updateAccountLine();
    FReplay = new ReplayWindow(*services.clock, *services.timers);
    QObject::connect(FStatistic, &TFStatistic::replayRequested, Form1,
                     [] { platform::runHandler(openLastReplay); });
    // A game without details gives an empty result, and then no replay opens.
    QObject::connect(FBrowserAnalize, &TFBrowserAnalize::replayRequested, Form1, [](qsizetype i) {
        platform::runHandler([i] {
            if (const auto game = FBrowserAnalize->detailedGame(i)) openReplay(*game);
        });
    });
    // Each of them closes as its close or Ok does.
    for (platform::Form* window : {static_cast<platform::Form*>(FStatistic),
                                   static_cast<platform::Form*>(FBrowserAnalize),
                                   static_cast<platform::Form*>(FAboutMe)})
        window->setClosesOnEscape(true);
    createAccountOffers();
    connectKeptStatistics();
    new MenuEverywhere(Form1->actions(),
                       {FLicensing, FAboutMe, FStatistic, FBrowserAnalize, FReplay}, Form1);
}

WindowSet::~WindowSet() {
    using platform::runHandler;
    destroyAccountOffers();
    destroyKeptStatistics();
    delete FReplay;
    FReplay = nullptr;
    runHandler([] { FBrowserAnalize->FormDestroy(); });
    delete FBrowserAnalize;
    FBrowserAnalize = nullptr;
    delete FStatistic;
    // Cleared so that a test of the pointer, as in ScrollBar1Change, sees that the window is gone.
    FStatistic = nullptr;
    delete FAboutMe;
    FAboutMe = nullptr;
    delete FLicensing;
    FLicensing = nullptr;
    runHandler([] { Form1->FormDestroy(); });
    delete Form1;
    Form1 = nullptr;
}
