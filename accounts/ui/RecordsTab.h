#pragma once

#include <QLabel>
#include <QTableWidget>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

#include "accounts/Records.h"
#include "accounts/ui/TabBuild.h"

namespace accounts {

// The browser's tab "Рекорды": the bests of the current account with their dates and games, the
// streak of days alive and the longest, today's games against the daily goal and the days it was
// met, and the best Total Point of each of the last 30 days as a chart.
class RecordsTab : public QWidget {
    Q_OBJECT
public:
    explicit RecordsTab(QWidget* parent = nullptr, TabBuild when = TabBuild::Now);
    // Makes its table, lines and chart, once, showing the records last given; the parts below
    // are null before.
    void build();
    bool isBuilt() const { return NoRecords != nullptr; }

    // The records as of today with the daily goal (0: none); none shows that there are no
    // records (no account is current, or its history failed its check). The tab reads them
    // again at every call, change of language and build, so they must outlive the next call.
    void showRecords(const Records* records, Day today, qint32 goal);

    static constexpr int kChartDays = 30;
    // Columns of the table of bests; one row per BestFigure.
    enum BestColumn { Figure, Value, Date, Game, BestColumns };

    QLabel* NoRecords = nullptr;
    QTableWidget* BestTable = nullptr;
    QLabel* StreakLabel = nullptr;
    QLabel* LongestLabel = nullptr;
    QLabel* TodayLabel = nullptr;
    QLabel* GoalLabel = nullptr;
    QChartView* DaysChart = nullptr;
    // One bar a day, the oldest first; 0 on a day without games; the days that met the goal
    // selected.
    QBarSet* DayBests = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void show();

    const Records* records_ = nullptr;
    Day today_ = 0;
    qint32 goal_ = 0;
    QWidget* content_ = nullptr;
    QBarCategoryAxis* dayAxis_ = nullptr;
    QValueAxis* pointsAxis_ = nullptr;
};

}  // namespace accounts
