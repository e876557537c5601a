#include <QTest>

#include "WatchedGame.h"
#include "evaluation/GameFigures.h"
#include "evaluation/WaveTable.h"
#include "replay/EventFigures.h"
#include "replay/Replay.h"
#include "support/TestRegistry.h"

Q_DECLARE_METATYPE(std::vector<qint64>)

namespace {

const WatchedGame& watched() {
    static const WatchedGame w = watchGame();
    return w;
}

// A small game by hand: one life of target 2 captured, a miss, an aim path every 100 ms.
game::GameEvents handmade() {
    game::GameEvents e;
    e.start = QDateTime(QDate(2026, 3, 14), QTime(12, 0));
    e.appearances = {{2, 1, QPoint(100, 100), 1000}};
    e.captures = {{2, 1, QPoint(103, 104), 1500, 500}};
    e.misses = {{1, QPoint(300, 200), 1000}, {1, QPoint(310, 210), 2500}};
    for (qint32 t = 0; t <= 3000; t += 100)
        e.path.push_back({game::AimSample::Kind::Move, QPoint(t / 10, 50), t});
    return e;
}

}  // namespace

class ReplayTest : public QObject {
    Q_OBJECT

private slots:
    // After every moment's ticks of a whole game the replay shows the very targets, places and
    // sizes the game's sprites had.
    void targetsAreWhatTheGameShowed() {
        const WatchedGame& w = watched();
        const replay::Replay r(w.events);
        QCOMPARE(r.lengthMs(), w.endMs);
        QCOMPARE(qsizetype(r.lives().size()), qsizetype(288));
        int compared = 0;
        for (const auto& [ms, shown] : w.shown) {
            if (ms >= w.endMs) break;
            const std::vector<replay::ShownTarget> targets = r.frameAt(ms).targets;
            if (targets != shown) {
                QString d = QStringLiteral("at %1 ms:").arg(ms);
                for (const auto& s : targets)
                    d += QStringLiteral(" %1@%2").arg(s.target).arg(s.rect.width());
                d += QStringLiteral(" vs");
                for (const auto& s : shown)
                    d += QStringLiteral(" %1@%2").arg(s.target).arg(s.rect.width());
                QFAIL(qPrintable(d));
            }
            ++compared;
        }
        QVERIFY(compared > 10'000);
        QVERIFY(r.frameAt(w.endMs).targets.empty());
    }

    // At each capture: its mark at the press, green, with the target as it was pressed, the line
    // to its centre and the reaction the game measured.
    void capturesAreMarkedWhereTheyWerePressed() {
        const WatchedGame& w = watched();
        const replay::Replay r(w.events);
        QCOMPARE(w.captures.size(), w.events.captures.size());
        for (size_t i = 0; i < w.captures.size(); ++i) {
            const WatchedGame::Captured& c = w.captures[i];
            const replay::Frame f = r.frameAt(c.ms);
            auto mark = std::find_if(f.marks.begin(), f.marks.end(), [&](const replay::Mark& m) {
                return m.press.capture == int(i);
            });
            QVERIFY(mark != f.marks.end());
            QCOMPARE(mark->press.at, c.at);
            QCOMPARE(mark->strength, 1.0);
            QCOMPARE(mark->targetRect, c.target);
            QCOMPARE(mark->centre, QPoint(c.target.x() + c.target.width() / 2,
                                          c.target.y() + c.target.height() / 2));
            const QPoint d = c.at - mark->centre;
            QCOMPARE(mark->distance, std::hypot(double(d.x()), double(d.y())));
            QCOMPARE(mark->reactionMs, w.events.captures[i].reactionMs);
            // The captured target has left the field.
            const int target = w.events.captures[i].target;
            QVERIFY(std::none_of(f.targets.begin(), f.targets.end(),
                                 [&](const replay::ShownTarget& s) { return s.target == target; }));
        }
    }

    // At the end the figures are the game's own, and so are the figures of its record line.
    void figuresAtTheEndAreTheGamesOwn() {
        const WatchedGame& w = watched();
        const replay::Replay r(w.events);
        const replay::PlayheadFigures f = r.figuresAt(r.lengthMs());
        const evaluation::GameFigures game = evaluation::evaluateFigures(w.state);
        QCOMPARE(f.captures, w.state.CapturedCount);
        QCOMPARE(f.misses, w.state.MissCount);
        QCOMPARE(f.appearances, w.state.SpawnCount);
        QCOMPARE(f.accuracy.part, game.accuracy.part);
        QCOMPARE(f.captured.part, game.captureRate.rate.part);
        QCOMPARE(f.medianReactionMs, evaluation::gameRow(w.events).medianReactionMs);
        QVERIFY(f.captures > 100 && f.misses > 50);

        const replay::RecordFigures fromEvents = replay::recordFiguresOf(w.events);
        QCOMPARE(fromEvents[0], game.accuracy.part);
        QCOMPARE(fromEvents[1], game.captureRate.rate.part);
        QCOMPARE(fromEvents[2], game.reaction.reaction);
        QCOMPARE(fromEvents[3], game.reaction.absolute);
        QCOMPARE(fromEvents[4], game.reaction.totalPoint);
        QCOMPARE(fromEvents[5], game.actionRate.perSlot.dynamic);
        QCOMPARE(fromEvents[6], game.captureRate.perSlot.dynamic);
        QCOMPARE(fromEvents[7], game.reaction.dynamic);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(fromEvents[size_t(8 + i)], game.actionRate.ActionHistogram[i]);
        QVERIFY(game.reaction.totalPoint != 0);
    }

    // Figures halfway are those of the presses so far, and grow to the end's.
    void figuresFollowThePlayhead() {
        const WatchedGame& w = watched();
        const replay::Replay r(w.events);
        const qint64 half = r.lengthMs() / 2;
        const replay::PlayheadFigures f = r.figuresAt(half);
        qint32 captures = 0, misses = 0, actions = 0;
        for (const game::Capture& c : w.events.captures) {
            captures += c.timeMs <= half;
            actions += c.timeMs <= half && c.timeMs > half - 1000;
        }
        for (const game::Miss& m : w.events.misses) {
            misses += m.timeMs <= half;
            actions += m.timeMs <= half && m.timeMs > half - 1000;
        }
        QCOMPARE(f.captures, captures);
        QCOMPARE(f.misses, misses);
        QCOMPARE(f.actionsLastSecond, actions);
        QCOMPARE(f.accuracy.part, captures * 100 / (captures + misses));
        QVERIFY(f.captures > 0 && f.captures < r.figuresAt(r.lengthMs()).captures);
        QCOMPARE(r.figuresAt(-1).captures, 0);
        QCOMPARE(r.figuresAt(-1).accuracy.part, 0);
    }

    // Eight waves in order, each after the last, and the game's end inside the last.
    void wavesAreBandsInOrder() {
        const replay::Replay r(watched().events);
        QCOMPARE(int(r.waves().size()), 8);
        for (int i = 0; i < 8; ++i) {
            const replay::WaveBand& b = r.waves()[size_t(i)];
            QCOMPARE(b.wave, i + 1);
            QVERIFY(b.fromMs < b.toMs);
            if (i > 0) QVERIFY(b.fromMs > r.waves()[size_t(i - 1)].toMs);  // a pause between
            QCOMPARE(r.waveAt((b.fromMs + b.toMs) / 2), i + 1);
        }
        QCOMPARE(r.waves().front().fromMs, qint64(100));  // the first release
        QCOMPARE(r.waves().back().toMs, r.lengthMs());
        QCOMPARE(r.waveAt(-5), 0);
    }

    // A mark fades over the time chosen, within its bounds; the trail over half a second.
    void marksAndTrailFade_data() {
        QTest::addColumn<qint64>("t");
        QTest::addColumn<qint64>("markMsecs");
        QTest::addColumn<std::vector<qint64>>("marks");  // press times marked, oldest first
        QTest::addColumn<double>("newestStrength");
        QTest::addColumn<int>("trailPoints");
        using V = std::vector<qint64>;
        QTest::newRow("before all") << qint64(-1) << qint64(800) << V{} << 0.0 << 0;
        QTest::newRow("at the first press") << qint64(1000) << qint64(800) << V{1000} << 1.0 << 5;
        QTest::newRow("at the capture") << qint64(1500) << qint64(800) << V{1000, 1500} << 1.0 << 5;
        QTest::newRow("the miss fading")
            << qint64(1700) << qint64(800) << V{1000, 1500} << 0.75 << 5;
        QTest::newRow("a long mark") << qint64(2400) << qint64(2000) << V{1000, 1500} << 0.55 << 5;
        QTest::newRow("longer than allowed")
            << qint64(3400) << qint64(9000) << V{1500, 2500} << 0.55 << 1;
        QTest::newRow("shorter than allowed") << qint64(2650) << qint64(10) << V{2500} << 0.25 << 5;
        QTest::newRow("gone") << qint64(3400) << qint64(800) << V{} << 0.0 << 1;
    }
    void marksAndTrailFade() {
        QFETCH(qint64, t);
        QFETCH(qint64, markMsecs);
        QFETCH(std::vector<qint64>, marks);
        const replay::Replay r(handmade());
        const replay::Frame f = r.frameAt(t, markMsecs);
        std::vector<qint64> times;
        for (const replay::Mark& m : f.marks) times.push_back(m.press.timeMs);
        QCOMPARE(times, marks);
        if (!f.marks.empty()) QTEST(f.marks.back().strength, "newestStrength");
        QTEST(int(f.trail.size()), "trailPoints");
        for (size_t i = 1; i < f.trail.size(); ++i)
            QVERIFY(f.trail[i].strength > f.trail[i - 1].strength);
    }

    void theCaptureLineOfAHandmadeGame() {
        const replay::Replay r(handmade());
        const replay::Frame f = r.frameAt(1500);
        QCOMPARE(int(f.marks.size()), 2);
        const replay::Mark& m = f.marks.back();
        QVERIFY(m.press.isCapture());
        QVERIFY(!f.marks.front().press.isCapture());
        QCOMPARE(m.centre, QPoint(100, 100));
        QCOMPARE(m.distance, 5.0);
        QCOMPARE(m.reactionMs, 500);
        // Nine growth ticks of 56 ms from a dot of 2 by then.
        QCOMPARE(m.targetRect, QRect(90, 90, 20, 20));
        QVERIFY(f.targets.empty());
        QCOMPARE(r.frameAt(1499).targets,
                 (std::vector<replay::ShownTarget>{{2, QRect(90, 90, 20, 20)}}));
        QCOMPARE(r.frameAt(944).targets,
                 (std::vector<replay::ShownTarget>{{2, QRect(99, 99, 2, 2)}}));
        QVERIFY(r.frameAt(943).targets.empty());
    }

    // The previous and next press from any time, and none past either end.
    void pressesAroundATime_data() {
        QTest::addColumn<qint64>("t");
        QTest::addColumn<qint64>("before");  // -1: none
        QTest::addColumn<qint64>("after");
        QTest::newRow("start") << qint64(0) << qint64(-1) << qint64(1000);
        QTest::newRow("on a press") << qint64(1000) << qint64(-1) << qint64(1500);
        QTest::newRow("between") << qint64(2000) << qint64(1500) << qint64(2500);
        QTest::newRow("on the last") << qint64(2500) << qint64(1500) << qint64(-1);
        QTest::newRow("end") << qint64(3000) << qint64(2500) << qint64(-1);
    }
    void pressesAroundATime() {
        QFETCH(qint64, t);
        const replay::Replay r(handmade());
        QTEST(r.pressBefore(t).value_or(-1), "before");
        QTEST(r.pressAfter(t).value_or(-1), "after");
    }

    // A game without events: nothing to show, figures of nothing, no crash.
    void aGameWithoutEvents() {
        const replay::Replay r{game::GameEvents{}};
        QCOMPARE(r.lengthMs(), qint64(0));
        QVERIFY(r.waves().empty());
        const replay::Frame f = r.frameAt(0);
        QVERIFY(f.targets.empty() && f.marks.empty() && f.trail.empty());
        const replay::PlayheadFigures p = r.figuresAt(0);
        QCOMPARE(p.accuracy.part, 0);
        QCOMPARE(p.accuracy.rest, 100);
        QCOMPARE(p.medianReactionMs, 0);
        QVERIFY(!r.pressAfter(0));
    }

    // Events that were edited give figures of their own: the fields that differ are named.
    void editedEventsDifferFromTheRecord() {
        const WatchedGame& w = watched();
        const replay::RecordFigures kept = replay::recordFiguresOf(w.events);
        QVERIFY(replay::differingFields(kept, kept).empty());
        game::GameEvents edited = w.events;
        edited.misses.resize(edited.misses.size() / 2);
        const std::vector<int> differ =
            replay::differingFields(replay::recordFiguresOf(edited), kept);
        QVERIFY(!differ.empty());
        QCOMPARE(differ.front(), 0);                                          // accuracy
        QVERIFY(std::find(differ.begin(), differ.end(), 1) == differ.end());  // captured share
    }

    // An edited game out of time order is replayed in order.
    void eventsOutOfOrder() {
        game::GameEvents e = handmade();
        std::swap(e.misses[0], e.misses[1]);
        std::reverse(e.path.begin(), e.path.end());
        const replay::Replay r(e);
        QCOMPARE(r.figuresAt(1200).misses, 1);
        QCOMPARE(int(r.frameAt(3000).trail.size()), 5);
    }
};

ZINKAT_TEST(ReplayTest)
#include "ReplayTest.moc"
