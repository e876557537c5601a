#include <QPoint>
#include <QTest>
#include <array>
#include <numeric>

#include "AppFixture.h"
#include "app/FieldControls.h"
#include "app/Unit1.h"
#include "evaluation/GameFigures.h"
#include "evaluation/ui/UStatistic.h"
#include "support/TestRegistry.h"

namespace {

// A point of the field below the lowest place a target can reach, covered by no picture.
const QPoint kBareField(300, 520);

qint32 sumOf(const QLineSeries* series) {
    qint32 sum = 0;
    for (const QPointF& p : series->points()) sum += qint32(p.y());
    return sum;
}

QList<qint32> valuesOf(const QLineSeries* series) {
    QList<qint32> values;
    for (const QPointF& p : series->points()) values.append(qint32(p.y()));
    return values;
}

QList<qint32> valuesOf(const evaluation::SeriesPoints& points) {
    return QList<qint32>(points.values.begin(), points.values.end());
}

// A player who watches every tick: it sees each target start to grow, presses chosen targets
// once they have grown to a chosen width, lets some appearances go, and now and then presses
// the bare field. It keeps what it did.
struct ScriptedPlayer {
    ScriptedPlayer(AppFixture& fixture, std::function<bool(int k, int appearance)> wants,
                   std::function<int(int k)> width, qint64 missEvery)
        : f(fixture), wants(std::move(wants)), width(std::move(width)), missEvery(missEvery) {}

    AppFixture& f;
    std::function<bool(int k, int appearance)> wants;  // whether to go for this appearance
    std::function<int(int k)> width;                   // press once the target is this wide
    qint64 missEvery;                                  // virtual ms between misses; 0: none

    std::array<int, 9> lastWidth{};
    std::array<qint32, 9> growthStart{};
    std::array<int, 9> appearance{};
    std::array<bool, 9> done{};
    qint64 nextMiss = 0;
    qint32 startTime = 0;
    QStringList times, reactions;
    QList<qint32> captureTimes, reactionTimes;
    int captures = 0, misses = 0;

    void startGame() {
        lastWidth.fill(0);
        appearance.fill(0);
        done.fill(false);
        times.clear();
        reactions.clear();
        captureTimes.clear();
        reactionTimes.clear();
        captures = misses = 0;
        nextMiss = f.scheduler.now() + missEvery;
        AppFixture::pressField(Form1->Bstart->geometry().center());
        startTime = f.clock.gameTimeUnits();
    }

    int appearances() const { return std::accumulate(appearance.begin(), appearance.end(), 0); }

    void afterTick() {
        const qint32 now = f.clock.gameTimeUnits();
        for (int k = 1; k <= 8; ++k) {
            QWidget* target = Form1->Panel[k - 1];
            const int w = target->width();
            // A target grows out of a dot: a new appearance begins.
            if (w > lastWidth[k] && lastWidth[k] <= 2 && w > 2) {
                growthStart[k] = now;
                ++appearance[k];
                done[k] = !wants(k, appearance[k]);
            }
            lastWidth[k] = w;
            if (!done[k] && target->isVisible() && w >= width(k)) {
                AppFixture::pressTarget(k);
                QVERIFY(target->isHidden());
                done[k] = true;
                ++captures;
                times << QString::number(now);
                reactions << QString::number(now - growthStart[k]);
                captureTimes << now;
                reactionTimes << now - growthStart[k];
            }
        }
        if (missEvery > 0 && f.scheduler.now() >= nextMiss &&
            !Form1->field()->childAt(kBareField)) {
            AppFixture::pressField(kBareField);
            ++misses;
            nextMiss += missEvery;
        }
    }

    // The game as the player saw it: when it started, what was captured when and how fast, the
    // misses and the appearances.
    game::GameState recordedGame() const {
        game::GameState g;
        g.CaptureTimeLog = std::vector<qint32>{startTime};
        g.CaptureTimeLog.insert(g.CaptureTimeLog.end(), captureTimes.begin(), captureTimes.end());
        g.ReactionLog = std::vector<qint32>{0};
        g.ReactionLog.insert(g.ReactionLog.end(), reactionTimes.begin(), reactionTimes.end());
        g.CaptureLogLength = g.CapturedCount = captures;
        g.MissCount = misses;
        g.SpawnCount = appearances();
        return g;
    }

