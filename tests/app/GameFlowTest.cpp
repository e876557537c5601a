#include <QDirIterator>
#include <QTest>

#include "AppFixture.h"
#include "accounts/HistoryFile.h"
#include "accounts/ui/UBrowserAnaliz.h"
#include "app/FieldControls.h"
#include "app/Unit1.h"
#include "evaluation/ui/UStatistic.h"
#include "platform/QuestionBox.h"
#include "platform/TextFile.h"
#include "settings/StoredSettings.h"
#include "support/Files.h"
#include "support/TestRegistry.h"

namespace {

bool anyTargetShown() {
    for (const TargetPicture* t : Form1->Panel)
        if (t->isVisible()) return true;
    return false;
}

// Presses every target shown once it has grown to 16 pixels, in its middle: the same presses
// at the same moments of a game however it was started, whatever else ticks.
std::function<void()> clickingPlayer() {
    return [] {
        for (int k = 1; k <= 8; ++k) {
            const TargetPicture* t = Form1->Panel[k - 1];
            if (t->isVisible() && t->width() >= 16) AppFixture::pressTarget(k);
        }
    };
}

// Runs virtual time for msecs with the clicking player.
void play(AppFixture& f, qint64 msecs, const std::function<void()>& player) {
    const qint64 until = f.scheduler.now() + msecs;
    while (f.scheduler.now() < until) {
        if (!f.scheduler.step(until - f.scheduler.now())) break;
        player();
    }
}

// Every file of the data folder, with its bytes.
QMap<QString, QByteArray> filesOf(const AppFixture& f) {
    QMap<QString, QByteArray> files;
    QDirIterator it(f.dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, contentOf(path));
    }
    return files;
}

void makeCurrent(const QString& name) {
    AppFixture::addAccount(name);
    AppFixture::selectAccount(name);
    QCOMPARE(FBrowserAnalize->EditCurName->text(), name);
}

QString abandonedNote() {
    return QCoreApplication::translate("MainWindow", "Игра прервана");
}

}  // namespace

// The start of a game and the way out of it: the countdown, Esc, and Ctrl+G during a game.
class GameFlowTest : public QObject {
    Q_OBJECT

private slots:
    void theCountdownIsOnUnlessTurnedOffAndTheChoiceIsKept() {
        AppFixture::Options options;
        options.countdown = std::nullopt;
        AppFixture f(options);
        f.createShown();
        QVERIFY(Form1->NCountdown->isChecked());
        Form1->NCountdown->trigger();
        QVERIFY(!Form1->NCountdown->isChecked());
        QVERIFY(!settings::settingsKeptAtOnce(f.storeFile()).countdown);
        f.destroy();
        f.create();
        QVERIFY(!Form1->NCountdown->isChecked());
    }

