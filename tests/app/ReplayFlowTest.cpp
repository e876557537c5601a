#include <QTest>

#include "AppFixture.h"
#include "accounts/HistoryFile.h"
#include "accounts/RecordLine.h"
#include "accounts/ui/UBrowserAnaliz.h"
#include "app/ReplayOpening.h"
#include "app/Unit1.h"
#include "evaluation/ui/UStatistic.h"
#include "replay/ui/ReplayTimeline.h"
#include "support/TestRegistry.h"

namespace {

// Bob with a game played now.
void playAGame(AppFixture& f) {
    f.createShown();
    AppFixture::addAccount(QStringLiteral("Bob"));
    AppFixture::selectAccount(QStringLiteral("Bob"));
    QVERIFY(f.playClickingGame());
}

void doubleClickRow(int row) {
    FBrowserAnalize->show();
    FBrowserAnalize->PG->setCurrentWidget(FBrowserAnalize->LB_BrowData->parentWidget());
    QListView* list = FBrowserAnalize->LB_BrowData;
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    const QPoint at = list->visualRect(index).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

QStringList shownFigures() {
    return FReplay->LValues->text().split(u'\n');
}

}  // namespace

class ReplayFlowTest : public QObject {
    Q_OBJECT

private slots:
    // After a game, the statistics window's button and Ctrl+R replay it; at its end the replay
    // shows the statistics' own figures.
    void theGameJustPlayed() {
        AppFixture f;
        playAGame(f);
        QVERIFY(FStatistic->isVisible());
        QVERIFY(!FReplay->isVisible());
        QTest::mouseClick(FStatistic->BReplay, Qt::LeftButton);
        QVERIFY(FReplay->isVisible());
        QCOMPARE(FReplay->replay()->events(), Form1->game().events());
        QTest::keyClick(FReplay, Qt::Key_End);
        QCOMPARE(shownFigures()[2], FStatistic->EditIn->text());
        QCOMPARE(shownFigures()[3], FStatistic->Editcaptured->text());
        QCOMPARE(shownFigures()[0].toInt(), Form1->game().state().CapturedCount);

        FReplay->hide();
        Form1->NReplay->trigger();
        QVERIFY(FReplay->isVisible());
        QCOMPARE(FReplay->playback().position(), qint64(0));
        QVERIFY(f.errors.messages().isEmpty());
    }

    // A kept game opens from the browser's list by a double-click or the button beside it.
    void fromTheBrowsersList() {
        AppFixture f;
        // Bob's history holds a game kept before games kept their events.
        accounts::WriteHistory(
            {accounts::creationLine(QStringLiteral("Bob")),
             accounts::recordLine({70, 60, 50, 40, 115, 1, 2, 3}, QStringLiteral("13.03.2026"),
                                  QStringLiteral("20:00:00"))},
            QStringLiteral("Bob"));
        playAGame(f);
        FReplay->hide();
        QCOMPARE(FBrowserAnalize->detailIndexOfRow(0), qsizetype(-1));  // the creation line
        QCOMPARE(FBrowserAnalize->detailIndexOfRow(2), qsizetype(0));

        doubleClickRow(2);
        QVERIFY(FReplay->isVisible());
        QCOMPARE(FReplay->replay()->events(), FBrowserAnalize->detailedGame(0)->events);
        // This player presses targets also while they are still a dot: the events give the
        // record line's own figures.
        QVERIFY(fieldsTheEventsDisagreeWith(*FBrowserAnalize->detailedGame(0)).empty());
        QVERIFY(FReplay->LDiffer->text().isEmpty());

        // A game kept without its events has no replay: one line says so.
        FReplay->hide();
        QCOMPARE(FBrowserAnalize->detailIndexOfRow(1), qsizetype(-1));
        doubleClickRow(1);
        QVERIFY(!FReplay->isVisible());
        QVERIFY(FBrowserAnalize->MemoHistory->toPlainText().endsWith(
            TFBrowserAnalize::noDetailsLine()));

        // The button beside the list replays the game chosen in it.
        FBrowserAnalize->LB_BrowData->setCurrentIndex(FBrowserAnalize->historyList().index(2, 0));
        QTest::mouseClick(FBrowserAnalize->BReplay, Qt::LeftButton);
        QVERIFY(FReplay->isVisible());
        QVERIFY(f.errors.messages().isEmpty());
    }

    // A kept game whose figures differ from its record line says which.
    void aGameEditedAfterItsRecord() {
        AppFixture f;
        playAGame(f);
        accounts::GameDetail game = *FBrowserAnalize->detailedGame(0);
        std::vector<int> expected = fieldsTheEventsDisagreeWith(game);
        QVERIFY(std::find(expected.begin(), expected.end(), 5) == expected.end());
        game.fields[5] += 1;  // the action dynamic
        expected.push_back(5);
        std::sort(expected.begin(), expected.end());
        QCOMPARE(fieldsTheEventsDisagreeWith(game), expected);
        openReplay(game);
        QVERIFY(FReplay->LDiffer->text().contains(QStringLiteral("динамика действий")));
    }

    // From the main menu without any game with details: one line, no empty replay.
    void theMainMenuWithoutAGame() {
        AppFixture f;
        f.createShown();
        Form1->NReplay->trigger();
        QVERIFY(!FReplay->isVisible());
        QVERIFY(FStatistic->isVisible());
        QCOMPARE(FStatistic->LNote->text(), TFBrowserAnalize::noDetailsLine());
        QVERIFY(f.errors.messages().isEmpty());
    }
};

ZINKAT_TEST(ReplayFlowTest)
#include "ReplayFlowTest.moc"
