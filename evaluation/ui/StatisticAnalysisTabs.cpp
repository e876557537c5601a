// The statistics window's tabs of a game's analysis: its waves, its reactions and its map.
#include "evaluation/GameAnalysis.h"
#include "evaluation/ui/FieldMapView.h"
#include "evaluation/ui/ReactionsTab.h"
#include "evaluation/ui/UStatistic.h"
#include "evaluation/ui/WavesTab.h"
#include "platform/ui/ChartPicture.h"
#include "platform/ui/Translation.h"

void TFStatistic::buildAnalysisTabs() {
    TabWaves = new WavesTab;
    platform::bindTabText(PageControl1, PageControl1->addTab(TabWaves, QString()), "Statistic",
                          QT_TRANSLATE_NOOP("Statistic", "Волны"));
    TabReactions = new ReactionsTab;
    platform::bindTabText(PageControl1, PageControl1->addTab(TabReactions, QString()), "Statistic",
                          QT_TRANSLATE_NOOP("Statistic", "Реакции"));
    TabMap = new FieldMapView;
    platform::bindTabText(PageControl1, PageControl1->addTab(TabMap, QString()), "Statistic",
                          QT_TRANSLATE_NOOP("Statistic", "Карта"));
    // The map can be saved as a picture, as every chart of the window can once it is made.
    platform::addSavePictureMenu(TabMap, QStringLiteral("Карта"));
}

void TFStatistic::retranslateAnalysisTabs() {
    TabWaves->retranslate();
    TabReactions->retranslate();
    TabMap->update();
}

void TFStatistic::ShowGameAnalysis(const game::GameEvents& events,
                                   const evaluation::GameAnalysis& analysis) {
    makeInsides();
    TabWaves->showAnalysis(analysis);
    TabReactions->showSpread(analysis.reactions);
    TabMap->showGame(events, analysis);
}
