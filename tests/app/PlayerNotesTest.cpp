#include <QTest>

#include "AppFixture.h"
#include "accounts/ui/UBrowserAnaliz.h"
#include "app/PlayerTexts.h"
#include "app/Unit1.h"
#include "evaluation/ui/UStatistic.h"
#include "game/GameProgress.h"
#include "platform/QuestionBox.h"
#include "support/TestRegistry.h"

namespace {

void addAndSelect(const QString& name) {
    AppFixture::addAccount(name);
    AppFixture::selectAccount(name);
}

bool shown(QWidget* w) {
    return w->isVisibleTo(w->window());
}

}  // namespace

class PlayerNotesTest : public QObject {
    Q_OBJECT

private slots:
    // While no account is current the player is told, under the start picture and after the
    // game on the statistics window, that games are not kept and how to make an account.
    void gamesNotKeptAreSaidSo() {
        AppFixture f;
        f.createShown();
        QVERIFY(shown(Form1->LNotKept));
        QCOMPARE(Form1->LNotKept->text(), QString::fromUtf8(kNotKeptAtStart));
        QVERIFY(Form1->LNotKept->text().contains(QStringLiteral("Ctrl+A")));
        // It lies under the start picture, clear of it.
        QVERIFY(Form1->LNotKept->geometry().top() >= Form1->Bstart->geometry().bottom());

        AppFixture::press(Form1->Bstart);
        QVERIFY(!shown(Form1->LNotKept));  // the game's targets have the field
        QVERIFY(f.runGame());
        QVERIFY(shown(Form1->LNotKept));
        QVERIFY(shown(FStatistic->LNote));
        QCOMPARE(FStatistic->LNote->text(), notKeptStatistics());

        addAndSelect(QStringLiteral("Bob"));
        QVERIFY(!shown(Form1->LNotKept));
        AppFixture::press(Form1->Bstart);
        QVERIFY(f.runGame());
        QVERIFY(!shown(Form1->LNotKept));
        QVERIFY(!shown(FStatistic->LNote));  // kept: nothing to say

        // Deleting the current account leaves none: the note is back.
        const platform::QuestionRecorder yes(true);
        AppFixture::press(FBrowserAnalize->LabelDelete);
        QCOMPARE(yes.questions().size(), 1);
        QVERIFY(shown(Form1->LNotKept));
        QCOMPARE(f.errors.messages(), QStringList());
    }

    // The wave and the time left, on the score plate while a game runs, from the rules' state.
    void progressDuringAGame() {
        AppFixture f;
        f.createShown();
        QVERIFY(!shown(Form1->LProgress));
        AppFixture::press(Form1->Bstart);
        QVERIFY(shown(Form1->LProgress));
        QCOMPARE(Form1->LProgress->text(), QStringLiteral("волна 1/8 2:46"));
        // On the frame, beneath nothing of the field: the score plate holds it.
        QVERIFY(Form1->Image7->geometry().contains(Form1->LProgress->geometry()));

        QVERIFY(f.scheduler.runUntil([] { return Form1->game().state().WaveSize == 3; }, 100'000));
        f.scheduler.advance(300);  // the next showing
        const game::GameProgress p = Form1->game().progress();
        QCOMPARE(p.wave, 3);
        QCOMPARE(Form1->LProgress->text(), progressText(3, 8, p.msecsLeft));
        QVERIFY(Form1->LProgress->text().startsWith(QStringLiteral("волна 3/8 ")));

        QVERIFY(f.runGame());
        QVERIFY(!shown(Form1->LProgress));
        QVERIFY(!Form1->ProgressTimer->enabled());
    }

    // Played through in steps of a millisecond: the note shows each second as it counts down
    // and each wave as it begins, and after each new text its timer waits for the next one.
    void progressShowsEachChangeAsItComes() {
        AppFixture f;
        f.createShown();
        AppFixture::press(Form1->Bstart);
        QString before = Form1->LProgress->text();
        int texts = 1;
        while (Form1->game().running()) {
            f.scheduler.advance(1);
            if (!Form1->game().running()) break;
            const game::GameProgress p = Form1->game().progress();
            QCOMPARE(Form1->LProgress->text(), progressText(p.wave, 8, p.msecsLeft));
            if (Form1->LProgress->text() == before) continue;
            before = Form1->LProgress->text();
            ++texts;
            const qint64 next = msecsUntilProgressTextChanges(p.msecsLeft);
            QCOMPARE(Form1->ProgressTimer->enabled(), next > 0);
            if (next > 0) QCOMPARE(qint64(Form1->ProgressTimer->interval()), next);
        }
        // A text for each second of the game and one more for each of the seven later waves.
        QCOMPARE(texts, 166 + 7);
        QVERIFY(!Form1->ProgressTimer->enabled());
    }

    void progressTexts_data() {
        QTest::addColumn<int>("wave");
        QTest::addColumn<qint64>("msecsLeft");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("lasts");  // until the seconds count down
        QTest::newRow("start") << 1 << qint64(165104) << QStringLiteral("волна 1/8 2:46")
                               << qint64(104);
        QTest::newRow("a second and a bit")
            << 8 << qint64(1001) << QStringLiteral("волна 8/8 0:02") << qint64(1);
        QTest::newRow("whole seconds")
            << 5 << qint64(60000) << QStringLiteral("волна 5/8 1:00") << qint64(1000);
        QTest::newRow("the last millisecond")
            << 8 << qint64(1) << QStringLiteral("волна 8/8 0:01") << qint64(1);
        QTest::newRow("end") << 8 << qint64(0) << QStringLiteral("волна 8/8 0:00") << qint64(0);
    }
    void progressTexts() {
        QFETCH(int, wave);
        QFETCH(qint64, msecsLeft);
        QFETCH(qint64, lasts);
        QTEST(progressText(wave, 8, msecsLeft), "text");
        QCOMPARE(msecsUntilProgressTextChanges(msecsLeft), lasts);
        if (lasts > 0)
            QVERIFY(progressText(wave, 8, msecsLeft - lasts) != progressText(wave, 8, msecsLeft));
        if (lasts > 1)
            QCOMPARE(progressText(wave, 8, msecsLeft - lasts + 1),
                     progressText(wave, 8, msecsLeft));
    }
};

ZINKAT_TEST(PlayerNotesTest)
#include "PlayerNotesTest.moc"