    // The statistics window shows the figures of the game the player played.
    void checkShown(const game::GameState& state) const {
        QCOMPARE(state.CapturedCount, captures);
        QCOMPARE(state.MissCount, misses);
        QCOMPARE(state.SpawnCount, appearances());
        const evaluation::GameFigures expected = evaluation::evaluateFigures(recordedGame());

        const evaluation::Share& accuracy = expected.accuracy;
        QCOMPARE(FStatistic->EditIn->text(), QString::number(accuracy.part));
        QCOMPARE(FStatistic->EditOut->text(), QString::number(accuracy.rest));
        QCOMPARE(FStatistic->ProgressBarIN->value(), accuracy.part);
        QCOMPARE(FStatistic->ProgressBarOut->value(), accuracy.rest);

        const evaluation::CaptureRateFigures& rate = expected.captureRate;
        QCOMPARE(FStatistic->Editcaptured->text(), QString::number(rate.rate.part));
        QCOMPARE(FStatistic->EditNONcaptured->text(), QString::number(rate.rate.rest));
        const TFStatistic::Charts& c = FStatistic->charts();
        QCOMPARE(valuesOf(c.Series2), valuesOf(rate.perSlot.counts));
        QCOMPARE(valuesOf(c.Series3), valuesOf(rate.perSlot.changes));
        QCOMPARE(FStatistic->EditCaptureDynamic->text(), QString::number(rate.perSlot.dynamic));

        const evaluation::ReactionFigures& reaction = expected.reaction;
        QCOMPARE(FStatistic->Editreaction->text(), QString::number(reaction.reaction));
        QCOMPARE(FStatistic->EditreactionA->text(), QString::number(reaction.absolute));
        QCOMPARE(FStatistic->STTPoint->text(), QString::number(reaction.totalPoint));
        QCOMPARE(valuesOf(c.Series4), valuesOf(reaction.series4));
        QCOMPARE(valuesOf(c.Series5), valuesOf(reaction.series5));
        QCOMPARE(FStatistic->EditeactionDynamic->text(), QString::number(reaction.dynamic));

        const evaluation::ActionRateFigures& action = expected.actionRate;
        QCOMPARE(valuesOf(c.Series1), valuesOf(action.perSlot.counts));
        QCOMPARE(valuesOf(c.Series8), valuesOf(action.perSlot.changes));
        QCOMPARE(FStatistic->EditAccureDynamic->text(), QString::number(action.perSlot.dynamic));
        QCOMPARE(c.Series9Bars->count(), action.ActionHistogramLength);

        // Every capture falls into one slot of each slot chart; each has a reaction point.
        QCOMPARE(sumOf(c.Series1), captures);
        QCOMPARE(sumOf(c.Series2), captures);
        QCOMPARE(c.Series4->count(), captures + 1);
        QCOMPARE(c.Series5->count(), captures);
        const auto& h = action.ActionHistogram;
        QCOMPARE(std::accumulate(h.begin(), h.end(), 0), c.Series1->count() - 1);
    }
};

}  // namespace

class EvaluationFlowTest : public QObject {
    Q_OBJECT

private slots:
    void twoPlayedGames() {
        AppFixture f;
        f.createShown();
        QVERIFY(FStatistic->isHidden());

        // Game 1: every target but the third appearance of each, at widths growing with the
        // target number, and a miss every seven seconds.
        ScriptedPlayer player{f, [](int, int appearance) { return appearance % 3 != 0; },
                              [](int k) { return 12 + 5 * (k - 1); }, 7000};
        const QString firstStart = f.clock.longTimeText();
        player.startGame();
        QVERIFY(f.runGame([&] { player.afterTick(); }));
        QVERIFY(player.captures > 100);
        QVERIFY(player.misses > 10);
        const auto& state = Form1->game().state();
        QVERIFY(player.captures < state.SpawnCount);

        QVERIFY(FStatistic->isVisible());
        QCOMPARE(FStatistic->pos(), Form1->pos());
        player.checkShown(state);
        const QStringList firstTimes = player.times, firstReactions = player.reactions;

        // A miss between games is forgotten by the next start.
        AppFixture::pressField(kBareField);
        QCOMPARE(state.MissCount, player.misses + 1);

        // Game 2, with the window still open over a main window that has moved: only targets
        // 1 to 3, late, and no miss.
        Form1->move(150, 90);
        f.scheduler.advance(20'000);
        ScriptedPlayer second{f, [](int k, int) { return k <= 3; }, [](int) { return 50; }, 0};
        const QString secondStart = f.clock.longTimeText();
        QVERIFY(secondStart != firstStart);
        second.startGame();
        QVERIFY(f.runGame([&] { second.afterTick(); }));
        QVERIFY(second.captures > 10);
        QVERIFY(FStatistic->isVisible());
        QCOMPARE(FStatistic->pos(), QPoint(150, 90));
        second.checkShown(state);
        QCOMPARE(FStatistic->EditIn->text(), QStringLiteral("100"));

        const QStringList memo1 = QStringList{QString(), firstStart, "Время кликов:"} + firstTimes +
                                  QStringList{secondStart, "Время кликов:"} + second.times;
        QCOMPARE(FStatistic->Memo1->lines(), memo1);
        const QStringList memo2 = QStringList{"Задержка"} + firstReactions + second.reactions;
        QCOMPARE(FStatistic->Memo2->lines(), memo2);
        QVERIFY(f.errors.messages().isEmpty());
    }

    // A game in which the player never clicks is evaluated with zeros and shown.
    void gameWithoutClicks() {
        AppFixture f;
        f.createShown();
        AppFixture::pressField(Form1->Bstart->geometry().center());
        QVERIFY(f.runGame());
        QVERIFY(FStatistic->isVisible());
        QCOMPARE(FStatistic->EditIn->text(), QStringLiteral("0"));
        QCOMPARE(FStatistic->EditOut->text(), QStringLiteral("100"));
        QCOMPARE(FStatistic->Editcaptured->text(), QStringLiteral("0"));
        QCOMPARE(FStatistic->Editreaction->text(), QStringLiteral("0"));
        QCOMPARE(FStatistic->EditreactionA->text(), QStringLiteral("0"));
        QCOMPARE(FStatistic->STTPoint->text(), QStringLiteral("0"));
        QCOMPARE(FStatistic->Memo1->lines().last(), QStringLiteral("Время кликов:"));
        QVERIFY(f.errors.messages().isEmpty());
    }
};

ZINKAT_TEST(EvaluationFlowTest)
#include "EvaluationFlowTest.moc"
