#include <QBarSet>
#include <QTest>

#include "AppFixture.h"
#include "accounts/HistoryFile.h"
#include "accounts/RecordLine.h"
#include "accounts/ui/UBrowserAnaliz.h"
#include "app/KeptStatistics.h"
#include "app/Language.h"
#include "app/ReplayOpening.h"
#include "app/Unit1.h"
#include "evaluation/ui/FieldMapView.h"
#include "evaluation/ui/ReactionsTab.h"
#include "evaluation/ui/UStatistic.h"
#include "evaluation/ui/WavesTab.h"
#include "platform/ui/FigureTable.h"
#include "support/RecordedFigures.h"
#include "support/TestRegistry.h"

namespace {

QList<qreal> valuesOf(const QLineSeries* s) {
    QList<qreal> values;
    for (const QPointF& p : s->points()) values << p.y();
    return values;
}

QList<qreal> valuesOf(const QBarSet* s) {
    QList<qreal> values;
    for (int i = 0; i < s->count(); ++i) values << s->at(i);
    return values;
}

// Everything the window shows of a game, tab by tab.
struct Shown {
    QStringList figures;
    QList<int> bars;
    QList<QList<qreal>> series;
    QStringList clickTimes, reactions;
    QStringList waves;
    QList<qreal> spread;
    QStringList spreadMarks;
    QImage map;
    bool operator==(const Shown&) const = default;
};

Shown shownBy(TFStatistic* w) {
    Shown s;
    for (QLineEdit* e :
         {w->EditIn, w->EditOut, w->Editcaptured, w->EditNONcaptured, w->Editreaction,
          w->EditreactionA, w->EditAccureDynamic, w->EditCaptureDynamic, w->EditeactionDynamic})
        s.figures << e->text();
    s.figures << w->STTPoint->text();
    for (QProgressBar* b : {w->ProgressBarIN, w->ProgressBarOut, w->ProgressBarcaptured,
                            w->ProgressBarNONcaptured, w->PBreaction, w->PBreactionAbsolute})
        s.bars << b->value();
    const TFStatistic::Charts& c = w->charts();
    for (QLineSeries* l : {c.Series1, c.Series2, c.Series3, c.Series4, c.Series5, c.Series6,
                           c.Series7, c.Series8, c.Series10})
        s.series << valuesOf(l);
    s.series << valuesOf(c.Series9Bars);
    // The lines of this game: the session's memo also holds the start times of its games.
    const QStringList memo = w->Memo1->lines();
    s.clickTimes = memo.mid(memo.lastIndexOf(QStringLiteral("Время кликов:")));
    s.reactions = w->Memo2->lines();
    const QTableWidget* table = w->TabWaves->built().WaveTable;
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c) s.waves << platform::figureAt(table, r, c);
    const ReactionsTab::Insides& reactions = w->TabReactions->built();
    s.spread = valuesOf(reactions.HistogramBars);
    for (QLineSeries* l :
         {reactions.P10Line, reactions.MedianLine, reactions.P90Line, reactions.SlowestLine})
        s.spreadMarks << l->name();
    w->PageControl1->setCurrentWidget(w->TabMap);
    s.map = w->TabMap->grab().toImage();
    w->PageControl1->setCurrentWidget(w->TabSheet1);
    return s;
}

void chooseRow(int row) {
    FBrowserAnalize->show();
    FBrowserAnalize->PG->setCurrentWidget(FBrowserAnalize->LB_BrowData->parentWidget());
    FBrowserAnalize->LB_BrowData->setCurrentIndex(FBrowserAnalize->historyList().index(row, 0));
}

}  // namespace

