#include "accounts/RecordTexts.h"
#include "accounts/ui/UBrowserAnaliz.h"
#include "app/PlayerTexts.h"
#include "app/Unit1.h"
#include "evaluation/GameAnalysis.h"
#include "evaluation/GameFigures.h"
#include "evaluation/ui/UStatistic.h"

// The end of a game: its figures computed once, shown by the statistics window and kept in the
// history as the same numbers; the window shown over the main window.
void TForm1::evaluateGame() {
    const evaluation::GameFigures figures = evaluation::evaluateFigures(game_->state());
    FStatistic->showFigures(figures);
    FStatistic->ShowGameAnalysis(game_->events(), evaluation::analyseGame(game_->events()));
    FBrowserAnalize->AppendGameRecord(figures, game_->events());
    FStatistic->showNote(FBrowserAnalize->hasCurrentAccount() ? QString() : notKeptStatistics());
    FStatistic->showBests(
        accounts::bestsLine(FBrowserAnalize->lastBestNews(), QStringLiteral("\n")));
    FStatistic->move(left(), top());
    FStatistic->show();
}
