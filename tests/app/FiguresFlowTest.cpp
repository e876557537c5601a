#include <QCryptographicHash>
#include <QTest>
#include <array>
#include <tuple>
#include <utility>

#include "AppFixture.h"
#include "accounts/DetailLine.h"
#include "accounts/ui/UBrowserAnaliz.h"
#include "app/FieldControls.h"
#include "app/Unit1.h"
#include "game/Game.h"
#include "support/TestRegistry.h"

namespace {

// What the game's own ticks change: the targets, the waves' counters and the release timer.
auto gameSeen() {
    std::array<std::pair<QRect, bool>, game::kTargetCount> targets;
    for (int k = 1; k <= game::kTargetCount; ++k)
        targets[k - 1] = {Form1->Panel[k - 1]->geometry(), Form1->Panel[k - 1]->isVisible()};
    const game::GameState& s = Form1->game().state();
    return std::tuple(targets, s.Shrinking, s.NextTarget, s.WaveSize, Form1->Tweeker->enabled());
}

// Plays a game through the windows with an account current: grown targets but the second and
// the fifth pressed on every fifth tick, the bare field now and then. Its ticks are the game's
// own and a beat every quarter of a second from the start, so that the script does not follow
// the windows' other timers (the progress note's wakes among them).
void playScriptedGame(AppFixture& f) {
    AppFixture::addAccount(QStringLiteral("Ann"));
    AppFixture::selectAccount(QStringLiteral("Ann"));
    AppFixture::press(Form1->Bstart);
    const std::unique_ptr<platform::Timer> beat = f.scheduler.createTimer();
    bool beaten = false;
    beat->setInterval(250);
    beat->setHandler([&] { beaten = true; });
    beat->setEnabled(true);
    auto seen = gameSeen();
    int tick = 0;
    QVERIFY(f.runGame([&] {
        if (!std::exchange(beaten, false) && gameSeen() == seen) return;
        ++tick;
        for (int k = 1; k <= 8; ++k) {
            TargetPicture* t = Form1->Panel[k - 1];
            if (tick % 5 != 0 || k == 2 || k == 5 || !t->isVisible() || t->width() < 20) continue;
            const QPoint local(t->width() / 2 - 3, t->height() / 2 + 4);
            QTest::mousePress(t, Qt::LeftButton, {}, local);
        }
        if (tick % 400 == 0) AppFixture::pressField(QPoint(300 + tick / 400, 520));
        seen = gameSeen();  // the presses' captures are not the next tick's
    }));
}

}  // namespace

// A game's figures go from its end to the window and to its record once, as numbers.
class FiguresFlowTest : public QObject {
    Q_OBJECT

private slots:
    // The record line and the detail of a scripted game are those the program has always made
    // of it.
    void recordOfAScriptedGameStaysTheSame() {
        AppFixture f;
        f.createShown();
        playScriptedGame(f);
        const accounts::HistoryList& history = FBrowserAnalize->historyList();
        QCOMPARE(history.size(), 2);
        const QString line = history.line(1);
        QCOMPARE(line.left(54),
                 QStringLiteral("082069099049177022049000000019009018009006007000000000"));
        QCOMPARE(line.mid(54), "   " + f.clock.shortDateText() + "  " + f.clock.longTimeText());
        // The detail, its date and time texts aside, which follow the system's formats.
        accounts::GameDetail game = FBrowserAnalize->detailedGame(0).value();
        QCOMPARE(game.dateText + "  " + game.timeText, line.mid(57));
        game.dateText = QStringLiteral("14.03.2026");
        game.timeText = QStringLiteral("12:03:00");
        const QByteArray detail =
            QCryptographicHash::hash(accounts::detailLine(game), QCryptographicHash::Sha1).toHex();
        QCOMPARE(detail, QByteArray("8cf3c157697e31856dea7035fe104edccab8fa03"));
        QVERIFY(f.errors.messages().isEmpty());
    }
};

ZINKAT_TEST(FiguresFlowTest)
#include "FiguresFlowTest.moc"
