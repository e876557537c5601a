/*
 * Chooses which game the replay window shows and brings that window to the front. A kept game
 * comes with the fields its events contradict; the session's own game is shown straight from
 * memory, without that comparison.
 */
#include "app/ReplayOpening.h"

#include "accounts/RecordLine.h"
#include "accounts/ui/UBrowserAnaliz.h"
#include "app/Unit1.h"
#include "evaluation/ui/UStatistic.h"
#include "replay/EventFigures.h"

ReplayWindow* FReplay = nullptr;

namespace {

void showInFront(platform::Form* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

// Both sides are brought to the same form before they are compared, so a difference that comes
// only from how a record line stores a number is not reported.
std::vector<int> fieldsTheEventsDisagreeWith(const accounts::GameDetail& game) {
    replay::RecordFigures figures = replay::recordFiguresOf(game.events);
    // As the record line keeps them: a Total Point out of its range as 0, three digits each.
    figures[4] = accounts::clampTotalPoint(figures[4]);
    replay::RecordFigures stored{};
    for (int i = 0; i < replay::kRecordFields; ++i) {
        figures[size_t(i)] = accounts::formatThreeDigits(figures[size_t(i)]).toInt();
        stored[size_t(i)] = game.fields[size_t(i)];
    }
    return replay::differingFields(figures, stored);
}

void openReplay(const accounts::GameDetail& game) {
    FReplay->showGame(game.events, game.dateText + QStringLiteral("  ") + game.timeText,
                      fieldsTheEventsDisagreeWith(game));
    showInFront(FReplay);
}

void openLastReplay() {
    // A game of this session is in memory, whether or not an account keeps it.
    const game::GameEvents& played = Form1->game().events();
    // A game without a valid start or without a single appearance has nothing to replay, and the
    // search goes on to the kept games.
    if (played.start.isValid() && !played.appearances.empty()) {
        FReplay->showGame(played, QLocale().toString(played.start, QLocale::ShortFormat));
        showInFront(FReplay);
        return;
    }
    const std::vector<accounts::GameSummary>& games = FBrowserAnalize->details().summaries();
    // Runs from the newest end and tries only the last game that has details. If that one cannot
    // be loaded, the note is shown rather than an older game.
    for (qsizetype i = qsizetype(games.size()) - 1; i >= 0; --i) {
        if (!games[size_t(i)].detailed) continue;
        if (const auto game = FBrowserAnalize->detailedGame(i)) {
            openReplay(*game);
            return;
        }
        break;
    }
    FStatistic->showNote(TFBrowserAnalize::noDetailsLine());
    showInFront(FStatistic);
}

void TForm1::NReplayClick() {
    openLastReplay();
}
