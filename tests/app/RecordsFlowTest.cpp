#include <QFile>
#include <QTest>
#include <QTranslator>

#include "AppFixture.h"
#include "accounts/HistoryFile.h"
#include "accounts/RecordLine.h"
#include "accounts/RecordTexts.h"
#include "accounts/ui/RecordsTab.h"
#include "accounts/ui/UBrowserAnaliz.h"
#include "app/Unit1.h"
#include "evaluation/ui/UStatistic.h"
#include "platform/ui/FigureTable.h"
#include "settings/StoredSettings.h"
#include "support/TestRegistry.h"

namespace {

// An account "Bob" whose history holds one game of the day before the fixture's start
// (13 March 2026), with these Total Point, accuracy and capture share.
void writeBob(AppFixture& f, qint32 totalPoint, qint32 accuracy, qint32 captured) {
    std::array<qint32, accounts::kFieldCount> fields{};
    fields[0] = accuracy;
    fields[1] = captured;
    fields[4] = totalPoint;
    accounts::WriteHistory(QStringList{accounts::creationLine(QStringLiteral("Bob")),
                                       accounts::recordLine(fields, QStringLiteral("13.03.2026"),
                                                            QStringLiteral("20:00:00"))},
                           QStringLiteral("Bob"));
    QFile list(f.path(QStringLiteral("profile.ini")));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("Bob\r\n");
}

void loadBob(AppFixture& f) {
    f.createShown();
    AppFixture::selectAccount(QStringLiteral("Bob"));
    QVERIFY(FBrowserAnalize->hasCurrentAccount());
}

}  // namespace

class RecordsFlowTest : public QObject {
    Q_OBJECT

private slots:
    // A game that beats the bests kept says so in the statistics window, one best a line, with
    // the best it beat and its day; a game below every best shows no line.
    void theLineOfNewBestsAtAGamesEnd() {
        {
            AppFixture f;
            writeBob(f, 1, 1, 1);
            loadBob(f);
            QVERIFY(f.playClickingGame());
            const QString line = FStatistic->LBests->text();
            QVERIFY(FStatistic->LBests->isVisibleTo(FStatistic));
            // A Total Point above 250 is kept as 0 and beats nothing; the shares do.
            QCOMPARE(line, QStringLiteral("Новый рекорд, точность: %1 % (был 1 %, 13.03)\n"
                                          "Новый рекорд, захвачено: %2 % (был 1 %, 13.03)")
                               .arg(FStatistic->EditIn->text(), FStatistic->Editcaptured->text()));
            QCOMPARE(FBrowserAnalize->currentRecords()->best(accounts::BestFigure::Accuracy).game,
                     2);
            // The Records tab has the new best already, without a load.
            QCOMPARE(platform::figureAt(FBrowserAnalize->recordsTab()->BestTable, 1,
                                        accounts::RecordsTab::Value),
                     FStatistic->EditIn->text() + QStringLiteral(" %"));
        }
        {
            // A game without a click, below every best.
            AppFixture f;
            writeBob(f, 250, 100, 100);
            loadBob(f);
            Form1->BstartClick();
            QVERIFY(!Form1->LAccount->isVisibleTo(Form1));  // the field is the game's
            QVERIFY(f.runGame());
            QVERIFY(Form1->LAccount->isVisibleTo(Form1));
            QCOMPARE(FStatistic->LBests->text(), QString());
            QVERIFY(!FStatistic->LBests->isVisibleTo(FStatistic));
            QCOMPARE(FBrowserAnalize->currentRecords()->games(), 2);
        }
        {
            // A game not kept (no account is current) has no records to beat.
            AppFixture f;
            f.createShown();
            QVERIFY(f.playClickingGame());
            QVERIFY(!FStatistic->LBests->isVisibleTo(FStatistic));
            QVERIFY(FBrowserAnalize->recordsTab()->NoRecords->isVisibleTo(
                FBrowserAnalize->recordsTab()));
        }
    }

