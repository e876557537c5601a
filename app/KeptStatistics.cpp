#include "app/KeptStatistics.h"

#include <QCoreApplication>
#include <QEvent>
#include <optional>

#include "accounts/DetailLine.h"
#include "accounts/RecordDate.h"
#include "accounts/RecordLine.h"
#include "accounts/ui/UBrowserAnaliz.h"
#include "app/ReplayOpening.h"
#include "app/Unit1.h"
#include "evaluation/GameAnalysis.h"
#include "evaluation/GameFigures.h"
#include "evaluation/ui/UStatistic.h"
#include "platform/ErrorBox.h"
#include "replay/EventFigures.h"

TFStatistic* FKeptStatistic = nullptr;

namespace {

// The game shown, with its events when it has them, for its replay, and its record line's
// date and time.
std::optional<accounts::GameDetail> shownGame;
std::optional<accounts::RecordLineTexts> shownTexts;

void showKeptGameLine() {
    FKeptStatistic->showNote(shownTexts ? keptGameLine(shownTexts->date, shownTexts->time)
                                        : QString());
}

// Writes the line of the game shown again in the language the player chose.
class KeptGameLine : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) showKeptGameLine();
        return false;
    }
};

void makeKeptStatistics() {
    FKeptStatistic = new TFStatistic();
    FKeptStatistic->setObjectName(QStringLiteral("FKeptStatistic"));
    FKeptStatistic->setClosesOnEscape(true);
    FKeptStatistic->installEventFilter(new KeptGameLine(FKeptStatistic));
    QObject::connect(FKeptStatistic, &TFStatistic::replayRequested, Form1, [] {
        platform::runHandler([] {
            if (shownGame) openReplay(*shownGame);
        });
    });
    // The main menu's commands work from it, as from every window.
    FKeptStatistic->addActions(Form1->actions());
}

}  // namespace

QString keptGameLine(const QString& dateText, const QString& timeText) {
    return QCoreApplication::translate("KeptStatistics", "Сохранённая игра: %1  %2")
        .arg(dateText, timeText);
}

void connectKeptStatistics() {
    QObject::connect(FBrowserAnalize, &TFBrowserAnalize::gameStatisticsRequested, Form1,
                     [](int row) { platform::runHandler([row] { openKeptStatistics(row); }); });
}

void destroyKeptStatistics() {
    shownGame.reset();
    shownTexts.reset();
    delete FKeptStatistic;
    FKeptStatistic = nullptr;
}

void openKeptStatistics(int row) {
    const accounts::HistoryList& history = FBrowserAnalize->historyList();
    if (row < 1 || row >= history.size()) return;
    const QString line = history.line(row);
    const qsizetype i = FBrowserAnalize->detailIndexOfRow(row);
    shownGame = i >= 0 ? FBrowserAnalize->detailedGame(i) : std::nullopt;

    // The figures of the record line. Its events give them as they were shown (a Total Point
    // above 250 or a negative figure too, which the line keeps as 0) and the charts and click
    // lists; events that give other figures than the line (a damaged or edited game) give only
    // the charts.
    evaluation::GameFigures figures;
    if (shownGame) {
        figures = evaluation::evaluateFigures(replay::stateOfEvents(shownGame->events));
        if (!fieldsTheEventsDisagreeWith(*shownGame).empty())
            evaluation::takeRecordedFigures(figures, shownGame->fields);
    } else {
        figures.clickTimeLines = {QCoreApplication::translate("Statistic", "Время кликов:")};
        evaluation::takeRecordedFigures(figures, accounts::storedFields(line));
    }

    if (!FKeptStatistic) makeKeptStatistics();
    TFStatistic* w = FKeptStatistic;
    w->FormCreate(Form1->settings().bendForm, Form1->settings().bendFormValue);
    w->clearMemos();
    w->showFigures(figures);
    if (shownGame) {
        w->ShowGameAnalysis(shownGame->events, evaluation::analyseGame(shownGame->events));
    } else {
        const game::GameEvents none;
        w->ShowGameAnalysis(none, evaluation::analyseGame(none));
    }
    w->showDetailsNotKept(!shownGame);
    w->BReplay->setEnabled(shownGame.has_value());
    w->BReplay->setToolTip(shownGame ? QString() : TFBrowserAnalize::noDetailsLine());
    shownTexts = accounts::recordLineTexts(line);
    showKeptGameLine();
    w->showBests(QString());
    w->move(FBrowserAnalize->x() + 24, FBrowserAnalize->y() + 24);
    w->show();
    w->raise();
    w->activateWindow();
}
