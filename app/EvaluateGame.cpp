#include "accounts/RecordTexts.h"
#include "accounts/ui/UBrowserAnaliz.h"
#include "app/PlayerTexts.h"
#include "app/Unit1.h"
#include "evaluation/GameAnalysis.h"
#include "evaluation/ui/UStatistic.h"

// The end of a game: figures into the statistics window, the record into the history, and the
// window shown over the main window.
void TForm1::evaluateGame() {
    FStatistic->EvaluateGame(game_->state());
    FStatistic->ShowGameAnalysis(game_->events(), evaluation::analyseGame(game_->events()));
    FBrowserAnalize->AppendGameRecord(
        {FStatistic->EditIn->text(), FStatistic->Editcaptured->text(),
         FStatistic->Editreaction->text(), FStatistic->EditreactionA->text(),
         FStatistic->STTPoint->text(), FStatistic->EditAccureDynamic->text(),
         FStatistic->EditCaptureDynamic->text(), FStatistic->EditeactionDynamic->text()},
        FStatistic->ActionHistogram, game_->events());
    FStatistic->showNote(FBrowserAnalize->hasCurrentAccount() ? QString() : notKeptStatistics());
    FStatistic->showBests(
        accounts::bestsLine(FBrowserAnalize->lastBestNews(), QStringLiteral("\n")));
    FStatistic->move(left(), top());
    FStatistic->show();
}
