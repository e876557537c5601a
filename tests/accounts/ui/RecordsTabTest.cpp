#include <QTest>

#include "accounts/RecordTexts.h"
#include "accounts/ui/RecordsTab.h"
#include "platform/ui/FigureTable.h"
#include "support/TestRegistry.h"

using namespace accounts;

namespace {

const Day kToday = dayOf(QDate(2026, 12, 22));

// A game that ended at noon of a day, with these figures.
GameSummary played(qsizetype row, Day day, qint32 totalPoint, qint32 accuracy, qint32 reactionMs) {
    GameSummary g;
    g.game = row;
    g.endWallMs = day * 86'400'000 + 12 * 3'600'000;
    g.startWallMs = g.endWallMs - 185'000;
    g.fields[4] = totalPoint;
    g.fields[0] = accuracy;
    g.fields[1] = 50;
    g.captures = reactionMs > 0 ? 100 : 0;
    g.medianReactionMs = reactionMs;
    return g;
}

}  // namespace

class RecordsTabTest : public QObject {
    Q_OBJECT

private slots:
    // The bests with their values, days and games; the streak, the longest, today's games
    // against the goal and the days it was met; a bar for each of the last 30 days, none on a
    // day without games; a best from before the 30 days still in the table.
    void showsTheRecords() {
        std::vector<GameSummary> games{
            played(1, kToday - 40, 240, 99, 380), played(2, kToday - 2, 150, 70, 420),
            played(3, kToday - 1, 160, 80, 0), played(4, kToday - 1, 170, 60, 400),
            played(5, kToday, 120, 75, 450)};
        games[1].bestWave = {5, 1000};
        games[3].bestWave = {8, 938};
        Records r;
        r.load(games);
        RecordsTab tab;
        tab.showRecords(&r, kToday, 2);
        QVERIFY(!tab.NoRecords->isVisibleTo(&tab));
        QVERIFY(tab.BestTable->isVisibleTo(&tab));

        const auto rowOf = [&](BestFigure f) {
            QStringList texts;
            for (int c = RecordsTab::Value; c < RecordsTab::BestColumns; ++c)
                texts << platform::figureAt(tab.BestTable, int(f), c);
            return texts;
        };
        QCOMPARE(rowOf(BestFigure::TotalPoint), (QStringList{"240", "12.11.2026", "№ 1"}));
        QCOMPARE(rowOf(BestFigure::Accuracy), (QStringList{"99 %", "12.11.2026", "№ 1"}));
        QCOMPARE(rowOf(BestFigure::Reaction), (QStringList{"380 мс", "12.11.2026", "№ 1"}));
        QCOMPARE(rowOf(BestFigure::Wave), (QStringList{"100.0 % в волне 5", "20.12.2026", "№ 2"}));
        QCOMPARE(tab.StreakLabel->text(), QStringLiteral("Серия: 3 дня подряд"));
        QCOMPARE(tab.LongestLabel->text(),
                 QStringLiteral("Самая длинная серия: 3 дня, 20.12.2026 – 22.12.2026"));
        QCOMPARE(tab.TodayLabel->text(), QStringLiteral("Сегодня: 1 игра / 2"));
        QCOMPARE(tab.GoalLabel->text(),
                 QStringLiteral("Цель на день: 2 игры. Выполнена: 1 день (зелёные столбцы)"));

        QCOMPARE(tab.DayBests->count(), RecordsTab::kChartDays);
        QCOMPARE(tab.DayBests->at(29), 120.0);  // today
        QCOMPARE(tab.DayBests->at(28), 170.0);  // yesterday's better game
        QCOMPARE(tab.DayBests->at(27), 150.0);
        for (int i = 0; i < 27; ++i) QCOMPARE(tab.DayBests->at(i), 0.0);
        QCOMPARE(tab.DayBests->selectedBars(), QList<int>{28});  // the goal of 2 met

        // No goal; a day later the streak still lives, two days later it is over.
        tab.showRecords(&r, kToday + 1, 0);
        QCOMPARE(tab.StreakLabel->text(), QStringLiteral("Серия: 3 дня подряд"));
        QCOMPARE(tab.TodayLabel->text(), QStringLiteral("Сегодня: 0 игр"));
        QVERIFY(tab.GoalLabel->text().startsWith(QStringLiteral("Цель на день не задана")));
        tab.showRecords(&r, kToday + 2, 0);
        QVERIFY(tab.StreakLabel->text().startsWith(QStringLiteral("Серии нет")));
        // In the browser's room, beside the longest line there is, no column is cut.
        tab.resize(686, 372);
        static_cast<QWidget&>(tab).show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        const QAbstractItemView* view = tab.BestTable;
        for (int c = RecordsTab::Figure; c < RecordsTab::BestColumns; ++c)
            QVERIFY2(tab.BestTable->columnWidth(c) >= view->sizeHintForColumn(c),
                     qPrintable(QStringLiteral("column %1").arg(c)));
        QCOMPARE(tab.DayBests->at(26), 170.0);            // two days back now
        QVERIFY(tab.DayBests->selectedBars().isEmpty());  // no goal

        // An account without games: every best empty, nothing to chart.
        Records none;
        tab.showRecords(&none, kToday, 0);
        QCOMPARE(platform::figureAt(tab.BestTable, 0, RecordsTab::Value), QStringLiteral("—"));
        QCOMPARE(platform::figureAt(tab.BestTable, 0, RecordsTab::Date), QString());
        QCOMPARE(tab.LongestLabel->text(), QString());
        for (int i = 0; i < RecordsTab::kChartDays; ++i) QCOMPARE(tab.DayBests->at(i), 0.0);

        tab.showRecords(nullptr, kToday, 0);
        QVERIFY(tab.NoRecords->isVisibleTo(&tab));
        QVERIFY(!tab.BestTable->isVisibleTo(&tab));
        QCOMPARE(tab.DayBests->count(), 0);
    }
};

ZINKAT_TEST(RecordsTabTest)
#include "RecordsTabTest.moc"