    // The main window's line: the name, the streak that yesterday's game began and today's games
    // against the goal chosen in the menu, kept in the store; at the turn of the day without a
    // game the streak lives on until that day too is over.
    void theStreakAndTheGoalOnTheMainWindow() {
        AppFixture f;
        writeBob(f, 100, 50, 50);
        loadBob(f);
        QCOMPARE(Form1->LAccount->text(), QStringLiteral("Bob · 1 день подряд"));
        QVERIFY(Form1->LAccount->isVisibleTo(Form1));
        QVERIFY(!Form1->LNotKept->isVisibleTo(Form1));

        Form1->findChild<QAction*>(QStringLiteral("DailyGoal3"))->trigger();
        QCOMPARE(Form1->settings().dailyGoal, 3);
        QCOMPARE(settings::settingsKeptAtOnce(f.storeFile()).dailyGoal, 3);
        QCOMPARE(Form1->LAccount->text(), QStringLiteral("Bob · 1 день подряд · 0 / 3 сегодня"));

        QVERIFY(f.playClickingGame());
        QCOMPARE(Form1->LAccount->text(), QStringLiteral("Bob · 2 дня подряд · 1 / 3 сегодня"));
        QVERIFY(Form1->Bstart->isVisibleTo(Form1) && Form1->LAccount->isVisibleTo(Form1));

        // The next day: the streak still counts until it is over, with no game yet today.
        f.clock.setNow(QDateTime(QDate(2026, 3, 15), QTime(9, 0)));
        f.scheduler.advance(60'000);
        QCOMPARE(Form1->LAccount->text(), QStringLiteral("Bob · 2 дня подряд · 0 / 3 сегодня"));
        f.clock.setNow(QDateTime(QDate(2026, 3, 16), QTime(0, 0, 30)));
        f.scheduler.advance(60'000);
        QCOMPARE(Form1->LAccount->text(), QStringLiteral("Bob · 0 / 3 сегодня"));

        // A new start reads the goal back.
        f.destroy();
        f.create();
        QCOMPARE(Form1->settings().dailyGoal, 3);
        QVERIFY(Form1->findChild<QAction*>(QStringLiteral("DailyGoal3"))->isChecked());
        QVERIFY(!Form1->findChild<QAction*>(QStringLiteral("DailyGoal0"))->isChecked());
    }

    // A history changed by hand fails its check: no account is current and no records show,
    // rather than records of games that may never have been played.
    void aDamagedHistoryShowsNoRecords() {
        AppFixture f;
        writeBob(f, 100, 50, 50);
        QFile file(f.path(QStringLiteral("log/Bob.log")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        bytes[60] = '9';  // a game's line, in its date
        bytes.replace("100", "199");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        f.createShown();
        AppFixture::selectAccount(QStringLiteral("Bob"));
        QVERIFY(!FBrowserAnalize->hasCurrentAccount());
        QCOMPARE(FBrowserAnalize->currentRecords(), nullptr);
        QVERIFY(
            FBrowserAnalize->recordsTab()->NoRecords->isVisibleTo(FBrowserAnalize->recordsTab()));
        QVERIFY(
            !FBrowserAnalize->recordsTab()->BestTable->isVisibleTo(FBrowserAnalize->recordsTab()));
        QVERIFY(!Form1->LAccount->isVisibleTo(Form1));
    }

    // A goal out of all reason in the store is no goal.
    void aStoredGoalOutOfRangeIsNone_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("goal");
        QTest::newRow("none") << -1 << 0;
        QTest::newRow("seven") << 7 << 7;
        QTest::newRow("negative") << -5 << 0;
        QTest::newRow("too many") << 100'000 << 0;
    }
    void aStoredGoalOutOfRangeIsNone() {
        QFETCH(int, stored);
        QFETCH(int, goal);
        AppFixture f;
        if (stored != -1) settings::keep(f.storeFile(), &settings::Settings::dailyGoal, stored);
        f.create();
        QCOMPARE(Form1->settings().dailyGoal, goal);
        // A goal of its own number is a choice of the menu, checked.
        QAction* chosen = Form1->findChild<QAction*>(QStringLiteral("DailyGoal%1").arg(goal));
        QVERIFY(chosen && chosen->isChecked());
    }

    // In English, counts take the English forms and dates the English months, at once.
    void speaksEnglish() {
        using namespace accounts;
        const Day today = dayOf(QDate(2026, 12, 22));
        const auto game = [](qsizetype row, Day day) {
            GameSummary g;
            g.game = row;
            g.endWallMs = day * 86'400'000 + 12 * 3'600'000;
            g.fields[4] = 100;
            return g;
        };
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/i18n/zinkat_en.qm")));
        Records r;
        r.load({game(1, today - 1), game(2, today)});
        RecordsTab tab;
        tab.showRecords(&r, today, 1);
        QCoreApplication::installTranslator(&english);
        QCoreApplication::processEvents();  // the tab hears of the change
        QCOMPARE(tab.StreakLabel->text(), QStringLiteral("Streak: 2 days in a row"));
        QCOMPARE(tab.TodayLabel->text(), QStringLiteral("Today: 1 game / 1"));
        QCOMPARE(tab.GoalLabel->text(),
                 QStringLiteral("Daily goal: 1 game. Met on: 2 days (green bars)"));
        QCOMPARE(platform::figureAt(tab.BestTable, 0, RecordsTab::Date),
                 QStringLiteral("21 Dec 2026"));  // the first of equal bests
        QCOMPARE(bestsLine({{BestFigure::TotalPoint, 187, {181, 3, today - 8}, true}}),
                 QStringLiteral("New best Total Point: 187 (was 181, 14 Dec)"));
        QCOMPARE(streakText({1, today, today}), QStringLiteral("1 day in a row"));
        QCOMPARE(
            bestsLine({{BestFigure::Wave, 10006, {8751, 2, today - 8}, false}}),
            QStringLiteral("wave: 100.0 % in wave 6, near the best 87.5 % in wave 1 (14 Dec)"));
        QCoreApplication::removeTranslator(&english);
        QCoreApplication::processEvents();
        QCOMPARE(tab.StreakLabel->text(), QStringLiteral("Серия: 2 дня подряд"));
    }
};

ZINKAT_TEST(RecordsFlowTest)
#include "RecordsFlowTest.moc"
