// The statistics window's tabs of a game's analysis: "Waves", "Reactions" and "Map".
#include "evaluation/GameAnalysis.h"
#include "evaluation/ui/FieldMapView.h"
#include "evaluation/ui/ReactionsTab.h"
#include "evaluation/ui/UStatistic.h"
#include "evaluation/ui/WavesTab.h"
#include "platform/ui/ChartPicture.h"

void TFStatistic::buildAnalysisTabs() {
    TabWaves = new WavesTab;
    PageControl1->addTab(TabWaves, QStringLiteral("Waves"));
    TabReactions = new ReactionsTab;
    PageControl1->addTab(TabReactions, QStringLiteral("Reactions"));
    TabMap = new FieldMapView;
    PageControl1->addTab(TabMap, QStringLiteral("Map"));
    // Every chart of the window, and the map, can be saved as a picture.
    platform::addSavePictureMenus(this);
    platform::addSavePictureMenu(TabMap, QStringLiteral("Map"));
}

void TFStatistic::ShowGameAnalysis(const game::GameEvents& events,
                                   const evaluation::GameAnalysis& analysis) {
    TabWaves->showAnalysis(analysis);
    TabReactions->showSpread(analysis.reactions);
    TabMap->showGame(events, analysis);
}
