/*
 * Checks the replay window by driving a real window through keys, mouse events and direct calls on
 * virtual time. One scripted game is played once and its events are shared by the tests, while
 * each fixture has a clock, scheduler and window of its own, so moving time in one leaves another
 * where it was. A test sets the playhead by seeking or by playing and advancing the scheduler,
 * then reads back the position, the drawn field, the timeline and the labels. Slots with a _data
 * partner run once for each of its rows.
 */
#include <QImage>
#include <QTest>

#include "platform/Clock.h"
#include "platform/VirtualScheduler.h"
#include "platform/ui/ChartPicture.h"
#include "replay/WatchedGame.h"
#include "replay/ui/ReplayField.h"
#include "replay/ui/ReplayTimeline.h"
#include "replay/ui/ReplayWindow.h"
#include "support/TestRegistry.h"

namespace {

// The game is played on the first call only; later calls return the same events. They live until
// the process ends, so callers may hold the reference, and they are const so that no test can
// change what the next one replays.
const game::GameEvents& keptGame() {
    static const game::GameEvents events = watchGame().events;
    return events;
}

// A replay window on virtual time.
struct ReplayFixture {
    // Members are built in the order they are declared, not the order written here: the scheduler
    // needs the clock, and the window needs both. Destruction runs backwards, so the window goes
    // first, while the clock and scheduler it was given still exist. Keep the declarations below
    // in this order.
    ReplayFixture() : scheduler(&clock), window(clock, scheduler) {
        window.showGame(keptGame(), QStringLiteral("14.03.2026 12:03:11"));
        window.show();
    }
    replay::Playback& playback() { return window.playback(); }
    QImage fieldPicture() { return window.Field->grab().toImage(); }

    platform::ManualClock clock;
    platform::VirtualScheduler scheduler;
    ReplayWindow window;
};

}  // namespace

class ReplayWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Sought to t, the field shows what it shows when played from the start to t.
    void seekingDrawsWhatPlayingDraws_data() {
        QTest::addColumn<qint64>("t");
        const qint64 length = replay::Replay(keptGame()).lengthMs();
        // Besides round numbers, the rows take the start, times that are not whole seconds, the
        // middle, a moment shortly before the end and the end itself.
        for (qint64 t : {qint64(0), qint64(1234), qint64(40'000), qint64(91'517), length / 2,
                         length - 300, length})
            QTest::addRow("%lld ms", t) << t;
    }
    void seekingDrawsWhatPlayingDraws() {
        QFETCH(qint64, t);
        ReplayFixture sought, played;
        sought.playback().seek(t);
        played.playback().play();
        // Pausing must leave the position at exactly t, even when t falls between two frames, as
        // an odd time such as 1,234 may. Otherwise the two pictures would show different moments.
        played.scheduler.advance(t);
        played.playback().pause();
        QCOMPARE(played.playback().position(), t);
        QCOMPARE(sought.playback().position(), t);
        const QImage a = sought.fieldPicture(), b = played.fieldPicture();
        // A grab is in device pixels, so this size holds only at a device pixel ratio of 1.
        QCOMPARE(a.size(), QSize(641, 526));
        QVERIFY(a == b);
        // Two empty fields would also compare equal, so at this moment the field must have targets
        // on it.
        if (t == 91'517) QVERIFY(!sought.window.Field->frame().targets.empty());
    }

    // Played at a speed, a whole game takes its length over the speed, on the frame timer.
    void aWholeGameAtASpeed_data() {
        QTest::addColumn<int>("speedIndex");
        // The speed in quarters keeps the expected time in whole numbers: 16 quarters are 4x, 1
        // quarter is 0.25x.
        QTest::addColumn<int>("quarters");
        QTest::newRow("4x") << 4 << 16;
        QTest::newRow("1x") << 2 << 4;
        QTest::newRow("0.25x") << 0 << 1;
    }
    void aWholeGameAtASpeed() {
        QFETCH(int, speedIndex);
        QFETCH(int, quarters);
        ReplayFixture f;
        f.playback().setSpeedIndex(speedIndex);
        f.playback().play();
        const qint64 start = f.scheduler.now();
        QVERIFY(f.scheduler.runUntil([&] { return !f.playback().playing(); }, 4'000'000));
        const qint64 took = f.scheduler.now() - start;
        const qint64 length = f.playback().lengthMs();
        // Length divided by speed, rounded up to a whole millisecond. A game of 100,001 ms at 4x
        // gives (400,004 + 15) / 16 = 25,001, where the exact quotient is 25,000.25.
        const qint64 expected = (length * 4 + quarters - 1) / quarters;
        // It ends at the first frame at or after the end.
        QVERIFY2(took >= expected && took < expected + qint64(replay::Playback::kFrameMsecs),
                 qPrintable(QStringLiteral("%1 ms for %2 ms").arg(took).arg(expected)));
        // The last frame may come after the game's end, yet the position must stop at the length
        // and not run past it.
        QCOMPARE(f.playback().position(), length);
        QCOMPARE(f.window.Timeline->position(), length);
    }

    // Each key and what it does.
    void keys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");  // -1: the previous press, -2: the next, -3: the end
        QTest::addColumn<int>("speedIndex");
        QTest::addColumn<bool>("playing");
        const int none = Qt::NoModifier, shift = Qt::ShiftModifier;
        QTest::newRow("Space plays")
            << int(Qt::Key_Space) << none << qint64(10'000) << qint64(10'000) << 2 << true;
        QTest::newRow("] faster") << int(Qt::Key_BracketRight) << none << qint64(10'000)
                                  << qint64(10'000) << 3 << false;
        QTest::newRow("[ slower") << int(Qt::Key_BracketLeft) << none << qint64(10'000)
                                  << qint64(10'000) << 1 << false;
        QTest::newRow("right 1 s")
            << int(Qt::Key_Right) << none << qint64(10'000) << qint64(11'000) << 2 << false;
        QTest::newRow("left 1 s") << int(Qt::Key_Left) << none << qint64(10'000) << qint64(9'000)
                                  << 2 << false;
        QTest::newRow("Shift right 5 s")
            << int(Qt::Key_Right) << shift << qint64(10'000) << qint64(15'000) << 2 << false;
        QTest::newRow("Shift left 5 s")
            << int(Qt::Key_Left) << shift << qint64(10'000) << qint64(5'000) << 2 << false;
        // 300 less 1,000 would be -700; the step stops at 0.
        QTest::newRow("left at the start")
            << int(Qt::Key_Left) << none << qint64(300) << qint64(0) << 2 << false;
        QTest::newRow("comma: previous press")
            << int(Qt::Key_Comma) << none << qint64(10'000) << qint64(-1) << 2 << false;
        QTest::newRow("full stop: next press")
            << int(Qt::Key_Period) << none << qint64(10'000) << qint64(-2) << 2 << false;
        QTest::newRow("Home") << int(Qt::Key_Home) << none << qint64(10'000) << qint64(0) << 2
                              << false;
        QTest::newRow("End") << int(Qt::Key_End) << none << qint64(10'000) << qint64(-3) << 2
                             << false;
    }
    void keys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(qint64, from);
        QFETCH(qint64, to);
        ReplayFixture f;
        const replay::Replay& r = *f.window.replay();
        f.playback().seek(from);
        if (to == -1) to = *r.pressBefore(from);
        if (to == -2) to = *r.pressAfter(from);
        if (to == -3) to = r.lengthMs();
        QTest::keyClick(&f.window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Virtual time has not moved since the key, so even the row that starts playing must still
        // be at its starting position.
        QCOMPARE(f.playback().position(), to);
        QTEST(f.playback().speedIndex(), "speedIndex");
        QTEST(f.playback().playing(), "playing");
        QCOMPARE(f.window.Timeline->position(), to);
    }

    // Speeds stop at both ends; a second Space pauses where it played to; the speed label.
    void speedsAndPause() {
        ReplayFixture f;
        // The window starts at index 2 and 4x is index 4, so two presses reach the top and the
        // other four must change nothing. On the way down four reach 0.25x and two are spare.
        for (int i = 0; i < 6; ++i) QTest::keyClick(&f.window, Qt::Key_BracketRight);
        QCOMPARE(f.playback().speed(), 4.0);
        QCOMPARE(f.window.LSpeed->text(), QStringLiteral("4×"));
        for (int i = 0; i < 6; ++i) QTest::keyClick(&f.window, Qt::Key_BracketLeft);
        QCOMPARE(f.playback().speed(), 0.25);
        QCOMPARE(f.window.LSpeed->text(), QStringLiteral("0.25×"));
        QTest::keyClick(&f.window, Qt::Key_Space);
        f.scheduler.advance(4000);
        QTest::keyClick(&f.window, Qt::Key_Space);
        QVERIFY(!f.playback().playing());
        // 4,000 ms at 0.25x move the playhead by 1,000 ms.
        QCOMPARE(f.playback().position(), qint64(1000));
        f.scheduler.advance(4000);
        QCOMPARE(f.playback().position(), qint64(1000));
        // Seeking while playing plays on from there.
        QTest::keyClick(&f.window, Qt::Key_Space);
        QTest::keyClick(&f.window, Qt::Key_Right, Qt::ShiftModifier);
        f.scheduler.advance(400);
        // From 1,000 the jump adds 5,000, then 400 ms at 0.25x add 100. The speed therefore
        // outlasts both the pause and the seek.
        QCOMPARE(f.playback().position(), qint64(6100));
    }

    // Play at the end starts again from the start.
    void playAtTheEndStartsAgain() {
        ReplayFixture f;
        QTest::keyClick(&f.window, Qt::Key_End);
        QTest::keyClick(&f.window, Qt::Key_Space);
        QVERIFY(f.playback().playing());
        f.scheduler.advance(160);
        // At normal speed 160 ms of time are 160 ms of game, counted from 0 and not from the old
        // end.
        QCOMPARE(f.playback().position(), qint64(160));
    }

    // A press or a drag on the timeline seeks, also while paused.
    void theTimelineSeeks() {
        ReplayFixture f;
        ReplayTimeline* t = f.window.Timeline;
        const int x = t->width() / 2;
        QTest::mousePress(t, Qt::LeftButton, {}, QPoint(x, 20));
        QCOMPARE(f.playback().position(), t->timeAtX(x));
        // The comparison above uses the timeline's own mapping, so it would hold even if that
        // mapping gave 0 everywhere. This ties the middle of the widget to a time well into the
        // game.
        QVERIFY(t->timeAtX(x) > f.playback().lengthMs() / 3);
        // The button that changed is none, as in every move, but the left one is listed as held,
        // which makes this a drag. The press above was never released.
        QMouseEvent move(QEvent::MouseMove, QPointF(x + 100, 20), QPointF(x + 100, 20),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(t, &move);
        QCOMPARE(f.playback().position(), t->timeAtX(x + 100));
        QVERIFY(!f.playback().playing());
    }

    // At the end the panel shows the game's own figures; a game whose events disagree with its
    // record line says which figures.
    void figuresAndDifferingFigures() {
        ReplayFixture f;
        QTest::keyClick(&f.window, Qt::Key_End);
        const replay::PlayheadFigures end = f.window.replay()->figuresAt(f.playback().lengthMs());
        const QStringList values = f.window.LValues->text().split(u'\n');
        // One figure to a line. The first five are compared below; the sixth is only counted.
        QCOMPARE(values.size(), 6);
        QCOMPARE(values[0], QString::number(end.captures));
        QCOMPARE(values[1], QString::number(end.misses));
        QCOMPARE(values[2], QString::number(end.accuracy.part));
        QCOMPARE(values[3], QString::number(end.captured.part));
        QCOMPARE(values[4], QString::number(end.medianReactionMs));
        QVERIFY(f.window.LDiffer->text().isEmpty());
        QCOMPARE(f.window.LWave->text(), QStringLiteral("Волна 8"));

        // The same events are shown again, now with recorded figures that do not match them. The
        // message must name accuracy, Total Point and the action histogram, and loading a game
        // must bring the playhead back from the end to 0.
        f.window.showGame(keptGame(), QString(), {0, 4, 9, 12});
        QCOMPARE(f.window.LDiffer->text(),
                 QStringLiteral("События этой игры дают не те цифры, что её запись в истории: "
                                "точность, Total Point, гистограмма действий."));
        QCOMPARE(f.playback().position(), qint64(0));
    }

    // The marks last as long as the player sets, within 200 and 2,000 ms.
    void markTimeIsSettable() {
        ReplayFixture f;
        const replay::Press first = f.window.replay()->presses().front();
        // 1,500 ms after the press lies between the mark time the window starts with and the 2,000
        // set below, so the mark is absent first and then appears without another seek.
        f.playback().seek(first.timeMs + 1500);
        const auto marked = [&] {
            const auto& m = f.window.Field->frame().marks;
            return std::any_of(m.begin(), m.end(), [&](const replay::Mark& k) {
                // Marks are told apart by press time, since later presses may have marks on the
                // field at this moment too.
                return k.press.timeMs == first.timeMs;
            });
        };
        QVERIFY(!marked());
        f.window.SEMarks->setValue(2000);
        QVERIFY(marked());
        f.window.SEMarks->setValue(50);
        QCOMPARE(f.window.SEMarks->value(), 200);
    }

    // The frame's picture is drawn at twice its size.
    void pictureOfTheFrame() {
        ReplayFixture f;
        f.playback().seek(60'000);
        const QImage picture = platform::pictureOf(f.window.Field);
        // 1,282 by 1,052 pixels for a field of 641 by 526.
        QCOMPARE(picture.size(), QSize(2 * 641, 2 * 526));
        // With this policy Qt builds the context menu from the widget's own actions.
        QCOMPARE(f.window.Field->contextMenuPolicy(), Qt::ActionsContextMenu);
    }
};

// A class with Q_OBJECT defined in a .cpp file needs its generated moc source included after the
// class, or its meta-object code is missing at link time.
ZINKAT_TEST(ReplayWindowTest)
#include "ReplayWindowTest.moc"
