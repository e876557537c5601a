#include <QTest>
#include <QtCharts/QValueAxis>

#include "BrowserFixture.h"
#include "accounts/ui/SessionsTab.h"
#include "evaluation/GameAnalysis.h"
#include "platform/ui/FigureTable.h"
#include "support/PlayedGame.h"
#include "support/TestRegistry.h"

namespace {

// The played game with every reaction slower by offsetMs, started now on the fixture's clock
// and ended three minutes later.
game::GameEvents gameAt(BrowserFixture& f, const game::GameEvents& played, qint32 offsetMs) {
    game::GameEvents events = played;
    events.start = f.clock.localNow();
    for (game::Capture& c : events.captures) c.reactionMs += offsetMs;
    f.clock.advance(180'000);
    return events;
}

// A game with its details, the Total Point as given, the other figures alike.
void appendGame(BrowserFixture& f, int totalPoint, const game::GameEvents& events) {
    f.window->AppendGameRecord(
        figuresRecording({70, 60, 50, 40, totalPoint, 1, 2, 3, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
        events);
}

QStringList row(const QTableWidget* table, int r, std::initializer_list<int> columns) {
    QStringList texts;
    for (int c : columns) texts << platform::figureAt(table, r, c);
    return texts;
}

}  // namespace

class SessionsTabTest : public QObject {
    Q_OBJECT

private slots:
    // Games of two sessions, more than an hour apart, one of them without details: each
    // session's medians, their changes and trend, and the ends of the last session.
    void gamesInTwoSessions() {
        const PlayedGame played = playGame();
        const qint32 base = evaluation::analyseGame(played.events).reactions.medianMs;
        BrowserFixture f;
        // A game kept before details were, now: in its session by its record line, its reaction
        // unknown. The next game starts a game's length after it.
        WorkingDir::saveAccount(
            QStringLiteral("Ann"),
            {accounts::recordLine({70, 60, 50, 40, 115, 1, 2, 3}, f.clock.shortDateText(),
                                  f.clock.longTimeText())});
        f.clock.advance(180'000);
        f.create();
        f.add(QStringLiteral("Ann"));
        f.select(QStringLiteral("Ann"));
        appendGame(f, 100, gameAt(f, played.events, 0));
        appendGame(f, 120, gameAt(f, played.events, 60));
        appendGame(f, 110, gameAt(f, played.events, 30));
        f.clock.advance(2 * 3600 * 1000);
        appendGame(f, 150, gameAt(f, played.events, -20));
        const game::GameEvents last = gameAt(f, played.events, -50);
        appendGame(f, 130, last);
        const QString lastTime = f.clock.longTimeText();
        const accounts::SessionsTab& t = *f.window->sessionsTab();
        // Shown when the charts are filled: as each game is kept (once its tab is chosen), and
        // again at the next load.
        f.window->PG->setCurrentWidget(f.window->sessionsTab());
        QCOMPARE(t.SessionTable->rowCount(), 2);
        f.select(QStringLiteral("Ann"));
        QCOMPARE(f.errors.messages(), QStringList());

        using T = accounts::SessionsTab;
        QCOMPARE(t.SessionTable->rowCount(), 2);
        const std::initializer_list<int> columns = {T::Number,     T::Games,
                                                    T::TotalPoint, T::TotalPointChange,
                                                    T::Reaction,   T::ReactionChange};
        QCOMPARE(row(t.SessionTable, 0, columns),
                 (QStringList{"1", "4", "110", "", QString::number(base + 30), ""}));
        // Of two, the lower median: 130 and a reaction 50 ms faster than the game's.
        QCOMPARE(row(t.SessionTable, 1, columns),
                 (QStringList{"2", "2", "130", "+20", QString::number(base - 50), "-80"}));
        QCOMPARE(platform::figureAt(t.SessionTable, 0, T::Started),
                 QStringLiteral("14.03.26 09:41–09:53"));

        QCOMPARE(t.TotalPointLine->points(), (QList<QPointF>{{1, 110}, {2, 130}}));
        // The first and the last point stand half a session inside the chart, drawn whole.
        const auto* sessions = qobject_cast<QValueAxis*>(t.TotalPointLine->attachedAxes().first());
        QVERIFY(sessions && sessions->orientation() == Qt::Horizontal);
        QCOMPARE(sessions->min(), 0.5);
        QCOMPARE(sessions->max(), 2.5);
        QCOMPARE(t.ReactionLine->points(),
                 (QList<QPointF>{{1, qreal(base + 30)}, {2, qreal(base - 50)}}));
        // Through two points the trend is the line between them.
        QCOMPARE(t.TotalPointTrend->points(), t.TotalPointLine->points());
        QCOMPARE(t.ReactionTrend->points(), t.ReactionLine->points());
        QVERIFY(t.TrendLabel->text().contains(QStringLiteral("+20.0")));
        QVERIFY(t.TrendLabel->text().contains(QStringLiteral("-80.0 мс")));

        // The last session's first game (150) beside its last (130).
        const QTableWidget* ends = t.LastSessionTable;
        QCOMPARE(row(ends, T::kFirstFieldRow + 4, {0, 1, 2}),
                 (QStringList{"Total Point", "150", "130"}));
        QCOMPARE(platform::figureAt(ends, T::kTimeRow, 2), lastTime);
        QCOMPARE(row(ends, T::kMedianReactionRow, {1, 2}),
                 (QStringList{QString::number(base - 20), QString::number(base - 50)}));
        QCOMPARE(platform::figureAt(ends, T::kCapturesRow, 2),
                 QString::number(last.captures.size()));
        QCOMPARE(platform::figureAt(ends, T::kMissesRow, 2), QString::number(last.misses.size()));
    }

    // A session whose median is the chart's lowest value, 0, and one at its highest: both points
    // stand inside the value axis, not on its edges where they would be cut in half.
    void pointsAtTheEndsOfTheValuesAreWhole() {
        const PlayedGame played = playGame();
        BrowserFixture f;
        f.create();
        f.add(QStringLiteral("Ann"));
        f.select(QStringLiteral("Ann"));
        appendGame(f, 0, gameAt(f, played.events, 0));
        f.clock.advance(2 * 3600 * 1000);
        appendGame(f, 200, gameAt(f, played.events, 0));
        f.select(QStringLiteral("Ann"));
        const accounts::SessionsTab& t = *f.window->sessionsTab();
        QCOMPARE(t.TotalPointLine->points(), (QList<QPointF>{{1, 0}, {2, 200}}));
        const auto* points = qobject_cast<QValueAxis*>(t.TotalPointLine->attachedAxes().last());
        QVERIFY(points && points->orientation() == Qt::Vertical);
        QVERIFY(points->min() < 0);
        QVERIFY(points->max() > 200);
    }

    // Another account without games leaves nothing of the first on show.
    void clearedWithTheCharts() {
        const PlayedGame played = playGame();
        BrowserFixture f;
        f.create();
        f.add(QStringLiteral("Ann"));
        f.add(QStringLiteral("Bob"));
        f.select(QStringLiteral("Ann"));
        appendGame(f, 100, gameAt(f, played.events, 0));
        f.select(QStringLiteral("Ann"));
        const accounts::SessionsTab& t = *f.window->sessionsTab();
        QCOMPARE(t.SessionTable->rowCount(), 1);
        QCOMPARE(t.TotalPointLine->count(), 1);
        QVERIFY(t.TotalPointTrend->points().isEmpty());  // one session: no trend
        QCOMPARE(
            platform::figureAt(t.LastSessionTable, accounts::SessionsTab::kFirstFieldRow + 4, 1),
            QStringLiteral("100"));
        f.select(QStringLiteral("Bob"));
        QCOMPARE(t.SessionTable->rowCount(), 0);
        QCOMPARE(t.TotalPointLine->count(), 0);
        QCOMPARE(t.ReactionLine->count(), 0);
        QCOMPARE(
            platform::figureAt(t.LastSessionTable, accounts::SessionsTab::kFirstFieldRow + 4, 1),
            QString());
    }
};

ZINKAT_TEST(SessionsTabTest)
#include "SessionsTabTest.moc"