// A kept game's statistics, again after the program has been started anew.
class KeptStatisticsFlowTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { applyLanguage(Language::Russian); }

    void aKeptGameAsAfterIt() {
        AppFixture f;
        f.createShown();
        AppFixture::addAccount(QStringLiteral("Bob"));
        AppFixture::selectAccount(QStringLiteral("Bob"));
        QVERIFY(f.playClickingGame());
        QVERIFY(FStatistic->isVisible());
        const Shown afterTheGame = shownBy(FStatistic);
        QVERIFY(afterTheGame.clickTimes.size() > 100);
        QVERIFY(afterTheGame.waves.size() > 40);
        // Above 250: the record line keeps it as 0, the statistics show it whole again.
        QVERIFY(FStatistic->STTPoint->text().toInt() > 250);

        f.destroy();
        f.createShown();
        QCOMPARE(FBrowserAnalize->historyList().size(), 2);
        chooseRow(1);
        QVERIFY(!FKeptStatistic);  // made when first needed
        QTest::mouseClick(FBrowserAnalize->BGameStatistics, Qt::LeftButton);
        QVERIFY(FKeptStatistic->isVisible());
        QCOMPARE(shownBy(FKeptStatistic), afterTheGame);
        QVERIFY(FKeptStatistic->actions().contains(Form1->N8));  // the main menu's commands
        QVERIFY(!FKeptStatistic->LDetailsNotKept[0] ||
                FKeptStatistic->LDetailsNotKept[0]->isHidden());
        QVERIFY(FKeptStatistic->LNote->text().contains(
            FBrowserAnalize->historyList().line(1).mid(57, 10)));
        // It says which game it is in the language the player chooses, also while it is open.
        applyLanguage(Language::English);
        QTRY_VERIFY(FKeptStatistic->LNote->text().startsWith(QStringLiteral("Kept game: ")));
        applyLanguage(Language::Russian);
        QTRY_VERIFY(FKeptStatistic->LNote->text().startsWith(QStringLiteral("Сохранённая игра: ")));

        // Esc closes it, as its Ok does.
        QTest::keyClick(FKeptStatistic, Qt::Key_Escape);
        QVERIFY(FKeptStatistic->isHidden());
        QTest::mouseClick(FBrowserAnalize->BGameStatistics, Qt::LeftButton);
        QVERIFY(FKeptStatistic->isVisible());

        // Its replay beside it.
        QVERIFY(FKeptStatistic->BReplay->isEnabled());
        QTest::mouseClick(FKeptStatistic->BReplay, Qt::LeftButton);
        QVERIFY(FReplay->isVisible());
        QCOMPARE(FReplay->replay()->events(), FBrowserAnalize->detailedGame(0)->events);

        // Ctrl+S still shows the session's own window, which has no game yet.
        FStatistic->hide();
        Form1->N8->trigger();
        QVERIFY(FStatistic->isVisible());
        QCOMPARE(FStatistic->EditIn->text(), QString());
        QVERIFY(f.errors.messages().isEmpty());
    }

    // A game kept before its details were: the figures of its record line, and a line in the
    // analysis tabs that says its details are not kept. Enter in the list opens it too.
    void aGameWithoutDetails() {
        AppFixture f;
        accounts::WriteHistory(
            {accounts::creationLine(QStringLiteral("Bob")),
             accounts::recordLine({70, 60, 50, 40, 115, 1, 2, 3, 0, 4, 3},
                                  QStringLiteral("13.03.2026"), QStringLiteral("20:00:00"))},
            QStringLiteral("Bob"));
        f.createShown();
        AppFixture::addAccount(QStringLiteral("Bob"));
        AppFixture::selectAccount(QStringLiteral("Bob"));
        chooseRow(1);
        QTest::keyClick(FBrowserAnalize->LB_BrowData, Qt::Key_Return);
        QVERIFY(FKeptStatistic->isVisible());
        const Shown s = shownBy(FKeptStatistic);
        QCOMPARE(s.figures,
                 (QStringList{"70", "30", "60", "40", "50", "40", "1", "2", "3", "115"}));
        QCOMPARE(s.bars, (QList<int>{70, 30, 60, 40, 50, 40}));
        QCOMPARE(s.series.last(), (QList<qreal>{0, 4, 3}));
        QVERIFY(FKeptStatistic->charts().Series4->points().isEmpty());
        QCOMPARE(s.clickTimes, QStringList{"Время кликов:"});
        QCOMPARE(s.reactions, QStringList{"Задержка"});
        for (QLabel* note : FKeptStatistic->LDetailsNotKept) {
            QVERIFY(note);
            QVERIFY(!note->isHidden());
            QVERIFY(note->text().contains(QStringLiteral("не сохранены")));
        }
        QVERIFY(!FKeptStatistic->BReplay->isEnabled());

        // A kept game with details after it takes the line away again.
        QVERIFY(f.playClickingGame());
        chooseRow(2);
        QTest::keyClick(FBrowserAnalize->LB_BrowData, Qt::Key_Enter);
        QVERIFY(FKeptStatistic->LDetailsNotKept[0]->isHidden());
        QCOMPARE(FKeptStatistic->EditIn->text(), FStatistic->EditIn->text());
        QVERIFY(f.errors.messages().isEmpty());
    }

    // A kept game whose events give other figures than its record line (damaged or edited): the
    // figures of the line, the charts and analysis of the events.
    void aGameWhoseEventsDisagreeWithItsLine() {
        AppFixture f;
        f.createShown();
        AppFixture::addAccount(QStringLiteral("Bob"));
        AppFixture::selectAccount(QStringLiteral("Bob"));
        QVERIFY(f.playClickingGame());
        const game::GameEvents events = Form1->game().events();
        FBrowserAnalize->AppendGameRecord(figuresRecording({70, 60, 50, 40, 115, 1, 2, 3, 0, 4, 3}),
                                          events);
        const auto game = FBrowserAnalize->detailedGame(1);
        QVERIFY(game);
        QVERIFY(!fieldsTheEventsDisagreeWith(*game).empty());
        chooseRow(2);
        QTest::keyClick(FBrowserAnalize->LB_BrowData, Qt::Key_Return);
        const Shown kept = shownBy(FKeptStatistic);
        QCOMPARE(kept.figures,
                 (QStringList{"70", "30", "60", "40", "50", "40", "1", "2", "3", "115"}));
        QCOMPARE(kept.series.last(), (QList<qreal>{0, 4, 3}));
        const Shown played = shownBy(FStatistic);
        QCOMPARE(kept.series[3], played.series[3]);  // the reactions, capture by capture
        QCOMPARE(kept.clickTimes, played.clickTimes);
        QCOMPARE(kept.waves, played.waves);
        QVERIFY(FKeptStatistic->LDetailsNotKept[0] == nullptr ||
                FKeptStatistic->LDetailsNotKept[0]->isHidden());
        QVERIFY(f.errors.messages().isEmpty());
    }
};

ZINKAT_TEST(KeptStatisticsFlowTest)
#include "KeptStatisticsFlowTest.moc"