    void noTargetBeforeTheCountdownEnds() {
        AppFixture::Options options;
        options.countdown = true;
        AppFixture f(options);
        f.createShown();
        AppFixture::press(Form1->Bstart);
        QVERIFY(Form1->Bstart->isHidden());
        QVERIFY(Form1->gameUnderway());
        QVERIFY(!Form1->game().running());
        QStringList seconds{Form1->LCountdown->text()};
        // Every tick of the count: no target, no game timer.
        QVERIFY(f.scheduler.runUntil(
            [&] {
                if (Form1->game().running()) return true;
                if (anyTargetShown() || Form1->Tweeker->enabled()) return true;
                if (Form1->LCountdown->isVisible() && seconds.last() != Form1->LCountdown->text())
                    seconds.append(Form1->LCountdown->text());
                return false;
            },
            10'000));
        QCOMPARE(f.scheduler.now(), qint64(3'000));
        QVERIFY(Form1->game().running());
        QCOMPARE(seconds, (QStringList{"3", "2", "1"}));
        QVERIFY(Form1->LCountdown->isHidden());
        QCOMPARE(Form1->game().events().start, f.options().start.addMSecs(3'000));
    }

    // The game after the countdown is the game a press at that moment starts without one.
    void theGameAfterTheCountdownRunsAsWithout() {
        const QDateTime gameStart(QDate(2026, 3, 14), QTime(12, 0));
        struct Outcome {
            game::GameEvents events;
            QString record;
            QString totalPoint;
        };
        auto playFrom = [&](bool countdown) {
            AppFixture::Options options;
            options.countdown = countdown;
            options.start = countdown ? gameStart.addSecs(-3) : gameStart;
            AppFixture f(options);
            f.createShown();
            makeCurrent("Ivan");
            AppFixture::press(Form1->Bstart);
            const auto player = clickingPlayer();
            if (!f.runGame(player)) return Outcome{};
            const accounts::HistoryList& history = FBrowserAnalize->historyList();
            return Outcome{Form1->game().events(), history.line(history.size() - 1),
                           FStatistic->STTPoint->text()};
        };
        Outcome without = playFrom(false);
        const Outcome with = playFrom(true);
        QVERIFY(without.events.captures.size() > 100);
        // Without the countdown the release of the press on the start picture falls in the game.
        QVERIFY(!without.events.path.empty());
        QCOMPARE(without.events.path.front().kind, game::AimSample::Kind::Release);
        QCOMPARE(without.events.path.front().timeMs, 0);
        without.events.path.erase(without.events.path.begin());
        QCOMPARE(with.events.start, gameStart);
        QCOMPARE(with.events, without.events);
        QCOMPARE(with.record, without.record);
        QCOMPARE(with.totalPoint, without.totalPoint);
    }

    void escAbandonsWithNothingRecorded_data() {
        QTest::addColumn<bool>("countdown");
        QTest::addColumn<qint64>("playedMsecs");
        QTest::newRow("in the countdown") << true << qint64(1'500);
        QTest::newRow("in the game") << false << qint64(40'000);
        QTest::newRow("after the countdown") << true << qint64(20'000);
    }
    void escAbandonsWithNothingRecorded() {
        QFETCH(bool, countdown);
        QFETCH(qint64, playedMsecs);
        AppFixture::Options options;
        options.countdown = countdown;
        AppFixture f(options);
        f.createShown();
        makeCurrent("Ivan");
        QVERIFY(f.playClickingGame());  // a game kept before, so that there is a history
        FStatistic->hide();
        const qsizetype games = FBrowserAnalize->historyList().size();
        // (the history file may be written beside the window's thread)
        const QString kept = FBrowserAnalize->historyList().line(games - 1);
        QTRY_VERIFY(platform::readLines(accounts::historyFileName("Ivan")).contains(kept));
        const QMap<QString, QByteArray> before = filesOf(f);
        QVERIFY(before.size() >= 3);  // the history, the account list, the games' database

        AppFixture::press(Form1->Bstart);
        play(f, playedMsecs, clickingPlayer());
        QVERIFY(Form1->gameUnderway());
        Form1->activateWindow();
        QApplication::setActiveWindow(Form1);
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QTest::keyClick(Form1, Qt::Key_Escape);

        QVERIFY(!Form1->gameUnderway());
        QVERIFY(Form1->Bstart->isVisible());
        QVERIFY(!anyTargetShown());
        QVERIFY(Form1->LCountdown->isHidden());
        QVERIFY(Form1->LProgress->isHidden());
        QVERIFY(Form1->LAbandoned->isVisible());
        QCOMPARE(Form1->LAbandoned->text(), abandonedNote());
        // Nothing of it ever comes: no evaluation, no record, no write.
        f.scheduler.advance(400'000);
        QVERIFY(FStatistic->isHidden());
        QCOMPARE(FBrowserAnalize->historyList().size(), games);
        QCOMPARE(filesOf(f), before);
        QCOMPARE(f.errors.messages(), QStringList());

        // The next game goes as any other, and the note goes with its start.
        QVERIFY(f.playClickingGame());
        QVERIFY(Form1->LAbandoned->isHidden());
        QCOMPARE(FBrowserAnalize->historyList().size(), games + 1);
    }

    void ctrlGInAGameAsksFirst_data() {
        QTest::addColumn<bool>("answer");
        QTest::newRow("yes: a new game") << true;
        QTest::newRow("no: the game goes on") << false;
    }
    void ctrlGInAGameAsksFirst() {
        QFETCH(bool, answer);
        AppFixture f;
        f.createShown();
        QApplication::setActiveWindow(Form1);
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        makeCurrent("Ivan");
        const QMap<QString, QByteArray> before = filesOf(f);
        platform::QuestionRecorder questions(answer);
        // No game, no question.
        QTest::keySequence(Form1, QKeySequence(Qt::CTRL | Qt::Key_G));
        QVERIFY(questions.questions().isEmpty());
        const QDateTime firstStart = Form1->game().events().start;
        play(f, 30'000, clickingPlayer());
        const size_t captures = Form1->game().events().captures.size();
        QVERIFY(captures > 0);

        QTest::keySequence(Form1, QKeySequence(Qt::CTRL | Qt::Key_G));
        QCOMPARE(questions.questions().size(), 1);
        QVERIFY(!questions.questions().first().isEmpty());
        QVERIFY(Form1->game().running());
        if (answer) {
            QCOMPARE(Form1->game().events().start, f.clock.localNow());
            QVERIFY(Form1->game().events().captures.empty());
            QCOMPARE(Form1->Label2->text(), QStringLiteral("0 "));
        } else {
            QCOMPARE(Form1->game().events().start, firstStart);
            QCOMPARE(Form1->game().events().captures.size(), captures);
        }
        QVERIFY(Form1->LAbandoned->isHidden());
        QCOMPARE(filesOf(f), before);
        QCOMPARE(FBrowserAnalize->historyList().size(), 1);
        // The game running then ends and is kept as any other.
        QVERIFY(f.runGame(clickingPlayer()));
        QCOMPARE(FBrowserAnalize->historyList().size(), 2);
    }

    void ctrlSInAGameLeavesTheFieldUncovered() {
        AppFixture f;
        f.createShown();
        QApplication::setActiveWindow(Form1);
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        AppFixture::press(Form1->Bstart);
        play(f, 5'000, clickingPlayer());
        QTest::keySequence(Form1, QKeySequence(Qt::CTRL | Qt::Key_S));
        QVERIFY(FStatistic->isHidden() ||
                !FStatistic->frameGeometry().intersects(Form1->frameGeometry()));
        QCOMPARE(QApplication::activeWindow(), Form1);  // Esc still reaches the game
        // With the game over it comes over the main window, as before.
        QTest::keyClick(Form1, Qt::Key_Escape);
        QTest::keySequence(Form1, QKeySequence(Qt::CTRL | Qt::Key_S));
        QVERIFY(FStatistic->isVisible());
        QCOMPARE(FStatistic->pos(), Form1->pos());
    }
};

ZINKAT_TEST(GameFlowTest)
#include "GameFlowTest.moc"
