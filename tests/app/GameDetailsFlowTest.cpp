/*
 * Plays one whole game with simulated mouse presses under a selected account, then checks that the
 * stored detail holds the same captures and misses, in order and at the same field positions. The
 * tick callback logs each press as it makes it, and those two lists are the expected values.
 */
#include <QTest>

#include "AppFixture.h"
#include "accounts/GameDetails.h"
#include "accounts/ui/UBrowserAnaliz.h"
#include "app/FieldControls.h"
#include "app/Unit1.h"
#include "support/TestRegistry.h"

// A game played through the windows leaves its details beside the record, with the presses
// where the player made them.
class GameDetailsFlowTest : public QObject {
    Q_OBJECT

private slots:
    void pressesOfAPlayedGameAreKept() {
        AppFixture f;
        f.createShown();
        FBrowserAnalize->EditNewName->setText("Ann");
        QTest::mousePress(FBrowserAnalize->LabelAdd, Qt::LeftButton);
        FBrowserAnalize->LBprofile->setCurrentRow(0);
        QTest::mousePress(FBrowserAnalize->LabelSelect, Qt::LeftButton);
        QCOMPARE(FBrowserAnalize->EditCurName->text(), QStringLiteral("Ann"));

        AppFixture::pressField(Form1->Bstart->geometry().center());
        std::vector<QPoint> captures, misses;
        int tick = 0;
        QVERIFY(f.runGame([&] {
            ++tick;
            for (int k = 1; k <= 8; ++k) {
                TargetPicture* t = Form1->Panel[k - 1];
                // Only every fifth tick presses, and only pictures at least 20 wide; at width 20
                // the local x is 20 / 2 - 3 = 7.
                if (tick % 5 != 0 || !t->isVisible() || t->width() < 20) continue;
                // Off the centre, as a player's press is.
                const QPoint local(t->width() / 2 - 3, t->height() / 2 + 4);
                QTest::mousePress(t, Qt::LeftButton, {}, local);
                // Converted to the parent's coordinates after the press, so this relies on the
                // press leaving the picture's position unchanged.
                captures.push_back(t->mapToParent(local));
            }
            // Each miss gets its own x, 301 at tick 400 and 302 at tick 800, so swapped or
            // repeated entries would show.
            if (tick % 400 == 0) {
                const QPoint bare(300 + tick / 400, 520);  // below every target, under no picture
                AppFixture::pressField(bare);
                misses.push_back(bare);
            }
        }));

        const accounts::GameDetails& details = FBrowserAnalize->details();
        QCOMPARE(details.size(), 1);
        const accounts::GameDetail game = FBrowserAnalize->detailedGame(0).value();
        QCOMPARE(game.game, 1);
        QCOMPARE(int(game.events.appearances.size()), 288);
        // A failed QCOMPARE leaves the test here, which keeps the loop's index within both lists.
        QCOMPARE(game.events.captures.size(), captures.size());
        for (size_t i = 0; i < captures.size(); ++i)
            QCOMPARE(game.events.captures[i].at, captures[i]);
        QCOMPARE(game.events.misses.size(), misses.size());
        for (size_t i = 0; i < misses.size(); ++i) QCOMPARE(game.events.misses[i].at, misses[i]);
        QVERIFY(QFileInfo(f.path(accounts::kGamesDatabaseFile)).isFile());
        QVERIFY(!QFileInfo::exists(f.path(accounts::detailFileName("Ann"))));
        QVERIFY(f.errors.messages().isEmpty());
    }
};

ZINKAT_TEST(GameDetailsFlowTest)
#include "GameDetailsFlowTest.moc"
