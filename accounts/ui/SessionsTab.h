#pragma once

#include <QLabel>
#include <QTableWidget>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <functional>
#include <vector>

#include "accounts/DetailLine.h"
#include "accounts/Sessions.h"
#include "accounts/ui/TabBuild.h"

namespace accounts {

// The browser's tab "Sessions": the games of the current account that have details, grouped
// into sessions, with each session's medians of Total Point and reaction and their trend, as a
// table and as a chart, and the first and the last game of the last session side by side.
class SessionsTab : public QWidget {
    Q_OBJECT
public:
    explicit SessionsTab(QWidget* parent = nullptr, TabBuild when = TabBuild::Now);
    // Makes its tables and its chart, once; the parts below are null before.
    void build();
    bool isBuilt() const { return SessionTable != nullptr; }

    // The games in the order they were played; none empties the tab. timeText gives the time
    // text of a game's record line from its row. Builds the tab first.
    void showGames(const std::vector<GameSummary>& games,
                   const std::function<QString(qsizetype row)>& timeText = {});

    // Columns of the session table, one row per session, the first session first.
    enum SessionColumn {
        Number,
        Started,
        Games,
        TotalPoint,
        TotalPointChange,
        Reaction,
        ReactionChange,
        SessionColumns
    };
    // Rows of the last session's table: the time the game ended, its 18 fields, then the figures
    // of its events.
    static constexpr int kTimeRow = 0;
    static constexpr int kFirstFieldRow = 1;
    static constexpr int kMedianReactionRow = kFirstFieldRow + kFieldCount;
    static constexpr int kCapturesRow = kMedianReactionRow + 1;
    static constexpr int kMissesRow = kMedianReactionRow + 2;
    static constexpr int kLastSessionRows = kMedianReactionRow + 3;

    QTableWidget* SessionTable = nullptr;
    QLabel* TrendLabel = nullptr;
    QChartView* SessionChart = nullptr;
    // Points at x = session number (from 1).
    QLineSeries* TotalPointLine = nullptr;
    QLineSeries* ReactionLine = nullptr;  // sessions with captures only
    // The least-squares lines through those points, from the first point to the last.
    QLineSeries* TotalPointTrend = nullptr;
    QLineSeries* ReactionTrend = nullptr;
    QLabel* LastSessionCaption = nullptr;
    QTableWidget* LastSessionTable = nullptr;  // figure, first game, last game

protected:
    // Sets again, in the language chosen now, the texts the tab makes itself.
    void changeEvent(QEvent* event) override;

private:
    void showTexts();  // the captions of the tables
    void showTrend();
    void showSessions(const std::vector<Session>& sessions);
    void showChart(const std::vector<Session>& sessions);
    void showLastSession(const std::optional<SessionEnds>& ends,
                         const std::function<QString(qsizetype row)>& timeText);

    std::vector<Session> sessions_;  // as shown
    QValueAxis* sessionAxis_ = nullptr;
    QValueAxis* pointsAxis_ = nullptr;
    QValueAxis* reactionAxis_ = nullptr;
};

}  // namespace accounts
